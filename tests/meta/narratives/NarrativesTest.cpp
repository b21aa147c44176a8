// Narratives: pages typed one after another, taps that complete or advance, answers, the timing of
// the caller's callback against the hiding, the backdrop and the safe area.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/testing/World.h"
#include "foundation/GameRecorders.h"
#include "foundation/LocalizationManager.h"
#include "meta/NarrativeController.h"
#include "meta/narratives/UINarrativeScreen.h"
#include "meta/narratives/NarrativeTesting.h"
#include "meta/narratives/UINarrativeScreenPrefab.h"

using namespace Vantor;
using namespace Vantor::Narratives;

namespace {

// Plays narratives through NarrativeController and the screen itself, and checks the typed text,
// the backdrop, the answers and the moment the caller hears back. Tests move the world's clock by
// seconds and tap the backdrop or an answer button; the screen's current item then shows which
// page is up. The recorders are fetched from the world, so the world must be declared before them.
// The language is global state, so it is reset before and after each test.
class NarrativesTest : public ::testing::Test {
protected:
    NarrativesTest() {
        LocalizationManager::ResetForTests();
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
    }
    ~NarrativesTest() override { LocalizationManager::ResetForTests(); }

    UINarrativeScreen* Screen() { return NarrativeController::UiNarrativeScreen(); }
    UINarrativeItem* Current() { return Screen()->CurrentNarrativeItem(); }
    std::string Text() { return Current() ? Current()->_messageText->GetText() : std::string(); }
    float Backdrop() { return Screen()->_fadeImage->GetColor().a; }
    void Tap() { world.Tap(Screen()->_fadeImage->GetGameObject()); }
    UINarrativeQuestionCharacterItem* Question() { return dynamic_cast<UINarrativeQuestionCharacterItem*>(Current()); }

    engine::testing::World world;
    Testing::GameActionsRecorder& actions = world.Recorder<Testing::GameActionsRecorder>();
    Testing::AnalyticsRecorder& analytics = world.Recorder<Testing::AnalyticsRecorder>();
};

// A missing call, a missing parameter and a value that is not text all give an empty string, so a
// comparison fails plainly instead of crashing.
std::string Param(const Testing::AnalyticsRecorder::Call* call, const char* name) {
    const AnyValue* value = call ? Testing::AnalyticsRecorder::Param(*call, name) : nullptr;
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

TEST_F(NarrativesTest, PagesTypeOutATapCompletesThenAdvancesAndTheCallbackRunsOnceAfterClosing) {
    int called = 0;
    NarrativeController::ShowTutorialWeeklyPhraseFirstLetter([&] { ++called; });
    EXPECT_TRUE(Screen()->IsOpen());
    EXPECT_EQ(actions.Count(EGameAction::NarrativeEnable), 1);
    // Long enough for the page to begin typing but too short for it to finish, so the tap below
    // meets a half-written text.
    world.Advance(0.6);  // the backdrop dims, then the character slides in
    EXPECT_NEAR(Backdrop(), 0.8f, 1e-3);
    auto* item = dynamic_cast<UINarrativeCharacterItem*>(Current());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->_nameText->GetText(), "Traveler");
    EXPECT_TRUE(item->IsShowing());
    EXPECT_NE(Text(), "Look, a golden letter!");
    Tap();  // completes the typing, stays on the page
    EXPECT_EQ(Text(), "Look, a golden letter!");
    EXPECT_FALSE(item->IsShowing());
    Tap();  // the next page: same character, no slide
    EXPECT_EQ(item->_characterTransform->AnchorMin().x, 0.0f);
    // This time the page types out on its own, so the next tap closes the narrative instead of
    // completing the text.
    world.Advance(4);
    EXPECT_EQ(Text(), "Collect golden letters in levels to complete the phrase of the week.");
    EXPECT_EQ(called, 0);
    Tap();
    // The callback is due between 0.5 and 2 seconds after the closing tap, once the character has
    // left.
    world.Advance(0.5);
    EXPECT_EQ(called, 0);  // the character is still leaving
    world.Advance(1.5);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_EQ(actions.Count(EGameAction::NarrativeDisable), 1);
    EXPECT_EQ(Backdrop(), 0.0f);
    // The screen is closed, so a late tap must not run the callback again.
    Tap();
    world.Advance(2);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Param(analytics.Last(Analytics::EAnalyticsEvent::NarrativeShown), "item_id"), "Traveler_Default");
}

