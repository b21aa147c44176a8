// Extra words: the growing chest target, the button fill and its chest, the fallback chest kept
// until claimed, and taps with too few words.
#include "PopupsWorld.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "gameplay/popups/UIExtraWordsProgressControllerPrefab.h"
#include "gameplay/popups/UIExtraWordsSceen.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/popups/PendingChests.h"
#include "gameplay/popups/PopupRewards.h"
#include "meta/BalanceConfigs.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/ExtraWordsManager.h"

namespace Vantor::Words::PopupsTesting {
namespace {

// Drives the extra-words feature from finding a word to claiming its chest, with the real manager,
// button, popup and chest screen on a test canvas. A word first raises the manager's progress. Its
// letters then arrive at the button one by one, and the last letter of the filling word leads to
// the words popup and the chest screen. The tests compare that path with the saved chest counter,
// the wallet and the recorded actions. Progress and counter are spent by the claim, not by the
// fill, so checks made before and after ClaimChest expect different values.
class ExtraWordsTest : public PopupsTest {
protected:
    ExtraWordsTest() {
        // The manager is reached through a static accessor, so each test starts by dropping the
        // progress it may already hold.
        extraWords().ClearExtraWordsProgress(true);
        GameplayPopupsPrefabs::BuildWrappers(canvas);
        button = UIExtraWordsProgressControllerPrefab::Build(canvas)->GetComponent<UIExtraWordsProgressController>();
    }

    static ExtraWordsManager& extraWords() { return ApplicationController::ExtraWordsManager(); }

    // A new extra word whose letters all fly into the button; true when the last one filled it.
    bool FindWord(const std::u32string& word) {
        // The manager has to accept the word as new, so a test must not pass the same word twice
        // while its progress lasts.
        EXPECT_TRUE(extraWords().IncreaseExtraWordsProgress(word));
        bool full = false;
        // One arrival per letter with half a second after each: ANT makes three calls and takes
        // 1.5 s of world time. Only the last call's answer is returned.
        for (size_t i = 0; i < word.size(); ++i) {
            full = button->OnLetterCameInto();
            world.Advance(0.5);
        }
        return full;
    }
    static int ChestsOpened() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::extra_words_chests, 0, true); }
    // Instance() can be the wrapper that stands in before the first opening. Null and wrapper are
    // both reported as CLOSE, so callers can ask at any moment.
    static UI::EScreenState PopupState() {
        UIExtraWordsSceen* popup = UIExtraWordsSceen::Instance();
        return popup && !popup->IsResourcesWrapper() ? popup->ScreenState() : UI::EScreenState::CLOSE;
    }

    // Waits for the claim button and takes the chest.
    void ClaimChest(UIChestOpenScreen& chest) {
        // Interactable alone is not enough, because the button's object must also be visible for a
        // tap to count. The wait ends after 300 frames at the latest, and a claim that never
        // became possible then shows up in the caller's balance checks.
        for (int i = 0; i < 300 && !(chest._claimButton->Interactable() &&
                                     chest._claimButtonRect->GetGameObject()->ActiveInHierarchy());
             ++i)
            world.Step();
        world.Tap(chest._claimButton->GetGameObject());
    }

    UIExtraWordsProgressController* button = nullptr;
    // Set by its initializer before the constructor body runs, so it is the balance before any
    // chest of the test is paid.
    int coinsBefore = Wallet().CoinsCount();
};

}  // namespace

TEST_F(ExtraWordsTest, TheChestNeedsMoreWordsEachTimeUpToFifty) {
    // The index is the number of chests already opened: with 0 opened the target is 5 words, with
    // 3 it is 25. The repeated last entries check that 5 and 6 opened chests stay at the fifth
    // step instead of running past it.
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "ch1_1"}, {10, "ch1_2"}, {15, "ch1_3"}, {25, "ch1_4"}, {50, "ch1_5"}, {50, "ch1_5"}, {50, "ch1_5"}};
    for (size_t opened = 0; opened < expected.size(); ++opened) {
        // Writing the saved counter directly reaches each step without playing through the chests
        // before it.
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::extra_words_chests, static_cast<int>(opened), true);
        EXPECT_EQ(UIExtraWordsProgressController::ExtraCountForReward(), expected[opened].first) << opened;
        EXPECT_EQ(UIExtraWordsProgressController::ExtraRewardId(), expected[opened].second) << opened;
    }
}

