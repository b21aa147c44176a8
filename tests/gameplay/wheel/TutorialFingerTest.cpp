// The tutorial finger tracing a word, fading, stopping, and the finger's click and swipe gestures.
#include <gtest/gtest.h>

#include "WheelWorld.h"
#include "gameplay/wheel/TutorialFingerPrefab.h"

using namespace Vantor;
using namespace Vantor::Words;
using Vantor::Testing::Near;
using Vantor::Testing::WheelWorld;

namespace {

// The finger traces letters of a wheel that has already flown in, so their world positions stay
// fixed during a test.
class TutorialFingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        wheel = world.MakeWheel(U"CAT");
        finger = TutorialFingerPrefab::BuildLettersFinger(world.canvas);
        // A negative value turns the press scaling off, so the cycle times in these tests are made
        // up of fades, moves and rest alone.
        finger->SetZoomByClick(-1);
    }

    engine::Vector3 FingerAt() const { return finger->GetFingerTransform()->Position(); }
    float Alpha() const { return finger->FingerSprite()->GetColor().a; }
    bool FingerShown() const { return finger->GetFingerTransform()->GetGameObject()->ActiveSelf(); }

    WheelWorld world;
    UISelectableLettersContainer* wheel = nullptr;
    TutorialFingerLettersController* finger = nullptr;
};

}  // namespace

TEST_F(TutorialFingerTest, TheFingerTracesTheWordAndStartsEachCycleAgainOnItsFirstLetter) {
    const auto letters = wheel->LettersForWord(U"CAT");
    finger->Show(true, letters, 0, false, false, nullptr);
    EXPECT_TRUE(FingerShown());
    // The finger is put on the first letter while still transparent, so it does not appear
    // elsewhere and jump.
    EXPECT_TRUE(Near(FingerAt(), letters[0]->WorldPosition()));
    EXPECT_EQ(Alpha(), 0);
    // The letters it rests on, frame by frame, over a cycle of 0.4 in, 2 x 0.7 moves, 0.4 out and
    // 0.5 rest (2.7 s) and into the next one.
    std::vector<size_t> visited;
    float brightest = 0;
    // At 60 steps a second, 170 frames are about 2.83 s, just past the 2.7 s cycle. Frame 157 ends
    // at about 2.63 s, still inside the first one.
    for (int frame = 0; frame < 170; ++frame) {
        world.Step();
        brightest = std::max(brightest, Alpha());
        // A letter is noted only when it differs from the last one noted, so resting on it for
        // many frames counts once. Near allows 0.01 units, so the finger must really reach the
        // letter.
        for (size_t i = 0; i < letters.size(); ++i)
            if (Near(FingerAt(), letters[i]->WorldPosition()) && (visited.empty() || visited.back() != i))
                visited.push_back(i);
        if (frame == 157) {
            EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2})) << "within the first cycle";
        }
    }
    EXPECT_EQ(visited, (std::vector<size_t>{0, 1, 2, 0}));
    EXPECT_NEAR(brightest, 1, 1e-3);
    EXPECT_TRUE(finger->IsActive());
}

// A word of n letters has n - 1 moves, so there are none here and the same sum gives a cycle of
// 0.4 + 0.4 + 0.5 = 1.3 s. The 3 s watched take in two full cycles.
TEST_F(TutorialFingerTest, AOneLetterWordFadesInAndOutWithoutMoving) {
    const auto letters = wheel->LettersForWord(U"A");
    finger->Show(true, letters, 0, false, false, nullptr);
    for (int i = 0; i < 12; ++i) {
        world.Advance(0.25);
        EXPECT_TRUE(Near(FingerAt(), letters[0]->WorldPosition()));
    }
}

