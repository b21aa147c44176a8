// The developer panel's sections: group switching, log settings, game and location controls,
// switches, link buttons and the console.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "DevToolsWorld.h"
#include "devtools/DebugLogger.h"
#include "devtools/DebugMethodsGuiDrawer.h"
#include "devtools/DebugProperties.h"
#include "foundation/BuildSettings.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/IVibrationWrapper.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LocationItem.h"
#include "sdk/notifications/FakePushMessages.h"
#include "sdk/notifications/PushService.h"
#include "shell/links/DynamicLinksController.h"

using namespace Vantor;
using Vantor::Testing::DevToolsWorld;

namespace {

// Notes each mode it is asked to play in a vector that belongs to the test. It does not own the
// vector, so the wrapper has to be removed from VibrationManager before the vector goes out of
// scope.
class RecordingVibration : public IVibrationWrapper {
public:
    explicit RecordingVibration(std::vector<EVibrationMode>* played) : _played(played) {}
    void Play(EVibrationMode mode) override { _played->push_back(mode); }
    bool IsAvailable() const override { return true; }

private:
    std::vector<EVibrationMode>* _played;
};

// Compares whole texts, not parts of them, so expected labels need their exact colons and trailing
// spaces, as in "LogLevel: ".
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(DevUISectionsTest, EveryGroupDrawsItsSectionsAndTheGroupGridSwitchesThem) {
    DevToolsWorld world;
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::APP);
    // The lists name some texts of each group, not all of them, so a section can gain controls
    // without breaking the test.
    const struct {
        const char* cell;
        std::vector<const char*> texts;
    } groups[] = {
        {"APP", {"Debug Log:", "LogLevel: ", "Clear Prefs", "Clear DataPath", "Clear Full", "Reload", "App language:"}},
        {"GAME", {"Game Helper:", "LevelHelper: ", "Open All", "Coins and Score:", "Add coins", "Game Boosters:"}},
        {"LOCATION", {"Location control:", "Reset Location", "End Location", "Next Location", "Location choose:"}},
        {"FEATURES", {"Achievements:", "Lucky Wheel settings:", "Daily 7 settings:", "PlayFab Helper:"}},
        {"SDKs", {"Ads settings:", "Analytics settings:", "Cloud Storage settings:", "Dynamic Links:"}},
        {"UI", {"Anim Helper:"}},
        {"DEV", {"Notifications settings:", "Debug properties:", "Debug logs:"}},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.cell);
        ASSERT_TRUE(world.TapControl(group.cell));
        // A tap is handled and the new group drawn in the following frame, so the texts are read
        // after a Step. The first cell is the group already open, which must stay open when tapped
        // again.
        world.Step();
        const auto texts = gui.Texts();
        for (const char* text : group.texts) EXPECT_TRUE(Contains(texts, text)) << text;
    }
}

TEST(DevUISectionsTest, TheLogGridsShowAndSetTheLoggerSettings) {
    DevToolsWorld world;
    DebugLogger::Initialize(3, 1);
    world.OpenPanel(DevUI::EDevGroup::APP);
    ASSERT_TRUE(world.TapControl("Warning"));
    world.Step();
    EXPECT_EQ(DebugLogger::LogLevel(), DebugLogger::ELogType::Warning);
    // The choice is also written to the preferences, with Warning stored as 2. The default of -1
    // would show that nothing had been stored.
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::debug_log_level, -1), 2);
    ASSERT_TRUE(world.TapControl("Full"));
    world.Step();
    EXPECT_EQ(DebugLogger::StackTraceLogType(), DebugLogger::EStackTraceLogType::Full);
}

