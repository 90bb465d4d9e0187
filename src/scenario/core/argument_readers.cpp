/*
 * Turns the words of a command into text, numbers and flags. The typed readers fetch a word
 * through ArgAt or FindArg and pass it on to ParseOrDraw, which parses one number or draws from a
 * range. A missing word reaches the parser as empty text, so it takes the same path as a malformed
 * one.
 */
#include "scenario/core/argument_readers.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/numbers.h"
#include "engine/math/random.h"

namespace Tavo::ToolKit {
namespace {

float Draw(float a, float b) { return Random::Range(a, b); }

// Scales 32 random bits to the number of choices, in 64 bits so that the widest range can't
// overflow. "5:3" has low 3 and 3 choices; bits halfway up their range give 1.5, cut to 1, and so
// 4.
int Draw(int a, int b) {
    const auto [low, high] = std::minmax(a, b);
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((Random::Source().NextBits() * choices) >> 32));
}

template <class Number>
std::optional<Number> ParseOrDraw(std::string_view text, std::optional<Number> (*parse)(std::string_view)) {
    const size_t colon = text.find(':');
    const std::optional<Number> first = parse(text.substr(0, colon));
    if (!first || colon == std::string_view::npos) return first;
    const std::optional<Number> second = parse(text.substr(colon + 1));
    // A bad second half is dropped: "3:x" gives 3, while "x:3" gives nothing.
    return second ? Draw(*first, *second) : first;
}

template <class Number>
std::optional<double> Normalise(std::optional<Number> number, std::string& token) {
    if (number) token = ToText(*number);
    return number;
}

}  // namespace

std::optional<int> ArgumentReaders::ParseInt(std::string_view text) { return ParseOrDraw(text, &Tavo::ParseInt); }

std::optional<float> ArgumentReaders::ParseFloat(std::string_view text) { return ParseOrDraw(text, &Tavo::ParseFloat); }

std::string ArgumentReaders::ArgAt(const Arguments& args, int index, std::string_view fallback) {
    return index >= 0 && index < std::ssize(args) ? args[index] : std::string(fallback);
}

int ArgumentReaders::IntArgAt(const Arguments& args, int index, int fallback) {
    return ParseIntDefault(ArgAt(args, index), fallback);
}

float ArgumentReaders::FloatArgAt(const Arguments& args, int index, float fallback) {
    return ParseFloatDefault(ArgAt(args, index), fallback);
}

std::string ArgumentReaders::FindArg(const Arguments& args, std::string_view name, std::string_view fallback) {
    for (const std::string& arg : args) {
        // When `arg` equals `name`, the index reaches the string's closing null, which may be read
        // and doesn't match. The first match wins, and `name=` gives empty text, not the fallback.
        if (arg.starts_with(name) && arg[name.size()] == '=') return arg.substr(name.size() + 1);
    }
    return std::string(fallback);
}

int ArgumentReaders::FindIntArg(const Arguments& args, std::string_view name, int fallback) {
    return ParseIntDefault(FindArg(args, name), fallback);
}

float ArgumentReaders::FindFloatArg(const Arguments& args, std::string_view name, float fallback) {
    return ParseFloatDefault(FindArg(args, name), fallback);
}

bool ArgumentReaders::ArgsContain(const Arguments& args, std::string_view key, int from) {
    return from >= 0 && from < std::ssize(args) && std::find(args.begin() + from, args.end(), key) != args.end();
}

std::optional<double> ArgumentReaders::TryParseNumber(std::string& token) {
    // The token takes on the number drawn, so reading it again can't draw another from "1:6". A
    // point in either half makes both floats.
    return token.find('.') != std::string::npos ? Normalise(ParseFloat(token), token)
                                                : Normalise(ParseInt(token), token);
}

}  // namespace Tavo::ToolKit
