/*
 * Cuts shader-like text into tokens, one at a time as the caller asks for them. EnumerateTokens
 * keeps the position and calls ParseAny, which picks a parser by the character there; the parser
 * moves the position past its token and returns the span. Each parser takes at least one byte,
 * which is what lets the loop end, so a new one must do the same. Tokens hold views of the text,
 * and only their lowercase forms are new strings.
 */
#include "visual_toolkit/shaders/tokenizer.h"

#include "engine/core/strings.h"

namespace Tavo::ToolKit::Effects::UberShaders::Parsing {
namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) {
    // The cast matters where char is signed: bytes beyond ASCII would be negative there and fail
    // the comparison.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

/// Zero past the end.
char At(std::string_view text, int position) { return position < std::ssize(text) ? text[position] : '\0'; }

bool Matches(std::string_view text, int position, std::string_view sequence) {
    // An empty sequence never matches, so an unset delimiter or escape is simply off. If it did
    // match, Skip would succeed without moving and the loop in ParseBlock would not end. The
    // position may equal the size but not exceed it, or substr throws.
    return !sequence.empty() && text.substr(position).starts_with(sequence);
}

/// Moves past the sequence when it stands at the position.
bool Skip(std::string_view text, int& position, std::string_view sequence) {
    if (!Matches(text, position, sequence)) return false;
    position += static_cast<int>(sequence.size());
    return true;
}

// This stops at the end of the text because At gives zero there, so every test must reject zero.
template <class Test>
void SkipWhile(std::string_view text, int& position, Test test) {
    while (test(At(text, position))) ++position;
}

Token PlainToken(TokenType type, std::string_view text, int min, int max) { return {type, min, max, min, max, text}; }

Token ParseAny(std::string_view text, int& position, const std::vector<BlockToken>& blocks) {
    using namespace BasicParser;
    const char c = text[position];
    if (IsLineBreak(c)) return ParseNewline(text, position);
    if (IsBlank(c)) return ParseWhitespace(text, position);
    if (IsLetter(c)) return ParseIdentifier(text, position);
    // A point starts a number only before a digit: ".5" is a number, a lone "." is not. Signs are
    // not part of the number, so "-1" is not one token.
    if (IsDigit(c) || (c == '.' && IsDigit(At(text, position + 1)))) return ParseNumber(text, position);
    // The first match wins, so a longer start must come before one that is its prefix. A start
    // that begins with a letter, digit, blank or line break is never reached, as the tests above
    // take those characters.
    for (const BlockToken& block : blocks) {
        if (Matches(text, position, block.Start)) return ParseBlock(text, position, block);
    }
    return ParseSymbol(text, position);
}

std::optional<std::string> Lowercase(std::optional<std::string_view> text) {
    return text ? std::optional(Strings::ToLower(*text)) : std::nullopt;
}

}  // namespace

// Only a token without a source gives nothing; an empty span of a real text gives an empty view.
std::optional<std::string_view> Token::Data() const { return Source ? Source->substr(Min, Max - Min) : Source; }
std::optional<std::string_view> Token::Body() const {
    return Source ? Source->substr(BodyMin, BodyMax - BodyMin) : Source;
}
std::optional<std::string> Token::LowercaseData() const { return Lowercase(Data()); }
std::optional<std::string> Token::LowercaseBody() const { return Lowercase(Body()); }

BlockToken::BlockToken(std::string start, std::string end, std::string escape, std::string escape2)
    : BlockToken(TokenType::Comment, std::move(start), std::move(end), std::move(escape), std::move(escape2)) {
    // The member is searched because the parameter has been moved from.
    if (Start.find_first_of("\"'") != std::string::npos) Type = TokenType::String;
}

BlockToken::BlockToken(TokenType type, std::string start, std::string end, std::string escape, std::string escape2)
    : Type(type),
      Start(std::move(start)),
      End(std::move(end)),
      Escape(std::move(escape)),
      Escape2(std::move(escape2)) {}

namespace BasicParser {

// The block tokens are taken by value so that the suspended generator owns them. A position
// outside the text yields no tokens.
Generator<Token> EnumerateTokens(std::string_view text, int position, std::vector<BlockToken> blockTokens,
                                 TokenType skip) {
    while (position >= 0 && position < std::ssize(text)) {
        const Token token = ParseAny(text, position, blockTokens);
        // Skipping happens after parsing, so a skipped comment is passed over whole, contents
        // included.
        if ((token.Type & skip) == TokenType::None) co_yield token;
    }
}

Token ParseNewline(std::string_view text, int& position) {
    const int start = position;
    // Either pair counts as one break, while two equal characters give two tokens.
    if (!Skip(text, position, "\r\n") && !Skip(text, position, "\n\r")) ++position;
    return PlainToken(TokenType::Newline, text, start, position);
}

Token ParseWhitespace(std::string_view text, int& position) {
    const int start = position++;
    SkipWhile(text, position, IsBlank);
    return PlainToken(TokenType::Whitespace, text, start, position);
}

Token ParseIdentifier(std::string_view text, int& position) {
    const int start = position++;
    SkipWhile(text, position, [](char c) { return IsLetter(c) || IsDigit(c); });
    return PlainToken(TokenType::Identifier, text, start, position);
}

Token ParseNumber(std::string_view text, int& position) {
    const int start = position++;
    SkipWhile(text, position, IsDigit);
    // A number takes at most one point, so "1.2.3" gives "1.2" and ".3".
    if (At(text, start) != '.' && Skip(text, position, ".")) SkipWhile(text, position, IsDigit);
    // The exponent and its sign belong to the number, as in "1.5e-3". The suffix in "1.5f" becomes
    // an identifier of its own.
    if (Skip(text, position, "e") || Skip(text, position, "E")) {
        if (!Skip(text, position, "+")) Skip(text, position, "-");
        SkipWhile(text, position, IsDigit);
    }
    return PlainToken(TokenType::Number, text, start, position);
}

Token ParseBlock(std::string_view text, int& position, const BlockToken& block) {
    // A comment without an end has an empty closing, which never matches, so it runs up to the
    // line break.
    const std::string_view closing = block.End.empty() && block.Type == TokenType::String ? block.Start : block.End;
    Token token{.Type = block.Type, .Min = position, .Source = text};
    Skip(text, position, block.Start);
    token.BodyMin = position;

    while (position < std::ssize(text)) {
        // Escapes are tried before the closing. With the escape \" the text "a\"b" has its body
        // from 1 to 5 and ends at 6, and the body keeps the escape as written.
        if (Skip(text, position, block.Escape) || Skip(text, position, block.Escape2)) continue;
        // The line break is not taken, so it becomes a token of its own.
        if (Matches(text, position, closing) || (block.End.empty() && IsLineBreak(text[position]))) break;
        ++position;
    }
    token.BodyMax = position;
    // Where a line break or the end of the text cut the block off, this moves nothing and Max
    // equals BodyMax.
    Skip(text, position, closing);
    token.Max = position;
    return token;
}

Token ParseSymbol(std::string_view text, int& position) {
    const int start = position++;
    return PlainToken(TokenType::Symbol, text, start, position);
}

}  // namespace BasicParser
}  // namespace Tavo::ToolKit::Effects::UberShaders::Parsing