TEST(DevUISectionsTest, GameControlsAddCoinsAndBoostersAndWaitForTheGameState) {
    DevToolsWorld world;
    DevToolsWorld::Levels().SetCurrentLevel(DevToolsWorld::Level("1_1"));
    // The controller is set up before the menu event is sent, so that it is there to take the
    // change of state.
    GameStateController::Instance().Initialize();
    GameEventsManager::LogActionHandler(EGameAction::MenuEnable);  // in the menu: not the game state
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::GAME);
    // The current level is named even in the menu, while its word list waits for the game state.
    EXPECT_TRUE(Contains(gui.Texts(), "CurrentLevel: 1_1"));
    EXPECT_FALSE(Contains(gui.Texts(), "Words: AT, ACT, CAT"));
    // These six act on a level being played and are greyed in the menu. "Open All" and "Close All"
    // below do not depend on the game state.
    for (const char* text : {"Complete 5", "Complete 10", "Complete 15", "Restart level", "Next level", "WORD_NEXT"})
        EXPECT_FALSE(gui.IsEnabled(text)) << text;
    EXPECT_TRUE(gui.IsEnabled("Open All"));
    EXPECT_TRUE(gui.IsEnabled("Close All"));

    // The balance is read first, so the check is on the difference and no starting amount is
    // assumed: 100 coins would have to become 10099.
    const int coins = DevToolsWorld::Coins();
    ASSERT_TRUE(world.TapControl("Add coins"));
    world.Step();
    EXPECT_EQ(DevToolsWorld::Coins(), coins + 9999);
    // TapControl returns true for a greyed control as well, so its result says that the control
    // was found and not that it did anything.
    ASSERT_TRUE(world.TapControl("Complete 5"));  // greyed: nothing happens
    world.Step();
    EXPECT_TRUE(world.launched.empty());

    // Leaving the menu brings the game state. The same panel stays open, and the next frame shows
    // the words and enables the controls.
    GameEventsManager::LogActionHandler(EGameAction::MenuDisable);
    world.Step();
    EXPECT_TRUE(Contains(gui.Texts(), "Words: AT, ACT, CAT"));
    EXPECT_TRUE(Contains(gui.Texts(), "Extra: TA"));
    EXPECT_TRUE(gui.IsEnabled("Complete 5"));
    // The section is folded at first, and a tap on its title unfolds it, so the booster buttons
    // can be reached only after the next Step.
    ASSERT_TRUE(world.TapControl("Game Boosters:"));
    world.Step();
    const int selects = Words::InventoryController::Instance()->GetCount(Words::EInventoryItem::LETTER_SELECT);
    ASSERT_TRUE(world.TapControl("LETTER_SELECT"));
    world.Step();
    EXPECT_EQ(Words::InventoryController::Instance()->GetCount(Words::EInventoryItem::LETTER_SELECT), selects + 10);
}

TEST(DevUISectionsTest, LocationControlsGreyOutWhereTheyCannotActAndTheGridOpensALocation) {
    DevToolsWorld world;
    Words::LevelsManager& levels = DevToolsWorld::Levels();
    levels.SetCurrentLevel(DevToolsWorld::Level("1_2"));
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::LOCATION);
    EXPECT_TRUE(gui.IsEnabled("Next Location"));
    EXPECT_TRUE(gui.IsEnabled("End Location"));
    ASSERT_TRUE(world.TapControl("Location choose:"));
    world.Step();
    ASSERT_TRUE(world.TapControl("1"));  // the current location: nothing happens
    world.Step();
    EXPECT_TRUE(world.launched.empty());
    ASSERT_TRUE(world.TapControl("2"));
    world.Step();
    // The whole list is compared, so it also proves that the tap on "1" added no launch. Picking
    // location 2 starts its first level.
    EXPECT_EQ(world.launched, (std::vector<std::string>{"2_1"}));

    // The level is changed behind the open panel, so the greyed buttons show that their state is
    // worked out again as the panel is drawn.
    levels.OpenAllLevels();
    levels.SetCurrentLevel(DevToolsWorld::Level("2_4"));
    world.Step();
    EXPECT_FALSE(gui.IsEnabled("Next Location"));  // the last location
    EXPECT_FALSE(gui.IsEnabled("End Location"));   // already completed
    EXPECT_TRUE(gui.IsEnabled("Reset Location"));
}

TEST(DevUISectionsTest, TheVibrationGridPlaysEachPickOnceEvenWithVibrationOff) {
    DevToolsWorld world;
    std::vector<EVibrationMode> played;
    VibrationManager::SetWrapper(std::make_unique<RecordingVibration>(&played));
    // Vibration is switched off on purpose: a pick in the grid must be felt even when the player's
    // setting would silence it.
    VibrationManager::SetIsEnable(false);
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::DEV);
    ASSERT_TRUE(world.TapControl("Vibration settings:"));
    world.Step();
    ASSERT_TRUE(world.TapControl("Heavy"));
    world.Step();
    EXPECT_EQ(played, (std::vector<EVibrationMode>{EVibrationMode::Heavy}));
    // The panel is redrawn in each frame, so three more frames would expose a grid that played its
    // selected mode again on every draw.
    world.Step(3);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_NE(gui.Find("None"), nullptr);
    // The vector is local to this test, so the wrapper that points to it has to go before the test
    // ends.
    VibrationManager::SetWrapper(nullptr);
}

