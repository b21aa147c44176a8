// Hint pulses, letter select, word blinks, the show and hide sweeps and the weekly letter cell.
#include "engine/ui/Button.h"
#include "foundation/EGameAction.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameRecorders.h"
#include "foundation/TutorialData.h"
#include "gameplay/grid/GridTestWorld.h"
#include "gameplay/wheel/UITutorialFingerController.h"
#include "tests/meta/narratives/NarrativeTesting.h"

namespace Vantor::Words::testing {
namespace {

// Drives letter cells through a real grid and checks their looks, flags and callbacks at chosen
// moments of simulated time. A test starts a grid from a small level, calls the grid or taps a
// cell, then advances the world to just before and just after an expected change. The weekly
// letter tests build on the same fixture but replace the functions in GridLinks, so the grid reads
// and marks a record held by the test. Many waits are tight around an animation's length, so
// changing a duration means working them out again.
class CellInteractionTest : public GridTest {};

TEST_F(CellInteractionTest, AHintPulseShowsTheClosedLetterAtHalfOpacityAndEndsByItself) {
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    UILetterCell* hinted = nullptr;
    int finished = 0;
    ASSERT_TRUE(grid->HintLetterCell(U"CAT", 1, [&](UILetterCell* cell) { hinted = cell; }, [&] { ++finished; }));
    // The first callback has already run when HintLetterCell returns, so the hinted cell is known
    // before any time passes.
    EXPECT_EQ(hinted, grid->GetLetterCell(U"CAT", 1));
    world.Advance(0.55);
    EXPECT_NEAR(LetterAlpha(hinted), 0.5f, 1e-3f);
    EXPECT_EQ(LetterText(hinted), "A");
    EXPECT_FALSE(hinted->IsOpened());
    world.Advance(1.0);
    // The pulse is still running after 1.55 s and has ended by 2.05 s. Its end hides the letter
    // again, since a hint doesn't open the cell.
    EXPECT_EQ(finished, 0);
    world.Advance(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(hinted->GetParts().letterRectTransform->GetGameObject()->ActiveSelf());
    // An open cell is never pulsed and never calls back.
    grid->SetWordInCells(U"DOG", EInventoryItem::NONE, nullptr);
    EXPECT_FALSE(grid->HintLetterCell(U"DOG", 0, [&](UILetterCell*) { ++finished; }, [&] { ++finished; }));
    // COW isn't in the level, so the call returns false, and the null callbacks are never needed.
    EXPECT_FALSE(grid->HintLetterCell(U"COW", 0, nullptr, nullptr));
    // Three seconds is longer than a whole pulse, so one started by mistake on the open cell would
    // have raised `finished` by now.
    world.Advance(3.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(CellInteractionTest, OpeningDuringAPulseEndsThePulseFirstThenPops) {
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    std::vector<std::string> order;
    grid->HintLetterCell(U"CAT", 0, nullptr, [&] { order.push_back("pulse ended"); });
    world.Advance(0.3);
    grid->OpenLetterCell(U"CAT", 0, EInventoryItem::NONE, true, true, [&](UILetterCell*) { order.push_back("opened"); });
    // The pulse's end callback runs inside OpenLetterCell, while "opened" has to wait for the pop.
    // This order keeps a hint's clean-up from touching a letter that is already open.
    EXPECT_EQ(order, std::vector<std::string>{"pulse ended"});
    EXPECT_FALSE(grid->GetLetterCell(U"CAT", 0)->IsHintActive());
    world.Advance(0.7);
    EXPECT_EQ(order, (std::vector<std::string>{"pulse ended", "opened"}));
    EXPECT_TRUE(LetterShown(grid->GetLetterCell(U"CAT", 0)));
}

TEST_F(CellInteractionTest, LetterSelectOffersClosedCellsAndReportsTheWordsThroughTheTappedOne) {
    auto* grid = Cross();
    CrossWordModel::CrossedWord hello(U"HELLO", U""), ben(U"BEN", U"");
    // HELLO runs along row 1 from x = 0 and BEN runs down column 1 from y = 0. They meet at (1, 1)
    // on the letter E, which has index 1 in both words.
    hello.StartingPosition = {0, 1};
    ben.StartingPosition = {1, 0};
    ben.WordDirection = EWordDirection::Vertical;
    grid->SetCrossWord(CrossWordModel({hello, ben}));
    // The saved state "H****" opens only the H, so HELLO begins with one open cell and four closed
    // ones.
    grid->SetCellsWithState(MakeLevel({U"BEN", U"HELLO"}, ELevelType::Cross), {{U"HELLO", U"H****"}});
    world.Step();

    std::vector<std::map<std::u32string, int>> chosen;
    grid->ActivateLetterSelect(EInventoryItem::LETTER_SELECT, [&](const std::map<std::u32string, int>& words,
                                                                   EInventoryItem item) {
        EXPECT_EQ(item, EInventoryItem::LETTER_SELECT);
        chosen.push_back(words);
    });
    EXPECT_FALSE(grid->GetLetterCell(U"HELLO", 0)->IsSelectOffered());  // open
    UILetterCell* shared = grid->GetLetterCell(U"BEN", 1);
    ASSERT_TRUE(shared->IsSelectOffered());
    // A tap while word input is paused chooses nothing and keeps the offer.
    hub->SetIsPaused(true);
    // The click handler is called directly, so the pause is tested in the cell itself and not in
    // the delivery of the tap.
    shared->OnSelectLetterCellButtonClick();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(shared->IsSelectOffered());
    hub->SetIsPaused(false);
    world.Tap(shared->GetGameObject());
    ASSERT_EQ(chosen.size(), 1u);
    // One tap on the crossing reports both words, each with the index of the tapped letter in that
    // word.
    EXPECT_EQ(chosen[0], (std::map<std::u32string, int>{{U"BEN", 1}, {U"HELLO", 1}}));
    EXPECT_FALSE(shared->IsSelectOffered());
    grid->DeactivateLetterSelect();
    for (auto* cell : grid->LentCells()) EXPECT_FALSE(cell->IsSelectOffered());
    // With every cell open nothing is offered.
    grid->SetWordInCells(U"HELLO", EInventoryItem::NONE, nullptr);
    grid->SetWordInCells(U"BEN", EInventoryItem::NONE, nullptr);
    // Every letter of both words is open by now, so there is nothing to choose and the null
    // callback is never called.
    grid->ActivateLetterSelect(EInventoryItem::LETTER_SELECT, nullptr);
    for (auto* cell : grid->LentCells()) EXPECT_FALSE(cell->IsSelectOffered());
}

TEST_F(CellInteractionTest, AWordBlinksCellByCellAndANewBlinkStopsTheRunningOne) {
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    const auto& cells = *grid->GetLetterCells(U"CAT");
    const auto highlight = [](UILetterCell* cell) { return cell->GetParts().blinkCanvasGroup->Alpha(); };
    grid->BlinkWord(U"CAT", 1.0f, 1.2f);  // cells 0.25 s apart, each building up over 0.5 s
    // With starts 0.25 s apart, only cell 0 is lit at 0.2 s. At 0.3 s cell 1 has begun, while cell
    // 2 has to wait until 0.5 s.
    world.Advance(0.2);
    EXPECT_GT(highlight(cells[0]), 0.0f);
    EXPECT_EQ(highlight(cells[1]), 0.0f);
    world.Advance(0.1);
    EXPECT_GT(highlight(cells[1]), 0.0f);
    EXPECT_EQ(highlight(cells[2]), 0.0f);
    grid->BlinkWord(U"DOG", 1.0f, 1.0f);
    // The highlight of CAT stays where the new blink caught it instead of fading out. Cell 2, due
    // at 0.5 s, must not start at all, though the clock goes on to 0.6 s.
    const float frozen = highlight(cells[1]);
    world.Advance(0.3);
    EXPECT_EQ(highlight(cells[1]), frozen);
    EXPECT_EQ(highlight(cells[2]), 0.0f);
    // Nine plays of half a second end at opacity 0.
    world.Advance(6.0);
    for (auto* cell : *grid->GetLetterCells(U"DOG")) EXPECT_NEAR(highlight(cell), 0.0f, 1e-4f);
}

TEST_F(CellInteractionTest, TheHideSweepWalksFromTheRightColumnBottomUpAndShowCallsBackOnce) {
    auto* grid = Cross({400, 400});
    // The four words close a two by two square: A at (0, 0), B at (1, 0), C at (0, 1) and D at (1,
    // 1). Each cell belongs to two words, yet the sweep must treat it once.
    CrossWordModel::CrossedWord top(U"AB", U""), left(U"AC", U""), right(U"BD", U"");
    left.WordDirection = right.WordDirection = EWordDirection::Vertical;
    right.StartingPosition = {1, 0};
    CrossWordModel::CrossedWord bottom(U"CD", U"");
    bottom.StartingPosition = {0, 1};
    grid->SetCrossWord(CrossWordModel({top, left, right, bottom}));
    world.Step();
    std::vector<std::pair<int, int>> order;
    // Finds a cell's square by trying all four. A cell that isn't in the grid gives (-1, -1),
    // which would break the expected order rather than pass unseen.
    const auto squareOf = [grid](UILetterCell* cell) {
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y)
                if (grid->CellAt(x, y) == cell) return std::pair{x, y};
        return std::pair{-1, -1};
    };
    // The fade of each cell starts 0.5 / 4 s after the previous one.
    int hidden = 0;
    grid->HideCells(true, {0, 2}, 0.0f, [&] { ++hidden; });
    for (int step = 0; step < 4; ++step) {
        // The samples fall at 0.06, 0.185, 0.31 and 0.435 s, and the fades start at 0, 0.125, 0.25
        // and 0.375 s. Each sample finds exactly one new fading cell. Longer steps could find two
        // at once, and they would be recorded in the order of LentCells, not of the sweep.
        world.Advance(step == 0 ? 0.06 : 0.125);
        for (auto* cell : grid->LentCells())
            if (cell->GetParts().animCanvasGroup->Alpha() < 1.0f &&
                std::find(order.begin(), order.end(), squareOf(cell)) == order.end())
                order.push_back(squareOf(cell));
    }
    // Square (x, y) with y growing downward: right-bottom, right-top, left-bottom, left-top.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {0, 1}, {0, 0}}));
    // This brings the sweep to 1.035 s, well after the last cell began at 0.375 s, so every cell
    // is fully hidden and the callback has run once.
    world.Advance(0.6);
    EXPECT_EQ(hidden, 1);
    for (auto* cell : grid->LentCells()) {
        EXPECT_NEAR(cell->GetParts().animCanvasGroup->Alpha(), 0.0f, 1e-4f);
        EXPECT_NEAR(cell->GetParts().animPanel->AnchorMin().y, -2.0f, 1e-4f);  // slid two cells down
    }
    int shown = 0;
    grid->ShowCells(true, [&] { ++shown; });
    // The last cell ends at 0.375 + 0.5 = 0.875 s, so 0.85 s is just too early and 0.90 s just
    // late enough.
    world.Advance(0.85);  // the last cell starts at 3 * 0.5 / 4 s and takes 0.5 s
    EXPECT_EQ(shown, 0);
    world.Advance(0.05);
    EXPECT_EQ(shown, 1);
    for (auto* cell : grid->LentCells()) EXPECT_FLOAT_EQ(cell->GetParts().animCanvasGroup->Alpha(), 1.0f);
    grid->HideCells({0, 0});
    // This form of HideCells works at once: the panels are already scaled to nothing without the
    // world being advanced.
    for (auto* cell : grid->LentCells()) EXPECT_EQ(cell->GetParts().animPanel->LocalScale().x, 0.0f);
}

// Makes the O of DOG, index 1, the weekly letter by answering the grid's questions from the test.
// The links read `record` through the fixture at each call, so a test may change the record or put
// a new one in its place between grids. Collecting adds the letter to `collected` and marks the
// record, which is what must stop a second collection.
class WeeklyLetterTest : public CellInteractionTest {
protected:
    WeeklyLetterTest() {
        GridLinks::isPhraseActive = [] { return true; };
        GridLinks::isLetterCell = [](const std::u32string& word, int index) { return word == U"DOG" && index == 1; };
        GridLinks::letterRecord = [this] { return record; };
        GridLinks::setLetterCellOpen = [this] { record->Open = true; };
        GridLinks::addCompleteLetter = [this](char32_t letter) {
            collected.push_back(letter);
            record->Collect = true;  // as the weekly phrases mark their record
        };
    }
    GridLinks::Record record = std::make_shared<WeeklyPhraseLetterCell>();
    std::u32string collected;
};

TEST_F(WeeklyLetterTest, TheWeeklyLetterFlashesAsASpriteOnItsFirstOpeningAndATapCollectsIt) {
    // With this step already done, opening the letter brings up neither story nor finger, and only
    // the flash is left to watch.
    TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter);  // no tutorial story
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    UILetterCell* cell = grid->GetLetterCell(U"DOG", 1);
    ASSERT_TRUE(cell->IsSweet());
    EXPECT_FALSE(grid->GetLetterCell(U"DOG", 0)->IsSweet());
    // Letter select passes the weekly cell over.
    grid->ActivateLetterSelect(EInventoryItem::LETTER_SELECT, nullptr);
    EXPECT_FALSE(cell->IsSelectOffered());
    grid->DeactivateLetterSelect();

    int calls = 0;
    grid->OpenLetterCell(U"DOG", 1, EInventoryItem::NONE, true, true, [&](UILetterCell*) { ++calls; });
    // The record is marked open as soon as the cell is opened, not when the flash ends. The sprite
    // replaces the text at the same moment.
    EXPECT_TRUE(record->Open);
    EXPECT_TRUE(cell->GetParts().letterImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(cell->GetParts().letterText->GetGameObject()->ActiveSelf());
    // The weekly flash: the letter shows at once, the flash ends after 0.4 s.
    EXPECT_FLOAT_EQ(LetterAlpha(cell), 1.0f);
    // The two waits stand on either side of the 0.4 s flash, at 0.38 s and 0.43 s. The callback
    // belongs to its end, after which the button takes taps.
    world.Advance(0.38);
    EXPECT_EQ(calls, 0);
    world.Advance(0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cell->GetParts().button->Enabled());

    auto& actions = world.Recorder<Vantor::Testing::GameActionsRecorder>();
    // A tap passes the letter to the link and publishes the action. The cell then goes back to an
    // ordinary text letter, and its button is switched off.
    world.Tap(cell->GetGameObject());
    EXPECT_EQ(collected, U"O");
    const auto published = actions.Actions();
    EXPECT_NE(std::find(published.begin(), published.end(), EGameAction::WeeklyPhrase_LetterCollect), published.end());
    EXPECT_TRUE(cell->GetParts().letterText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(LetterText(cell), "O");
    EXPECT_FALSE(cell->GetParts().button->Enabled());
}

TEST_F(WeeklyLetterTest, OnlyAnOpenLetterNeitherSkippedNorCollectedIsCollectedAndOnlyOnce) {
    // Both tutorial steps are done beforehand, so neither the story nor the finger can affect the
    // taps that are counted.
    TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter);
    TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click);
    struct Case {
        const char* name;
        bool collectedBefore, skipped, open;
        int collects;
    };
    const Case cases[] = {
        {"fresh open letter", false, false, true, 1},
        {"collected on an earlier visit", true, false, true, 0},
        {"skipped", false, true, true, 0},
        {"still closed", false, false, false, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own record before the grid starts, because the marks left by the case
        // before would otherwise decide this one.
        record = std::make_shared<WeeklyPhraseLetterCell>();
        record->Open = c.collectedBefore;
        record->Collect = c.collectedBefore;
        record->Skipped = c.skipped;
        collected.clear();
        auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
        UILetterCell* cell = grid->GetLetterCell(U"DOG", 1);
        if (c.open) grid->OpenLetterCell(U"DOG", 1, EInventoryItem::NONE, false, false, nullptr);
        auto& actions = world.Recorder<Vantor::Testing::GameActionsRecorder>();
        // Actions published by the earlier cases and by starting this grid must not count, so the
        // recorder is emptied right before the taps.
        actions.Clear();
        // The handler is called directly, so the second call arrives even if the button has been
        // switched off. A fresh open letter still gives 1 and not 2, because the first call marked
        // the record as collected.
        for (int tap = 0; tap < 2; ++tap) cell->OnCellButtonClick();
        EXPECT_EQ(actions.Count(EGameAction::WeeklyPhrase_LetterCollect), c.collects) << c.name;
        EXPECT_EQ(static_cast<int>(collected.size()), c.collects) << c.name;
    }
}

TEST_F(WeeklyLetterTest, AnAlreadyOpenRecordPopsTheLetterAsUsual) {
    // The record is open before the grid starts, so this isn't the letter's first opening. It must
    // not flash, which would show it at full opacity right after the call.
    record->Open = true;
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    UILetterCell* cell = grid->GetLetterCell(U"DOG", 1);
    grid->OpenLetterCell(U"DOG", 1, EInventoryItem::NONE, true, true, nullptr);
    EXPECT_EQ(LetterAlpha(cell), 0.0f);  // the pop starts after its delay
    world.Advance(0.3);
    EXPECT_GT(LetterAlpha(cell), 0.0f);
}

TEST_F(WeeklyLetterTest, TheFirstWeeklyLetterGetsAFingerThatATapFinishesAndGameDisableHides) {
    auto* grid = Start(Plain(), MakeLevel({U"CAT", U"DOG"}));
    UILetterCell* cell = grid->GetLetterCell(U"DOG", 1);
    grid->OpenLetterCell(U"DOG", 1, EInventoryItem::NONE, true, true, nullptr);
    // No tutorial step is done in this test, so opening the letter puts a finger under the cell.
    // It is looked for among the cell's children.
    auto* finger = cell->GetGameObject()->GetComponentInChildren<UITutorialFingerController>(true);
    ASSERT_NE(finger, nullptr);
    const auto fingerShown = [finger] { return finger->FingerTransform()->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(fingerShown());
    // Showing the finger already completes the first step, while the click step waits for the
    // player's tap.
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter));
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click));
    GameEventsManager::LogActionHandler(EGameAction::GameDisable);
    // GameDisable only hides the finger. The click step stays open, and the tap below must still
    // finish it and collect the letter.
    EXPECT_FALSE(fingerShown());
    Vantor::Testing::FinishNarratives(world);  // the story of the first weekly letter
    world.Tap(cell->GetGameObject());
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click));
    EXPECT_EQ(collected, U"O");
}

}  // namespace
}  // namespace Vantor::Words::testing
