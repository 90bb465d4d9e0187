/*
 * Prints and parses dates by pattern, and tells the current time from the system or from a
 * substitute. Both directions go through the same array of seven numbers and the same table of
 * patterns, so they agree on what a pattern means. The substitute clock is shared between threads;
 * it is copied under a lock and called after the lock is released.
 */
#include "engine/core/wall_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <mutex>

#include "engine/core/strings.h"

namespace Tavo {
namespace {

namespace chrono = std::chrono;

// The order is shared with `FieldPatterns` and with the list that `Split` returns, so all three
// must change together.
enum FieldIndex { Year, Month, Day, Hour, Minute, Second, Millisecond, FieldCount };
constexpr std::array<std::string_view, FieldCount> FieldPatterns = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using Fields = std::array<int, FieldCount>;

// Case matters: "MM" is the month and "mm" the minute. A shorter run, such as a lone "M", is no
// field and counts as literal text.
std::optional<size_t> FieldAtStartOf(std::string_view pattern) {
    for (size_t field = 0; field < FieldPatterns.size(); ++field)
        if (pattern.starts_with(FieldPatterns[field])) return field;
    return std::nullopt;
}

Fields Split(DateTime time) {
    // `floor` rounds towards the past even before 1970, so the time of day left over is never
    // negative.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(chrono::floor<chrono::milliseconds>(time - midnight));
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(clock.hours().count()),
            int(clock.minutes().count()),
            int(clock.seconds().count()),
            int(clock.subseconds().count())};
}

std::optional<DateTime> Join(const Fields& fields) {
    const auto date = chrono::year(fields[Year]) / fields[Month] / fields[Day];
    // `ok` refuses dates such as 30 February. The parsed numbers come from digits alone and can't
    // be negative, so upper limits are enough for the time; three digits keep the milliseconds
    // below 1000.
    if (!date.ok() || fields[Year] < 1 || fields[Hour] > 23 || fields[Minute] > 59 || fields[Second] > 59)
        return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(fields[Hour]) + chrono::minutes(fields[Minute]) +
           chrono::seconds(fields[Second]) + chrono::milliseconds(fields[Millisecond]);
}

/// Consumes exactly `count` digits.
std::optional<int> TakeDigits(std::string_view& text, size_t count) {
    if (text.size() < count) return std::nullopt;
    int number = 0;
    for (const char digit : text.substr(0, count)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    // The text is shortened only once all digits have proved good.
    text.remove_prefix(count);
    return number;
}

/// What stands in for the system's clock.
struct ClockSource {
    // Empty while the system's clock is in use; `localOffset` counts only when this is set.
    std::function<DateTime()> utcNow;
    chrono::minutes localOffset{};
};

std::mutex sourceMutex;
ClockSource source;

ClockSource CurrentSource() {
    const std::scoped_lock lock(sourceMutex);
    return source;
}

// The offset is the one in force at that moment, so summer time is included. It is zero if the
// conversion fails.
chrono::seconds SystemZoneOffset(DateTime utc) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(utc).time_since_epoch().count();
    std::tm local{};
    return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

std::string FormatDateTime(DateTime time, std::string_view pattern) {
    const Fields fields = Split(time);
    std::string text;
    while (!pattern.empty()) {
        const auto field = FieldAtStartOf(pattern);
        const size_t width = field ? FieldPatterns[*field].size() : 1;
        text += field ? fmt::format("{:0{}}", fields[*field], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view pattern) {
    text = Strings::Trim(text);
    // Fields that the pattern leaves out keep these values: "08:30" read by "HH:mm" gives 08:30 on
    // 1 January of the year 1.
    Fields fields = Split(MinDateTime);
    while (!pattern.empty()) {
        if (const auto field = FieldAtStartOf(pattern)) {
            const auto number = TakeDigits(text, FieldPatterns[*field].size());
            if (!number) return std::nullopt;
            fields[*field] = *number;
            pattern.remove_prefix(FieldPatterns[*field].size());
        } else {
            if (!text.starts_with(pattern.front())) return std::nullopt;
            text.remove_prefix(1);
            pattern.remove_prefix(1);
        }
    }
    // Text left over after the pattern makes the whole parse fail.
    return text.empty() ? Join(fields) : std::nullopt;
}

DateTime WallClock::UtcNow() {
    const ClockSource current = CurrentSource();
    return current.utcNow ? current.utcNow() : chrono::floor<TimeSpan>(chrono::system_clock::now());
}

DateTime WallClock::LocalNow() {
    const ClockSource current = CurrentSource();
    const DateTime utc = UtcNow();
    return utc + (current.utcNow ? current.localOffset : SystemZoneOffset(utc));
}

std::string WallClock::Stamp(std::string_view pattern) { return FormatDateTime(LocalNow(), pattern); }

void WallClock::SetSource(std::function<DateTime()> utcNow, chrono::minutes localOffset) {
    const std::scoped_lock lock(sourceMutex);
    source = {std::move(utcNow), localOffset};
}

}  // namespace Tavo
