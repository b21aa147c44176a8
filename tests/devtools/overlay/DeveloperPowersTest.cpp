// Which routes open the developer overlay and which developer links act, in an ordinary and in a
// developer build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "DevToolsWorld.h"
#include "devtools/DebugLogger.h"
#include "devtools/DebugProperties.h"
#include "devtools/DevUIActivator.h"
#include "devtools/DevUIKeyboardActivator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsContainer.h"
#include "sdk/share/FakeShareSheet.h"
#include "sdk/share/ShareService.h"
#include "services/FirebaseDynamicLinksController.h"
#include "shell/links/DynamicLinksController.h"

using namespace Vantor;
using Vantor::Testing::DevToolsWorld;
namespace fs = std::filesystem;

namespace {

// Runs Initialize before each delivery, so a test can send a link without any setup of its own.
// Some tests call this twice in one world, so Initialize has to stand being run again.
void Link(const std::string& query) {
    DynamicLinksController::Initialize();
    Firebase::FirebaseDynamicLinksController::OnReceiveDynamicLink(query);
}

enum class Route { CornerTaps, KeyboardCode, MarkerFile, DevLinkWithTheCode, DevLinkWithAnotherCode };

const char* Name(Route route) {
    switch (route) {
        case Route::CornerTaps: return "corner taps";
        case Route::KeyboardCode: return "keyboard code";
        case Route::MarkerFile: return "marker file";
        case Route::DevLinkWithTheCode: return "DEV link with the code";
        case Route::DevLinkWithAnotherCode: return "DEV link with another code";
    }
    return "?";
}

// Plays one route from a fresh overlay to its result. The marker file is written before
// DevUI::Initialize because that route does nothing afterwards, while the other routes act on an
// overlay that has already had one frame. The Step at the end lets the route take effect before
// the caller reads DevUI::IsActive.
void Take(DevToolsWorld& world, Route route) {
    if (route == Route::MarkerFile) std::ofstream(DebugProperties::ENABLE_BY_DEFAULT_FILE_NAME()).close();
    DevUI::Initialize();
    world.Step();
    switch (route) {
        case Route::CornerTaps: {
            // The result of Find is used without a null check, so this route needs the activator
            // object in an ordinary build too, where the taps are expected to open nothing.
            auto* activator = engine::GameObject::Find("DevUIActivator")->GetComponent<DevUIActivator>();
            for (const auto& corner : activator->Buttons()) {
                // The clock moves 0.3 before each tap, so the corners are hit one after another,
                // in the order Buttons() gives them, and not at a single moment.
                world.Advance(0.3);
                world.Tap(corner->GetGameObject());
            }
            break;
        }
        case Route::KeyboardCode:
            world.Press(engine::KeyCode::BackQuote);
            world.Type(DevToolsWorld::AccessCode);
            world.Press(engine::KeyCode::Return);
            break;
        case Route::MarkerFile: break;
        case Route::DevLinkWithTheCode: Link(std::string("type=DEV&value=") + DevToolsWorld::AccessCode); break;
        // The wrong code keeps the "tst_" prefix, so the log check in the test below would notice
        // it as well as the right one.
        case Route::DevLinkWithAnotherCode: Link("type=DEV&value=tst_no"); break;
    }
    world.Step();
}

}  // namespace

