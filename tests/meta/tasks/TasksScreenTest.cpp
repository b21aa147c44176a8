// The tasks window: pages, countdown, claims through their chest (also after a kill), list order,
// swipes and the feature switched off.
#include <gtest/gtest.h>

#include <functional>

#include "TasksWorld.h"
#include "engine/core/Clock.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/UITimerText.h"
#include "engine/ui/Canvas.h"
#include "meta/AchievementsScreenUI.h"
#include "meta/AchievementsScreenUIPrefab.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/tasks/DailyTasksPageUI.h"

using namespace Vantor;
using namespace Vantor::Testing;
using engine::DateTime;
using engine::DateTimeKind;
using K = EAchievementTaskItem;

namespace {

class TasksScreenTest : public ::testing::Test {
protected:
    // The condition is tested before each step, so one that already holds costs no frame. Time is
    // counted as 1/60 second per step, which makes the default about 600 frames. On a timeout the
    // result is false, and callers assert on it.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10) {
        for (double t = 0; t <= maxSeconds; t += 1.0 / 60) {
            if (condition()) return true;
            world.Step();
        }
        return false;
    }
    // Tasks have to be switched on before this call if the lists are to have rows. A failed assert
    // leaves just this function, not the test that called it.
    void Open() {
        popup = AchievementsScreenUI::Instance();
        ASSERT_TRUE(popup);
        popup->Show(true, false);
        ASSERT_TRUE(StepUntil([this] { return popup->ScreenState() == UI::EScreenState::OPEN; }));
        world.Step(2);
    }
    // The pointers are borrowed from the panel. After the lists are filled again, the rows have to
    // be fetched anew.
    std::vector<BaseTaskItemUI*> DailyRows() const { return popup->_dailyTasksPanel->Rows(); }
    std::vector<BaseTaskItemUI*> AchievementRows() const { return popup->_achievementsPanel->Rows(); }
    // Each row must already have a task with a table row, since both are followed without a check.
    // A kind that is not listed gives null, so callers assert before using the result.
    static BaseTaskItemUI* RowOf(const std::vector<BaseTaskItemUI*>& rows, K kind) {
        for (BaseTaskItemUI* row : rows)
            if (row->Task()->Achievement()->AchievementId() == kind) return row;
        return nullptr;
    }
    DailyTasksPageUI* DailyPage() const { return popup->_dailyTasksPanel->GetComponent<DailyTasksPageUI>(); }
    // This looks at the object's own active flag and ignores its parents. An object that was not
    // assigned counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    TasksWorld world;
    // Not owned here. It is null until Open or the test itself sets it.
    AchievementsScreenUI* popup = nullptr;
};

}  // namespace

// Three words of five give the text 3/5 and a slider at 0.6. As the task is not complete, the row
// shows its progress and hides the claim button.
TEST_F(TasksScreenTest, TheWindowShowsBothPagesWithDotsAndARunningCountdown) {
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 3);
    Open();
    EXPECT_TRUE(world.actions->Count(EGameAction::Popup_Enable) >= 1);

    UI::ScrollPaginator* paginator = popup->_paginator.Get();
    ASSERT_TRUE(paginator);
    EXPECT_EQ(paginator->PagesCount(), 2);
    EXPECT_EQ(paginator->CurrentPageId(), 0);
    EXPECT_TRUE(paginator->ShowTogglers());
    ASSERT_EQ(DailyRows().size(), 2u);
    BaseTaskItemUI* words = RowOf(DailyRows(), K::collect_n_words);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->_nameText->GetText(), "Find words: 5");
    EXPECT_EQ(words->_progressText->GetText(), "3/5");
    EXPECT_FLOAT_EQ(words->_progressSlider->Value(), 0.6f);
    EXPECT_TRUE(Shown(words->_progressPanel));
    EXPECT_FALSE(Shown(words->_buttonPanel));

    // The countdown to tomorrow 04:00 runs and slides in on the open daily page.
    DailyTasksPageUI* page = DailyPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsTimerRunning());
    world.Advance(0.6);
    // The expiry is 04:00 the next day, so 16 hours are left at noon. After a little more than
    // half a second the rest is rounded down to 15:59:59.
    EXPECT_EQ(page->_timerText->GetTimeString(), "15:59:59");
    EXPECT_EQ(page->_timerRect->AnchoredPosition(), page->_showPosition);

    // A tap on the second dot swipes to the achievements, and the ribbon slides away.
    auto& dots = popup->_paginator->Pages();
    ASSERT_EQ(dots.size(), 2u);
    // Pages are counted from zero. The wait covers both the new page number and the end of the
    // movement, and the 0.6 seconds after it let the ribbon finish sliding before its position is
    // compared.
    paginator->OnToggleClick(1);
    ASSERT_TRUE(StepUntil([paginator] { return paginator->CurrentPageId() == 1 && !paginator->IsDragging(); }));
    world.Advance(0.6);
    EXPECT_FALSE(page->IsTimerRunning());
    EXPECT_EQ(page->_timerRect->AnchoredPosition(), page->_hidePosition);
    EXPECT_EQ(popup->_titleText->GetText(), "Achievements");
    EXPECT_EQ(AchievementRows().size(), 2u);
}

