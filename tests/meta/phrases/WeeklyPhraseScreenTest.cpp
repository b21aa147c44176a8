// The weekly phrase popup: reached through Instance(), its pages, the tiles of the phrase, the
// days-left badge and countdowns, the titles that follow the pages, the first-visit narrative, and the reward claimed once.
#include <gtest/gtest.h>

#include "PhrasesWorld.h"
#include "foundation/TutorialData.h"
#include "foundation/UnicodeText.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/EScreenState.h"
#include "foundation/ui/ScrollPaginatorTitles.h"
#include "meta/narratives/UINarrativeScreen.h"
#include "meta/phrases/UIWeeklyPhraseScreen.h"

using namespace Vantor;
using namespace Vantor::Screens::WeeklyPhrases;
using Testing::PhrasesWorld;

namespace {

class WeeklyPhraseScreenTest : public ::testing::Test {
protected:
    // Shows the popup and lets one second of fake time pass so that the opening can finish. That
    // second counts: countdowns read afterwards are one second shorter.
    UIWeeklyPhraseScreen* Open() {
        UIWeeklyPhraseScreen* popup = UIWeeklyPhraseScreen::Instance();
        popup->Show(true, false);
        world.Advance(1);
        return popup;
    }
    // The balance is read afresh on each call; tests compare differences, so the starting amount
    // does not matter.
    static int Coins() { return ApplicationController::PlayerDataManager().CoinsCount(); }

    PhrasesWorld world;  // Wednesday 12:00: the window of a phrase taken now ends Monday 09:00
};

}  // namespace

