#include <gtest/gtest.h>

#include <string>

#include "devtools/DebugLogger.h"
#include "devtools/DevUI.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsContainer.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/FirebaseDynamicLinksController.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/ShellWorld.h"
#include "shell/links/DynamicLinksController.h"

using namespace Vantor;
using Firebase::FirebaseDynamicLinksController;

namespace {

class DeepLinksTest : public ::testing::Test {
protected:
    DeepLinksTest() {
        world.EnterMenu();
        DynamicLinksController::Initialize();
        DynamicLinksController::Initialize();  // still one listener
    }
    static void Link(const std::string& query) { FirebaseDynamicLinksController::OnReceiveDynamicLink(query); }
    int Popups() const { return world.actions->Count(EGameAction::Popup_Enable); }
    void CloseChest() {
        UIChestOpenScreen::Instance()->Hide(false, true);
        world.Advance(1);
    }
    int Campaigns() const {
        int n = 0;
        for (const auto& call : world.analytics->calls) n += call.eventId == Analytics::EAnalyticsEvent::Campaign;
        return n;
    }

    Testing::ShellWorld world;
};

}  // namespace

TEST_F(DeepLinksTest, ABonusLinkOpensItsChestOncePerValue) {
    Link("type=BONUS&value=daily_chest_1&text=hi");
    world.Step(2);
    EXPECT_EQ(UIChestOpenScreen::Instance()->Reason(), ERewardsReason::APP_BONUS_CHEST);
    EXPECT_EQ(Popups(), 1);
    CloseChest();
    Link("type=BONUS&value=daily_chest_1");
    world.Step(2);
    EXPECT_EQ(Popups(), 1);  // that value was answered
    Link("type=1&value=daily_chest_2");  // the kind by its number
    world.Step(2);
    EXPECT_EQ(Popups(), 2);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::dynamicLink, "daily_chest_2", false, false));
    CloseChest();
    Link("type=BONUS&value=no_such_chest");
    world.Step(2);
    EXPECT_EQ(Popups(), 2);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::dynamicLink, "no_such_chest", false, false));
}

TEST_F(DeepLinksTest, KindsThatAreNotMembersAreIgnored) {
    for (const char* type : {"bonus", "0", "NONE", "99", "", "BONUS "}) {
        Link(std::string("type=") + type + "&value=daily_chest_1");
        world.Step(2);
        EXPECT_EQ(Popups(), 0) << type;
    }
    Link("value=daily_chest_1");
    world.Step(2);
    EXPECT_EQ(Popups(), 0);
}

TEST_F(DeepLinksTest, CampaignAndBalanceLinksNeedAValue) {
    Link("type=SET_CAMPAIGN");
    Link("type=SET_BALANCE");
    EXPECT_EQ(Campaigns(), 0);
    Link("type=SET_CAMPAIGN&value=Spring_Sale");
    EXPECT_EQ(Campaigns(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "spring_sale");
    Link("type=SET_BALANCE&value=low_coins");
    EXPECT_EQ(ApplicationController::SimpleLevelsManager()->GetLocationsContainer()->CurrentBalance(), "LOW_COINS");
    EXPECT_TRUE(world.HasLog("DynamicLinksController -> OnSetLocationsBalance -> value = LOW_COINS"));
}

TEST_F(DeepLinksTest, AnOpenLocationLinkOpensOnlyALockedLocation) {
    Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    ASSERT_NE(manager, nullptr);
    const Words::LocationItemPtr first = manager->GetLocation(1);
    const Words::LocationItemPtr second = manager->GetLocation(2);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(second->LocationState(), Words::ELevelState::Locked);
    const Words::ELevelState firstState = first->LocationState();
    for (const char* value : {"1", "x", "2x", "", "99"}) {
        Link(std::string("type=OPEN_LOCATION&value=") + value);
        EXPECT_FALSE(ScenesController::IsLoading()) << value;
    }
    EXPECT_EQ(first->LocationState(), firstState);
    Link("type=OPEN_LOCATION&value=2");
    EXPECT_TRUE(ScenesController::IsLoading());  // the menu reloads
    world.FinishSwitch();
    ASSERT_TRUE(manager->CurrentLevel);
    EXPECT_EQ(manager->CurrentLevel->LocationIndex, 2);
    EXPECT_EQ(manager->CurrentLevel->LevelIndex, 1);
}

TEST_F(DeepLinksTest, DeveloperLinksNeverLogTheirValue) {
    Link("type=DEV&value=not_it");
    EXPECT_FALSE(DevUI::IsActive());
    Link("type=DEV&value=LOGS_ENABLE");
    EXPECT_EQ(DebugLogger::LogLevel(), DebugLogger::ELogType::Log);
    EXPECT_EQ(DebugLogger::StackTraceLogType(), DebugLogger::EStackTraceLogType::ScriptOnly);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level, -1), static_cast<int>(DebugLogger::ELogType::Log));
    Link("type=DEV&value=logs_write");
    EXPECT_TRUE(DebugLogger::WriteLogFile());
    Link("type=CLEAR_DATA&value=notTheWord");
    EXPECT_TRUE(world.HasLog("DynamicLinksController -> OnClearDataHandler"));
    for (const char* secret : {"not_it", "notTheWord", "nottheword"}) EXPECT_FALSE(world.HasLog(secret)) << secret;
}
