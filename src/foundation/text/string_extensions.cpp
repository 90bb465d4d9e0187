/*
 * Splits and slices text, fills in for missing values, and writes and reads time stamps. Slices
 * count whole UTF-8 characters, not bytes, so an index cannot cut a character in two. The strings
 * returned are copies and may outlive the views passed in.
 */
#include "foundation/text/string_extensions.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/strings.h"

namespace Tavo::ToolKit::StringExtensions {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte character such as C3 A9 counts
// once, at C3.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

/// The number of bytes that the first characters of a text take.
std::size_t BytesOfFirst(std::string_view text, std::ptrdiff_t characters) {
    // The count drops only at bytes that start a character, and the search stops at the start of
    // the one after the last wanted. For C3 A9 61 and a count of 1 it stops at 2; if the text is
    // too short it gives the full size.
    return std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && characters-- == 0; }) -
           text.begin();
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text, SplitOptions options) {
    std::vector<std::string> lines;
    while (true) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (!line.empty() || options == SplitOptions::KeepEmpty) lines.emplace_back(line);
        text.remove_prefix(line.size());
        // Tested before a break is removed, so "a\n" goes round once more and ends with an empty
        // line when those are kept.
        if (text.empty()) return lines;
        // The search cannot fail, as the text now begins with a carriage return or a line feed and
        // the list holds both alone.
        text.remove_prefix(
            std::ranges::find_if(NewlineSeparators, [text](auto end) { return text.starts_with(end); })->size());
    }
}

std::string Slice(std::string_view text, int start, int end) {
    const auto range = IndexRange::Within(std::ranges::count_if(text, StartsCharacter), start, end);
    text.remove_prefix(BytesOfFirst(text, range.start));
    return std::string(text.substr(0, BytesOfFirst(text, range.length)));
}

std::string Or(std::optional<std::string_view> text, std::string_view another) {
    return std::string(IsNullOrEmpty(text) ? another : *text);
}

std::string WithTime(std::string_view message) {
    return WallClock::Stamp(UtcDateTimeFormat).append(": ").append(message);
}

DateTime ToUtcDateTime(std::string_view text) {
    // The format is read exactly: blanks around the time are not part of it.
    if (Strings::Trim(text).size() != text.size()) return WallClock::UtcNow();
    return ParseDateTime(text, UtcDateTimeFormat).value_or(WallClock::UtcNow());
}

std::string EngineStylePath(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, std::filesystem::path::preferred_separator, '/');
    return result;
}

std::string ToEngineAnalytics(std::optional<std::string_view> value) { return Or(value, "none"); }

}  // namespace Tavo::ToolKit::StringExtensions
