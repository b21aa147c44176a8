// The map's menu bar and corner buttons: the reward popups opened on entering the map, the
// buttons shown by feature, back to the menu, the tasks badge, the lucky wheel and the weekly phrase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/EGameAction.h"
#include "foundation/GameEventsManager.h"
#include "meta/UILuckyWheelScreen.h"
#include "meta/phrases/UIWeeklyPhraseScreen.h"
#include "shell/ScenesController.h"
#include "tests/shell/map/MapWorld.h"

using namespace map_test;

namespace {

// Enters the map with chosen answers about features and rewards, then taps buttons and watches
// what opens. The answers and reactions are lambdas put into the static members of LevelsMapLinks.
// MapWorld resets those when it is built and when it is destroyed, so they are set after the world
// is made and before EnterMap. The lambdas often capture locals by reference, which lets a test
// change an answer while the map is running.
engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }

}  // namespace

TEST(MapMenu, PendingRewardPopupsOpenOneAfterTheOther) {
    struct Case {
        const char* name;
        bool daily;
        bool leaderboard;
        std::vector<std::string> opened;  // in order, each closed before the next
    };
    const std::vector<Case> cases = {
        {"both", true, true, {"daily", "leaderboard"}},
        {"leaderboard only", false, true, {"leaderboard"}},
        {"none", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapWorld world;
        bool daily = c.daily, leaderboard = c.leaderboard;
        std::vector<std::string> opened;
        // Holds the callback of the popup now open; the test closes that popup by calling it.
        LevelsMapLinks::OnHide hide;
        LevelsMapLinks::CanOpenDailyRewards = [&daily] { return daily; };
        LevelsMapLinks::CheckRewardForLeaderboard = [&leaderboard] { return leaderboard; };
        // Claiming in the popup ends the pending reward; closing it runs the hide callback.
        LevelsMapLinks::ShowDailyRewards = [&](LevelsMapLinks::OnHide onHide) {
            opened.push_back("daily");
            daily = false;
            hide = std::move(onHide);
        };
        LevelsMapLinks::ShowLeaderboardReward = [&](LevelsMapLinks::OnHide onHide) {
            opened.push_back("leaderboard");
            leaderboard = false;
            hide = std::move(onHide);
        };
        world.EnterMap();
        for (size_t i = 0; i < c.opened.size(); ++i) {
            // Exactly one more popup than have been closed: with both rewards pending, the
            // leaderboard one must wait until the daily one is closed.
            ASSERT_EQ(opened.size(), i + 1);
            ASSERT_TRUE(hide);
            // Closing may open the next popup at once, and that stores a new callback in hide. So
            // the old one is moved out and hide cleared before the call; clearing it afterwards
            // would wipe the new callback.
            auto close = std::move(hide);
            hide = nullptr;
            close();
        }
        // Also catches a popup that opens after the last one was closed, or with no reward
        // pending.
        EXPECT_EQ(opened, c.opened);
    }
}

TEST(MapMenu, FeatureButtonsShowWhenTheirFeatureIsOnAndBackLoadsTheMenu) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        MapWorld world;
        LevelsMapLinks::IsLeaderboardEnable = [on] { return on; };
        LevelsMapLinks::IsDailyRewardsEnable = [on] { return on; };
        world.EnterMap();
        EXPECT_EQ(Find("LeaderboardButton") != nullptr, on);
        EXPECT_EQ(Find("DailyRewardsButton") != nullptr, on);
        EXPECT_EQ(world.actions->Count(EGameAction::Map_Init), 1);
        // Registered before the tap, with builders that create nothing, because only the name of
        // the scene reached is checked.
        engine::SceneManager::Register("L1_Empty", 1, [](engine::Scene) {});
        engine::SceneManager::Register("L10_Menu", 10, [](engine::Scene) {});
        world.Tap(Find("BackButton"));
        EXPECT_TRUE(ScenesController::IsLoading());
        // The limit of 600 frames turns a load that never ends into a failed scene check instead
        // of a hang.
        for (int frame = 0; frame < 600 && ScenesController::IsLoading(); ++frame) world.Step();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "L10_Menu");
    }
}

