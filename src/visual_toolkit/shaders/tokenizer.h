#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/generator.h"

namespace Tavo::ToolKit::Effects::UberShaders::Parsing {

/// The kinds of tokens, as bits.
enum class TokenType {
    None = 0,
    Identifier = 1,
    Number = 2,
    String = 4,
    Symbol = 8,
    Comment = 16,
    Whitespace = 32,
    Newline = 64,
    /// Free for callers' block tokens.
    Object = 128,
    NonPrintable = Whitespace | Newline,
    Skippable = Comment | NonPrintable,
    All = 255,
};

constexpr TokenType operator|(TokenType a, TokenType b) { return TokenType(static_cast<int>(a) | static_cast<int>(b)); }
constexpr TokenType operator&(TokenType a, TokenType b) { return TokenType(static_cast<int>(a) & static_cast<int>(b)); }

/// A span of a text, in bytes. It points into the text, which must outlive it.
struct Token {
    // All are absent for the empty token.
    std::optional<std::string_view> Data() const;
    /// Without the delimiters of a block.
    std::optional<std::string_view> Body() const;
    std::optional<std::string> LowercaseData() const;
    std::optional<std::string> LowercaseBody() const;

    TokenType Type = TokenType::None;
    int Min = 0;
    int Max = 0;
    int BodyMin = 0;
    int BodyMax = 0;
    std::optional<std::string_view> Source{};
};

/// For fmt: a token prints as its data.
inline std::string_view format_as(const Token& token) { return token.Data().value_or(""); }

/// How a delimited span, such as a string or a comment, is recognised.
struct BlockToken {
    /// A string when `start` holds a quote, and otherwise a comment.
    explicit BlockToken(std::string start, std::string end = {}, std::string escape = {}, std::string escape2 = {});
    BlockToken(TokenType type, std::string start, std::string end = {}, std::string escape = {},
               std::string escape2 = {});

    TokenType Type;
    std::string Start;
    /// When empty, the block ends with its line at the latest, and a string closes with `Start`.
    std::string End;
    /// Whole sequences that are passed over inside the block.
    std::string Escape;
    std::string Escape2;
};

/// A small tokenizer for shader-like texts. Characters beyond ASCII count as letters, so none is ever split.
namespace BasicParser {

/// The tokens from `position` on, without those whose type is in `skip`. The text must outlive the sequence.
Generator<Token> EnumerateTokens(std::string_view text, int position = 0, std::vector<BlockToken> blockTokens = {},
                                 TokenType skip = TokenType::None);

/// The empty token once the sequence has ended.
inline Token NextToken(Generator<Token>& tokens) { return tokens.Next().value_or(Token()); }

// Each takes the token of its kind that begins at `position`, and moves the position past it.
Token ParseNewline(std::string_view text, int& position);
Token ParseWhitespace(std::string_view text, int& position);
Token ParseIdentifier(std::string_view text, int& position);
Token ParseNumber(std::string_view text, int& position);
Token ParseBlock(std::string_view text, int& position, const BlockToken& block);
Token ParseSymbol(std::string_view text, int& position);

}  // namespace BasicParser
}  // namespace Tavo::ToolKit::Effects::UberShaders::Parsing
