#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/wall_clock.h"
#include "foundation/ranges/index_range.h"

namespace Tavo::ToolKit {

/// Whether splitting a text gives its empty pieces too.
enum class SplitOptions { KeepEmpty, DropEmpty };

/// Lines, slices, fallbacks and time stamps.
namespace StringExtensions {

inline constexpr std::string_view UtcDateTimeFormat = "yyyy.MM.dd HH:mm:ss.fff";

/// The pairs come first, so that each counts as one break.
inline constexpr std::array<std::string_view, 4> NewlineSeparators{"\r\n", "\n\r", "\n", "\r"};

std::vector<std::string> SplitLines(std::string_view text, SplitOptions options = SplitOptions::KeepEmpty);

/// The characters [start, end) of a UTF-8 text; a negative index counts from the end.
std::string Slice(std::string_view text, int start, int end = ToTheEnd);

inline bool IsNullOrEmpty(std::optional<std::string_view> text) { return !text || text->empty(); }

/// The text, or `another` in place of an absent or empty one.
std::string Or(std::optional<std::string_view> text, std::string_view another);

/// The local time now, a colon and the message.
std::string WithTime(std::string_view message);

/// Reads a time written exactly in `UtcDateTimeFormat`, with not even a blank around it; any other text gives the
/// time now.
DateTime ToUtcDateTime(std::string_view text);

/// With slashes in place of the platform's own separator.
std::string EngineStylePath(std::string_view path);

/// Analytics take no empty values, so these become "none".
std::string ToEngineAnalytics(std::optional<std::string_view> value);

}  // namespace StringExtensions
}  // namespace Tavo::ToolKit
