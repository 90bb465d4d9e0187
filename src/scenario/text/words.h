#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace Tavo::ToolKit {

/// Scanning of scenario lines. It is done by hand, because polling loops read their lines again in every frame.
namespace Words {

constexpr std::string_view Delimiters = " \r\n\t";

bool IsWhiteSpace(char character);
using Strings::Trim;
/// At the delimiters, without empty words.
std::vector<std::string> Split(std::string_view text);
/// At every separator, with empty pieces.
std::vector<std::string> SplitAt(std::string_view text, char separator);
std::string Join(std::span<const std::string> words, std::string_view separator);
/// Whether the text is the word, or begins with the word and a space.
bool BeginsWithWord(std::string_view text, std::string_view word);

/// Replaces every `key`, without looking into what it inserted, and tells whether there was one. Throws
/// `std::length_error` when the text grows beyond any sensible line.
bool ReplaceAll(std::string& text, std::string_view key, std::string_view value);
/// Replaces each bracketed group that holds no further bracket by one space, in a single pass.
void BlankGroups(std::string& text, char open, char close);

}  // namespace Words

namespace StringExtensions {

/// Whether the first visible character is one of the signs that begin a comment.
bool IsScenarioComment(std::string_view text);

}  // namespace StringExtensions
}  // namespace Tavo::ToolKit