// A tap on the row merely opens the chest. Coins, the claim flag and the claim action all come
// from taking the chest, so a reward that was not taken is not marked as claimed.
TEST_F(TasksScreenTest, ClaimingADailyTaskOpensItsChestAndTheChestClaimsItOnce) {
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 5);
    Open();
    BaseTaskItemUI* row = RowOf(DailyRows(), K::collect_n_words);
    ASSERT_TRUE(row);
    ASSERT_TRUE(Shown(row->_buttonPanel));
    EXPECT_EQ(row->_rewardText->GetText(), "+50");
    // Coins are compared as a difference from here, so the test does not depend on what the player
    // starts with.
    const int coins = MetaWorld::Coins();
    world.Tap(row->_claimButton->GetGameObject());
    world.Tap(row->_claimButton->GetGameObject());  // its chest is on screen: nothing more opens

    // Nothing is claimed until the chest is taken.
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->Row()->UID(), "daily_50");
    EXPECT_EQ(chest->Reason(), ERewardsReason::GAME_ACHIEVEMENT);
    // The second tap must not queue another chest behind the first, or the same task would pay
    // twice.
    EXPECT_EQ(chest->WaitingCount(), 0u);
    EXPECT_FALSE(row->Task()->IsCollect());
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_Claim), 0);

    // The chest's button is not usable right away. A tap sent before it is both active and
    // interactable would not claim anything.
    ASSERT_TRUE(StepUntil([chest] { return chest->_claimButton->Interactable() && chest->_claimButtonRect->GetGameObject()->ActiveSelf(); }));
    world.Tap(chest->_claimButton->GetGameObject());
    EXPECT_EQ(MetaWorld::Coins() - coins, 50);
    EXPECT_TRUE(row->Task()->IsCollect());
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_Claim), 1);
    const auto* opening = world.analytics->Last(Analytics::EAnalyticsEvent::ChestOpening);
    ASSERT_TRUE(opening);
    EXPECT_EQ(TasksWorld::ParamText(*opening, "window_name"), "Achievements");
    // The row is checked after the chest has closed. By then the collected panel is shown and the
    // chest picture has given way to its shadow.
    ASSERT_TRUE(StepUntil([chest] { return chest->ScreenState() == UI::EScreenState::CLOSE; }));
    EXPECT_TRUE(Shown(row->_collectedPanel));
    EXPECT_TRUE(Shown(row->_chestShadowImage));
    EXPECT_FALSE(Shown(row->_chestImage));

    world.Tap(row->_claimButton->GetGameObject());  // a claimed task claims nothing more
    world.Advance(3);
    EXPECT_EQ(MetaWorld::Coins() - coins, 50);
    EXPECT_EQ(world.actions->Count(EGameAction::DailyTask_Claim), 1);
}

// The process ends while the chest is on screen. Because the claim is written when the chest is
// taken and not when it opens, the next run finds the task complete and unclaimed, and the reward
// is not lost.
TEST_F(TasksScreenTest, ATaskWhoseChestWasNotTakenBeforeAKillIsStillToClaim) {
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 5);
    Open();
    BaseTaskItemUI* row = RowOf(DailyRows(), K::collect_n_words);
    ASSERT_TRUE(row);
    world.Tap(row->_claimButton->GetGameObject());
    world.Step();
    ASSERT_TRUE(UIChestOpenScreen::Instance()->Row());

    // What the kill leaves is read by the next run's controller.
    world.KillAndRestart();
    // The task is looked up again, since the next run has built its own task objects.
    const auto task = TasksWorld::Daily(K::collect_n_words);
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->IsComplete());
    EXPECT_FALSE(task->IsCollect());
}

