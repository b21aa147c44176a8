// Vibration: each mode's pattern, the switch, platform failures and the desktop vibrator.
#include <gtest/gtest.h>

#include <memory>

#include "UiWorld.h"
#include "foundation/AndroidVibrationWrapper.h"
#include "foundation/VibrationManager.h"
#include "sdk/vibration/FakeVibrator.h"

using namespace Vantor;

namespace {

// Puts a fake vibrator behind the static VibrationManager and compares the text of each call it
// records with what a mode should play. A test hands its device to Use, plays a mode, then reads
// the recorded calls or the world's log. The wrapper and the on/off switch outlive a test, so
// TearDown puts both back.
class VibrationTest : public ::testing::Test {
protected:
    // The pointer is shared with the wrapper, so a test can still read `calls` after handing the
    // device over. It is taken by value, which makes Use(vibrator) with the member itself
    // harmless.
    void Use(std::shared_ptr<sdk::vibration::FakeVibrator> device) {
        vibrator = std::move(device);
        VibrationManager::SetWrapper(std::make_unique<AndroidVibrationWrapper>(vibrator));
    }
    void TearDown() override {
        VibrationManager::SetWrapper(nullptr);
        VibrationManager::SetIsEnable(true);
    }

    Testing::UiWorld world;
    std::shared_ptr<sdk::vibration::FakeVibrator> vibrator = std::make_shared<sdk::vibration::FakeVibrator>();
};

}  // namespace

TEST_F(VibrationTest, EachModePlaysItsPatternWithOrWithoutAmplitudeControl) {
    struct Case {
        EVibrationMode mode;
        const char* withEffects;
        const char* plain;
    };
    const Case cases[] = {
        {EVibrationMode::Light, "effect oneShot 10ms amp=-1", "plain 10"},
        {EVibrationMode::Medium, "effect oneShot 30ms amp=-1", "plain 30"},
        {EVibrationMode::Heavy, "effect oneShot 60ms amp=-1", "plain 60"},
        {EVibrationMode::Success, "effect oneShot 80ms amp=-1", "plain 80"},
        {EVibrationMode::Warning, "effect waveform [45,45,45] repeat=-1", "pattern [45,45,45] repeat=-1"},
        {EVibrationMode::Error, "effect waveform [70,70,70] repeat=-1", "pattern [70,70,70] repeat=-1"},
        {EVibrationMode::Selection, "effect oneShot 5ms amp=-1", "plain 5"},
    };
    // The two levels lie on either side of 26, where the expected text changes: at 30 Light must
    // record "effect oneShot 10ms amp=-1", at 25 "plain 10".
    for (int sdk : {30, 25}) {
        auto device = std::make_shared<sdk::vibration::FakeVibrator>();
        device->sdkInt = sdk;
        Use(device);
        for (const Case& c : cases) {
            vibrator->calls.clear();
            VibrationManager::Play(c.mode, false);
            ASSERT_EQ(vibrator->calls.size(), 1u) << ToString(c.mode);
            EXPECT_EQ(vibrator->calls[0], sdk >= 26 ? c.withEffects : c.plain);
        }
        vibrator->calls.clear();
        // None is played with the force flag on, so the silence comes from the mode itself and not
        // from the switch.
        VibrationManager::Play(EVibrationMode::None, true);
        EXPECT_TRUE(vibrator->calls.empty());
    }
}

TEST_F(VibrationTest, TheSwitchIsHonouredUnlessForcedAndNoVibratorMeansNothing) {
    Use(vibrator);
    VibrationManager::SetIsEnable(false);
    VibrationManager::Play(EVibrationMode::Light, false);
    EXPECT_TRUE(vibrator->calls.empty());
    VibrationManager::Play(EVibrationMode::Light, true);
    EXPECT_EQ(vibrator->calls.size(), 1u);

    auto none = std::make_shared<sdk::vibration::FakeVibrator>();
    none->hasVibrator = false;
    Use(none);
    // The switch is on again and the play below is forced, so only the missing vibrator can
    // explain that nothing is recorded.
    VibrationManager::SetIsEnable(true);
    EXPECT_FALSE(VibrationManager::IsAvailable());
    VibrationManager::Play(EVibrationMode::Heavy, true);
    EXPECT_TRUE(none->calls.empty());
}

TEST_F(VibrationTest, APlatformFailureIsLoggedAndNothingVibrates) {
    auto failing = std::make_shared<sdk::vibration::FakeVibrator>();
    failing->throwOnVibrate = true;
    Use(failing);
    VibrationManager::Play(EVibrationMode::Error, false);
    // Error plays the waveform [70,70,70], which is why the logged step is createWaveform. The
    // exception must end in the log, as one leaving Play would fail the test.
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "AndroidVibrationWrapper -> createWaveform -> vibrator refused"));

    auto unknown = std::make_shared<sdk::vibration::FakeVibrator>();
    unknown->throwOnSdkInt = true;  // an unreadable level counts as old: plain calls
    Use(unknown);
    VibrationManager::Play(EVibrationMode::Light, false);
    ASSERT_EQ(unknown->calls.size(), 1u);
    EXPECT_EQ(unknown->calls[0], "plain 10");
}

TEST_F(VibrationTest, TheDesktopVibratorOnlyWritesThePatternToTheLog) {
    // Without a wrapper, Play has to fall back to the desktop vibrator, whose only trace is the
    // log line.
    VibrationManager::SetWrapper(nullptr);
    VibrationManager::Play(EVibrationMode::Warning, false);
    EXPECT_TRUE(world.HasLog("Vibration (desktop, not played) -> waveform [45,45,45] repeat=-1"));
}
