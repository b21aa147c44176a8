// The curtain: show and hide timings, a hide during a show, and a second curtain.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/UISceneLoadingScreen.h"

using namespace Vantor;
using namespace Vantor::UI;

namespace {

// Holds a curtain with a single sliding piece, along with the parts whose state shows how far the
// animation has come.
class CurtainTest : public ::testing::Test {
protected:
    void SetUp() override { curtain = Build("Curtain"); }

    // Each call overwrites canvas, root, group and piece, so after a second curtain they refer to
    // that one. The curtain member is set in SetUp only and keeps naming the first.
    UISceneLoadingScreen* Build(const char* name) {
        auto* holder = engine::GameObject::CreateUI(name);
        // Inactive until everything is wired, because activation is when the screen first needs
        // its parts.
        holder->SetActive(false);
        canvas = holder->AddComponent<engine::Canvas>();
        root = engine::GameObject::CreateUI("Root", holder->GetTransform());
        group = root->AddComponent<engine::CanvasGroup>();
        auto* pieceObject = engine::GameObject::CreateUI("Piece", root->GetTransform());
        piece = pieceObject->GetRectTransform();
        auto* hidden = engine::GameObject::CreateUI("Hidden", root->GetTransform())->GetRectTransform();
        // The hidden and shown markers are 2000 units apart, so the height of the piece tells how
        // far it has travelled.
        hidden->SetAnchoredPosition({0, 2000});
        auto* shown = engine::GameObject::CreateUI("Shown", root->GetTransform())->GetRectTransform();
        shown->SetAnchoredPosition({0, 0});
        auto* item = pieceObject->AddComponent<UISceneLoadingItem>();
        item->Setup(piece, hidden, shown);
        auto* screen = holder->AddComponent<UISceneLoadingScreen>();
        screen->Setup(root, canvas, group, {item});
        holder->SetActive(true);
        return screen;
    }

    Testing::UiWorld world;
    UISceneLoadingScreen* curtain = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::RectTransform* piece = nullptr;
};

}  // namespace

TEST_F(CurtainTest, ItStartsHiddenClosesInOneSecondAndOpensInOneSecond) {
    // Activation alone puts the curtain in its hidden state: root off, canvas disabled and the
    // piece at its hidden marker.
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FLOAT_EQ(piece->AnchoredPosition().y, 2000.0f);

    int shown = 0, hidden = 0;
    curtain->ShowAnimated([&] { ++shown; });
    EXPECT_TRUE(root->ActiveSelf());
    world.Advance(0.5);
    EXPECT_EQ(shown, 0);
    EXPECT_GT(piece->AnchoredPosition().y, 0.0f);
    // 1.05 seconds in total, just past the one-second slide.
    world.Advance(0.55);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(piece->AnchoredPosition().y, 0.0f, 1e-3);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-4);

    // The 0.5 is a wait before the one-second slide, so the callback is due at 1.5 seconds: not
    // yet at 1.4, but done at 1.55.
    curtain->HideAnimated(0.5f, [&] { ++hidden; });
    world.Advance(1.4);
    EXPECT_EQ(hidden, 0);
    world.Advance(0.15);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(CurtainTest, AHideDuringTheShowTakesOverAndTheShowCallbackNeverRuns) {
    int shown = 0, hidden = 0;
    curtain->ShowAnimated([&] { ++shown; });
    world.Advance(0.5);
    const float halfway = piece->AnchoredPosition().y;
    curtain->HideAnimated(0, [&] { ++hidden; });
    world.Step();
    EXPECT_GT(piece->AnchoredPosition().y, halfway);  // slides back from where it was
    // Long enough for the interrupted show to have ended as well, so a count of zero means that
    // its callback was dropped, not merely late.
    world.Advance(1.1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);

    // A second show drops the callback of the first. The first would add 10, so a total of 1
    // proves that only the later one ran.
    curtain->ShowAnimated([&] { shown += 10; });
    curtain->ShowAnimated([&] { ++shown; });
    world.Advance(1.1);
    EXPECT_EQ(shown, 1);
}

TEST_F(CurtainTest, ShowHideTakesTheDurationPlusTwoSeconds) {
    int shown = 0, hidden = 0;
    // One second to close, 0.5 closed and one second to open put the last callback at 2.5 seconds.
    // The checks fall at 2.4 and 2.55.
    curtain->ShowHideAnimated(0.5f, [&] { ++shown; }, [&] { ++hidden; });
    world.Advance(1.05);
    EXPECT_EQ(shown, 1);
    world.Advance(1.35);
    EXPECT_EQ(hidden, 0);
    world.Advance(0.15);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(CurtainTest, ASecondCurtainRemovesItselfAndTheFirstStaysRegistered) {
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The step
    // gives the removal a frame to take place.
    engine::Ref<UISceneLoadingScreen> second = Build("Second");
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(UISceneLoadingScreen::Instance(), curtain);
}