TEST(DevUISectionsTest, DeveloperSwitchesAndLogSwitchesFollowTheirToggles) {
    DevToolsWorld world;
    world.OpenPanel(DevUI::EDevGroup::DEV);
    ASSERT_TRUE(world.TapControl("Debug properties:"));
    world.Step();
    ASSERT_TRUE(world.TapControl("FreeGame Mode"));
    world.Step();
    EXPECT_TRUE(DebugProperties::ShowFreeGameButton.Value());
    EXPECT_EQ(PlayerPrefsManager::GetStoredInt("ShowFreeGameButton", -1), 1);
    ASSERT_TRUE(world.TapControl("Debug logs:"));
    world.Step();
    // The log switch is a static flag whose starting value is not assumed. The test checks that
    // the tap flips it and then restores it, together with the free game switch, because such
    // state can outlast the world.
    const bool before = SoundManager::EnableLogs;
    ASSERT_TRUE(world.TapControl("SoundManager"));
    world.Step();
    EXPECT_EQ(SoundManager::EnableLogs, !before);
    SoundManager::EnableLogs = before;
    DebugProperties::ShowFreeGameButton.SetValue(false);
}

TEST(DevUISectionsTest, TheLinkButtonsSendTheirQueriesAndTheClearDataWordIsNeverShown) {
    // The queries are compared as an ordered list, so their order counts as much as their text,
    // and "Clear Data" has to come last when it is present.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Bonus", "?id=-&type=1&value=bonus_link_chest&text=BonusCoinsDescription"},
        {"Send Mail", "?type=3&value=True"},
        {"Level Complete", "?type=8&value=1"},
        {"Unlock Location", "?type=2&value=2"},
        {"Set Test Balance", "?type=5&value=LOW_COINS"},
        {"Set Beard Campaign", "?type=4&value=beard"},
    };
    {
        // The inner scope ends this world before the developer world below is built, so the two
        // never exist together.
        DevToolsWorld world;  // an ordinary build knows the word by its hash only: no button can send it
        DevToolsWorld::Levels();
        EXPECT_EQ(DebugMethodsGuiDrawer::DynamicLinkQueries(), expected);
        world.OpenPanel(DevUI::EDevGroup::SDKs);
        ASSERT_TRUE(world.TapControl("Dynamic Links:"));
        world.Step();
        EXPECT_NE(DevUI::Instance()->Gui()->Find("Bonus"), nullptr);
        EXPECT_EQ(DevUI::Instance()->Gui()->Find("Clear Data"), nullptr);
    }
    DevToolsWorld world;  // a developer build with the word in its local settings
    BuildSettings::SetDeveloperBuildForTests(true);
    // The word is written here in mixed case, but the query expected below carries it in lower
    // case, the form in which DeveloperSettings hands it out.
    std::ofstream(world.DataPath() / "DeveloperSettings.json") << R"({"clearDataWord": "fixtureClearsItAll"})";
    // This file is the witness: the button has acted only if the file is gone after the tap.
    std::ofstream(world.DataPath() / "stale.bin") << "x";
    DevToolsWorld::Levels();
    // The controller is initialised by hand because this test sends its link through a button and
    // not through a helper that would do it.
    DynamicLinksController::Initialize();
    expected.emplace_back("Clear Data", "?type=6&value=fixtureclearsitall");
    EXPECT_EQ(DebugMethodsGuiDrawer::DynamicLinkQueries(), expected);
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::SDKs);
    ASSERT_TRUE(world.TapControl("Dynamic Links:"));
    world.Step();
    ASSERT_TRUE(world.TapControl("Clear Data"));
    world.Step();
    EXPECT_FALSE(std::filesystem::exists(world.DataPath() / "stale.bin"));
    // The word has just been sent, so both the drawn texts and the log are searched for it after
    // the tap.
    for (const auto& text : gui.Texts()) EXPECT_EQ(text.find("fixture"), std::string::npos) << text;
    for (const auto& entry : world.Logs()) EXPECT_EQ(entry.message.find("fixture"), std::string::npos);
}

TEST(DevUISectionsTest, SortedWordsOrderByLengthThenAlphabetically) {
    // Length is counted in characters, not bytes. "ЁЖ" takes four bytes in UTF-8 but has two
    // letters, so it stands with "AT" before the three-letter words, and "ТОК" with its six bytes
    // still comes before "TACT". Within one length, Latin words come before Cyrillic ones.
    EXPECT_EQ(DebugMethodsGuiDrawer::SortedWords({U"CAT", U"AT", U"ACT", U"TACT", U"ТОК", U"ЁЖ"}),
              "AT, ЁЖ, ACT, CAT, ТОК, TACT");
}

