/*
 * Holds a signed duration as one 64-bit count of milliseconds. The From functions round a
 * fractional amount to that count, the Total functions express the whole of it in one unit, and
 * the component functions return what is left over after the larger units.
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A signed duration with millisecond resolution.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t milliseconds) : ms_(milliseconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan FromMilliseconds(double ms);
    // FromSeconds(1.5) passes 1500.0 on; FromMilliseconds rounds to the nearest millisecond,
    // halves away from zero.
    static TimeSpan FromSeconds(double s) { return FromMilliseconds(s * 1000.0); }
    static TimeSpan FromMinutes(double m) { return FromMilliseconds(m * 60000.0); }
    static TimeSpan FromHours(double h) { return FromMilliseconds(h * 3600000.0); }
    static TimeSpan FromDays(double d) { return FromMilliseconds(d * 86400000.0); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return ms_; } // milliseconds
    double TotalMilliseconds() const { return static_cast<double>(ms_); }
    double TotalSeconds() const { return ms_ / 1000.0; }
    // 90000 ms is 1.5 here, while Minutes() gives 1 and Seconds() gives 30.
    double TotalMinutes() const { return ms_ / 60000.0; }
    double TotalHours() const { return ms_ / 3600000.0; }
    double TotalDays() const { return ms_ / 86400000.0; }
    // Components, truncated towards zero as in d.hh:mm:ss.fff.
    int Days() const { return static_cast<int>(ms_ / 86400000); }
    // A negative span gives negative parts: -90000 ms has Minutes() -1 and Seconds() -30.
    int Hours() const { return static_cast<int>(ms_ / 3600000 % 24); }
    int Minutes() const { return static_cast<int>(ms_ / 60000 % 60); }
    int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(ms_ % 1000); }
    // "[-][d.]hh:mm:ss[.fff]"
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
    // Compares the millisecond count, and also supplies ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ms_ = 0;
};

} // namespace engine
