// A broken installation: packed files the game needs are missing. Each is an error in the log
// that names the file, and the menu does not claim that every level is done.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "ShellWorld.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/UIMenuScreen.h"

using namespace Vantor;
using Vantor::Testing::ShellWorld;

namespace {

namespace fs = std::filesystem;

// The packed assets as links to the real files, without the given ones (asset paths with their
// extension); the engine reads from it while it lives.
class AssetsWithout {
public:
    // The folder name holds the process id, so test processes running side by side do not disturb
    // each other. Two objects alive in one process would share the folder, and the second would
    // delete the first one's links; hold one at a time.
    explicit AssetsWithout(std::set<std::string> left_out)
        : _root(fs::temp_directory_path() / ("pellow-missing-assets-" + std::to_string(::getpid()))) {
        const fs::path packed = engine::Resources::Root();
        // Links left by a run that never reached the destructor would make create_symlink throw on
        // a name that exists.
        fs::remove_all(_root);
        // The walk reaches a folder before its contents, so the parent folder is there when a link
        // is made.
        for (auto it = fs::recursive_directory_iterator(packed); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path relative = fs::relative(it->path(), packed);
            if (it->is_directory())
                fs::create_directories(_root / relative);
            else if (!left_out.count(relative.generic_string()))
                fs::create_symlink(it->path(), _root / relative);
        }
        engine::Resources::SetRoot(_root);
    }
    ~AssetsWithout() {
        // The engine is turned away from the folder before it is deleted. Removing the tree
        // deletes the links, not the real files behind them.
        engine::Resources::SetRoot({});
        fs::remove_all(_root);
    }

private:
    fs::path _root;
};

// Gives no text both when the panel is absent and when it is hidden.
std::string GameEndText() {
    engine::GameObject* panel = ShellWorld::FindObject("GameEnd");
    return panel && panel->ActiveSelf() ? panel->GetComponentInChildren<engine::Text>(true)->GetText() : "";
}

bool PlayEnabled() { return ShellWorld::FindObject("Play")->GetComponent<engine::Button>()->Interactable(); }

}  // namespace

TEST(MissingAssetsTest, WithoutTheLocationsConfigTheMenuSaysTheLevelsCouldNotBeLoaded) {
    ShellWorld world;
    // Made before EnterMenu, so the menu loads from the reduced assets, and declared after the
    // world, so the root is reset before the world is torn down.
    AssetsWithout assets({"Configs/LocationsConfigs.json"});
    world.EnterMenu();
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "'Configs/LocationsConfigs' is missing"));
    EXPECT_EQ(GameEndText(), "The game's levels could not be loaded. Please reinstall the game.");
    EXPECT_FALSE(PlayEnabled());
}

TEST(MissingAssetsTest, AMissingLevelFileIsNamedInTheLogAndTheOtherLocationsStayPlayable) {
    ShellWorld world;
    AssetsWithout assets({"Locations/English/DEFAULT/1.json"});
    world.EnterMenu();
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "level file 'Locations/English/DEFAULT/1' is missing"));
    // The gap is remembered even though enough levels loaded to play on.
    EXPECT_TRUE(ApplicationController::SimpleLevelsManager()->LevelsMissing());
    const Words::LevelItemPtr first = ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    ASSERT_NE(first, nullptr);
    // Location 1 went with its file, so the first level on offer is 2_1 instead of 1_1.
    EXPECT_EQ(Words::LevelItemExtensions::LevelIndexString(*first), "2_1");
    EXPECT_EQ(GameEndText(), "");
    EXPECT_TRUE(PlayEnabled());
}

TEST(MissingAssetsTest, WhenEveryLevelThatLoadedIsDoneButFilesAreMissingTheMenuDoesNotCallTheGameFinished) {
    ShellWorld world;
    AssetsWithout assets({"Locations/English/DEFAULT/25.json"});
    world.EnterMenu();
    // Nothing is left to play among the levels that loaded, and only the missing file separates
    // this from a finished game.
    ApplicationController::SimpleLevelsManager()->OpenAllLevels();
    Screens::UIMenuScreen* menu = Screens::UIMenuScreen::Instance();
    ASSERT_NE(menu, nullptr);
    menu->Hide(false, true);
    menu->Show(false, false);
    EXPECT_EQ(GameEndText(), "The game's levels could not be loaded. Please reinstall the game.");
    EXPECT_FALSE(PlayEnabled());
}
