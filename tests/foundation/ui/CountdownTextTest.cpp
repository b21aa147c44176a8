// Countdowns: the styles' formats, the label's ticks and alarm, past alarms, restarting and
// stopping, and the clock used.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/UITimerSecondsText.h"
#include "foundation/ui/UITimerText.h"

using namespace Vantor;
using namespace Vantor::UI;
using Style = BaseUITimerText::ETimerStyle;

// Fractions are cut off, so 3725.6 counts as 3725 and 59.9 stays at 59. The largest unit shown
// takes in what lies above it: 62 minutes in MM_SS, and 100 hours with no wrap at 24. A style
// outside the enum falls back to HH_MM_SS.
TEST(CountdownFormatTest, EachStyleSplitsTheRemainingSeconds) {
    struct Case {
        Style style;
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{Style::HH_MM_SS, 3725.6, "01:02:05"}, Case{Style::MM_SS, 3725.6, "62:05"},
                          Case{Style::SS, 3725.6, "3725"}, Case{Style::HH_MM, 3725.6, "01:02"},
                          Case{Style::HH_MM_SS, 59.9, "00:00:59"}, Case{Style::HH_MM_SS, 360000, "100:00:00"},
                          Case{Style::SS, 5, "05"}, Case{static_cast<Style>(9), 61, "00:01:01"}})
        EXPECT_EQ(BaseUITimerText::FormatTime(c.style, c.seconds), c.text) << c.seconds;
    // The seconds label rounds to the nearest whole number instead of cutting off, so 59.9 reads
    // "60" here but 59 in the styles above.
    EXPECT_EQ(UITimerSecondsText::FormatSeconds(59.9), "60");
    EXPECT_EQ(UITimerSecondsText::FormatSeconds(0.4), "0");
}

namespace {

class CountdownTextTest : public ::testing::Test {
protected:
    // Builds a timer of the requested type on an inactive object, so that its text component is
    // set before activation. The text member refers to the label built last.
    template <typename T>
    T* Label() {
        auto* go = engine::GameObject::CreateUI("Timer");
        go->SetActive(false);
        text = go->AddComponent<engine::Text>();
        T* label = go->AddComponent<T>();
        label->SetTextComponent(text);
        go->SetActive(true);
        return label;
    }

    Testing::UiWorld world;
    engine::Text* text = nullptr;
};

}  // namespace

TEST_F(CountdownTextTest, TheLabelCountsDownFourTimesASecondAndFiresOnce) {
    auto* timer = Label<UITimerText>();
    int callbacks = 0, alarms = 0;
    timer->onAlarm.Add(engine::Event<>::Function([&] { ++alarms; }));
    // With 2.5 seconds left the text is already "00:00:02" when the call returns; it does not wait
    // for the first tick.
    timer->StartTimer(engine::Clock::Now().AddSeconds(2.5), false, [&] { ++callbacks; });
    EXPECT_TRUE(timer->IsActive());
    EXPECT_TRUE(text->Enabled());
    EXPECT_EQ(text->GetText(), "00:00:02");
    // Moving the clock alone redraws nothing. The label changes only when frames run and a tick of
    // a quarter second comes due, which 0.2 seconds do not reach but 0.3 do.
    world.GetClock().Advance(1.0);
    world.Advance(0.2);
    EXPECT_EQ(timer->GetTimeString(), "00:00:02");  // no tick yet
    world.Advance(0.1);
    EXPECT_EQ(timer->GetTimeString(), "00:00:01");
    // Together with the first second this reaches the alarm time, and the next 0.3 seconds of
    // frames are sure to hold a tick that notices it.
    world.GetClock().Advance(1.5);
    world.Advance(0.3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(alarms, 1);
    // Once the alarm has fired, the timer ends itself and hides its text without a call to
    // StopTimer.
    EXPECT_FALSE(timer->IsActive());
    EXPECT_FALSE(text->Enabled());
}

// An alarm time that has already passed runs the callback inside StartTimer. Listeners of onAlarm
// hear nothing, so code that must react in both cases should use the callback.
TEST_F(CountdownTextTest, APastAlarmCallsBackAtOnceWithoutTheAlarmEvent) {
    auto* timer = Label<UITimerText>();
    int callbacks = 0, alarms = 0;
    timer->onAlarm.Add(engine::Event<>::Function([&] { ++alarms; }));
    timer->StartTimer(engine::Clock::Now().AddSeconds(-1), false, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(alarms, 0);
    EXPECT_FALSE(timer->IsActive());
    EXPECT_FALSE(text->Enabled());

    timer->StartTimer(engine::Clock::Now(), false, [&] { ++callbacks; });  // now: the first tick fires
    world.Step();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(alarms, 1);
}

TEST_F(CountdownTextTest, RestartingKeepsTheLabelShownAndStoppingHidesIt) {
    auto* timer = Label<UITimerText>();
    timer->StartTimer(engine::Clock::Now().AddSeconds(100), false);
    // The second start replaces the first without a stop in between: the text shows 50 seconds at
    // once and is never left hidden.
    timer->StartTimer(engine::Clock::Now().AddSeconds(50), false);
    EXPECT_TRUE(text->Enabled());
    EXPECT_EQ(text->GetText(), "00:00:50");
    timer->StopTimer();
    EXPECT_FALSE(text->Enabled());
    EXPECT_EQ(timer->GetTimeString(), "");
}

TEST_F(CountdownTextTest, TheSecondsLabelUsesTheClockItIsAskedFor) {
    // The world's clock runs three hours ahead of UTC: a UTC alarm ten seconds away is ten seconds away.
    auto* seconds = Label<UITimerSecondsText>();
    // The flag selects UTC for the remaining time. Measured against the local clock, the result
    // would be three hours, or 10800 seconds, off. 9.9 rounds to "10".
    seconds->StartTimer(engine::Clock::UtcNow().AddSeconds(9.9), true);
    EXPECT_EQ(text->GetText(), "10");
    // This label writes its number straight to the text component and leaves the time string
    // empty, so the component is what has to be read.
    EXPECT_EQ(seconds->GetTimeString(), "");
    world.GetClock().Advance(5.0);
    world.Advance(0.3);
    // At most 4.9 seconds are left, which rounds up to 5.
    EXPECT_EQ(text->GetText(), "5");
}
