// The plain list grid and the score grid: columns, cell sizes, rows shown on demand, the points panel.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/GameStateController.h"
#include "gameplay/grid/GridTestWorld.h"
#include "gameplay/grid/WordsSpecialScoreCellUI.h"
#include "gameplay/grid/WordsSpecialScoreDescriptionUI.h"
#include "gameplay/grid/WordsSpecialScoreRowUI.h"

namespace Vantor::Words::testing {
namespace {

std::vector<std::u32string> Words(std::initializer_list<int> lengths) {
    std::vector<std::u32string> words;
    char32_t first = U'A';
    for (int length : lengths) words.push_back(std::u32string(static_cast<size_t>(length), first++));
    return words;
}

TEST(PlainGridSizingTest, CellsAreSquareAndFollowTheTighterLimit) {
    struct Case {
        engine::Vector2 area;
        int rows, rowSize;
        float side, rowSpacing;
    };
    const Case cases[] = {
        // Width limit 82.909 is tighter than the height 188: 1.03 times the width limit.
        {{1000, 600}, 3, 11, 85.396f, 57.302f},
        // Height limit 63 is tighter: spacing 6.
        {{1000, 300}, 4, 6, 63.0f, 6.0f},
        // A third of the height caps a single tall row.
        {{600, 300}, 1, 2, 100.0f, 6.0f},
    };
    for (const auto& c : cases) {
        const auto sizing = WordsPlainGridUIManager::CellSizeFor(c.area, c.rows, c.rowSize);
        EXPECT_NEAR(sizing.cellSize.x, c.side, 1e-3f) << c.area.x << "x" << c.area.y;
        EXPECT_EQ(sizing.cellSize.x, sizing.cellSize.y);
        EXPECT_NEAR(sizing.cellSpacing.y, c.rowSpacing, 1e-3f);
        EXPECT_EQ(sizing.cellSpacing.x, 6.0f);
    }
}

class ListGridsTest : public GridTest {};

TEST_F(ListGridsTest, UpToFiveWordsGoInOneColumnAndMoreInTwo) {
    struct Case {
        std::vector<std::u32string> words;
        int cols, rows;
        std::array<int, 2> colSize;
        int leftRows, rightRows;
    };
    const Case cases[] = {
        {Words({3, 3, 4, 4, 5}), 1, 5, {5, 0}, 5, 0},
        {Words({3, 3, 4, 4, 5, 6}), 2, 3, {5, 6}, 3, 3},
        {Words({3, 3, 3, 4, 4, 5, 6}), 2, 4, {5, 6}, 4, 4},  // 3 and an empty row on the right
    };
    for (const auto& c : cases) {
        auto* grid = Start(Plain({1000, 600}), MakeLevel(c.words));
        EXPECT_EQ(grid->Cols(), c.cols);
        EXPECT_EQ(grid->Rows(), c.rows);
        EXPECT_EQ(grid->ColSize(), c.colSize);
        EXPECT_EQ(grid->LeftGrid()->GetTransform()->ChildCount(), c.leftRows);
        EXPECT_EQ(grid->RightGrid()->GetGameObject()->ActiveSelf(), c.cols == 2);
        if (c.cols == 2) {
            EXPECT_EQ(grid->RightGrid()->GetTransform()->ChildCount(), c.rightRows);
            // The columns share the width in proportion to their longest words.
            const float split = grid->LeftGrid()->GetGameObject()->GetRectTransform()->AnchorMax().x;
            EXPECT_NEAR(split, 4.0f / 10.0f, 1e-5f);
            EXPECT_EQ(grid->RightGrid()->GetGameObject()->GetRectTransform()->AnchorMin().x, split);
        }
        for (const auto& [word, cells] : grid->CurrentWords())
            for (auto* cell : cells) EXPECT_EQ(cell->RectTransform()->SizeDelta(), grid->CellSize());
    }
}

TEST_F(ListGridsTest, TheLayoutsFreezeATenthOfASecondAfterBuildingAndAfterAnAreaChange) {
    auto* grid = Start(Plain(), MakeLevel(Words({3, 4, 5})));
    EXPECT_TRUE(grid->LeftGrid()->Enabled());
    world.Advance(0.12);
    EXPECT_FALSE(grid->LeftGrid()->Enabled());
    const engine::Vector2 size = grid->CellSize();
    // A banner: the columns lay out again for a moment; the cells keep their size.
    grid->GetGameObject()->GetRectTransform()->SetSizeDelta({0, -200});
    grid->UpdateView();
    EXPECT_TRUE(grid->LeftGrid()->Enabled());
    world.Advance(0.12);
    EXPECT_FALSE(grid->LeftGrid()->Enabled());
    EXPECT_EQ(grid->CellSize(), size);
}

class ScoreGridTest : public GridTest {
protected:
    std::vector<std::vector<std::string>> PanelLines(WordsSpecialScoreGridUIManager* grid) {
        auto* panel = grid->GetGameObject()->GetComponentInChildren<WordsSpecialScoreDescriptionUI>();
        std::vector<std::vector<std::string>> lines;
        for (WordsSpecialScoreRowUI* row : panel->Rows()) {
            std::vector<std::string> squares;
            for (int i = 1; i < row->RootCellsTransform()->ChildCount(); ++i)
                if (auto* square = row->RootCellsTransform()->GetChild(i)->GetGameObject()->GetComponent<WordsSpecialScoreCellUI>();
                    square && square->GetGameObject()->ActiveSelf())
                    squares.push_back(square->Shown());
            lines.push_back(squares);
        }
        return lines;
    }
};

TEST_F(ScoreGridTest, ThePanelSpreadsThePointsOfEachWordLengthOverItsSquares) {
    auto* grid = Start(Score(), MakeLevel(Words({3, 3, 4, 6}), ELevelType::SpecialScore));
    using Lines = std::vector<std::vector<std::string>>;
    EXPECT_EQ(PanelLines(grid), (Lines{{"+", "2", "0"}, {"+", "2", "5", ""}, {"+", "3", "5", "", "", ""}}));
    // A two-letter word squeezes its points into the second square; a length without points gets no line.
    auto* other = Start(Score(), MakeLevel(Words({2, 9}), ELevelType::SpecialScore));
    EXPECT_EQ(PanelLines(other), (Lines{{"+", "15"}}));
}

TEST_F(ScoreGridTest, RowsStayHiddenUntilTheirWordIsFoundAndTheFirstRowDismissesThePanel) {
    auto* grid = Start(Score(), MakeLevel({U"CAT", U"DOGS", U"BIRDS"}, ELevelType::SpecialScore));
    auto* panel = grid->GetGameObject()->GetComponentInChildren<WordsSpecialScoreDescriptionUI>();
    EXPECT_TRUE(panel->IsShown());
    for (const auto& word : grid->SortedWords()) EXPECT_FALSE(grid->RowOf(word)->GetGameObject()->ActiveSelf());
    grid->SetWordInCells(U"DOGS", EInventoryItem::NONE, nullptr);
    EXPECT_TRUE(grid->RowOf(U"DOGS")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(grid->IsOpenRow(U"DOGS"));
    EXPECT_TRUE(grid->Activated());
    world.Advance(0.5);
    EXPECT_FALSE(panel->IsShown());
    // A hint opening a letter of a hidden word shows that row.
    grid->OpenLetterCell(U"BIRDS", 2, EInventoryItem::NONE, true, true, nullptr);
    EXPECT_TRUE(grid->IsOpenRow(U"BIRDS"));
    EXPECT_FALSE(grid->IsOpenRow(U"CAT"));
    EXPECT_EQ(*grid->ShownRows(), (std::vector<std::u32string>{U"DOGS", U"BIRDS"}));
}

TEST_F(ScoreGridTest, LetterSelectWithEveryShownRowSolvedShowsTheLongestHiddenRowFirst) {
    auto* grid = Start(Score(), MakeLevel({U"CAT", U"DOGS", U"BIRDS"}, ELevelType::SpecialScore));
    grid->SetWordInCells(U"CAT", EInventoryItem::NONE, nullptr);
    world.Advance(1.0);
    EXPECT_FALSE(grid->HasAvailableRows());
    grid->ActivateLetterSelect(EInventoryItem::LETTER_SELECT, nullptr);
    EXPECT_TRUE(grid->IsOpenRow(U"BIRDS"));
    EXPECT_FALSE(grid->IsOpenRow(U"DOGS"));
    EXPECT_TRUE(grid->GetLetterCell(U"BIRDS", 0)->IsSelectOffered());
    // The offered cells of a still hidden row take the offer too.
    EXPECT_TRUE(grid->GetLetterCell(U"DOGS", 0)->IsSelectOffered());
    EXPECT_FALSE(grid->GetLetterCell(U"CAT", 0)->IsSelectOffered());
    // Choosing solves nothing by itself; with the booster still running and no unsolved row shown,
    // the next hidden row follows.
    GameStateController::Instance().IsLetterSelect.SetValue(true, true);
    grid->SetWordInCells(U"BIRDS", EInventoryItem::NONE, nullptr);
    grid->OnLetterCellSelected(grid->GetLetterCell(U"BIRDS", 0), EInventoryItem::LETTER_SELECT);
    EXPECT_TRUE(grid->IsOpenRow(U"DOGS"));
    GameStateController::ResetForTests();
}

}  // namespace
}  // namespace Vantor::Words::testing