TEST_F(NarrativesTest, TheNotificationRequestAnswersBeforeTheCharacterLeaves) {
    std::optional<ENarrativeAnswer> answer;
    NarrativeController::ShowNotificationRequest([&](ENarrativeAnswer a) { answer = a; });
    world.Advance(7);
    auto* question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->AnswerButton(ENarrativeAnswer::YES)->_buttonText->GetText(), "Yes");
    world.Tap(question->AnswerButton(ENarrativeAnswer::YES)->GetGameObject());
    // The answer arrives with the tap itself, while the screen is still open. The no-ads offer
    // below answers only after the hiding.
    EXPECT_EQ(answer, ENarrativeAnswer::YES);
    EXPECT_TRUE(Screen()->IsOpen());
    const auto* result = analytics.Last(Analytics::EAnalyticsEvent::QuestionNarrativeResult);
    EXPECT_EQ(Param(result, "item_id"), "Traveler_Default");
    EXPECT_EQ(Param(result, "result"), "YES");
    world.Advance(2);
    EXPECT_FALSE(Screen()->IsOpen());
}

TEST_F(NarrativesTest, TheNoAdsOfferStaysUndimmedAndAnswersAfterTheCharacterLeft) {
    std::optional<ENarrativeAnswer> answer;
    NarrativeController::ShowShopNoAdsMessage([&](ENarrativeAnswer a) { answer = a; });
    world.Advance(5);
    EXPECT_EQ(Backdrop(), 0.0f);
    auto* question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->CharacterType(), ENarrativeType::Info_Shop_NoAds_Message);
    question->AnswerButton(ENarrativeAnswer::NO)->OnButtonClick();
    // The press alone gives no answer yet; it is passed on when the character has gone.
    EXPECT_FALSE(answer);
    world.Advance(2);
    EXPECT_EQ(answer, ENarrativeAnswer::NO);
    EXPECT_FALSE(Screen()->IsOpen());
}