TEST(DeveloperPowersTest, AnOrdinaryBuildOpensTheOverlayOnlyThroughTheDeveloperLinkWithTheCode) {
    // Each of the five routes appears once per kind of build. The expected results differ between
    // builds for the taps, the keyboard and the marker file, while the right code opens in both
    // and the wrong code in neither.
    const struct {
        Route route;
        bool developerBuild;
        bool opens;
    } cases[] = {
        {Route::CornerTaps, false, false},
        {Route::KeyboardCode, false, false},
        {Route::MarkerFile, false, false},
        {Route::DevLinkWithTheCode, false, true},
        {Route::DevLinkWithAnotherCode, false, false},
        {Route::CornerTaps, true, true},
        {Route::KeyboardCode, true, true},
        {Route::MarkerFile, true, true},
        {Route::DevLinkWithTheCode, true, true},
        {Route::DevLinkWithAnotherCode, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.route)) + (c.developerBuild ? ", developer build" : ", ordinary build"));
        DevToolsWorld world;
        // The kind of build has to be set before Take, which initialises the overlay and then acts
        // on it.
        BuildSettings::SetDeveloperBuildForTests(c.developerBuild);
        Take(world, c.route);
        EXPECT_EQ(DevUI::IsActive(), c.opens);
        // Nothing of the overlay reaches an ordinary player: no "Add coins".
        if (!c.opens) {
            // The overlay is forced visible after a refused route, so an empty text list means
            // that nothing is drawn, not merely that the panel is hidden.
            DevUI::SetIsVisible(true);
            world.Step();
            EXPECT_TRUE(DevUI::Instance()->Gui()->Texts().empty());
        }
        for (const auto& entry : world.Logs())
            EXPECT_EQ(entry.message.find("tst_"), std::string::npos) << entry.message;
    }
}

TEST(DeveloperPowersTest, DeveloperLinksActOnlyInADeveloperBuildOrInDeveloperMode) {
    // One link kind with its own proof. prepare puts the game in a state where the effect has not
    // happened yet, and acted reads that same state after the link has been delivered.
    struct Kind {
        const char* kind;
        std::string query;
        std::function<void(DevToolsWorld&)> prepare;
        std::function<bool()> acted;
    };
    // One fake sheet serves all runs, held by both MAIL_SUPPORT lambdas, so its requests would
    // carry over from run to run.
    auto share = std::make_shared<sdk::share::FakeShareSheet>();
    const Kind kinds[] = {
        {"LEVEL_COMPLETE", "type=LEVEL_COMPLETE&value=1",
         [](DevToolsWorld&) { DevToolsWorld::Levels().SetCurrentLevel(DevToolsWorld::Level("1_1")); },
         [] { return DevToolsWorld::Level("1_1")->IsCompleted(); }},
        {"SET_BALANCE", "type=SET_BALANCE&value=low_coins", [](DevToolsWorld&) { DevToolsWorld::Levels(); },
         [] { return DevToolsWorld::Levels().GetLocationsContainer()->CurrentBalance() == "LOW_COINS"; }},
        {"OPEN_LOCATION", "type=OPEN_LOCATION&value=2", [](DevToolsWorld&) { DevToolsWorld::Levels(); },
         [] { return DevToolsWorld::Levels().GetLocation(2)->LocationState() != Words::ELevelState::Locked; }},
        {"CLEAR_DATA", std::string("type=CLEAR_DATA&value=") + DevToolsWorld::ClearDataWord,
         [](DevToolsWorld& world) { std::ofstream(world.DataPath() / "stale.bin") << "x"; },
         [] { return !fs::exists(engine::Application::PersistentDataPath() / "stale.bin"); }},
        {"MAIL_SUPPORT", "type=MAIL_SUPPORT&value=logs_all",
         [share](DevToolsWorld& world) {
             fs::create_directories(world.DataPath() / "Logs");
             std::ofstream(world.DataPath() / "Logs" / "old.log") << "x";
             // Without this, the request made in the run after the DEV link would still be there
             // in the developer build run and would count as its success.
             share->requests.clear();
             sdk::share::ShareService::Set(share);
         },
         [share] { return !share->requests.empty(); }},
    };
    // The trace prints these as numbers in this order: 0 for developer mode off, 1 for after the
    // DEV link, 2 for a developer build.
    enum class Build { OrdinaryDeveloperModeOff, OrdinaryAfterTheDevLink, Developer };
    for (const Kind& kind : kinds) {
        for (const Build build : {Build::OrdinaryDeveloperModeOff, Build::OrdinaryAfterTheDevLink, Build::Developer}) {
            SCOPED_TRACE(std::string(kind.kind) + " " + std::to_string(static_cast<int>(build)));
            DevToolsWorld world;
            BuildSettings::SetDeveloperBuildForTests(build == Build::Developer);
            if (build == Build::OrdinaryAfterTheDevLink)
                Link(std::string("type=DEV&value=") + DevToolsWorld::AccessCode);
            kind.prepare(world);
            // Clears what prepare and the DEV link logged, since the refusal check below expects
            // exactly one line from the link under test.
            world.ClearLogs();
            Link(kind.query);
            const bool acts = build != Build::OrdinaryDeveloperModeOff;
            EXPECT_EQ(kind.acted(), acts);
            // A link either acts or logs this refusal, never both and never neither, so the
            // wording here has to follow the controller's message.
            const std::string refusal =
                std::string("DynamicLinksController -> OnReceiveDynamicLink -> ") + kind.kind + " refused";
            EXPECT_EQ(world.HasLog(refusal), !acts);
            if (!acts) {
                EXPECT_EQ(world.Logs().size(), 1u);  // one line, and it shows no value
                EXPECT_FALSE(world.HasLog("low_coins"));
                EXPECT_FALSE(world.HasLog(DevToolsWorld::ClearDataWord));
            }
            // Removes the fake sheet so that it does not stay registered for the next kind or the
            // next test.
            sdk::share::ShareService::Set(nullptr);
        }
    }
}

