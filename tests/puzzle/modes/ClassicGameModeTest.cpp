// The classic game mode: the win, a restored solved level, and the last word's single blink.
#include "ModeWorld.h"

namespace Vantor::Words::testing {
namespace {

using ClassicGameMode = ModeWorld;

// Three words let the steps be told apart: after CAT two remain and nothing blinks, after ACT just
// TAC remains and blinks. Solving TAC then ends the level.
TEST_F(ClassicGameMode, WinsWhenTheLastWordIsSolvedAndFollowsTheCrossword) {
    MakeBoard({U"CAT", U"ACT", U"TAC"});
    auto* mode = ClassicGameModeController::Instance();
    ASSERT_TRUE(mode->CheckEnableMode(MakeLevel(ELevelType::Cross, {}), ELevelType::Cross));
    // A second choice on the same hub must not double the listeners.
    mode->CheckEnableMode(MakeLevel(ELevelType::Cross, {}), ELevelType::Cross);
    // One listener after two choices; with two, each solved word would be handled twice.
    EXPECT_EQ(hub->onWordsSolved.Count(), 1);

    hub->Solve(U"CAT");
    EXPECT_EQ(grid->zoomedTo, (std::vector<std::u32string>{U"CAT"}));
    EXPECT_TRUE(grid->blinked.empty());
    hub->Solve(U"ACT");
    EXPECT_EQ(grid->blinked, (std::vector<std::u32string>{U"TAC"}));
    // A letter opened by a hint moves the view to its cell, here index 1 of TAC, and does not end
    // the level.
    hub->OpenLetterCell(U"TAC", 1, EInventoryItem::LETTER_NEXT, true, true, {});
    EXPECT_EQ(grid->pannedTo, (std::vector<std::pair<std::u32string, int>>{{U"TAC", 1}}));
    EXPECT_TRUE(hub->levelEnds.empty());

    hub->Solve(U"TAC");
    EXPECT_EQ(grid->zoomOuts, 1);
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
    // Still one blink: solving the last word must not start another.
    EXPECT_EQ(grid->blinked.size(), 1u);
    EXPECT_TRUE(mode->CanUseHint(U"TAC") && mode->CanUseHint(U"TAC", 0));
}

TEST_F(ClassicGameMode, RestoredSolvedLevelEndsAtTheFirstCheck) {
    MakeBoard({U"ONE", U"TWO"}, ELevelType::Plain);
    // The states are set directly instead of through Solve, so no solved event fires. The win has
    // to come from the explicit check below, as when a finished level is loaded.
    for (const auto& word : hub->words) hub->states[word] = word;
    ClassicGameModeController::Instance()->CheckEnableMode(MakeLevel(ELevelType::Plain, {}), ELevelType::Plain);
    hub->CheckToCompleteLevel();
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
    // A plain grid is never zoomed.
    EXPECT_EQ(grid->zoomOuts, 0);
    EXPECT_TRUE(grid->zoomedTo.empty());
}

TEST_F(ClassicGameMode, LastWordBlinksOnlyOnceWhileTheControllerLives) {
    // The controller is fetched once, outside the loop, because its memory of the blink is what is
    // being tested.
    auto* mode = ClassicGameModeController::Instance();
    for (int level = 0; level < 2; ++level) {
        MakeBoard({U"ONE", U"TWO"}, ELevelType::Plain);
        mode->CheckEnableMode(MakeLevel(ELevelType::Plain, {}), ELevelType::Plain);
        hub->Solve(U"ONE");
        // The second board also comes down to its last word, but the same controller has blinked
        // before, so the count is 0 there.
        EXPECT_EQ(grid->blinked.size(), level == 0 ? 1u : 0u);
        // Ends the scene between the two levels while the controller lives on.
        EndScene();
    }
}

}  // namespace
}  // namespace Vantor::Words::testing
