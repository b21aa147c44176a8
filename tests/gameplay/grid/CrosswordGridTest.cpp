// The crossword grid: layout, cell anchors, shared crossing cells, seeds and the zoom switches.
#include "gameplay/grid/GridTestWorld.h"
#include "gameplay/grid/UIWordsGridZoomController.h"
#include "puzzle/crossword/CrosswordsAlgorithm2.h"
#include "puzzle/crossword/GridWordsOrder.h"

namespace Vantor::Words::testing {
namespace {

// Checks the crossword grid from layout to cell opening and zoom. Placed and HelloBen build a
// fixed layout by handing a model to SetCrossWord and then making the cells with
// SetCellsWithState, so exact squares can be expected. The seed and failure tests go through
// Initialize instead, which has to find a layout for the level's words. The remaining tests look
// cells up by word and letter or by square, and follow callbacks and the hub's pause state as the
// clock is advanced.
CrossWordModel::CrossedWord Placed(std::u32string word, int x, int y, EWordDirection direction) {
    CrossWordModel::CrossedWord placed(std::move(word), U"");
    placed.StartingPosition = {x, y};
    placed.WordDirection = direction;
    return placed;
}

class CrosswordGridTest : public GridTest {
protected:
    // HELLO across and BEN down through its E, 5 squares wide and 3 high, placed at negative squares.
    WordsCrossUIManager* HelloBen() {
        auto* grid = Cross();
        // HELLO covers x -3 to 1 on row 4 and BEN covers y 3 to 5 in column -2, so both have their
        // E at (-2, 4). The smallest x is -3 and the smallest y is 3.
        grid->SetCrossWord(CrossWordModel({Placed(U"HELLO", -3, 4, EWordDirection::Horizontal),
                                           Placed(U"BEN", -2, 3, EWordDirection::Vertical)}));
        // Initialize is not called here, so the fixed model stays in place. The empty state map
        // leaves every letter closed.
        grid->SetCellsWithState(MakeLevel({U"BEN", U"HELLO"}, ELevelType::Cross), {});
        world.Step();
        return grid;
    }
};

TEST_F(CrosswordGridTest, AWideLayoutIsShiftedToTheTopLeftAndCentredVertically) {
    auto* grid = HelloBen();
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_EQ(grid->Rows(), 3);
    // Subtracting the smallest square (-3, 3) moves HELLO from (-3, 4) to (0, 1) and BEN from (-2,
    // 3) to (1, 0).
    EXPECT_EQ(grid->CrossWord()->CrossedWords()[0].StartingPosition, (engine::Vector2Int{0, 1}));
    EXPECT_EQ(grid->CrossWord()->CrossedWords()[1].StartingPosition, (engine::Vector2Int{1, 0}));
    // Cell size 0.2; rows at anchor heights 0.6-0.8, 0.4-0.6 and 0.2-0.4.
    struct Case {
        int x, y;
        engine::Vector2 min, max;
    };
    // Five columns make a cell 1/5 = 0.2 of the square area. Three rows take 0.6 of the height,
    // and the spare 0.4 is split into 0.2 above and below, so row 0 ends at 0.8. Rows count
    // downwards while anchors grow upwards: row 2 spans 0.8 - 3 * 0.2 = 0.2 to 0.4.
    const Case cases[] = {
        {1, 0, {0.2f, 0.6f}, {0.4f, 0.8f}},
        {0, 1, {0.0f, 0.4f}, {0.2f, 0.6f}},
        {4, 1, {0.8f, 0.4f}, {1.0f, 0.6f}},
        {1, 2, {0.2f, 0.2f}, {0.4f, 0.4f}},
    };
    for (const auto& c : cases) {
        UILetterCell* cell = grid->CellAt(c.x, c.y);
        ASSERT_NE(cell, nullptr) << c.x << "," << c.y;
        const engine::RectTransform* rect = cell->RectTransform();
        EXPECT_NEAR(rect->AnchorMin().x, c.min.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMin().y, c.min.y, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().x, c.max.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().y, c.max.y, 1e-5f);
        // With no size of its own, the cell is exactly as large as its anchors span and follows
        // the area when that is resized.
        EXPECT_EQ(rect->SizeDelta(), engine::Vector2(0, 0));
    }
    // The square to the left of BEN's B belongs to no word, so it has no cell.
    EXPECT_EQ(grid->CellAt(0, 0), nullptr);
    EXPECT_EQ(grid->LentCells().size(), 7u);  // 5 + 3 letters, one shared
}

TEST_F(CrosswordGridTest, CrossingWordsShareOneCellAndOpeningEitherOpensItForBoth) {
    auto* grid = HelloBen();
    UILetterCell* shared = grid->GetLetterCell(U"HELLO", 1);
    ASSERT_EQ(shared, grid->GetLetterCell(U"BEN", 1));
    // The words are listed in the order of the crossword model, HELLO first, although the level
    // names BEN first.
    EXPECT_EQ(shared->UsedWords(), (std::vector<std::u32string>{U"HELLO", U"BEN"}));
    EXPECT_EQ(grid->GetWordDirection(U"BEN"), EWordDirection::Vertical);
    EXPECT_EQ(grid->GetWordDirection(U"HELLO"), EWordDirection::Horizontal);
    // An unknown word also answers Horizontal, so this result alone cannot tell whether a word is
    // in the grid.
    EXPECT_EQ(grid->GetWordDirection(U"NOPE"), EWordDirection::Horizontal);

    grid->SetWordInCells(U"BEN", EInventoryItem::NONE, nullptr);
    EXPECT_TRUE(shared->IsOpened());
    // Opening BEN opened the shared E, which leaves H, L, L and O.
    EXPECT_EQ(grid->GetCountUnopenedLetterOfWord(U"HELLO"), 4);
    // HELLO over the open E: the E flashes at once and is not waited for; the others pop in turn.
    int calls = 0;
    // Moves the clock past BEN's opening, so that the timing below belongs to HELLO alone.
    world.Advance(1.0);
    grid->SetWordInCells(U"HELLO", EInventoryItem::NONE, [&](const auto&) { ++calls; });
    // The two advances stop at about 0.953 s and 1.003 s, on either side of the expected 0.983 s,
    // so the callback may come neither early nor late.
    world.Advance(0.4 + 0.58333 - 0.03);
    EXPECT_EQ(calls, 0);
    world.Advance(0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(grid->IsAllCellsFilled());
    world.Advance(1.0);
    for (const auto& [word, cells] : grid->CurrentWords())
        for (auto* cell : cells) EXPECT_TRUE(cell->IsComplete());
}

TEST_F(CrosswordGridTest, TheSameSeedGivesTheSameLayoutAndWordsGoInGridOrder) {
    const auto level = MakeLevel({U"TONE", U"NOTE", U"ONE", U"TEN", U"NET"}, ELevelType::Cross);
    int seed = -1;
    CrosswordsAlgorithm2 generator;
    // A seed that is known to work is found first. Both grids then get the same one, which is what
    // makes their layouts comparable.
    ASSERT_TRUE(generator.TryGenerate(GridWordsOrder::Sorted(level->Words), WordsCrossUIManager::MaxLength, 50, 50, seed));
    level->Seed = seed;
    auto* first = Cross();
    auto* second = Cross();
    ASSERT_TRUE(first->Initialize(level));
    ASSERT_TRUE(second->Initialize(level));
    // Compares the models by value, since each grid has its own.
    EXPECT_EQ(*first->CrossWord(), *second->CrossWord());
    // Shorter words come first, and words of equal length go alphabetically.
    EXPECT_EQ(first->SortedWords(), (std::vector<std::u32string>{U"NET", U"ONE", U"TEN", U"NOTE", U"TONE"}));
    std::vector<std::u32string> laidOut;
    for (const auto& [word, cells] : first->CurrentWords()) {
        laidOut.push_back(word);
        // A crossing cell is listed under each of its words, so every word still has one cell per
        // letter.
        EXPECT_EQ(cells.size(), word.size());
    }
    std::sort(laidOut.begin(), laidOut.end());
    // Sorted as a copy, because the level is used again below and its own word order should stay
    // as it was.
    std::vector<std::u32string> words = level->Words;
    std::sort(words.begin(), words.end());
    EXPECT_EQ(laidOut, words);
    // Without a seed the generator searches; the layout is still complete.
    level->Seed.reset();
    EXPECT_TRUE(Cross()->Initialize(level));
}

TEST_F(CrosswordGridTest, WordsThatCannotCrossFailTheLayoutAndMakeNoCells) {
    auto* grid = Cross();
    // ABC and XYZ have no letter in common, so no crossing exists for them.
    EXPECT_FALSE(grid->Initialize(MakeLevel({U"ABC", U"XYZ"}, ELevelType::Cross)));
    EXPECT_TRUE(grid->LentCells().empty());
    // An empty word list and a null level are refused with false, on the same grid that has just
    // failed a layout.
    EXPECT_FALSE(grid->Initialize(MakeLevel({}, ELevelType::Cross)));
    EXPECT_FALSE(grid->Initialize(nullptr));
}

TEST_F(CrosswordGridTest, TheLayoutSwitchesTheZoomOffSoPanAndZoomOutDoNothing) {
    auto* grid = HelloBen();
    auto* zoom = grid->GetGameObject()->GetComponent<UIWordsGridZoomController>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_FALSE(zoom->Enabled());
    int calls = 0;
    // The refused call returns false and does not run its callback: the count checked below is 1,
    // and that one comes from ZoomToWord. A caller that waits for the callback must look at the
    // result first.
    EXPECT_FALSE(grid->ZoomOut(true, [&] { ++calls; }));
    grid->ZoomToWord(U"BEN", true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);  // ZoomToWord only calls back
    const engine::Vector3 before = zoom->GetTransform()->Position();
    grid->TranslateToLetter(U"HELLO", 4, false);
    EXPECT_EQ(zoom->GetTransform()->Position(), before);

    // Switched on (only a test does that), the zoom works and a finger on it pauses word input.
    zoom->SetEnabled(true);
    EXPECT_TRUE(grid->ZoomOut(false, [&] { ++calls; }));
    // Gives the zoom time to finish; its callback brings the running total to 2.
    world.Advance(1.0);
    EXPECT_EQ(calls, 2);
    // Raises the event directly in place of a real touch. True must pause the hub and false must
    // release it, or word input would stay blocked after the finger is lifted.
    zoom->onUseZooming.Invoke(true);
    EXPECT_TRUE(hub->IsPaused());
    EXPECT_TRUE(grid->ZoomUsing());
    zoom->onUseZooming.Invoke(false);
    EXPECT_FALSE(hub->IsPaused());
    // All words solved: the zoom goes off again.
    hub->onWordsSolved.Invoke();
    EXPECT_FALSE(zoom->Enabled());
    EXPECT_FALSE(grid->ZoomUsing());
}

}  // namespace
}  // namespace Vantor::Words::testing
