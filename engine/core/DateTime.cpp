/*
 * Does calendar arithmetic on a single number, the milliseconds since 0001-01-01 00:00. Readings
 * split it into a day number and the milliseconds of that day, and CivilFromDays turns the day
 * into year, month and day; construction goes the other way through DaysFromCivil. Both of those
 * routines count from 1970, so kDaysTo1970 is added or taken off at each crossing. The kind is a
 * tag that leaves the number alone until ToUniversalTime or ToLocalTime asks Clock for an offset.
 * Formatting and parsing walk a pattern one run of equal letters at a time.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {
constexpr std::int64_t kMsPerDay = 86400000LL;
constexpr std::int64_t kDaysTo1970 = 719162; // 0001-01-01 .. 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years start in March here, so the leap day falls at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division rounds toward zero, so negative years are shifted first to round down; this keeps
    // yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March. The 153/5 slope reproduces the 31 and 30 day months: March starts at 0,
    // April at 31, May at 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years; 719468 moves the origin from 0000-03-01 to
    // 1970-01-01, so that date gives 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, with the same March-based year and 400-year eras.
Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460 is the 29 February that ends year
    // 3: (1460 - 1) / 365 gives 3, where 1460 / 365 would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted in the previous March-based year, so they get their year
    // back here.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Rounds down instead of toward zero, so a time before the origin lands in the right day: -1 ms is
// day -1 with 86399999 ms elapsed, not day 0 with a negative remainder.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t DayNumber(std::int64_t ms) { return FloorDiv(ms, kMsPerDay); }
std::int64_t MsOfDay(std::int64_t ms) { return ms - DayNumber(ms) * kMsPerDay; }

// Only the origin moves here; no time zone offset is applied.
std::int64_t UnixFromTicks(std::int64_t ticks) { return ticks - kDaysTo1970 * kMsPerDay; }
std::int64_t TicksFromUnix(std::int64_t unix) { return unix + kDaysTo1970 * kMsPerDay; }
} // namespace

// Parts are summed without range checks, so time parts carry over: hour 24 gives midnight of the
// next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ms_((DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970) * kMsPerDay +
          ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond),
      kind_(kind)
{
}

DateTime DateTime::MaxValue() { return DateTime(9999, 12, 31, 23, 59, 59, 999); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind) { return DateTime(TicksFromUnix(ms), kind); }

std::int64_t DateTime::ToUnixMilliseconds() const { return UnixFromTicks(ms_); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Returns 0 for a month outside 1 to 12, which also keeps the table index in range.
int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const { return CivilFromDays(DayNumber(ms_) - kDaysTo1970).year; }
int DateTime::Month() const { return CivilFromDays(DayNumber(ms_) - kDaysTo1970).month; }
int DateTime::Day() const { return CivilFromDays(DayNumber(ms_) - kDaysTo1970).day; }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(ms_) / 3600000); }
int DateTime::Minute() const { return static_cast<int>(MsOfDay(ms_) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(ms_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(ms_) % 1000); }

// Sunday is 0 in the enum, so day number 0 needs the + 1 to come out as Monday.
engine::DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((DayNumber(ms_) + 1) % 7);
}

int DateTime::DayOfYear() const
{
    const int y = Year();
    return static_cast<int>(DayNumber(ms_) - (DaysFromCivil(y, 1, 1) + kDaysTo1970)) + 1;
}

DateTime DateTime::Date() const { return DateTime(DayNumber(ms_) * kMsPerDay, kind_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(MsOfDay(ms_)); }

// Rounds to the nearest whole millisecond. The other Add functions for fixed units scale into this
// one, so AddDays(0.5) adds 43200000 ms.
DateTime DateTime::AddMilliseconds(double ms) const
{
    return DateTime(ms_ + static_cast<std::int64_t>(std::llround(ms)), kind_);
}

DateTime DateTime::AddMonths(int months) const
{
    const Civil c = CivilFromDays(DayNumber(ms_) - kDaysTo1970);
    // Months are counted from zero so that the year carries by division: 2023-01-31 plus one month
    // gives 24277, which is year 2023, remainder 1, February.
    int total = c.year * 12 + (c.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // Clamps to the length of the target month, so that 31 January becomes 28 February and does
    // not run into March. Adding a month and taking it off again may thus not return the same day.
    const int day = std::min(c.day, DaysInMonth(year, month));
    DateTime d(year, month, day, 0, 0, 0, 0, kind_);
    return DateTime(d.ms_ + MsOfDay(ms_), kind_);
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc)
        return *this;
    // The offset at the local reading, refined once for readings near a change of offset.
    std::int64_t guess = UnixFromTicks(ms_) - Clock::UtcOffsetMinutesAt(UnixFromTicks(ms_)) * 60000LL;
    // The first lookup passed a local reading where a UTC instant is expected; this one passes the
    // estimated UTC instant, so the offset can differ if a change lies between the two.
    guess = UnixFromTicks(ms_) - Clock::UtcOffsetMinutesAt(guess) * 60000LL;
    return FromUnixMilliseconds(guess, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    // A value already tagged local comes back as it is, so converting twice adds the offset once.
    if (kind_ == DateTimeKind::Local)
        return *this;
    const std::int64_t unix = UnixFromTicks(ms_);
    return FromUnixMilliseconds(unix + Clock::UtcOffsetMinutesAt(unix) * 60000LL, DateTimeKind::Local);
}

namespace {
// Length of the run of equal characters starting at i, which must be a valid index; the result is
// at least 1, so the pattern loops always move forward.
size_t RunLength(std::string_view p, size_t i)
{
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i])
        ++n;
    return n;
}
} // namespace

std::string DateTime::ToString(std::string_view p) const
{
    const Civil c = CivilFromDays(DayNumber(ms_) - kDaysTo1970);
    std::string out;
    for (size_t i = 0; i < p.size();) {
        const char ch = p[i];
        // Quoted text is copied without its quotes. A missing closing quote makes the rest of the
        // pattern literal.
        if (ch == '\'') {
            const size_t end = p.find('\'', i + 1);
            out.append(p.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
            i = end == std::string_view::npos ? p.size() : end + 1;
            continue;
        }
        const size_t n = RunLength(p, i);
        // The run length is a minimum width: month 7 gives 7 for M and 07 for MM, and longer
        // numbers are not cut.
        auto num = [&](long long v, size_t width) { out += fmt::format("{:0{}}", v, width); };
        switch (ch) {
        case 'y': n >= 3 ? num(c.year, n) : num(c.year % 100, n); break;
        case 'M': num(c.month, n); break;
        case 'd': num(c.day, n); break;
        case 'H': num(Hour(), n); break;
        // On the 12-hour clock both 0 and 12 read as 12.
        case 'h': num(Hour() % 12 == 0 ? 12 : Hour() % 12, n); break;
        case 'm': num(Minute(), n); break;
        case 's': num(Second(), n); break;
        case 'f': {
            const std::string f = fmt::format("{:03}", Millisecond());
            // Takes leading digits of the fraction, cut and not rounded: 7 ms is 007, so f gives 0
            // and fffff gives 00700.
            out += n <= 3 ? f.substr(0, n) : f + std::string(n - 3, '0');
            break;
        }
        case 't': out += std::string(Hour() < 12 ? "AM" : "PM").substr(0, n); break;
        default: out.append(n, ch); break;
        }
        i += n;
    }
    return out;
}

std::string DateTime::ToString() const
{
    return ToString("yyyy-MM-dd'T'HH:mm:ss.fff") + (kind_ == DateTimeKind::Utc ? "Z" : "");
}

// Walks pattern and text side by side, with t as the position in the text; out is written only
// when everything matches.
bool DateTime::TryParseExact(std::string_view text, std::string_view p, DateTime& out, DateTimeKind kind)
{
    // Fields that the pattern leaves out keep these values, so a time-only pattern yields a time
    // on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ms = 0;
    size_t t = 0;
    for (size_t i = 0; i < p.size();) {
        const char ch = p[i];
        if (ch == '\'') {
            const size_t end = p.find('\'', i + 1);
            const std::string_view lit = p.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            if (text.substr(t, lit.size()) != lit)
                return false;
            t += lit.size();
            i = end == std::string_view::npos ? p.size() : end + 1;
            continue;
        }
        const size_t n = RunLength(p, i);
        int* field = nullptr;
        switch (ch) {
        case 'y': field = &year; break;
        case 'M': field = &month; break;
        case 'd': field = &day; break;
        case 'H': field = &hour; break;
        case 'm': field = &minute; break;
        case 's': field = &second; break;
        case 'f': field = &ms; break;
        default: break;
        }
        // Characters without a field, h and t among them, must appear in the text exactly as in
        // the pattern.
        if (!field) {
            for (size_t k = 0; k < n; ++k, ++t)
                if (t >= text.size() || text[t] != ch)
                    return false;
            i += n;
            continue;
        }
        // Single letters take one or two digits; repeated letters take exactly that many.
        const size_t width = n == 1 ? ((t + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[t + 1]))) ? 2 : 1) : n;
        if (t + width > text.size())
            return false;
        int v = 0;
        for (size_t k = 0; k < width; ++k) {
            const char d = text[t + k];
            if (d < '0' || d > '9')
                return false;
            v = v * 10 + (d - '0');
        }
        // The digits are a fraction of a second, so short ones are scaled to milliseconds: 5 read
        // by f becomes 500.
        if (ch == 'f')
            for (size_t k = width; k < 3; ++k)
                v *= 10;
        // Two-digit years fall in 2000 to 2099: 24 becomes 2024.
        if (ch == 'y' && n == 2)
            v += 2000;
        *field = v;
        t += width;
        i += n;
    }
    // Leftover text fails the match. The month is tested before the day because the day limit
    // depends on it; the digit loop accepts no sign, so the time parts need only upper limits.
    if (t != text.size() || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59 || year < 1)
        return false;
    out = DateTime(year, month, day, hour, minute, second, ms, kind);
    return true;
}

} // namespace engine