TEST_F(TutorialFingerTest, ShowingInactiveOrHidingEndsTheLoopWithoutItsCallback) {
    int callbacks = 0;
    // Showing with false hides the finger at once and drops the callback.
    finger->Show(false, wheel->LettersForWord(U"CAT"), 0, false, false, [&] { ++callbacks; });
    EXPECT_FALSE(FingerShown());
    EXPECT_FALSE(finger->IsActive());

    finger->Show(true, wheel->LettersForWord(U"CAT"), 0, false, false, [&] { ++callbacks; });
    world.Advance(1);
    int hidden = 0;
    finger->Hide(false, [&] { ++hidden; });
    // The hide fades for about 0.4 s: the finger is still there at 0.35 s and gone at 0.45 s, and
    // only then does the hide's own callback run.
    world.Advance(0.35);
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(hidden, 0);
    world.Advance(0.1);
    EXPECT_FALSE(FingerShown());
    EXPECT_EQ(hidden, 1);
    // Neither Show callback has run: the first call was inactive and the second loop was cut short
    // by Hide.
    EXPECT_EQ(callbacks, 0);

    // Nothing to trace: only the callback, at once.
    finger->Show(true, {}, 0, false, false, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(FingerShown());
}

TEST_F(TutorialFingerTest, AnAutoDisabledFingerTracesOnceAndHides) {
    finger->Show(true, wheel->LettersForWord(U"CA"), 0.5f, true, false, nullptr);
    world.Advance(0.45);
    EXPECT_EQ(Alpha(), 0);  // still waiting out its delay
    // Two letters make one move, so the cycle is 0.4 + 0.7 + 0.4 + 0.5 = 2 s. This brings the
    // clock to 3.05 s, past the 2.5 s at which the delay and the cycle are over.
    world.Advance(0.5 + 2.0 + 0.1);  // delay, one cycle of 2 s
    world.Advance(0.45);  // its hide
    EXPECT_FALSE(FingerShown());
}

namespace {

class UIFingerTest : public ::testing::Test {
protected:
    // Built with no gesture, so nothing runs until the test calls Show. Swipes are set to a length
    // of 1 and a time of 0.5 s, which the expected positions and times rely on.
    UITutorialFingerController* Make(float zoom) {
        auto* made = TutorialFingerPrefab::BuildUIFinger(world.canvas, EFingerGesture::None);
        made->SetZoomByClick(zoom);
        made->SetSwipe(1, 0.5f);
        return made;
    }

    WheelWorld world;
};

}  // namespace

TEST_F(UIFingerTest, AClickWithoutPressScalingLoopsEveryOneAndAHalfSeconds) {
    UITutorialFingerController* finger = Make(-1);
    finger->Show(true, EFingerGesture::Click, 0);
    const auto alpha = [&] { return finger->FingerSprite()->GetColor().a; };
    // The times count from Show and not from the sample before.
    struct Sample {
        double at;
        float alpha;
    };
    // In 0.4, hold 0.2, out 0.4, rest 0.5.
    const Sample samples[] = {{0.5, 1}, {1.2, 0}, {1.5 + 0.5, 1}, {3.0 + 0.5, 1}, {3.0 + 1.2, 0}};
    double now = 0;
    for (const Sample& s : samples) {
        // Advance takes a step and not a moment, so the samples must be in rising order. Here the
        // steps are 0.5, 0.7, 0.8, 1.5 and 0.7 s.
        world.Advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(alpha(), s.alpha, 0.05) << s.at;
        EXPECT_NEAR(finger->FingerSprite()->GetTransform()->LocalScale().x, 1, 1e-4);
    }
}

TEST_F(UIFingerTest, ASwipeMovesDownByItsLengthAndEachCycleStartsFromTheTop) {
    UITutorialFingerController* finger = Make(-1);
    finger->Show(true, EFingerGesture::SwipeUpToDown, 0);
    const auto y = [&] { return finger->FingerTransform()->AnchoredPosition().y; };
    // Cycle: in 0.4, swipe 0.5, out 0.4, rest 0.5 = 1.8 s.
    const std::pair<double, float> samples[] = {{0.3, 0}, {1.0, -1}, {1.75, -1}, {1.9, 0}, {2.8, -1}};
    double now = 0;
    // At 1.75 s the finger is resting but still at the bottom; the return to the top comes only
    // with the new cycle at 1.8 s, so 1.9 s reads 0. The sample at 2.8 s is 1 s into that cycle
    // and matches the one at 1.0 s.
    for (const auto& [at, expected] : samples) {
        world.Advance(at - now);
        now = at;
        EXPECT_NEAR(y(), expected, 1e-3) << at;
    }

    UITutorialFingerController* up = Make(0.8f);
    up->Show(true, EFingerGesture::SwipeDownToUp, 0);
    // By 0.67 s the fade-in is over and the finger is pressed down to 0.8 of its size. By 1.17 s
    // the swipe has ended at +1, as upward is positive.
    world.Advance(0.42 + 0.25);
    EXPECT_NEAR(up->FingerSprite()->GetTransform()->LocalScale().x, 0.8f, 1e-3);
    world.Advance(0.5);
    EXPECT_NEAR(up->FingerTransform()->AnchoredPosition().y, 1, 1e-3);
}

TEST_F(UIFingerTest, AFingerEnabledWithAGestureStartsItAndDisablingHidesIt) {
    auto* finger = TutorialFingerPrefab::BuildUIFinger(world.canvas, EFingerGesture::Click);
    finger->SetEnabled(false);
    // Enabling alone starts the gesture given at build time, with no call to Show. It is switched
    // off first so that this is a real change of state.
    finger->SetEnabled(true);
    EXPECT_TRUE(finger->IsActive());
    finger->SetEnabled(false);
    // No time is advanced after disabling, so the finger goes at once and does not fade.
    EXPECT_FALSE(finger->FingerTransform()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(finger->IsActive());
}
