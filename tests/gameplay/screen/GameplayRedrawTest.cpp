// The gameplay scene drawn offscreen: frames drawn from the kept picture match frames drawn afresh
// while a word is dragged, opened on the grid, and after the window changes size.
#include <gtest/gtest.h>

#include "ScreenWorld.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/testing/RedrawCheck.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/screen/GameplayScenePrefab.h"
#include "gameplay/wheel/UISelectableLetterItem.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Compares what the renderer shows after partial drawing with the same scene drawn in full, at
// each stage of a drag. LoadLevel opens a level and steps the scene until play has started, and
// LetterPoints turns a word into finger positions. The test then presses, moves, lifts and
// resizes, and calls its check after each stage. Zero differing pixels is the only accepted
// result.
class GameplayRedrawTest : public ScreenTesting::ScreenTest {
protected:
    LevelItemPtr LoadLevel(const std::string& id) {
        LevelItemPtr level = OpenLevel(id);
        engine::SceneManager::Register("L22_Gameplay", 22, [](engine::Scene) { BuildGameplayScene(); });
        engine::SceneManager::LoadSceneAsync("L22_Gameplay", engine::LoadSceneMode::Single);
        // The scene loads over several frames, so this steps until the level start is logged. The
        // limit of 600 frames keeps a load that never finishes from hanging the test.
        for (int frame = 0; frame < 600 && actions.Count(EGameAction::Level_Start) == 0; ++frame) world.Step();
        world.Advance(1.5);
        return level;
    }

    // Gives the screen centre of each wheel letter in the order of the word. The points hold only
    // for the current layout and have to be asked for again after a resize.
    std::vector<engine::Vector2> LetterPoints(const std::u32string& word) {
        std::vector<engine::Vector2> points;
        for (ILetterObject* letter : UISelectableLettersContainer::Instance()->LettersForWord(word))
            points.push_back(engine::RectTransformUtility::ScreenCenter(
                dynamic_cast<UISelectableLetterItem*>(letter)->GetRectTransform()));
        return points;
    }

    int DifferencesFromAFullRedraw() { return engine::testing::PixelsDifferingFromAFullRedraw(world.GetRenderer()); }
};

}  // namespace

TEST_F(GameplayRedrawTest, EveryFrameOfADragAndAnOpenedWordEqualsAFullRedraw) {
    // The renderer is chosen before the level loads, so the scene is drawn with it from its first
    // frame.
    if (!world.UseOffscreenRenderer(360, 640)) GTEST_SKIP() << "no offscreen renderer";
    const LevelItemPtr level = LoadLevel("1_3");
    // The picture at rest has to match first. Otherwise a later difference could not be put down
    // to the drag.
    ASSERT_EQ(DifferencesFromAFullRedraw(), 0);

    const std::vector<engine::Vector2> points = LetterPoints(level->Words.front());
    ASSERT_GE(points.size(), 2u);
    std::size_t partialFrames = 0;
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        std::vector<engine::UIDrawItem> items;
        engine::CanvasDrawer::Collect(items);
        // Fewer items drawn than the canvas holds means that the kept picture was used. This is
        // read before the comparison, whose own redraw could change the number.
        if (engine::CanvasDrawer::ItemsDrawnLastFrame() < items.size()) ++partialFrames;
        EXPECT_EQ(DifferencesFromAFullRedraw(), 0);
    };
    world.PointerDown(points.front());
    check("the finger down on the first letter");
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Half way to the next letter, then on it: the line follows the finger.
        world.PointerMove((points[i - 1] + points[i]) * 0.5f);
        check("between two letters");
        world.PointerMove(points[i]);
        check("on the next letter");
    }
    // Without this the test would prove nothing about the kept picture: a renderer that redraws
    // everything each time would also show no differences.
    EXPECT_GT(partialFrames, 0u) << "the drag is drawn over the kept picture";
    world.PointerUp(points.back());
    check("the finger lifted");
    // Nine looks, ten frames apart, cover 90 frames of the flight and the opening.
    for (int frame = 0; frame < 90; frame += 10) {
        world.Step(10);
        check("the word flies to the grid and opens");
    }

    world.GetRenderer().Resize(270, 480);
    // The renderer and the screen have to be given the same size, or the layout would not fit the
    // drawn picture. 270x480 is three quarters of 360x640, so the shape stays the same.
    engine::Screen::SetSize(270, 480);
    world.Step();
    check("after a resize");
    // Asked for again because the letters moved with the new size.
    const std::vector<engine::Vector2> next = LetterPoints(level->Words.back());
    world.PointerDown(next.front());
    world.PointerMove(next.back());
    check("a drag at the new size");
    world.PointerUp(next.back());
}
