#pragma once
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day with milliseconds, from year 1 to 9999, tagged local or UTC.
// Local/UTC conversion uses the engine clock's time zone.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
    static DateTime MaxValue();
    static DateTime FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
    // Milliseconds since 0001-01-01 00:00.
    static constexpr DateTime FromTicks(std::int64_t ms, DateTimeKind kind = DateTimeKind::Unspecified)
    {
        return DateTime(ms, kind);
    }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ms_; }
    std::int64_t ToUnixMilliseconds() const;
    DateTimeKind Kind() const { return kind_; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ms_, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
    DateTime AddMinutes(double m) const { return AddMilliseconds(m * 60000.0); }
    DateTime AddHours(double h) const { return AddMilliseconds(h * 3600000.0); }
    DateTime AddDays(double d) const { return AddMilliseconds(d * 86400000.0); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Custom pattern of yyyy, MM, dd, HH, mm, ss, fff (also M, d, H, h, tt, yy); other
    // characters are copied, text in single quotes is literal. E.g. "yyyyMMddHHmmssfff".
    std::string ToString(std::string_view pattern) const;
    // ISO form "yyyy-MM-ddTHH:mm:ss.fff" (with "Z" for UTC).
    std::string ToString() const;
    // Reads text written in exactly the pattern (digits fields only).
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    DateTime operator+(TimeSpan d) const { return DateTime(ms_ + d.Ticks(), kind_); }
    DateTime operator-(TimeSpan d) const { return DateTime(ms_ - d.Ticks(), kind_); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ms_ - o.ms_); }
    // Compares the clock readings only (like the platform the game was written for).
    bool operator==(const DateTime& o) const { return ms_ == o.ms_; }
    auto operator<=>(const DateTime& o) const { return ms_ <=> o.ms_; }

private:
    constexpr DateTime(std::int64_t ms, DateTimeKind kind) : ms_(ms), kind_(kind) {}
    std::int64_t ms_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
