// The connection line over the wheel: dragging letters into a word, taking the last one back, the
// line end under the pointer, presses, pauses and application pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelWorld.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransformUtility.h"

using namespace Vantor;
using namespace Vantor::Words;
using Vantor::Testing::WheelWorld;

namespace {

// What the line reported, as the hub hears it: "+A" added, "-C" taken back, "start", "end".
struct LineLog {
    // One list for all four signals, so a test can check their order relative to each other and
    // not just how often each came.
    std::vector<std::string> events;

    // The handlers keep a pointer to this log, so it must stay at the same address for as long as
    // the line can report. Letters are turned into UTF-8 to be compared as plain strings.
    void Listen(LetterConnectionController* line) {
        line->onNewLetterSelected.Add([this](ILetterObject* l) { events.push_back("+" + UnicodeText::ToUtf8(l->Letter())); });
        line->onLetterRemoved.Add([this](ILetterObject* l) { events.push_back("-" + UnicodeText::ToUtf8(l->Letter())); });
        line->onLineStartSelected.Add([this] { events.push_back("start"); });
        line->onLineEndSelected.Add([this] { events.push_back("end"); });
    }
};

using Events = std::vector<std::string>;

class ConnectionLineTest : public ::testing::Test {
protected:
    // The log is attached after the wheel is built, so it holds what the test's own input causes.
    void SetUp() override {
        world.MakeWheel(U"CATS");
        log.Listen(world.line);
    }

    // Points of the line in screen pixels (the wheel sits at the screen's centre).
    std::vector<engine::Vector2> LineOnScreen() const {
        std::vector<engine::Vector2> points;
        // A plain offset is enough here because one line unit equals one screen pixel in this
        // world. The mapping test at the end changes the window size and canvas mode, and so
        // converts through the canvas instead.
        for (const engine::Vector2 p : world.line->LineRenderer()->Points()) points.push_back(p + WheelWorld::Centre);
        return points;
    }

    void ExpectLine(const std::vector<engine::Vector2>& expected) const {
        const auto points = LineOnScreen();
        // A failed ASSERT leaves this helper but not the calling test. It is needed before the
        // loop, which would otherwise read past the end of the shorter list.
        ASSERT_EQ(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, expected[i].x, 0.05) << i;
            EXPECT_NEAR(points[i].y, expected[i].y, 0.05) << i;
        }
    }

    WheelWorld world;
    LineLog log;
};

}  // namespace

TEST_F(ConnectionLineTest, ADragSelectsLettersInOrderAndTheReleaseReportsTheWord) {
    world.Drag({world.At(U'C'), world.At(U'A'), world.At(U'T')});
    EXPECT_EQ(log.events, (Events{"start", "+C", "+A", "+T", "end"}));
    EXPECT_EQ(world.SoundNames(), (std::vector<std::string>{"letter_select_1", "letter_select_2", "letter_select_3"}));
    // The release clears the selection but not the drawing, so the two are checked separately.
    EXPECT_FALSE(world.line->HaveSelectedLetters());
    for (auto* item : world.wheel->LettersItems()) EXPECT_FALSE(item->IsSelected());
    // The line stays until the word is cleared.
    EXPECT_EQ(world.line->LineRenderer()->Points().size(), 4u);
    world.line->ResetLine();
    EXPECT_TRUE(world.line->LineRenderer()->Points().empty());
    EXPECT_FALSE(world.line->LineRenderer()->Enabled());
    // LastPoint is the index of the loose end, so an empty line gives -1.
    EXPECT_EQ(world.line->LastPoint(), -1);
}

TEST_F(ConnectionLineTest, GoingBackOntoThePreviousLetterTakesTheLastOneBack) {
    world.PointerDown(world.At(U'C'));
    world.PointerMove(world.At(U'A'));
    world.PointerMove(world.At(U'T'));
    // The position of T appears twice: once as the fixed point of the letter, once as the loose
    // end, which is under the pointer at the same spot.
    ExpectLine({world.At(U'C'), world.At(U'A'), world.At(U'T'), world.At(U'T')});
    // A is the letter before the last one, so entering it removes T and adds nothing: the log gets
    // "-T" but no second "+A", and the line shrinks from four points to three.
    world.PointerMove(world.At(U'A'));
    EXPECT_EQ(log.events, (Events{"start", "+C", "+A", "+T", "-T"}));
    ExpectLine({world.At(U'C'), world.At(U'A'), world.At(U'A')});
    EXPECT_FALSE(world.Item(U'T')->IsSelected());
    EXPECT_TRUE(world.Item(U'A')->IsSelected());
    world.PointerMove(world.At(U'C'));
    EXPECT_EQ(log.events.back(), "-A");
    ExpectLine({world.At(U'C'), world.At(U'C')});
    // Taking a letter back also plays a tick, numbered by the letters that remain: from three down
    // to two gives 2, then down to one gives 1.
    EXPECT_EQ(world.SoundNames(), (std::vector<std::string>{"letter_select_1", "letter_select_2", "letter_select_3",
                                                            "letter_select_2", "letter_select_1"}));
    world.PointerUp(world.At(U'C'));
    EXPECT_EQ(log.events.back(), "end");
}