// Ten words complete the first step of the word chain, which is then claimable and comes before
// the all-daily achievement, still in progress because no coins were spent.
TEST_F(TasksScreenTest, AchievementsAreListedClaimableFirstAndClaimedLast) {
    TasksWorld::Enable();
    TasksWorld::Publish(EGameAction::WordSolved, {}, 10);  // collect_n_words 10 complete
    Open();
    std::vector<BaseTaskItemUI*> rows = AchievementRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Task()->Achievement()->AchievementId(), K::collect_n_words);
    EXPECT_EQ(rows[1]->Task()->Achievement()->AchievementId(), K::complete_n_all_daily);

    // Claimed at its last step, the complete_n_all_daily chain goes to the end.
    AchievementTaskItemPtr all = TasksWorld::Achievement(K::complete_n_all_daily);
    // A task must be complete before it is claimed to count as finished. This chain has no further
    // step, so the task stays claimed instead of moving on.
    all->ForceComplete();
    all->SetCollect(true, false);
    popup->InitTasks();
    // The list has been filled again, so the rows are read anew. The word achievement is still
    // claimable and keeps the first place.
    rows = AchievementRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Task(), all);
    EXPECT_TRUE(Shown(rows[1]->_collectedPanel));
}

TEST(TasksPanelOrderTest, ClaimableBeforeInProgressBeforeClaimed) {
    const auto row = [](int target) {
        return std::make_shared<AchievementTaskModel>("r", "collect_n_words", "achievement", "", std::to_string(target),
                                                      "p", true);
    };
    // Count and claim are set with isInit, so no events are raised. The cast to the base pointer
    // lets the lists below be compared by identity.
    const auto task = [&row](int target, int count, bool collect) {
        auto item = std::make_shared<AchievementTaskItem>(row(target), nullptr, EGameAction::WordSolved);
        item->SetCount(count, true);
        item->SetCollect(collect, true);
        return std::static_pointer_cast<ITaskItem>(item);
    };
    const ITaskItemPtr low = task(10, 2, false);         // 20 %
    const ITaskItemPtr high = task(10, 8, false);        // 80 %
    const ITaskItemPtr claimable = task(10, 10, false);
    const ITaskItemPtr claimed = task(10, 10, true);
    const ITaskItemPtr stray = task(10, 3, true);        // claimed, not complete: left out
    // With true the groups are claimable, in progress, claimed, and within the second group 80 %
    // comes before 20 %. With false the list is returned as it was given, including the stray
    // task.
    EXPECT_EQ(BaseTasksPanelUI::OrderTasks({claimed, low, stray, high, claimable}, true),
              (std::vector<ITaskItemPtr>{claimable, high, low, claimed}));
    EXPECT_EQ(BaseTasksPanelUI::OrderTasks({claimed, low, stray}, false), (std::vector<ITaskItemPtr>{claimed, low, stray}));
}

// Drawn two seconds before 04:00 on the 16th, the set still lasts until the 17th at 04:00. The
// clock then jumps to one second past that.
TEST_F(TasksScreenTest, ACountdownReachingFourInTheMorningDisappears) {
    world.GetClock().SetLocalNow(DateTime(2024, 5, 16, 3, 59, 58, 0, DateTimeKind::Local));
    TasksWorld::Enable();
    Open();
    DailyTasksPageUI* page = DailyPage();
    ASSERT_TRUE(page->IsTimerRunning());
    world.GetClock().SetLocalNow(DateTime(2024, 5, 17, 4, 0, 1, 0, DateTimeKind::Local));
    // The page needs running frames to notice the time. After half a second the timer must have
    // stopped and its text be hidden, not show zero or a negative rest.
    world.Advance(0.5);
    EXPECT_FALSE(page->IsTimerRunning());
    EXPECT_FALSE(page->_timerText->GetGameObject()->ActiveSelf());
}

// Enable is not called and the level is low, so there are no tasks. The window must still open,
// show its empty label and close normally.
TEST_F(TasksScreenTest, WhileTheFeatureIsOffTheWindowOpensEmpty) {
    TasksWorld::CurrentLevel(1, 1);
    Open();
    EXPECT_TRUE(DailyRows().empty());
    EXPECT_TRUE(Shown(popup->_dailyTasksPanel->_emptyLabel));
    popup->OnCloseClick();
    ASSERT_TRUE(StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }));
    EXPECT_GE(world.actions->Count(EGameAction::Popup_Disable), 1);
}

