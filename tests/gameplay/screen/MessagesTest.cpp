// The info strip and the message popup: fade-in, time shown from the latest show, and hiding.
#include "ScreenWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/screen/UIGameInfoMessageContainer.h"
#include "gameplay/screen/UIMessageScreen.h"
#include "gameplay/screen/UIMessageScreenPrefab.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {

// Shows messages on the info strip and the popup, then moves the clock to just before and just
// after each expected change and reads the alpha, the active flag or the screen state. The strip
// is assembled by hand, while the popup comes from its registered prefab and is reached through
// its instance. In both, a new show replaces the text and restarts the wait, so times are counted
// from the latest call.
class InfoStripTest : public ScreenTesting::ScreenTest {
protected:
    InfoStripTest() {
        auto* root = engine::GameObject::CreateUI("Info", MakeCanvas());
        root->SetActive(false);
        strip = engine::GameObject::CreateUI("Strip", root->GetTransform());
        group = strip->AddComponent<engine::CanvasGroup>();
        back = strip->AddComponent<engine::Image>();
        text = engine::GameObject::CreateUI("Text", strip->GetTransform())->AddComponent<engine::Text>();
        strip->SetActive(false);
        info = root->AddComponent<UIGameInfoMessageContainer>();
        info->Setup(strip, group, strip->GetRectTransform(), back, text);
        root->SetActive(true);
    }

    engine::GameObject* strip = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* back = nullptr;
    engine::Text* text = nullptr;
    UIGameInfoMessageContainer* info = nullptr;
};

}  // namespace

TEST_F(InfoStripTest, AMessageFadesInStaysAndIsGoneHalfASecondAfterItsTime) {
    info->SetColor(engine::Color::Red());
    info->Show("Too short", 2);
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_EQ(text->GetText(), "Too short");
    // Read before the clock moves: the strip is active at once but still transparent, and reaches
    // full alpha half a second later.
    EXPECT_EQ(group->Alpha(), 0.0f);
    world.Advance(0.5);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3);
    // Now 1.95 s after the show, just inside the 2 s asked for. The next two advances lead to 2.25
    // s, partway through the fade-out, and 2.55 s, when the strip is gone.
    world.Advance(1.45);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3);
    world.Advance(0.3);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_TRUE(strip->ActiveSelf());
    world.Advance(0.3);
    EXPECT_FALSE(strip->ActiveSelf());
    // The strip was set to red before the show, so hiding puts the background back to black and a
    // colour does not carry over to the next message.
    EXPECT_EQ(back->GetColor(), engine::Color::Black());
    EXPECT_TRUE(world.HasLog("UIGameInfoMessageContainer -> Hide"));
}

TEST_F(InfoStripTest, ASecondShowRunsItsFullTimeFromItsOwnStart) {
    info->Show("first", 2);
    world.Advance(1.0);
    info->Show("second", 2);
    // The first message was fully visible by now, so the fade-in starts over instead of keeping
    // the old alpha.
    EXPECT_EQ(group->Alpha(), 0.0f);
    world.Advance(1.9);  // the first run would have faded out by now
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3);
    EXPECT_EQ(text->GetText(), "second");
    // 2.6 s after the second show, past its 2 s and the half-second fade-out.
    world.Advance(0.7);
    EXPECT_FALSE(strip->ActiveSelf());
}

TEST_F(InfoStripTest, AnEmptyTextOrHideClearsAVisibleStripAtOnce) {
    info->Show("word", 2);
    world.Advance(0.2);
    // An empty text acts as a hide: the strip goes inactive in the same call, with no fade-out.
    info->Show("", 2);
    EXPECT_FALSE(strip->ActiveSelf());
    info->Show("again", 2);
    info->Hide();
    EXPECT_FALSE(strip->ActiveSelf());
    world.Advance(3);  // the stopped run does not come back
    EXPECT_FALSE(strip->ActiveSelf());
}

namespace {

class MessagePopupTest : public ScreenTesting::ScreenTest {
protected:
    MessagePopupTest() {
        UIMessageScreenPrefab::Register();
        // Only the wrapper exists at first; the popup itself appears with the first show.
        UIMessageScreenPrefab::BuildWrapper(MakeCanvas());
        world.Step();
    }
};

}  // namespace

TEST_F(MessagePopupTest, ThePopupShowsTheTextAndClosesTwoSecondsAfterItStartsOpening) {
    UIMessageScreen::Instance()->Show("The store is not available", true, false);
    // Fetched again because Show on the wrapper puts the real popup in its place; the pointer used
    // for the call above would still be the wrapper.
    UIMessageScreen* popup = UIMessageScreen::Instance();
    ASSERT_FALSE(popup->IsResourcesWrapper());
    EXPECT_EQ(popup->MessageText()->GetText(), "The store is not available");
    EXPECT_EQ(actions.Count(EGameAction::Popup_Enable), 1);
    // 1.9 s and then 2.05 s enclose the two-second wait, which includes the opening time. At 2.55
    // s the closing has finished as well.
    world.Advance(1.9);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    world.Advance(0.15);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSING);
    world.Advance(0.5);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Disable), 1);
}

TEST_F(MessagePopupTest, AMessageShownAgainGetsItsFullTimeFromTheLatestShow) {
    UIMessageScreen::Instance()->Show("First", true, false);
    UIMessageScreen* popup = UIMessageScreen::Instance();
    world.Advance(1.5);
    ASSERT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    // Shown at 1.5 s while still open, so the close is due at 3.5 s: open at 3.4 s, closing at
    // 3.55 s.
    popup->Show("Second", true, false);
    EXPECT_EQ(popup->MessageText()->GetText(), "Second");
    world.Advance(1.9);  // 3.4 s: the first show's wait ended long ago
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    world.Advance(0.15);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSING);
    world.Advance(0.6);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSE);

    // Opened again after closing: only the new wait counts.
    popup->Show("Third", true, false);
    // The same object is reused, so a wait left over from the first two shows would close it too
    // early here.
    world.Advance(1.9);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    world.Advance(0.15);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSING);
}