TEST_F(ConnectionLineTest, ASelectedLetterOtherThanThePreviousOneIsNotTakenAgain) {
    world.PointerDown(world.At(U'C'));
    // Moving within a letter that is already selected must not report it again.
    world.PointerMove(world.At(U'C') + engine::Vector2{20, 0});  // still on C
    world.PointerMove(world.At(U'A'));
    world.PointerMove(world.At(U'T'));
    // With C, A and T selected, the previous letter is A. C is neither of the last two, so
    // entering it takes nothing back and adds nothing, and S then becomes the fourth letter.
    world.PointerMove(world.At(U'C'));
    world.PointerMove(world.At(U'S'));
    EXPECT_EQ(log.events, (Events{"start", "+C", "+A", "+T", "+S"}));
    EXPECT_EQ(world.line->SelectedLetters().size(), 4u);
}

TEST_F(ConnectionLineTest, TheLineEndFollowsTheFingerAndAReleaseAwayFromLettersEndsTheDrag) {
    world.PointerDown(world.At(U'C'));
    // A point near the middle of the wheel that touches no letter, so the pointer moves the loose
    // end without changing the selection.
    const engine::Vector2 between = WheelWorld::Centre + engine::Vector2{10, 15};
    world.PointerMove(between);
    ExpectLine({world.At(U'C'), between});
    // The raycaster's transform has to travel with the loose end; here its position can be
    // compared with screen pixels directly.
    const engine::Vector3 marker = world.line->RaycasterTransform()->Position();
    EXPECT_NEAR(marker.x, between.x, 0.05);
    EXPECT_NEAR(marker.y, between.y, 0.05);
    world.PointerMove(between + engine::Vector2{0, 30});
    ExpectLine({world.At(U'C'), between + engine::Vector2{0, 30}});
    // Far above the wheel. The word still ends, even with a single letter and nothing under the
    // pointer.
    world.PointerUp(WheelWorld::Centre + engine::Vector2{0, 600});
    EXPECT_EQ(log.events, (Events{"start", "+C", "end"}));
}

TEST_F(ConnectionLineTest, APressOnALetterStartsTheWordAtOnceAndAMouseHoverSelectsNothing) {
    int firstDown = 0;
    world.Item(U'A')->onFirstLetterPointerDown.Add([&] { ++firstDown; });
    // Moves over letters without a press must leave the log empty, otherwise passing over the
    // wheel with a mouse would start a word.
    world.PointerMove(world.At(U'C'));  // hover, no press
    world.PointerMove(world.At(U'T'));
    EXPECT_TRUE(log.events.empty());
    // No move follows the press, so the letter has to be taken by the press itself.
    world.PointerDown(world.At(U'A'));
    EXPECT_EQ(firstDown, 1);
    EXPECT_EQ(log.events, (Events{"start", "+A"}));
    world.PointerUp(world.At(U'A'));
    EXPECT_EQ(log.events, (Events{"start", "+A", "end"}));
}

TEST_F(ConnectionLineTest, PausedInputIgnoresDragsUntilResumed) {
    // Pausing disables the component, so the drag below produces no events, no line and no sound.
    world.line->SetIsPaused(true);
    EXPECT_FALSE(world.line->Enabled());
    world.Drag({world.At(U'C'), world.At(U'A')});
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(world.line->LineRenderer()->Enabled());
    EXPECT_TRUE(world.SoundNames().empty());
    world.line->SetIsPaused(false);
    // The same drag as before, which shows that the pause was what blocked it.
    world.Drag({world.At(U'C'), world.At(U'A')});
    EXPECT_EQ(log.events, (Events{"start", "+C", "+A", "end"}));
}

TEST_F(ConnectionLineTest, APauseInTheMiddleOfADragDropsItsSelectionAndLine) {
    world.PointerDown(world.At(U'C'));
    world.PointerMove(world.At(U'A'));
    // Drops the word silently: the log gets neither "-" entries nor "end", which is why "start"
    // directly follows "+A" in the expected list.
    world.line->SetIsPaused(true);
    EXPECT_FALSE(world.line->HaveSelectedLetters());
    EXPECT_FALSE(world.Item(U'C')->IsSelected());
    EXPECT_TRUE(world.line->LineRenderer()->Points().empty());
    // The finger lifts while the line is paused, so this release must not report an end either.
    // The next drag then starts from an empty selection.
    world.PointerUp(world.At(U'A'));
    world.line->SetIsPaused(false);
    world.Drag({world.At(U'T')});
    EXPECT_EQ(log.events, (Events{"start", "+C", "+A", "start", "+T", "end"}));
}

TEST(ConnectionLineTicksTest, TheTickRisesWithTheCountUpToTenThenStaysPlain) {
    WheelWorld world;
    world.MakeWheel(U"ABCDEFGHIJK", 420);
    // Calls the enter handler directly, without a pointer, to select eleven letters in wheel
    // order.
    for (auto* item : world.wheel->LettersItems()) world.line->OnLetterPointerEnter(item);
    std::vector<std::string> expected;
    for (int i = 1; i <= 10; ++i) expected.push_back("letter_select_" + std::to_string(i));
    // The eleventh letter has no numbered tick and falls back to the plain name.
    expected.push_back("letter_select");
    EXPECT_EQ(world.SoundNames(), expected);
    // Eleven letters and the loose end make twelve points, so the last index is 11.
    EXPECT_EQ(world.line->LineRenderer()->Points().size(), 12u);
    EXPECT_EQ(world.line->LastPoint(), 11);
}

