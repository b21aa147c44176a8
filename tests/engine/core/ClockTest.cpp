// The fake clock's local and UTC times, calendar arithmetic and formats, and seeded random numbers.
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>
#include <set>

using engine::DateTime;
using engine::DateTimeKind;

namespace {

TEST(ClockTest, FakeClockGivesLocalAndUtcAndMovesWithFrames)
{
    // The world is given its start time and offset up front, so the checks below do not depend on
    // the machine's clock or zone. With 180 minutes, local 23:59:59.500 is 20:59:59.500 UTC.
    engine::testing::WorldOptions options;
    options.start = DateTime(2024, 12, 31, 23, 59, 59, 500, DateTimeKind::Local);
    options.utcOffsetMinutes = 180;
    engine::testing::World world(options);
    EXPECT_EQ(engine::Clock::Now().ToString("yyyyMMddHHmmssfff"), "20241231235959500");
    EXPECT_EQ(engine::Clock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-12-31 20:59:59.500");
    // Half a second from 59.500 carries through every field at once, from the milliseconds up to
    // the year.
    world.Advance(0.5);
    EXPECT_EQ(engine::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2025-01-01 00:00:00");
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 0.5, 1e-3);
    // Setting local time leaves the offset at three hours, so 04:00 local reads as 01:00 UTC, and
    // converting back gives 4 again.
    world.GetClock().SetLocalNow(DateTime(2024, 6, 3, 4, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(engine::Clock::Now().DayOfWeek(), engine::DayOfWeek::Monday);
    EXPECT_EQ(engine::Clock::Now().ToUniversalTime().Hour(), 1);
    EXPECT_EQ(engine::Clock::UtcNow().ToLocalTime().Hour(), 4);
}

TEST(ClockTest, CalendarArithmeticAndFormats)
{
    struct Case {
        DateTime value;
        const char* text;
        engine::DayOfWeek day;
    };
    // These cover zero padding (7 ms becomes 007, year 1 becomes 0001), a leap day and the
    // smallest value.
    const Case cases[] = {
        {DateTime(2024, 2, 29, 13, 5, 9, 7), "20240229130509007", engine::DayOfWeek::Thursday},
        {DateTime(2000, 1, 1), "20000101000000000", engine::DayOfWeek::Saturday},
        {DateTime(1970, 1, 1, 0, 0, 0, 1), "19700101000000001", engine::DayOfWeek::Thursday},
        {DateTime::MinValue(), "00010101000000000", engine::DayOfWeek::Monday},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString("yyyyMMddHHmmssfff"), c.text);
        EXPECT_EQ(c.value.DayOfWeek(), c.day) << c.text;
        DateTime parsed;
        // Parsing the formatted text must give the same value back; the assert keeps a failed
        // parse from being compared.
        ASSERT_TRUE(DateTime::TryParseExact(c.text, "yyyyMMddHHmmssfff", parsed)) << c.text;
        EXPECT_EQ(parsed, c.value);
    }
    DateTime bad;
    // In turn: one digit short, month 13, a letter inside the month, and 29 February in a year
    // that is not a leap year.
    for (const char* text : {"2024022913050900", "20241301000000000", "2024x229130509007", "20230229000000000"})
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyyMMddHHmmssfff", bad)) << text;

    // January 31 plus a month has no matching day, so it is held to the last day of February, the
    // 29th in 2024.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    // Two days across the leap day give 48 hours, and the 01:00 start of the later value adds one.
    EXPECT_EQ((DateTime(2024, 3, 1, 1) - DateTime(2024, 2, 28)).TotalHours(), 49.0);
    EXPECT_EQ(DateTime(2024, 3, 1, 17, 30).Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(engine::TimeSpan::FromSeconds(3725.5).ToString(), "01:02:05.500");
}

TEST(RandomTest, SeedsRepeatAndRangesHoldTheirBounds)
{
    engine::RandomGenerator a(42), b(42), c(43);
    // Different seeds may still agree on single draws, so one difference in the hundred is enough.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Next(1000);
        EXPECT_EQ(x, b.Next(1000));
        differs |= x != c.Next(1000);
    }
    EXPECT_TRUE(differs);

    engine::Random::InitState(7);
    const float first = engine::Random::Value();
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Value(), first);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = engine::Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
        const float f = engine::Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // The upper bound is left out, so the values are -2 to 2; 2000 draws from a fixed seed are
    // ample to meet all five.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower bound back.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

} // namespace
