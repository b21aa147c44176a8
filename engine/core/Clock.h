#pragma once
#include "engine/core/DateTime.h"

#include <cstdint>
#include <memory>

namespace engine {

// Where wall time and real time come from; the system clock on the desktop, a fake in tests.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual std::int64_t UtcNowUnixMilliseconds() const = 0;
    // Local time minus UTC at that instant, in minutes.
    virtual int UtcOffsetMinutes(std::int64_t utcUnixMilliseconds) const = 0;
    // Monotonic seconds (any origin).
    virtual double MonotonicSeconds() const = 0;
};

// Wall-clock time.
class Clock {
public:
    static DateTime Now();    // local
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static std::int64_t UtcNowUnixMilliseconds();
    static int UtcOffsetMinutes();
    static int UtcOffsetMinutesAt(std::int64_t utcUnixMilliseconds);
    static double MonotonicSeconds();

    // Replaces the source (null: the system clock).
    static void SetSource(std::shared_ptr<ClockSource> source);
    static ClockSource& Source();
};

} // namespace engine