TEST(ConnectionLineAppTest, AnApplicationPauseEndsTheDrag) {
    WheelWorld world;
    world.MakeWheel(U"CAT");
    LineLog log;
    log.Listen(world.line);
    world.PointerDown(world.At(U'C'));
    // Unlike SetIsPaused, which drops the word without a report, an application pause ends it as a
    // release would: "end" is logged before the selection is empty.
    engine::Engine::SendApplicationPause(true);
    EXPECT_EQ(log.events, (Events{"start", "+C", "end"}));
    EXPECT_FALSE(world.line->HaveSelectedLetters());
}

// The hub hands the line the game camera, whatever draws the canvas: the line's loose end must sit
// under the finger and its fixed points on the chosen letters, in every canvas mode and window size.
TEST(ConnectionLineMappingTest, TheLooseEndSitsUnderThePointerInEveryCanvasModeAndWindowSize) {
    // One combination of canvas mode, window size and camera zoom.
    struct Case {
        engine::RenderMode mode;
        int width, height;
        float orthographicSize;
    };
    // Narrow, wide and half-sized windows in both modes. The last case also changes the
    // orthographic size, so a mapping tied to one zoom would miss the pointer.
    const Case cases[] = {
        {engine::RenderMode::ScreenSpaceOverlay, 1080, 1920, 5},
        {engine::RenderMode::ScreenSpaceOverlay, 540, 960, 5},
        {engine::RenderMode::ScreenSpaceOverlay, 720, 480, 5},
        {engine::RenderMode::ScreenSpaceCamera, 1080, 1920, 5},
        {engine::RenderMode::ScreenSpaceCamera, 450, 1100, 12},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output, since all of them share the same checks.
        SCOPED_TRACE(std::to_string(int(c.mode)) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        // A new world for each case, so no selection or layout carries over. The window, camera
        // and canvas are set up before the wheel is made, so it is laid out under the settings
        // being tested.
        WheelWorld world;
        engine::Screen::SetSize(c.width, c.height);
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(c.orthographicSize);
        // Off the origin on purpose: a conversion that left out the camera's position would show
        // up as an offset.
        cameraObject->GetTransform()->SetPosition({3, -2, -10});
        auto* canvas = world.canvas->GetComponent<engine::Canvas>();
        canvas->SetRenderMode(c.mode);
        canvas->SetWorldCamera(camera);
        world.Step();
        world.MakeWheel(U"CAT", 206, camera);

        // Takes a line point back to the screen through its transform and the canvas. This is the
        // reverse of the way the pointer came in, so an error in that direction cannot cancel
        // itself out.
        auto onScreen = [&](engine::Vector2 local) {
            const engine::Vector3 w = world.line->LineRenderer()->GetTransform()->TransformPoint({local.x, local.y, 0});
            return canvas->WorldToScreen(w);
        };
        auto letterAt = [&](char32_t letter) {
            return engine::RectTransformUtility::ScreenCenter(world.Item(letter)->GetRectTransform());
        };
        // Read before the press, as the fixed points must stay on these centres while the loose
        // end moves.
        const engine::Vector2 c0 = letterAt(U'C'), a0 = letterAt(U'A');
        world.PointerDown(c0);
        world.PointerMove(a0);
        const engine::Vector2 centre{c.width * 0.5f, c.height * 0.5f};
        // The centre, a point 30% of the window to the right and down, and two opposite corners 5
        // pixels in. At 1080x1920 the second one is (864, 384).
        for (const engine::Vector2 pointer : {centre, centre + engine::Vector2{c.width * 0.3f, -c.height * 0.3f},
                                              engine::Vector2{5, 5}, engine::Vector2{c.width - 5.f, c.height - 5.f}}) {
            world.PointerMove(pointer);
            const auto& points = world.line->LineRenderer()->Points();
            // C, A and the loose end. This also shows that no stop changed the selection: picking
            // up T would give four points, going back to C two.
            ASSERT_EQ(points.size(), 3u);
            // Half a pixel, wider than the 0.05 used above, because these points pass through
            // several conversions.
            const float tolerance = 0.5f;
            EXPECT_NEAR(onScreen(points[0]).x, c0.x, tolerance);
            EXPECT_NEAR(onScreen(points[0]).y, c0.y, tolerance);
            EXPECT_NEAR(onScreen(points[1]).x, a0.x, tolerance);
            EXPECT_NEAR(onScreen(points[1]).y, a0.y, tolerance);
            EXPECT_NEAR(onScreen(points[2]).x, pointer.x, tolerance);
            EXPECT_NEAR(onScreen(points[2]).y, pointer.y, tolerance);
        }
        world.PointerUp(centre);
    }
}
