// Pan and zoom of the crossword grid: double tap, limits, zoom to a point, the pointer state.
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/SoundManager.h"
#include "gameplay/grid/GridTestWorld.h"
#include "gameplay/grid/UIWordsGridZoomController.h"

namespace Vantor::Words::testing {
namespace {

class GridZoomTest : public GridTest {
protected:
    GridZoomTest() {
        grid = Cross({800, 800});
        zoom = grid->GetGameObject()->GetComponent<UIWordsGridZoomController>();
        zoom->SetEnabled(true);
        zoom->onUseZooming.Add([this](bool on) { uses.push_back(on); });
        content = zoom->GetGameObject()->GetTransform()->Find("Viewport/Content");
        world.Step();
    }
    void Down(engine::Vector2 at = {540, 960}) {
        engine::PointerEventData data;
        data.position = at;
        zoom->OnPointerDown(data);
    }
    void Up() {
        engine::PointerEventData data;
        zoom->OnPointerUp(data);
    }
    void Tap() {
        Down();
        Up();
    }
    // Waits for a running zoom to end.
    void Settle() { world.Advance(0.7); }

    WordsCrossUIManager* grid = nullptr;
    UIWordsGridZoomController* zoom = nullptr;
    engine::Transform* content = nullptr;
    std::vector<bool> uses;
};

TEST_F(GridZoomTest, TwoTapsUnder300MillisecondsApartZoomInAndAThirdTapStartsANewPair) {
    Tap();
    world.GetClock().Advance(0.299);
    Tap();
    Settle();
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), zoom->MaxZoom());
    Tap();  // the third tap right after a pair does not zoom back out
    world.Step(3);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), zoom->MaxZoom());
    world.GetClock().Advance(0.1);
    Tap();  // with the third tap it makes a new pair: out again
    Settle();
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), zoom->MinZoom());
}

TEST_F(GridZoomTest, TapsExactly300MillisecondsApartDoNotZoom) {
    Tap();
    world.GetClock().Advance(0.300);
    Tap();
    Settle();
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 1.0f);
}

TEST_F(GridZoomTest, ZoomValuesStayWithinTheLimits) {
    int calls = 0;
    zoom->ZoomToPoint(content->Position(), 10.0f, 0.0f, [&] { ++calls; });
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 5.0f);
    EXPECT_EQ(calls, 1);
    // Wheel steps in both directions never leave [1, 5].
    zoom->SetSpeeds({1, 1, 1, 1});
    for (float step : {3.0f, 3.0f, -20.0f, 0.5f}) {
        engine::Input::FeedWheel({0, step});
        world.Step();
        EXPECT_GE(zoom->CurrentZoom(), 1.0f);
        EXPECT_LE(zoom->CurrentZoom(), 5.0f);
    }
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 1.5f);
}

TEST_F(GridZoomTest, AZoomToAPointBringsItToTheMiddleOfTheView) {
    const engine::Vector3 middle = zoom->ViewportPosition();
    const engine::Vector3 target = middle + engine::Vector3(100, 50, 0);
    int calls = 0;
    zoom->ZoomToPoint(target, 2.0f, true, [&] { ++calls; });
    world.Advance(0.3);
    EXPECT_GT(zoom->CurrentZoom(), 1.0f);
    EXPECT_LT(zoom->CurrentZoom(), 2.0f);
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(zoom->CurrentZoom(), 2.0f);
    // The grid point that was at `target` now sits in the middle: it moved by twice its offset.
    const engine::Vector3 shift = content->Position() - middle;
    EXPECT_NEAR(shift.x, -200.0f, 1.0f);
    EXPECT_NEAR(shift.y, -100.0f, 1.0f);
}

TEST_F(GridZoomTest, AnAnimatedZoomPlaysTheZoomInOrOutSound) {
    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
    (void)sounds;
    world.ClearPlayedSounds();
    zoom->ZoomToPoint(content->Position(), 1.0f, true, nullptr);  // the same scale: out
    Settle();
    zoom->ZoomToPoint(content->Position(), 3.0f, true, nullptr);
    Settle();
    std::vector<std::string> played;
    for (const auto& sound : world.PlayedSounds()) played.push_back(sound.clip);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NE(played[0].find("zoomout"), std::string::npos);
    EXPECT_NE(played[1].find("zoomin"), std::string::npos);
}

TEST_F(GridZoomTest, APointerOnTheAreaIsReportedOnceAndItsReleaseEndsIt) {
    Down();
    world.Step(3);
    Up();
    world.Step();
    EXPECT_EQ(uses, (std::vector<bool>{true, false}));
    // Switching the zoom off mid-press ends the pointer state too.
    Down();
    world.Step();
    zoom->SetEnabled(false);
    EXPECT_EQ(uses, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(zoom->OnPointer());
    // Off, it takes no input.
    Down();
    world.Step();
    EXPECT_FALSE(zoom->OnPointer());
}

}  // namespace
}  // namespace Vantor::Words::testing