TEST_F(WeeklyPhraseScreenTest, ItShowsThePhraseInTilesWithTheHiddenLettersEmpty) {
    PhrasesWorld::UsePhrases({"GO ON\nNOW!"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    // The phrase holds three O's, and one call opens just the first of them, the second cell of
    // the top row.
    phrases->AddCompleteLetter(U'O', true, true);
    ASSERT_TRUE(phrases->HasNewOpenLetter());
    UIWeeklyPhraseScreen* popup = Open();
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    EXPECT_EQ(UIWeeklyPhraseScreen::Instance(), popup);
    // Opening the popup uses up the new-letter mark that was set a moment ago.
    EXPECT_FALSE(phrases->HasNewOpenLetter());
    EXPECT_EQ(popup->_paginator->PagesCount(), 2);
    EXPECT_EQ(popup->_paginator->CurrentPageId(), 0);
    UIWeeklyPhrases* panel = popup->_weeklyPhrases.Get();
    ASSERT_EQ(panel->Rows().size(), 2u);
    const auto cells = panel->Cells();
    // Spaces and punctuation take cells too: "GO ON" gives 5 and "NOW!" gives 4. The cells run row
    // by row, so index 5 is the N that starts the second row.
    ASSERT_EQ(cells.size(), 9u);
    struct Tile {
        char32_t letter;
        bool back;
    };
    // "*O **" then "*O*!": the collected O is shown once, the space and "!" have no back.
    const Tile expected[] = {{0, true}, {U'O', true}, {0, false}, {0, true}, {0, true},
                             {0, true}, {0, true},    {0, true},  {0, false}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(cells[i]->IsShown()) << i;
        EXPECT_EQ(cells[i]->Letter(), expected[i].letter) << i;
        EXPECT_EQ(cells[i]->HasBack(), expected[i].back) << i;
    }
    // Cell 1 must hang under the first row, which ties the flat cell order to the row layout.
    EXPECT_EQ(cells[1]->GetTransform()->Parent(), panel->Rows()[0]->GetTransform());
    EXPECT_TRUE(cells[1]->_letterImage->GetGameObject()->ActiveSelf());  // the sweet-letter picture
}

TEST_F(WeeklyPhraseScreenTest, TheBadgeShowsWholeDaysLeftAndTheLastDayCountsDown) {
    UIWeeklyPhraseScreen* popup = Open();  // takes the first packed phrase
    ASSERT_TRUE(PhrasesWorld::Phrases()->IsActive());
    UIWeeklyPhrasesPage* page = popup->_phrasePage.Get();
    EXPECT_TRUE(page->TimerActive());
    EXPECT_TRUE(page->_daysLeftText->GetGameObject()->ActiveSelf());
    // Whole days are cut, not rounded: 4 days 20:59:59 remain, nearly five days, and the badge
    // still says 4.
    EXPECT_EQ(page->_daysLeftText->GetText(), "Days left: 4");
    EXPECT_FALSE(page->_timerText->IsActive());
    EXPECT_EQ(page->_timerTransform->AnchoredPosition(), page->_timerShownPosition);
    // The panel's countdown runs to Monday 09:00: 4 days and 21 hours, less the second of the opening.
    EXPECT_TRUE(popup->_weeklyPhrases->_timerText->IsActive());
    // Hours do not roll over into days here: 4 * 24 + 20 = 116.
    EXPECT_EQ(popup->_weeklyPhrases->_timerText->GetTimeString(), "116:59:59");

    world.SetNow(2024, 5, 19, 13);  // Sunday: 20 hours left
    // The state is checked directly after the clock jump, so the switch from days to countdown
    // does not hang on the page's own refresh. Less than a whole day is left, so the text gives
    // way to the timer.
    page->CheckTimerState();
    world.Advance(0.3);
    EXPECT_FALSE(page->_daysLeftText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(page->_timerText->IsActive());
    // A fraction of a second has passed since 20:00:00, and the timer drops the started second.
    EXPECT_EQ(page->_timerText->GetTimeString(), "19:59:59");

    popup->_paginator->OnToggleClick(1);  // to the rules page: the badge leaves
    world.Advance(1);
    EXPECT_EQ(popup->_paginator->CurrentPageId(), 1);
    EXPECT_EQ(page->_timerTransform->AnchoredPosition(), page->_timerHiddenPosition);
}

TEST_F(WeeklyPhraseScreenTest, TheFirstVisitTellsAboutThePhraseOnce) {
    Open();
    // The step is stored as done on the first opening; this is what keeps the story away on the
    // second.
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Screen_Show));
    auto* narrative = Narratives::UINarrativeScreen::Instance();
    EXPECT_TRUE(narrative->IsOpen());
    EXPECT_TRUE(world.HasLog("NarrativeController -> ShowTutorialTutorialWeeklyPhraseFirstPhrase"));
    // The narrative has to be closed by hand here. The last check reads the same object, and a
    // story still open from the first visit would look like a second showing.
    narrative->Deactivate(false);
    UIWeeklyPhraseScreen::Instance()->Hide(false, true);
    world.Advance(1);
    Open();
    EXPECT_FALSE(narrative->IsOpen());
}

TEST_F(WeeklyPhraseScreenTest, ACompletedPhraseIsClaimedOnceAndItsChestStaysOpen) {
    PhrasesWorld::UsePhrases({"OK"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    // The phrase is completed before the popup opens, so the panel must come up in its reward
    // state straight away, with the reward group visible and the timer group faded out.
    phrases->TestCompletePhrase();
    UIWeeklyPhraseScreen* popup = Open();
    UIWeeklyPhrases* panel = popup->_weeklyPhrases.Get();
    EXPECT_EQ(panel->_rewardGroup->Alpha(), 1.0f);
    EXPECT_EQ(panel->_timerGroup->Alpha(), 0.0f);
    EXPECT_TRUE(panel->_rewardButton->Interactable());
    EXPECT_FALSE(panel->_timerText->IsActive());

    const int before = Coins();
    panel->OnRewardButtonClick();
    // The exact amount is kept because the chest may give more than the lower bound checked next;
    // the later checks compare against this amount.
    const int granted = Coins() - before;
    EXPECT_GE(granted, 120);  // a row of the weekly phrase chest
    EXPECT_TRUE(WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded());
    EXPECT_FALSE(panel->_rewardButton->Interactable());
    EXPECT_TRUE(panel->_chestController->GetGameObject()->ActiveSelf());
    // The handler is called directly, past the disabled button, so it must itself refuse a second
    // claim. Otherwise the coins would grow again.
    panel->OnRewardButtonClick();
    EXPECT_EQ(Coins() - before, granted);
    // Eight seconds let the claim play to its end, where the phrase has faded out and the text
    // about the next phrase stands in its place.
    world.Advance(8);
    EXPECT_TRUE(panel->_nextText->ActiveSelf());
    EXPECT_FALSE(panel->_finishText->ActiveSelf());
    EXPECT_EQ(panel->_phraseGroup->Alpha(), 0.0f);

    // Opened again in the same week the chest is still shown open, with nothing to claim.
    popup->Hide(false, true);
    world.Advance(1);
    // The panel pointer from the first opening is used again below, so hiding the popup must keep
    // its objects alive.
    Open();
    EXPECT_TRUE(panel->_chestController->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->_rewardGroup->Alpha(), 0.0f);
    EXPECT_EQ(Coins() - before, granted);
}

TEST_F(WeeklyPhraseScreenTest, AClaimWithoutARewardRowSpendsNothingAndLeavesTheRewardToClaim) {
    PhrasesWorld::UsePhrases({"OK"});
    // The list is copied, changed and handed back, so that the phrase differs from a normal one in
    // nothing but its reward id.
    WeeklyPhrases::WeeklyPhrasesConfig::Phrases phrases = *WeeklyPhrases::WeeklyPhrasesConfig::GetPhrases(ELanguage::English);
    phrases[0].RewardId = "no_such_chest";
    WeeklyPhrases::WeeklyPhrasesConfig::Instance()->SetPhrases(phrases);
    auto* controller = PhrasesWorld::Phrases();
    controller->InitializeNewPhrase();
    controller->TestCompletePhrase();
    UIWeeklyPhraseScreen* popup = Open();
    UIWeeklyPhrases* panel = popup->_weeklyPhrases.Get();
    const int before = Coins();
    panel->OnRewardButtonClick();
    EXPECT_EQ(Coins(), before);
    // The reward row has to be found before the phrase is marked as rewarded. In the other order a
    // missing row would cost the player the reward, as CanGetReward would then turn false.
    EXPECT_FALSE(WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded());
    EXPECT_TRUE(controller->CanGetReward());
    EXPECT_TRUE(panel->_rewardButton->Interactable());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "UIWeeklyPhrases -> OnRewardButtonClick -> no reward row"));
}

TEST_F(WeeklyPhraseScreenTest, WithoutPhrasesForTheLanguageItSaysSo) {
    // With an empty list the popup has no phrase to take when it opens, so it must show the
    // message, hide the panel and leave the badge timer off.
    PhrasesWorld::UsePhrases({});
    UIWeeklyPhraseScreen* popup = Open();
    EXPECT_TRUE(popup->_emptyText->ActiveSelf());
    EXPECT_FALSE(popup->_weeklyPhrases->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_phrasePage->TimerActive());
}

TEST_F(WeeklyPhraseScreenTest, TheHeaderTitleSlidesToTheRulesWithTheirPage) {
    PhrasesWorld::UsePhrases({"GO ON"});
    PhrasesWorld::Phrases()->InitializeNewPhrase();
    UIWeeklyPhraseScreen* popup = Open();
    auto* strip = popup->GetGameObject()->GetComponentInChildren<UI::ScrollPaginatorTitles>(true);
    ASSERT_NE(strip, nullptr);
    auto* scroll = strip->GetComponent<engine::ScrollRect>();
    // The popup has two pages, so the two ends of the title strip stand for them: 0 for the phrase
    // and 1 for the rules. The tolerance allows for float error at the end of the slide.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-3f);
    popup->_paginator->OpenPage(1, true, false);
    // The page change is animated, so both the page id and the strip are read after it has had
    // time to settle.
    world.Advance(1);
    EXPECT_EQ(popup->_paginator->CurrentPageId(), 1);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1.0f, 1e-3f);
}