// The build flag is left alone here, so the test relies on a new world starting as an ordinary
// build.
TEST(DeveloperPowersTest, LinksForEveryoneStillActInAnOrdinaryBuild) {
    DevToolsWorld world;
    DevToolsWorld::Levels();
    Link("type=MAIL_SUPPORT&value=false");  // the support mail without its attachment
    EXPECT_FALSE(world.HasLog("refused"));
    // A DEV link whose value is a log switch instead of the access code works without developer
    // mode, and it must not open the overlay.
    Link("type=DEV&value=logs_write");
    EXPECT_TRUE(DebugLogger::WriteLogFile());
    EXPECT_FALSE(DevUI::IsActive());
    DebugLogger::SetWriteLogFile(false);
}

TEST(DeveloperPowersTest, AnOrdinaryBuildNeverReadsTheStoredSwitchesBack) {
    for (const bool developerBuild : {false, true}) {
        SCOPED_TRACE(developerBuild ? "developer build" : "ordinary build");
        DevToolsWorld world;
        BuildSettings::SetDeveloperBuildForTests(developerBuild);
        // Both switches are stored as 1 before DevUI::Initialize, so the two passes start from the
        // same preferences and differ in the build alone: true in the developer build, false in
        // the ordinary one.
        PlayerPrefsManager::SetStoredInt("ForceDailyReward", 1, true);  // set in an earlier run
        PlayerPrefsManager::SetStoredInt("DisableCloudStorage", 1, true);
        DevUI::Initialize();
        world.Step();
        EXPECT_EQ(DebugProperties::ForceDailyReward.Value(), developerBuild);
        EXPECT_EQ(DebugProperties::DisableCloudStorage.Value(), developerBuild);
    }
}

TEST(DeveloperPowersTest, TheMarkerToggleIsOfferedOnlyWhereTheMarkerOpensSomething) {
    for (const bool developerBuild : {false, true}) {
        SCOPED_TRACE(developerBuild ? "developer build" : "ordinary build");
        DevToolsWorld world;
        BuildSettings::SetDeveloperBuildForTests(developerBuild);
        // The panel can be opened directly in either build, so the missing toggle is a matter of
        // what the section draws. "Disable" is checked beside it to show that the panel did draw
        // its controls.
        DevGui& gui = world.OpenPanel(DevUI::EDevGroup::APP);
        EXPECT_EQ(gui.Find("Enable by default") != nullptr, developerBuild);
        EXPECT_NE(gui.Find("Disable"), nullptr);
    }
}
