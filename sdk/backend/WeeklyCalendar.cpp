/*
 * Works out week starts in whole UTC days since 1970 and converts between Unix milliseconds and
 * the engine's date type.
 */
#include "sdk/backend/WeeklyCalendar.h"

namespace sdk::backend {

namespace {
// C++ division truncates toward zero; this one rounds down, so -1 ms belongs to day -1 and not to
// day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::int64_t WeeklyCalendar::WeekStart(std::int64_t unixMs) {
    const std::int64_t day = FloorDiv(unixMs, DayMs);
    // 1970-01-01 was a Thursday: three days after a Monday.
    const std::int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    return (day - sinceMonday) * DayMs;
}

std::int64_t WeeklyCalendar::ToUnixMs(const engine::DateTime& utc) {
    return utc.ToUnixMilliseconds();
}

engine::DateTime WeeklyCalendar::FromUnixMs(std::int64_t unixMs) {
    return engine::DateTime::FromUnixMilliseconds(unixMs, engine::DateTimeKind::Utc);
}

}  // namespace sdk::backend
