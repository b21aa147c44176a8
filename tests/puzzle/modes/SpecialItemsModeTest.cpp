// The bee mode: where bees wait, start letters, the three-word start, bee flights, moves and the
// end of the level.
#include "ModeWorld.h"
#include "puzzle/modes/SpecialItemsGameModeController.h"

namespace Vantor::Words::testing {
namespace {

class SpecialItemsMode : public ModeWorld {
protected:
    // The params are the turns, the bees in all and the most bees on the board at once, so "30",
    // "8", "4" allows four waiting bees out of eight.
    SpecialItemsGameModeController* Start(const std::vector<std::u32string>& words, std::vector<std::string> params) {
        MakeBoard(words);
        auto* mode = MakeMode<SpecialItemsGameModeController>();
        mode->_speedSpecialItemsFly = 0.1f;
        EXPECT_TRUE(mode->CheckEnableMode(MakeLevel(ELevelType::SpecialItems, std::move(params)), ELevelType::Cross));
        return mode;
    }

    // Counts word by word, so a crossing cell would count twice; the boards here have no
    // crossings.
    int OpenCells() const {
        int open = 0;
        for (const auto& [word, cells] : grid->CurrentWords())
            for (auto* cell : cells) open += cell->IsOpened() ? 1 : 0;
        return open;
    }
};

// Six words of five letters with no crossings: 30 separate cells, 18 of them inner letters where a
// bee may wait.
const std::vector<std::u32string> kSixWords{U"ABCDE", U"FGHIJ", U"KLMNO", U"PQRST", U"UVWXY", U"ZABCD"};

TEST_F(SpecialItemsMode, BeesWaitOnClosedInnerLettersUpToTheLimit) {
    auto* mode = Start(kSixWords, {"30", "8", "4"});
    EXPECT_EQ(mode->ItemsOnBoard(), 4);
    EXPECT_EQ(grid->ItemsOnBoard(ECellItemId::BUMBLEBEE), 4);
    for (auto* cell : grid->ItemCells(ECellItemId::BUMBLEBEE)) {
        EXPECT_FALSE(cell->opened);
        const auto& word = cell->words.front();
        // The first and last letters are left out because the mode may open those at the start.
        EXPECT_NE(cell, grid->Cell(word, 0));
        EXPECT_NE(cell, grid->Cell(word, static_cast<int>(word.size()) - 1));
    }
}

TEST_F(SpecialItemsMode, ShortWordsOfferOnlyTheirMiddleLetter) {
    // AB and FG have no letter between their ends, so CDE's middle cell is the only place and the
    // limit of four is not reached.
    auto* mode = Start({U"AB", U"CDE", U"FG"}, {"30", "8", "4"});
    EXPECT_EQ(mode->ItemsOnBoard(), 1);
    EXPECT_EQ(grid->ItemCells(ECellItemId::BUMBLEBEE), (std::vector<FakeCell*>{grid->Cell(U"CDE", 1)}));
}

TEST_F(SpecialItemsMode, StartLettersAreFirstOrLastLettersAndTheirPassesEnd) {
    // Two words open nothing at the start.
    Start({U"ABC", U"DEF"}, {"30", "8", "4"});
    EXPECT_EQ(OpenCells(), 0);
    EndScene();

    // Every first and last letter already open: the passes end without opening anything.
    MakeBoard(kSixWords);
    for (const auto& word : kSixWords) {
        grid->Cell(word, 0)->opened = true;
        grid->Cell(word, static_cast<int>(word.size()) - 1)->opened = true;
    }
    auto* mode = MakeMode<SpecialItemsGameModeController>();
    EXPECT_TRUE(mode->CheckEnableMode(MakeLevel(ELevelType::SpecialItems, {"30", "8", "4"}), ELevelType::Cross));
    // Two end letters in each of six words were opened by the test itself, so 12 means the mode
    // added none. The call above returning at all shows that its passes end.
    EXPECT_EQ(OpenCells(), 12);
    // Progress is saved once at the start even when no letter was opened.
    EXPECT_EQ(hub->saves, 1);
    EndScene();

    Start(kSixWords, {"30", "8", "4"});
    EXPECT_LE(OpenCells(), 4);
    // Whichever ends were drawn, the inner letters must stay closed, since bees wait there.
    for (const auto& [word, cells] : grid->CurrentWords())
        for (size_t k = 1; k + 1 < cells.size(); ++k) EXPECT_FALSE(cells[k]->IsOpened());
}

TEST_F(SpecialItemsMode, AThreeWordLevelAlwaysStartsWithOneLetterOpen) {
    // Each pass draws for six letters; a pass where every draw loses must not end the passes.
    for (int run = 0; run < 300; ++run) {
        world.GetClock().Advance(0.013);  // a new seed for the mode's generator
        Start({U"ABC", U"DEF", U"GHI"}, {"30", "8", "4"});
        ASSERT_EQ(OpenCells(), 1) << "run " << run;
        EndScene();
    }
}

TEST_F(SpecialItemsMode, ABeeOpensTwoLettersFliesHomeAndNewBeesFollow) {
    auto* mode = Start(kSixWords, {"30", "8", "4"});
    auto* beeCell = grid->ItemCells(ECellItemId::BUMBLEBEE).front();
    const auto word = beeCell->words.front();
    const int openBefore = OpenCells();
    // Counted before solving, because a start letter may already have opened one or both ends of
    // this word.
    int closedInWord = 0;
    for (int k = 0; k < static_cast<int>(word.size()); ++k) closedInWord += grid->Cell(word, k)->opened ? 0 : 1;

    hub->Solve(word);
    EXPECT_TRUE(hub->IsPaused());
    EXPECT_TRUE(mode->IsItemActionRunning());
    world.Advance(3.0);

    EXPECT_FALSE(hub->IsPaused());
    EXPECT_FALSE(mode->IsItemActionRunning());
    // A lower bound only: how many bees fly depends on where they were placed, so the checks below
    // are written in terms of BroughtItems.
    EXPECT_GE(mode->BroughtItems(), 1);
    // The word's letters, and two more for every bee that flew home.
    EXPECT_EQ(OpenCells() - openBefore, closedInWord + 2 * mode->BroughtItems());
    EXPECT_LE(mode->ItemsOnBoard(), 4);
    // Bees waiting and bees brought home together never exceed the level's eight, so new ones stop
    // once that total is reached.
    EXPECT_LE(mode->ItemsOnBoard() + mode->BroughtItems(), 8);
    EXPECT_EQ(mode->ItemsOnBoard(), grid->ItemsOnBoard(ECellItemId::BUMBLEBEE));
    // Only the typed word costs a move; the letters opened by bees do not.
    EXPECT_EQ(mode->CurrentMove(), 1);
}

TEST_F(SpecialItemsMode, MovesAndTheEndOfTheLevel) {
    auto* mode = Start(kSixWords, {"2", "8", "4"});
    // Raising the event directly opens no cells, so no bee flies and only the move counter is
    // tested. A word solved by this item costs no move.
    hub->onWordSolved.Invoke(U"ABCDE", EInventoryItem::WORD_NEXT);
    EXPECT_EQ(mode->CurrentMove(), 0);
    hub->onWordSolved.Invoke(U"ABCDE", EInventoryItem::NONE);
    EXPECT_EQ(mode->CurrentMove(), 1);
    hub->onWordSolved.Invoke(U"FGHIJ", EInventoryItem::NONE);
    // The second of two moves is used up with no bee brought, so this check loses the level.
    hub->CheckToCompleteLevel();
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{false}));
    EndScene();

    // One bee needed: bringing it wins at the check after its flight.
    mode = Start({U"ABC", U"DEF"}, {"10", "1", "1"});
    hub->Solve(grid->ItemCells(ECellItemId::BUMBLEBEE).front()->words.front());
    // The check inside Solve ran while the bee was in the air, so the win has to wait for its
    // landing.
    EXPECT_TRUE(hub->levelEnds.empty());
    world.Advance(3.0);
    EXPECT_EQ(mode->BroughtItems(), 1);
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
    // Ending the level clears the remaining special cells once. The grid is new for this level, so
    // its count started at zero.
    EXPECT_EQ(grid->deactivations, 1);
}

}  // namespace
}  // namespace Vantor::Words::testing