TEST(DevUISectionsTest, FeatureAndServiceSwitchesAreSetFromTheirSections) {
    DevToolsWorld world;
    DevToolsWorld::Levels();
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::FEATURES);
    ASSERT_TRUE(world.TapControl("Lucky Wheel settings:"));
    world.Step();
    ASSERT_TRUE(world.TapControl("Force Energy"));
    world.Step();
    // The label and the property differ: "Force Energy" is the toggle that drives
    // ForceDailyReward, under whose name it is also stored.
    EXPECT_TRUE(DebugProperties::ForceDailyReward.Value());
    EXPECT_EQ(PlayerPrefsManager::GetStoredInt("ForceDailyReward", -1), 1);
    ASSERT_TRUE(world.TapControl("Chest"));
    world.Step();
    EXPECT_EQ(DebugProperties::ForceDailyItem.Value(), Screens::LuckyWheel::ELuckyWheelItemType::Chest);

    ASSERT_TRUE(world.TapControl("SDKs"));
    world.Step();
    ASSERT_TRUE(world.TapControl("Ads settings:"));
    world.Step();
    EXPECT_TRUE(Contains(gui.Texts(), "Has NoAds: False"));
    EXPECT_TRUE(Contains(gui.Texts(), "Subscribe NoAds: False"));
    EXPECT_FALSE(gui.IsEnabled("Interstitial"));  // no ads manager yet
    ASSERT_TRUE(world.TapControl("ADMOB"));       // advertising has not started: the group can change
    world.Step();
    EXPECT_EQ(DebugProperties::AdsGroup.Value(), Ads::EAdsGroup::ADMOB);
    ASSERT_TRUE(world.TapControl("Cloud Storage settings:"));
    world.Step();
    EXPECT_TRUE(gui.IsEnabled("Load Game"));
    // The index counts from zero, so 1 picks the second "Disable" on the panel. Tapping the first
    // would act on the overlay itself, which is why the next check makes sure that it is still
    // active.
    ASSERT_TRUE(world.TapControl("Disable", 1));  // the header's "Disable" comes first
    world.Step();
    EXPECT_TRUE(DevUI::IsActive());
    EXPECT_TRUE(DebugProperties::DisableCloudStorage.Value());
    // Switching cloud storage off must grey its own action in the next frame, although the button
    // was enabled a moment before.
    EXPECT_FALSE(gui.IsEnabled("Load Game"));
    // These switches are shared by all tests, so they are put back to keep the forced reward and
    // the ads group from leaking into the next one.
    DebugProperties::ResetToDefaults();
}

TEST(DevUISectionsTest, TheConsoleShowsTheLatestLogLinesAndClears) {
    DevToolsWorld world;
    // The overlay is initialised before the warning is logged, so that it can collect the line
    // while its panel is still closed.
    DevUI::Initialize();
    engine::Debug::LogWarning("hello console");
    DevGui& gui = world.OpenPanel(DevUI::EDevGroup::APP);
    // The line has been collected but is not drawn until "Show Console" is tapped.
    EXPECT_FALSE(Contains(gui.Texts(), "Warning: hello console"));
    ASSERT_TRUE(world.TapControl("Show Console"));
    world.Step();
    EXPECT_TRUE(Contains(gui.Texts(), "Warning: hello console"));
    ASSERT_TRUE(world.TapControl("Clear"));
    world.Step();
    EXPECT_FALSE(Contains(gui.Texts(), "Warning: hello console"));
}

TEST(DevUISectionsTest, GetInstanceIdLogsTheTokenOnlyWhenTheRequestCompleted) {
    DevToolsWorld world;
    auto push = std::make_shared<sdk::notifications::FakePushMessages>();
    sdk::notifications::PushService::Set(push);
    world.OpenPanel(DevUI::EDevGroup::SDKs);
    ASSERT_TRUE(world.TapControl("Analytics settings:"));
    world.Step();
    struct Case {
        sdk::notifications::TokenAnswer answer;
        bool logged;
    };
    // The second answer carries a token and must still not be logged, so a token alone does not
    // decide. The first has none, so its check looks for the bare prefix and proves that not even
    // an empty token is reported.
    const Case cases[] = {
        {{false, false, true, ""}, false},
        {{true, true, false, "cancelled-token"}, false},
        {{true, false, false, "device-token"}, true},
    };
    for (const Case& c : cases) {
        push->tokenAnswer = c.answer;
        // Clearing the log for each answer keeps a line from one case from satisfying the next.
        world.ClearLogs();
        ASSERT_TRUE(world.TapControl("Get InstanceId"));
        world.Step();
        EXPECT_EQ(world.HasLog(engine::LogType::Error, "Instance ID Token: " + c.answer.token), c.logged)
            << c.answer.token;
    }
    // Each tap asks for a token again, whatever the answer before it was.
    EXPECT_EQ(push->tokenRequests, 3);
    sdk::notifications::PushService::Set(nullptr);
}
