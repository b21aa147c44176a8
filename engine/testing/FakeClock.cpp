/*
 * Keeps UTC milliseconds and monotonic seconds as separate counters that Advance moves together,
 * while the setters jump only the UTC one.
 */
#include "engine/testing/FakeClock.h"

#include <cmath>

namespace engine::testing {

FakeClock::FakeClock(DateTime localStart, int utcOffsetMinutes) : offsetMinutes_(utcOffsetMinutes)
{
    SetLocalNow(localStart);
}

void FakeClock::Advance(double seconds)
{
    monotonic_ += seconds;
    utcMs_ += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

void FakeClock::SetLocalNow(DateTime local)
{
    // An offset of 180 minutes takes 10,800,000 ms off the local time.
    utcMs_ = local.ToUnixMilliseconds() - offsetMinutes_ * 60000LL;
}

void FakeClock::SetUtcNow(DateTime utc) { utcMs_ = utc.ToUnixMilliseconds(); }

} // namespace engine::testing