TEST_F(ExtraWordsTest, TheFifthWordFillsTheButtonOpensThePopupAndTheChestThenTheFillRestarts) {
    // Each of the first four words is worth a fifth of the five-word target, which gives the 0.8
    // checked next.
    for (const char32_t* word : {U"ANT", U"TEN", U"NET", U"TAN"}) EXPECT_FALSE(FindWord(word));
    EXPECT_NEAR(button->Fill(), 0.8f, 1e-4);
    EXPECT_EQ(PopupState(), UI::EScreenState::CLOSE);

    // The fifth word's three letters take the fill up in steps of a fifteenth.
    EXPECT_TRUE(extraWords().IncreaseExtraWordsProgress(U"EAT"));
    // The steps are queued when the word is accepted, one for each letter, before any letter has
    // arrived.
    EXPECT_EQ(button->QueuedSteps(), 3u);
    EXPECT_FALSE(button->OnLetterCameInto());
    world.Advance(0.5);
    // Four fifths plus one fifteenth: 12/15 + 1/15 = 13/15, about 0.8667.
    EXPECT_NEAR(button->Fill(), 0.8667f, 1e-3);
    EXPECT_FALSE(button->OnLetterCameInto());
    world.Advance(0.5);
    EXPECT_TRUE(button->OnLetterCameInto());
    EXPECT_EQ(PopupState(), UI::EScreenState::CLOSE);  // opens once the fill has reached the top
    world.Advance(0.55);
    EXPECT_NEAR(button->Fill(), 1.0f, 1e-4);
    world.Advance(0.5);
    EXPECT_EQ(PopupState(), UI::EScreenState::OPEN);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::first_extra_word));

    // The first chest's own row opens in the chest popup; nothing is spent before the claim.
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->Row());
    EXPECT_EQ(chest->Row()->UID(), "ch1_1");
    EXPECT_EQ(chest->Reason(), ERewardsReason::GAME_EXTRA_WORDS);
    // The open chest is only an offer: counter, progress and action log must stay untouched until
    // the claim, or closing the game here would lose the reward.
    EXPECT_EQ(ChestsOpened(), 0);
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 5);
    EXPECT_EQ(actions.Count(EGameAction::WordFillExtra), 0);

    ClaimChest(*chest);
    EXPECT_EQ(Wallet().CoinsCount() - coinsBefore, 25) << "the row of ch1_1";
    EXPECT_EQ(ChestsOpened(), 1);
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 0);
    // The fill reports the chest just opened: five words, not the next chest's ten.
    EXPECT_EQ(actions.LastData<int>(EGameAction::WordFillExtra), 5);
    const auto* complete = analytics.Last(Analytics::EAnalyticsEvent::CompleteExtraWords);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*complete, "count")), "5");
    // The counter is now 1, so the target moves to the second step.
    EXPECT_EQ(UIExtraWordsProgressController::ExtraCountForReward(), 10);

    world.Advance(2);
    UIExtraWordsSceen::Instance()->OnCloseClick();
    EXPECT_FLOAT_EQ(button->Fill(), 0.0f);  // the lower fill applies at once
    world.Advance(0.5);
    EXPECT_EQ(PopupState(), UI::EScreenState::CLOSE);
}

