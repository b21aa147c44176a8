// The loading scene's timed waits, its progress display and the device settings it picks.
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/FadeScreenController.h"
#include "shell/AppDataManager.h"
#include "shell/LoadingController.h"

using namespace Vantor;
using Vantor::Testing::ShellWorld;

namespace {

class LoadingSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        AppDataManager::SetIsWeakDevice(false);
    }

    void Start() {
        engine::SceneManager::LoadScene(GameConstants::Scene_Loading);
        controller = engine::Object::FindObjectOfType<LoadingController>();
        ASSERT_NE(controller, nullptr);
        slider = engine::Object::FindObjectOfType<engine::Slider>();
        text = engine::GameObject::Find("ProgressText")->GetComponent<engine::Text>();
    }

    float Shown() const { return slider->Value(); }
    std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }

    ShellWorld world;
    LoadingController* controller = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
};

}  // namespace

// The menu load holds at 0.9 until activated, so waits 1, 4 and 5 run to their limits; the mobile
// backend is ready by then and the online backend is off, so waits 2 and 3 end at once.
TEST_F(LoadingSceneTest, TheBarRunsThroughTheWaitsAndThenTheMenuActivates) {
    Start();
    EXPECT_EQ(Shown(), 0.0f);
    EXPECT_EQ(text->GetText(), "0%");
    EXPECT_FLOAT_EQ(controller->EffectAmount(), 1.0f);

    world.Advance(0.6);  // halfway through the first wait
    EXPECT_NEAR(Shown(), 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(controller->EffectAmount(), 1.0f - Shown());
    EXPECT_EQ(text->GetText(), fmt::format("{:.0f}%", Shown() * 100));
    world.Advance(0.6);  // 1.2 s: the first wait is at its limit
    EXPECT_NEAR(Shown(), 0.4f, 0.02f);
    EXPECT_EQ(Scene(), GameConstants::Scene_Loading);
    world.Advance(0.1);  // the backends' waits ended in their first frame: the bar jumps
    EXPECT_GE(Shown(), 0.7f);
    EXPECT_LE(Shown(), 0.8f);

    // The last two waits of 0.2 s each, the fill and the activation.
    std::string lastShown;
    int frames = 0;
    for (; Scene() == GameConstants::Scene_Loading && frames < 60; ++frames) {
        lastShown = text->GetText();
        world.Step();
    }
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 40);
    EXPECT_EQ(lastShown, "100%");
    EXPECT_EQ(Scene(), GameConstants::Scene_Menu);
}

TEST_F(LoadingSceneTest, ADeviceClassPicksItsFrameRateAndQualityAndTheScreenStaysAwake) {
    for (const bool weak : {true, false}) {
        SCOPED_TRACE(weak);
        AppDataManager::SetIsWeakDevice(weak);
        engine::SceneManager::LoadScene(GameConstants::Scene_Loading);
        EXPECT_EQ(engine::Application::TargetFrameRate(), weak ? 30 : 60);
        EXPECT_EQ(engine::Application::QualityNames().at(engine::Application::QualityLevel()), weak ? "Low" : "Simple");
        EXPECT_EQ(engine::Application::SleepTimeout(), -1);
    }
}

TEST_F(LoadingSceneTest, TheProgressIsClampedAndShownAsAWholePercent) {
    Start();
    const std::pair<float, const char*> table[] = {{-0.5f, "0%"}, {0.004f, "0%"}, {0.426f, "43%"}, {1.7f, "100%"}};
    for (const auto& [value, shown] : table) {
        controller->SetProgress(value);
        EXPECT_EQ(text->GetText(), shown);
        EXPECT_FLOAT_EQ(Shown(), std::clamp(value, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(controller->EffectAmount(), 1.0f - std::clamp(value, 0.0f, 1.0f));
    }
}

TEST_F(LoadingSceneTest, TheFirstStartOpensOutOfTheDarkAndAReloadDoesNot) {
    Start();
    UI::FadeScreenController* fade = UI::FadeScreenController::Instance();
    ASSERT_NE(fade, nullptr);
    auto* cover = fade->GetComponentInChildren<engine::Image>(true);
    ASSERT_NE(cover, nullptr);
    world.Step();
    EXPECT_GT(cover->GetColor().a, 0.9f);  // covered at first
    EXPECT_TRUE(cover->RaycastTarget());
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(cover->GetColor().a, 0.0f);
    EXPECT_FALSE(fade->GetGameObject()->ActiveSelf());  // out of the way of every touch

    // The loading scene again (a reload): the fade screen lives on and stays out of sight.
    Start();
    world.Step();
    EXPECT_FALSE(fade->GetGameObject()->ActiveSelf());
}