TEST_F(NarrativesTest, TheFirstInterstitialHasOneButtonAndAnswersYesAfterHiding) {
    std::optional<ENarrativeAnswer> answer;
    NarrativeController::ShowFirstAdsInter([&](ENarrativeAnswer a) { answer = a; });
    world.Advance(5);
    auto* question = Question();
    ASSERT_TRUE(question);
    EXPECT_FALSE(question->AnswerButton(ENarrativeAnswer::NO)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(question->AnswerButton(ENarrativeAnswer::YES)->_buttonText->GetText(), "Got it");
    Tap();  // a tap only completes the typing; the question waits for its button
    world.Advance(1);
    EXPECT_FALSE(answer);
    question->AnswerButton(ENarrativeAnswer::YES)->OnButtonClick();
    EXPECT_FALSE(answer);
    world.Advance(2);
    EXPECT_EQ(answer, ENarrativeAnswer::YES);
    // The next question brings its NO button back.
    NarrativeController::ShowNotificationRequest(nullptr);
    world.Advance(5);
    EXPECT_TRUE(Question()->AnswerButton(ENarrativeAnswer::NO)->GetGameObject()->ActiveSelf());
}

// In a question the bar is kept as ordinary text and does not start a new page, while the spaces
// around the message are trimmed.
TEST_F(NarrativesTest, AQuestionIsOnePageEvenWithASeparator) {
    UINarrativeScreen* screen = Screen();
    screen->ShowQuestionNarrative(screen->_locationNarrativeQuestionCharacter.Get(), "  One|two  ", false,
                                  ENarrativeShowSide::FROM_LEFT, true, nullptr);
    world.Advance(4);
    EXPECT_EQ(Text(), "One|two");
}

TEST_F(NarrativesTest, WithoutAnItemTheCallbackRunsAtOnce) {
    UINarrativeScreen* screen = Screen();
    int called = 0;
    screen->ShowNarrative(nullptr, "Hello", false, ENarrativeShowSide::FROM_LEFT, true, [&] { ++called; });
    // With no item there is nothing to show or hide, so the callback must have run before
    // ShowNarrative returns.
    EXPECT_EQ(called, 1);
    std::optional<ENarrativeAnswer> answer;
    NarrativeController::ShownQuestionNarrative(ENarrativeType::Traveler_Default, "Sure?", false,
                                                [&](ENarrativeAnswer a) { answer = a; });
    // This type has no question item, so the caller gets NO at once and is not left waiting.
    EXPECT_EQ(answer, ENarrativeAnswer::NO);
    EXPECT_FALSE(screen->GetNarrative(ENarrativeType::Traveler_Default));
}

TEST_F(NarrativesTest, ADimmedBackdropShowsThePageWithoutWaiting) {
    UINarrativeScreen* screen = Screen();
    screen->Activate(false);
    // The backdrop is already at full strength, so there is no dimming to wait for: the page shows
    // within the same call and the alpha stays at 1 instead of dropping to the usual 0.8.
    screen->_fadeImage->SetAlpha(1);
    screen->ShowNarrative(screen->_locationNarrativeCharacter.Get(), "Hi", false, ENarrativeShowSide::FROM_RIGHT, true,
                          nullptr);
    EXPECT_TRUE(Current()->IsShowing());
    EXPECT_EQ(Backdrop(), 1.0f);
}

TEST_F(NarrativesTest, TheFirstHintUsesItsOwnItemLoadedOnce) {
    int called = 0;
    NarrativeController::ShowFirstHint([&] { ++called; });
    world.Advance(3);
    UINarrativeItem* item = Current();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->CharacterType(), ENarrativeType::Tutorial_Hint_First);
    // Asking for the type again must return the very object on screen, not a second copy.
    EXPECT_EQ(item, Screen()->GetNarrative(ENarrativeType::Tutorial_Hint_First));
    EXPECT_EQ(item->GetTransform()->Parent(), Screen()->_safeAreaRootNarratives->GetTransform());
    // A tap either completes a page or moves on, so several may be needed. The limit of six makes
    // a lost callback fail the check below instead of looping for ever.
    for (int i = 0; i < 6 && !called; ++i) {
        Tap();
        world.Advance(2);
    }
    EXPECT_EQ(called, 1);
}

TEST_F(NarrativesTest, TheItemsStayInsideTheSafeArea) {
    engine::Screen::SetSafeArea({0, 90, 1080, 1760});  // a notch of 70 at the top, 90 at the bottom
    engine::GameObject* built = UINarrativeScreenPrefab::Build(nullptr);
    auto* screen = built->GetComponent<UINarrativeScreen>();
    screen->Activate(false);
    EXPECT_EQ(screen->_safeAreaRootNarratives->OffsetMin(), engine::Vector2(0, 90));
    // The area starts at 90 and is 1760 high, so 1920 - 90 - 1760 = 70 remains at the top. The
    // upper offset is negative because it points inwards.
    EXPECT_EQ(screen->_safeAreaRootNarratives->OffsetMax(), engine::Vector2(0, -70));
    EXPECT_EQ(screen->_runtimeRootNarratives->OffsetMin(), engine::Vector2(0, 0));
    // The safe area is shared by all tests in the process, so the full screen is put back.
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
}

TEST_F(NarrativesTest, TheTestHelperPlaysNarrativesToTheirEnd) {
    int tutorial = 0;
    NarrativeController::ShowNewSimpleLocations([&] { ++tutorial; });
    EXPECT_GT(Testing::FinishNarratives(world), 0);
    EXPECT_EQ(tutorial, 1);
    std::optional<ENarrativeAnswer> answer;
    NarrativeController::ShowFirstAdsInter([&](ENarrativeAnswer a) { answer = a; });
    // The NO button is hidden in this question, so the helper falls back to YES and the narrative
    // can still end.
    Testing::FinishNarratives(world, ENarrativeAnswer::NO);  // its only button is YES
    EXPECT_EQ(answer, ENarrativeAnswer::YES);
    EXPECT_FALSE(Screen()->IsOpen());
}
