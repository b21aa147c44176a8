#pragma once
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

#include <cstdint>

namespace engine::testing {

// A clock that only moves when told: a fixed UTC offset and a settable time.
class FakeClock : public ClockSource {
public:
    // `localStart` is the local wall time to start at.
    FakeClock(DateTime localStart, int utcOffsetMinutes);

    std::int64_t UtcNowUnixMilliseconds() const override { return utcMs_; }
    int UtcOffsetMinutes(std::int64_t) const override { return offsetMinutes_; }
    double MonotonicSeconds() const override { return monotonic_; }

    void Advance(double seconds);
    // Jumps the wall time (local) without moving the monotonic time.
    void SetLocalNow(DateTime local);
    void SetUtcNow(DateTime utc);
    void SetUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

private:
    std::int64_t utcMs_ = 0;
    int offsetMinutes_ = 0;
    double monotonic_ = 0.0;
};

} // namespace engine::testing
