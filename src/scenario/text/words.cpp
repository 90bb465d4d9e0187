/*
 * Splits, joins, compares and rewrites scenario lines. The splitting functions return strings of
 * their own, while `ReplaceAll` and `BlankGroups` change the caller's text in place and move their
 * position along with the edit.
 */
#include "scenario/text/words.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tavo::ToolKit {
namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr size_t MaxLineLength = 1 << 16;

}  // namespace

// The range from tab to carriage return includes vertical tab and form feed, at which `Split` does
// not cut.
bool Words::IsWhiteSpace(char character) { return character == ' ' || (character >= '\t' && character <= '\r'); }

std::vector<std::string> Words::Split(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(Delimiters); start != NotFound;) {
        const size_t end = text.find_first_of(Delimiters, start);
        // For the last word `end` is `NotFound`; `substr` then stops at the end of the text, and
        // the next search ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(Delimiters, end);
    }
    return words;
}

std::vector<std::string> Words::SplitAt(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = Strings::Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::string Words::Join(std::span<const std::string> words, std::string_view separator) {
    return fmt::to_string(fmt::join(words, separator));
}

bool Words::BeginsWithWord(std::string_view text, std::string_view word) {
    // The character after the word is read only when the text is longer than the word. `goto x`
    // begins with `goto`, but `gotox` does not.
    return text.starts_with(word) && (text.size() == word.size() || text[word.size()] == ' ');
}

bool Words::ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    // An empty key would be found at every position, so it counts as absent.
    const size_t first = key.empty() ? NotFound : text.find(key);
    // Resuming behind the inserted value lets `a` become `aa` without endless growth: `aba` ends
    // as `aabaa`. `key` and `value` must not be views of `text`, which changes under them.
    for (size_t at = first; at != NotFound; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
        if (text.size() > MaxLineLength) throw std::length_error("A scenario line keeps growing");
    }
    return first != NotFound;
}

void Words::BlankGroups(std::string& text, char open, char close) {
    size_t start = NotFound;
    for (size_t at = text.find(open); at < text.size(); ++at) {
        if (text[at] == open) {
            start = at;
        } else if (text[at] == close && start != NotFound) {
            // `start` is the latest opening bracket, so the innermost group goes: `a(b(c)d)e`
            // becomes `a(b d)e`. The outer closing bracket then finds no start and stays.
            text.replace(start, at - start + 1, " ");
            at = start;
            start = NotFound;
        }
    }
}

bool StringExtensions::IsScenarioComment(std::string_view text) {
    constexpr std::string_view Signs = "@!'/*\\\"$%^;&~";
    text = Words::Trim(text);
    return !text.empty() && Signs.find(text.front()) != NotFound;
}

}  // namespace Tavo::ToolKit