TEST_F(ExtraWordsTest, AFallbackChestIsDrawnOnceAndSurvivesARestartUntilItsClaim) {
    // No row of the chest's own: the remote fallback pool of three rows is drawn from.
    BalanceModel tables = BalanceConfigs::Instance()->Balance();
    // rfind with start position 0 matches only at the beginning, so this drops the rows whose uid
    // starts with ch1_. It edits a local copy, which takes effect through SetBalance.
    std::erase_if(tables.Rewards, [](const RewardModelPtr& row) { return row->UID().rfind("ch1_", 0) == 0; });
    BalanceConfigs::Instance()->SetBalance(tables);
    FindWord(U"ANT");
    Tap(button->GetGameObject()->GetComponent<engine::Button>());  // the picture draws the row
    world.Advance(0.5);
    // The drawn uid is written to the preferences by the first look at the popup, long before five
    // words are found. That stored value is what the rest of the test compares against.
    const std::string drawn = PlayerPrefsManager::GetString(EPlayerPrefsKey::extra_words_reward_id, {}, true);
    ASSERT_EQ(drawn.rfind("extra_words_chest", 0), 0u);
    // With three rows to choose from, twenty equal answers would hardly come from fresh draws, so
    // the stored uid must be in use.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(UIExtraWordsSceen::GetRewardItem()->UID(), drawn);
    UIExtraWordsSceen::Instance()->OnCloseClick();
    world.Advance(0.5);

    // Together with ANT these make five words, the target while no chest has been opened.
    for (const char32_t* word : {U"TEN", U"NET", U"TAN", U"EAT"}) FindWord(word);
    world.Advance(1.0);
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(chest && chest->Row());
    EXPECT_EQ(chest->Row()->UID(), drawn);

    // Killed before the claim: what was committed comes back, and the next start offers the chest.
    engine::PlayerPrefs::ReplaceAll(world.Prefs().Committed());
    // The manager has to take up the restored preferences again, otherwise the checks below would
    // read what it held in memory before the restart.
    extraWords().Initialize();
    // The old screen still shows the chest and would hide whether a new offer was made. The
    // pointer is invalid from here until it is fetched again below.
    engine::Object::DestroyImmediate(chest->GetGameObject());
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 5);
    EXPECT_EQ(ChestsOpened(), 0);
    PendingChests::OfferPending();
    PendingChests::OfferPending();  // offered once
    chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(chest && chest->Row());
    EXPECT_EQ(chest->Row()->UID(), drawn);
    // The second offer must not queue a copy behind the chest on display, since claiming both
    // would pay twice.
    EXPECT_EQ(chest->WaitingCount(), 0u);
    const int coins = coinsBefore;
    ClaimChest(*chest);
    int expected = 0;
    // A row may hold several items, so only the coin entries are added up for comparison with the
    // wallet.
    for (const auto& item : FindBalanceReward(drawn, true, false)->RewardItems)
        if (item.EntityType() == EInventoryItem::COINS) expected += item.EntityCount();
    EXPECT_EQ(Wallet().CoinsCount() - coins, expected);
    EXPECT_EQ(ChestsOpened(), 1);
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 0);
    // The stored uid lasts exactly as long as the unclaimed chest. If it stayed, it would still
    // name a row that has been paid.
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::extra_words_reward_id, {}, true));

    // Claimed: nothing is offered any more.
    world.Advance(3);
    PendingChests::OfferPending();
    world.Step(2);
    EXPECT_FALSE(UIChestOpenScreen::Instance()->Row());
}

TEST_F(ExtraWordsTest, WithoutAnyChestRowTheFoundWordsAreKept) {
    // An empty balance has neither the chest's own row nor a fallback row to draw.
    BalanceConfigs::Instance()->SetBalance(BalanceModel{});
    for (const char32_t* word : {U"ANT", U"TEN", U"NET", U"TAN", U"EAT"}) FindWord(word);
    world.Advance(1.0);
    EXPECT_EQ(PopupState(), UI::EScreenState::OPEN);
    // The popup knows the target is reached, yet with nothing to pay out it must leave progress at
    // 5 and the counter at 0, so the words are not spent for no reward.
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
    // Paths are relative to Main/Panel. Each lookup is used unchecked, so the node and its Text
    // component have to exist.
    auto text = [&](const std::string& path) {
        return popup->GetTransform()
            ->Find("Main/Panel/" + path)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    EXPECT_EQ(text("WordsCard/Words"), "ANT, TEN");
    // Two words found against the first chest's target of five.
    EXPECT_EQ(text("Progress/Count"), "2/5");
    EXPECT_FALSE(popup->FullExtraWords());
    EXPECT_EQ(ChestsOpened(), 0);
    EXPECT_EQ(extraWords().ExtraWordsProgress(), 2);
}

}  // namespace Vantor::Words::PopupsTesting