TEST(MapMenu, TheTasksBadgeCountsUnclaimedRewards) {
    MapWorld world;
    int rewards = 2;
    bool enabled = true;
    LevelsMapLinks::IsEnableAchievements = [&enabled] { return enabled; };
    LevelsMapLinks::CountRewards = [&rewards] { return rewards; };
    int shown = 0;
    LevelsMapLinks::ShowAchievements = [&shown] { ++shown; };
    world.EnterMap();
    auto* badge = Find("Badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetComponentInChildren<engine::Text>()->GetText(), "2");
    world.Tap(Find("TasksButton"));
    EXPECT_EQ(shown, 1);

    // Other actions leave the badge alone; claiming the last reward fades it out.
    rewards = 0;
    GameEventsManager::LogActionHandler(EGameAction::DailyTask_CompleteAll);
    // Longer than the 0.25 and 0.3 seconds in which the badge disappears below, so a fade wrongly
    // started by this action would be over by now.
    world.Advance(0.6);
    EXPECT_TRUE(badge->ActiveSelf());
    GameEventsManager::LogActionHandler(EGameAction::DailyTask_Claim);
    world.Advance(0.25);
    // Partway through the fade the object must still be active; it is switched off only at the
    // end.
    EXPECT_TRUE(badge->ActiveSelf());
    world.Advance(0.3);
    EXPECT_FALSE(badge->ActiveSelf());
    // The badge is inactive by now, so the search for its text has to include inactive objects.
    EXPECT_EQ(badge->GetComponentInChildren<engine::Text>(true)->GetText(), "0");
}

TEST(MapMenu, WithTasksOffTheTasksButtonIsNotInteractableAndHasNoBadge) {
    MapWorld world;
    LevelsMapLinks::IsEnableAchievements = [] { return false; };
    // Rewards are waiting on purpose: the badge can then be missing only because the feature is
    // off, not because the count is 0.
    LevelsMapLinks::CountRewards = [] { return 3; };
    world.EnterMap();
    EXPECT_FALSE(Find("Badge"));
    EXPECT_FALSE(Find("TasksButton")->GetComponent<engine::Button>()->Interactable());
}

TEST(MapMenu, TheLuckyWheelAndWeeklyPhraseButtonsOpenTheirWindows) {
    using Screens::LuckyWheel::UILuckyWheelScreen;
    using Screens::WeeklyPhrases::UIWeeklyPhraseScreen;
    // Pairs each button with a function and not with a window, because the window does not exist
    // until its button is tapped. The lambdas capture nothing, so they convert to plain function
    // pointers.
    const std::vector<std::pair<const char*, UI::IScreen* (*)()>> cases{
        {"UILuckyWheelButton", [] { return static_cast<UI::IScreen*>(MonoBehaviourSingleton<UILuckyWheelScreen>::Instance()); }},
        {"WeeklyPhraseButton", [] { return static_cast<UI::IScreen*>(MonoBehaviourSingleton<UIWeeklyPhraseScreen>::Instance()); }},
    };
    for (const auto& [button, window] : cases) {
        SCOPED_TRACE(button);
        MapWorld world;
        world.EnterMap();
        // Must be null before the tap, or a window left from the previous case would pass the
        // check below.
        EXPECT_EQ(window(), nullptr);
        world.Tap(Find(button));
        world.Advance(0.6);
        UI::IScreen* shown = window();
        ASSERT_NE(shown, nullptr);
        // Either state will do, since the opening animation may still be running after 0.6
        // seconds.
        EXPECT_TRUE(shown->ScreenState() == UI::EScreenState::OPENING || shown->ScreenState() == UI::EScreenState::OPEN);
    }
}
