#include "PopupsWorld.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "gameplay/popups/UIExtraWordsProgressControllerPrefab.h"
#include "gameplay/popups/UIExtraWordsSceen.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/ExtraWordsManager.h"

namespace Vantor::Words::PopupsTesting {
namespace {

class ExtraWordsTest : public PopupsTest {
protected:
    ExtraWordsTest() {
        extraWords().ClearExtraWordsProgress(true);
        GameplayPopupsPrefabs::BuildWrappers(canvas);
        button = UIExtraWordsProgressControllerPrefab::Build(canvas)->GetComponent<UIExtraWordsProgressController>();
    }

    static ExtraWordsManager& extraWords() { return ApplicationController::ExtraWordsManager(); }

    // A new extra word whose letters all fly into the button; true when the last one filled it.
    bool FindWord(const std::u32string& word) {
        EXPECT_TRUE(extraWords().IncreaseExtraWordsProgress(word));
        bool full = false;
        for (size_t i = 0; i < word.size(); ++i) {
            full = button->OnLetterCameInto();
            world.Advance(0.5);
        }
        return full;
    }
    static int ChestsOpened() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::extra_words_chests, 0, true); }
    static UI::EScreenState PopupState() {
        UIExtraWordsSceen* popup = UIExtraWordsSceen::Instance();
        return popup && !popup->IsResourcesWrapper() ? popup->ScreenState() : UI::EScreenState::CLOSE;
    }

    UIExtraWordsProgressController* button = nullptr;
};

}  // namespace

TEST_F(ExtraWordsTest, TheChestNeedsMoreWordsEachTimeUpToFifty) {
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "ch1_1"}, {10, "ch1_2"}, {15, "ch1_3"}, {25, "ch1_4"}, {50, "ch1_5"}, {50, "ch1_5"}, {50, "ch1_5"}};
    for (size_t opened = 0; opened < expected.size(); ++opened) {
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::extra_words_chests, static_cast<int>(opened), true);
        EXPECT_EQ(UIExtraWordsProgressController::ExtraCountForReward(), expected[opened].first) << opened;
        EXPECT_EQ(UIExtraWordsProgressController::ExtraRewardId(), expected[opened].second) << opened;
    }
}

TEST_F(ExtraWordsTest, TheFifthWordFillsTheButtonOpensThePopupAndTheChestThenTheFillRestarts) {
    for (const char32_t* word : {U"ANT", U"TEN", U"NET", U"TAN"}) EXPECT_FALSE(FindWord(word));
    EXPECT_NEAR(button->Fill(), 0.8f, 1e-4);
    EXPECT_EQ(PopupState(), UI::EScreenState::CLOSE);

    // The fifth word's three letters take the fill up in steps of a fifteenth.
    EXPECT_TRUE(extraWords().IncreaseExtraWordsProgress(U"EAT"));
    EXPECT_EQ(button->QueuedSteps(), 3u);
    EXPECT_FALSE(button->OnLetterCameInto());
    world.Advance(0.5);
    EXPECT_NEAR(button->Fill(), 0.8667f, 1e-3);
    EXPECT_FALSE(button->OnLetterCameInto());
    world.Advance(0.5);
    EXPECT_TRUE(button->OnLetterCameInto());
    EXPECT_EQ(PopupState(), UI::EScreenState::CLOSE);  // opens once the fill has reached the top
    world.Advance(0.55);
    EXPECT_NEAR(button->Fill(), 1.0f, 1e-4);
    world.Advance(0.5);
    EXPECT_EQ(PopupState(), UI::EScreenState::OPEN);

    // The chest opens in the chest popup and the next chest needs ten words.
    EXPECT_EQ(ChestsOpened(), 1);
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 0);
    EXPECT_EQ(actions.LastData<int>(EGameAction::WordFillExtra), 10);
    EXPECT_NE(analytics.Last(Analytics::EAnalyticsEvent::CompleteExtraWords), nullptr);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::first_extra_word));
    // The balance has no "ch1_1" row: a row of the remote fallback pool was drawn and kept.
    EXPECT_EQ(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::extra_words_reward_id, {}, true).rfind("extra_words_chest", 0),
        0u);
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_NE(chest, nullptr);
    world.Advance(0.5);
    EXPECT_EQ(chest->ScreenState(), UI::EScreenState::OPEN);

    chest->Hide(false, true);
    UIExtraWordsSceen::Instance()->OnCloseClick();
    EXPECT_FLOAT_EQ(button->Fill(), 0.0f);  // the lower fill applies at once
    world.Advance(0.5);
    EXPECT_EQ(PopupState(), UI::EScreenState::CLOSE);
}

TEST_F(ExtraWordsTest, WithoutAnyChestRowTheFoundWordsAreKept) {
    SetRemote(RemoteConfigs::ERemoteConfigKey::extra_words_reward_id, "no_such_chest");
    for (const char32_t* word : {U"ANT", U"TEN", U"NET", U"TAN", U"EAT"}) FindWord(word);
    world.Advance(1.0);
    EXPECT_EQ(PopupState(), UI::EScreenState::OPEN);
    EXPECT_TRUE(UIExtraWordsSceen::Instance()->FullExtraWords());
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 5);
    EXPECT_EQ(ChestsOpened(), 0);
    EXPECT_EQ(actions.Count(EGameAction::WordFillExtra), 0);
}

TEST_F(ExtraWordsTest, ATapWithTooFewWordsShowsTheListAndCounterAndOpensNoChest) {
    FindWord(U"ANT");
    FindWord(U"TEN");
    Tap(button->GetGameObject()->GetComponent<engine::Button>());
    world.Advance(0.5);
    ASSERT_EQ(PopupState(), UI::EScreenState::OPEN);
    UIExtraWordsSceen* popup = UIExtraWordsSceen::Instance();
    auto text = [&](const std::string& path) {
        return popup->GetTransform()
            ->Find("Main/Panel/" + path)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("WordsCard/Words"), "ANT, TEN");
    EXPECT_EQ(text("Progress/Count"), "2/5");
    EXPECT_FALSE(popup->FullExtraWords());
    EXPECT_EQ(ChestsOpened(), 0);
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 2);
}

}  // namespace Vantor::Words::PopupsTesting
