// The developer shortcuts on the level in play.
#include "ModeWorld.h"
#include "foundation/GameEventsManager.h"
#include "puzzle/modes/TestGameModeTools.h"

namespace Vantor::Words::testing {
namespace {

using TestGameModeToolsTest = ModeWorld;

TEST_F(TestGameModeToolsTest, DeveloperShortcutsActOnTheLevelInPlay) {
    // Without a level nothing happens.
    TestGameModeTools::TestCompleteLevel();
    // With no board made yet, these two calls must simply return; this part passes by not
    // crashing.
    TestGameModeTools::TestAnimExtraWord();

    MakeBoard({U"ONE", U"TWO"});
    int extraWords = 0;
    const auto token = GameEventsManager::onHappenedGlobalAction.Add(
        GameEventsManager::ActionEvent::Function([&extraWords](EGameAction action, const std::any&) {
            extraWords += action == EGameAction::WordExtra ? 1 : 0;
        }));
    TestGameModeTools::TestAnimExtraWord();
    EXPECT_EQ(hub->extraFlights, 1);
    // The animation shortcut raised only the flight count, while this one also reports WordExtra,
    // hence two flights but one extra word.
    TestGameModeTools::TestSolveExtraWord();
    EXPECT_EQ(hub->extraFlights, 2);
    EXPECT_EQ(extraWords, 1);
    TestGameModeTools::TestCompleteLevel();
    // The repeated call must not end the level again, so levelEnds holds a single true.
    TestGameModeTools::TestCompleteLevel();
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
    // The handler holds a reference to the local extraWords, so it must leave the global event
    // before the test returns.
    GameEventsManager::onHappenedGlobalAction.Remove(token);
}

}  // namespace
}  // namespace Vantor::Words::testing