TEST_F(TasksScreenTest, SwipesTurnThePagesAlsoOverTheAchievementsList) {
    TasksWorld::Enable();
    Open();
    UI::ScrollPaginator* paginator = popup->_paginator.Get();
    const auto settled = [paginator] { return !paginator->IsDragging(); };
    // Moving left from 900 to 250 turns to the second page. Waiting until the paginator no longer
    // drags is needed because the page number is checked at rest.
    world.Drag({{900, 900}, {750, 900}, {500, 900}, {250, 900}});
    ASSERT_TRUE(StepUntil(settled));
    EXPECT_EQ(paginator->CurrentPageId(), 1);
    // Over the vertical list of achievements a sideways swipe still turns the page.
    world.Drag({{200, 1000}, {350, 1000}, {600, 1000}, {850, 1000}});
    ASSERT_TRUE(StepUntil(settled));
    EXPECT_EQ(paginator->CurrentPageId(), 0);
    EXPECT_TRUE(DailyPage()->IsTimerRunning());
}

// The row is built on its own canvas, without the window or the controller. Its task is full, 100
// of 100, but has no reward row, and the pool it names has none to offer either.
TEST_F(TasksScreenTest, AClaimWithoutAnyRewardRowGrantsNothingAndLeavesTheTaskToClaim) {
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* row = AchievementsScreenUIPrefab::BuildAchievementRow(canvas->GetTransform())->GetComponent<BaseTaskItemUI>();
    row->GetGameObject()->SetActive(true);
    auto model = std::make_shared<AchievementTaskModel>("a_buy", "buy_n_coins", "achievement", "", "100", "empty_pool", true);
    auto task = std::make_shared<AchievementTaskItem>(model, nullptr, EGameAction::BuyCoins);
    task->SetCount(100, true);
    row->SetAchievements(task);
    ASSERT_TRUE(Shown(row->_buttonPanel));
    EXPECT_FALSE(row->_rewardText->GetGameObject()->ActiveSelf());
    const int coins = MetaWorld::Coins();
    // With no reward found the claim stops before it changes anything: an error is logged, no
    // chest opens, the coins stay the same and the row keeps its claim button. Marking the task as
    // claimed here would cost the player the reward.
    world.Tap(row->_claimButton->GetGameObject());
    world.Step(2);
    EXPECT_FALSE(task->IsCollect());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "BaseTaskItemUI -> ClaimAchievementReward -> no reward row"));
    EXPECT_FALSE(UIChestOpenScreen::Instance()->Row()) << "no chest opens";
    EXPECT_EQ(MetaWorld::Coins(), coins);
    EXPECT_TRUE(Shown(row->_buttonPanel));
    EXPECT_FALSE(Shown(row->_collectedPanel));
}

// The placeholder registers as the instance first, and showing it puts the real window in its
// place. The pointer from before the call is therefore stale as "the window" and has to be fetched
// again.
TEST_F(TasksScreenTest, APlaceholderLoadsTheRealWindowOnItsFirstShow) {
    TasksWorld::Enable();
    auto* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* wrapper = AchievementsScreenUIPrefab::BuildWrapper(canvas->GetTransform());
    AchievementsScreenUI* placeholder = AchievementsScreenUI::Instance();
    ASSERT_EQ(placeholder, wrapper->GetComponent<AchievementsScreenUI>());
    placeholder->Show(true, false);
    popup = AchievementsScreenUI::Instance();
    ASSERT_NE(popup, placeholder);
    EXPECT_FALSE(popup->IsResourcesWrapper());
    ASSERT_TRUE(StepUntil([this] { return popup->ScreenState() == UI::EScreenState::OPEN; }));
    EXPECT_EQ(DailyRows().size(), 2u);
}

// Increment goes through the published action instead of changing its own task. That is why the
// word achievement, which listens to the same action, also moves to 1, and why the row's text is
// up to date without stepping a frame.
TEST_F(TasksScreenTest, TheTestOperationPublishesTheTasksOwnAction) {
    TasksWorld::Enable();
    Open();
    BaseTaskItemUI* row = RowOf(DailyRows(), K::collect_n_words);
    ASSERT_TRUE(row);
    row->Increment();
    EXPECT_EQ(world.actions->Count(EGameAction::WordSolved), 1);
    EXPECT_EQ(row->_progressText->GetText(), "1/5");
    EXPECT_EQ(TasksWorld::Achievement(K::collect_n_words)->CurrentCount(), 1);
}
