#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavo::ToolKit {

/// The words of a line after its command word.
using Arguments = std::vector<std::string>;

/// Reads positional words, `name=value` pairs and flags. A number that does not parse gives the default, and "a:b" is
/// drawn at random from a to b, both included, each time that it is read.
struct ArgumentReaders {
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static int ParseIntDefault(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }
    static float ParseFloatDefault(std::string_view text, float fallback) {
        return ParseFloat(text).value_or(fallback);
    }

    static std::string ArgAt(const Arguments& args, int index, std::string_view fallback = {});
    static int IntArgAt(const Arguments& args, int index, int fallback = 0);
    static float FloatArgAt(const Arguments& args, int index, float fallback = 0);

    static std::string FindArg(const Arguments& args, std::string_view name, std::string_view fallback = {});
    static int FindIntArg(const Arguments& args, std::string_view name, int fallback = 0);
    static float FindFloatArg(const Arguments& args, std::string_view name, float fallback = 0);

    /// Whether the flag stands at index `from` or later.
    static bool ArgsContain(const Arguments& args, std::string_view key, int from = 0);

    /// Reads an operand of an assignment, as a float if it has a point and else as an integer, and rewrites it in its
    /// normal form.
    static std::optional<double> TryParseNumber(std::string& token);
};

}  // namespace Tavo::ToolKit
