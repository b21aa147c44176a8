/*
 * Advances scaled and unscaled frame time from each frame's delta, and measures real time from a
 * start that Reset moves to now.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {
double& StartMonotonic()
{
    static double start = Clock::MonotonicSeconds();
    return start;
}
} // namespace

double Time::RealtimeExact() { return Clock::MonotonicSeconds() - StartMonotonic(); }

void Time::BeginFrame(double unscaledDelta)
{
    unscaledDelta = std::max(0.0, unscaledDelta);
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    // The cap applies before the scale: with the default cap, a 0.5 s stall at scale 2 gives 1/3 *
    // 2 = 0.667 s.
    delta_ = std::min(unscaledDelta, maxDelta_) * timeScale_;
    time_ += delta_;
}

void Time::Reset()
{
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0.0;
    timeScale_ = 1.0;
    maxDelta_ = 1.0 / 3.0;
    frameCount_ = 0;
    StartMonotonic() = Clock::MonotonicSeconds();
}

} // namespace engine
