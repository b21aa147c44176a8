#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace sdk::backend {

// The weekly statistic's calendar: a week runs from Monday 00:00 UTC to the next Monday.
class WeeklyCalendar {
public:
    static constexpr std::int64_t DayMs = 86400000;
    static constexpr std::int64_t WeekMs = 7 * DayMs;

    // Unix milliseconds of the Monday 00:00 UTC that starts the week holding `unixMs`.
    static std::int64_t WeekStart(std::int64_t unixMs);
    static std::int64_t ToUnixMs(const engine::DateTime& utc);
    static engine::DateTime FromUnixMs(std::int64_t unixMs);
};

}  // namespace sdk::backend
