/*
 * Builds a duration as whole milliseconds and prints it back from its parts.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {

// Days widen to 64 bits first, so the products are not worked out in int.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ms_(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60000LL + seconds * 1000LL + milliseconds)
{
}

TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(static_cast<std::int64_t>(std::llround(ms))); }

// -93784005 ms prints as "-1.02:03:04.005"; the parts come from the absolute value, so the sign
// appears once.
std::string TimeSpan::ToString() const
{
    const TimeSpan a(ms_ < 0 ? -ms_ : ms_);
    std::string out = ms_ < 0 ? "-" : "";
    if (a.Days() != 0)
        out += fmt::format("{}.", a.Days());
    out += fmt::format("{:02}:{:02}:{:02}", a.Hours(), a.Minutes(), a.Seconds());
    if (a.Milliseconds() != 0)
        out += fmt::format(".{:03}", a.Milliseconds());
    return out;
}

} // namespace engine
