#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tavo {

using TimeSpan = std::chrono::microseconds;

/// A calendar date with a time of day. Whether it is UTC or local time is told by where it came from.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// Midnight of 1 January of the year 1, which stands for "no date".
inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

/// Prints by a pattern in which yyyy, MM, dd, HH, mm, ss and fff stand for zero-padded fields.
std::string FormatDateTime(DateTime time, std::string_view pattern);

/// The inverse of `FormatDateTime`. Blanks around the text are allowed; an impossible date gives none.
std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern);

/// The time of day, as opposed to the time that frames measure. Any thread may read it.
namespace WallClock {

DateTime UtcNow();
DateTime LocalNow();

/// The local time now, printed by `FormatDateTime`.
std::string Stamp(std::string_view pattern);

/// Replaces the system's clock and time zone; an empty function brings them back.
void SetSource(std::function<DateTime()> utcNow, std::chrono::minutes localOffset = {});

}  // namespace WallClock
}  // namespace Tavo
