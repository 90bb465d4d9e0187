#pragma once

#include <string>
#include <string_view>

/// What the text engine needs to know of characters. Nothing here depends on the user's locale.
namespace Tavo::Unicode {

/// A malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
std::string ToUpper(std::string_view utf8);

/// Decimal digits of any script, letter numbers and other numbers such as fractions.
bool IsNumber(char32_t c);
bool IsLetter(char32_t c);
/// An accent or vowel sign that sits on the character before it.
bool IsMark(char32_t c);
/// A space at which a line may end.
bool IsBreakingSpace(char32_t c);
bool IsRightToLeft(char32_t c);
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Tavo::Unicode
