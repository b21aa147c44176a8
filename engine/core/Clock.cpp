/*
 * Gives the time through a replaceable source, which is the machine's clock unless SetSource puts
 * another in its place. The static functions all go through Current(), so a new source takes
 * effect at the next call.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// The machine's clock; the time zone comes from TZ / the system settings.
class MachineClock : public ClockSource {
public:
    std::int64_t UtcNowUnixMilliseconds() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    // The offset at the given moment, not today's, as daylight saving can change it. tm_gmtoff is
    // in seconds: 7200 becomes 120 minutes.
    int UtcOffsetMinutes(std::int64_t utcMs) const override
    {
        const std::time_t t = static_cast<std::time_t>(utcMs / 1000);
        std::tm local{};
        localtime_r(&t, &local);
        return static_cast<int>(local.tm_gmtoff / 60);
    }
    double MonotonicSeconds() const override
    {
        using namespace std::chrono;
        // The steady clock does not jump when the system time is set, so it suits measuring
        // intervals.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

std::shared_ptr<ClockSource>& Current()
{
    static std::shared_ptr<ClockSource> source = std::make_shared<MachineClock>();
    return source;
}
} // namespace

DateTime Clock::UtcNow() { return DateTime::FromUnixMilliseconds(UtcNowUnixMilliseconds(), DateTimeKind::Utc); }

DateTime Clock::Now()
{
    // One reading serves both the time and its offset, so they cannot disagree around a daylight
    // saving change.
    const std::int64_t utc = UtcNowUnixMilliseconds();
    return DateTime::FromUnixMilliseconds(utc + UtcOffsetMinutesAt(utc) * 60000LL, DateTimeKind::Local);
}

std::int64_t Clock::UtcNowUnixMilliseconds() { return Current()->UtcNowUnixMilliseconds(); }
int Clock::UtcOffsetMinutes() { return UtcOffsetMinutesAt(UtcNowUnixMilliseconds()); }
int Clock::UtcOffsetMinutesAt(std::int64_t utcMs) { return Current()->UtcOffsetMinutes(utcMs); }
double Clock::MonotonicSeconds() { return Current()->MonotonicSeconds(); }

void Clock::SetSource(std::shared_ptr<ClockSource> source)
{
    // Null brings back the machine's clock, so Current() is not left empty.
    Current() = source ? std::move(source) : std::make_shared<MachineClock>();
}

ClockSource& Clock::Source() { return *Current(); }

} // namespace engine
