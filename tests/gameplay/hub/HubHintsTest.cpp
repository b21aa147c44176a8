// Hint and booster operations of the level-play hub.
#include "HubFixtures.h"

#include <algorithm>

#include "foundation/TutorialData.h"
#include "foundation/UnicodeText.h"
#include "puzzle/InventoryController.h"
#include "puzzle/modes/IGameModeController.h"
#include "services/EAnalyticsEvent.h"
#include "tests/meta/narratives/NarrativeTesting.h"

namespace Vantor::Words::testing {
namespace {

using Analytics::EAnalyticsEvent;

// A game mode that refuses the listed words and letters for hint items.
class RefusingMode : public IGameModeController {
public:
    std::vector<std::u32string> refusedWords;
    std::vector<std::pair<std::u32string, int>> refusedLetters;

    bool CheckEnableMode(const LevelItemPtr&, ELevelType) override { return true; }
    // The word and letter checks are independent: refusing a word here does not refuse its
    // letters, so a test that wants both fills both lists.
    bool CanUseHint(const std::u32string& word) override {
        return std::find(refusedWords.begin(), refusedWords.end(), word) == refusedWords.end();
    }
    bool CanUseHint(const std::u32string& word, int index) override {
        return std::find(refusedLetters.begin(), refusedLetters.end(), std::pair{word, index}) == refusedLetters.end();
    }
};

class HubHintsTest : public HubTest {
protected:
    // Counts the open letters in the hub's word state, where '*' stands for a closed one, so C*T
    // gives 2. Cells opened only on the grid are not included, which lets tests tell the two
    // records apart.
    int Opened(const std::u32string& word) const {
        const auto state = hub->GetLevelWordsStateController()->GetWordState(word)->CurrentState();
        return static_cast<int>(std::count_if(state.begin(), state.end(), [](char32_t c) { return c != U'*'; }));
    }
    InventoryController& Inventory() { return *InventoryController::Instance(); }
    // Empties the stock before adding, so the result is exactly count whatever the player owned
    // before.
    void SetCount(EInventoryItem item, int count) {
        Inventory().Decrement(item, Inventory().GetCount(item), false);
        Inventory().Increment(item, count, false);
    }
};

// With C of CAT open, the lowest closed position is 0 in DOG, although CAT comes first in the
// level. After that both words have position 1 closed, and CAT's turn comes first.
TEST_F(HubHintsTest, NextLetterTakesTheLowestPositionAcrossWords) {
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"DOG"}));
    ASSERT_TRUE(hub->SetAndOpenLetterCell(U"CAT", 0, EInventoryItem::NONE, true, true, {}));
    // Lets this opening settle before the listener is added, so letterEvents holds only what the
    // hint does.
    world.Step(2);
    std::vector<UILetterCell*> opened;
    std::vector<std::pair<std::u32string, int>> letterEvents;
    hub->onWordLetterOpen.Add(
        [&](UILetterCell*, const std::u32string& word, int index) { letterEvents.emplace_back(word, index); });
    // Drops the actions of the setup, so the comparison below sees the hint's own two.
    actions.Clear();
    ASSERT_TRUE(hub->SetAndOpenNextLetterCell(EInventoryItem::LETTER_NEXT, [&](UILetterCell* c) { opened.push_back(c); }));
    EXPECT_EQ(actions.Actions(), (std::vector<EGameAction>{EGameAction::Hint, EGameAction::Hint_LetterNext}));
    EXPECT_TRUE(opened.empty()) << "the cell calls back after its animation";
    world.Step(2);
    EXPECT_EQ(opened, std::vector<UILetterCell*>{grid->GetLetterCell(U"DOG", 0)});
    EXPECT_EQ(letterEvents, (std::vector<std::pair<std::u32string, int>>{{U"DOG", 0}}));

    // A closed letter whose cell a crossing word already opened is passed over (but opened in
    // the words state).
    grid->OpenCells(U"CAT", {1});
    opened.clear();
    ASSERT_TRUE(hub->SetAndOpenNextLetterCell(EInventoryItem::LETTER_NEXT, [&](UILetterCell* c) { opened.push_back(c); }));
    world.Step(2);
    EXPECT_EQ(opened, std::vector<UILetterCell*>{grid->GetLetterCell(U"DOG", 1)});
    // Position 0 was opened at the start and position 1 when the hint passed over it, so the state
    // has caught up with the grid.
    EXPECT_EQ(Opened(U"CAT"), 2);
}

TEST_F(HubHintsTest, PaidHintPausesInputUntilItsCellsOpen) {
    // Without this the first click would show the tutorial instead of running the hint.
    TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"DOG"}));
    auto& wallet = ApplicationController::PlayerDataManager();
    wallet.SetCoinsCount(0);
    // With no coins and no items, neither way of paying is left.
    SetCount(EInventoryItem::LETTER_RANDOM, 0);

    // Too few coins: nothing happens after the click's vibration.
    hub->OnGetHintClick(nullptr, EInventoryItem::LETTER_RANDOM, true);
    EXPECT_FALSE(hub->IsPaused());
    EXPECT_EQ(Opened(U"CAT") + Opened(U"DOG"), 0);
    EXPECT_EQ(analytics.Last(EAnalyticsEvent::UsedHint), nullptr);

    // An owned item is spent first.
    SetCount(EInventoryItem::LETTER_RANDOM, 1);
    int checks = 0;
    // Counts requests to check for the end of the level; one is expected per finished hint, not
    // per click.
    hub->onCheckToCompleteLevel.Add([&] { ++checks; });
    hub->OnGetHintClick(nullptr, EInventoryItem::LETTER_RANDOM, true);
    EXPECT_TRUE(hub->IsPaused());
    // The item is gone and the word state changed before the grid's callback arrives; only the
    // pause waits for it.
    EXPECT_EQ(Inventory().GetCount(EInventoryItem::LETTER_RANDOM), 0);
    EXPECT_NE(analytics.Last(EAnalyticsEvent::UsedHint), nullptr);
    EXPECT_EQ(Opened(U"CAT") + Opened(U"DOG"), 1);
    hub->OnGetHintClick(nullptr, EInventoryItem::LETTER_RANDOM, true);  // paused: refused
    EXPECT_EQ(Opened(U"CAT") + Opened(U"DOG"), 1);
    // The grid calls back after one frame, so two steps are enough to end the pause.
    world.Step(2);
    EXPECT_FALSE(hub->IsPaused());
    EXPECT_EQ(checks, 1);
    // Counts on the grid itself, to show that it agrees with the single letter in the word states.
    int openCells = 0;
    for (const auto& [word, cells] : grid->CurrentWords())
        for (UILetterCell* cell : cells) openCells += cell->IsOpened() ? 1 : 0;
    EXPECT_EQ(openCells, 1);

    // Paid with coins when none is owned.
    wallet.SetCoinsCount(1000);
    // The price must be above zero, or the coin comparison below would also hold if nothing were
    // charged.
    const int price = Inventory().GetCoinsPrice(EInventoryItem::LETTER_RANDOM);
    ASSERT_GT(price, 0);
    // The only item was spent above, so this click falls through to coins.
    hub->OnGetHintClick(nullptr, EInventoryItem::LETTER_RANDOM, true);
    EXPECT_EQ(wallet.CoinsCount(), 1000 - price);
    world.Step(2);
    EXPECT_EQ(Opened(U"CAT") + Opened(U"DOG"), 2);
}

TEST_F(HubHintsTest, FirstNextLetterHintShowsTheTutorialFirst) {
    Play(MakeLevel({U"CAT", U"DOG"}));
    // An owned item makes sure that a missing payment cannot be what holds the hint back.
    SetCount(EInventoryItem::LETTER_NEXT, 1);
    ASSERT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint));
    hub->OnGetHintClick(nullptr, EInventoryItem::LETTER_NEXT, true);
    // The step counts as done from the click on, while the story is still open.
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint));
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), ESound::button_click), 1);
    // Longer than the grid's one-frame delay, so a hint that had started would show by now.
    world.Step(3);
    EXPECT_EQ(Opened(U"CAT"), 0) << "the tutorial story is on screen";
    // Closing the story is what releases the hint, and the count above zero proves that there was
    // one to close.
    EXPECT_GT(Vantor::Testing::FinishNarratives(world), 0);
    EXPECT_EQ(Opened(U"CAT"), 1) << "the hint runs when the tutorial closes";
}

// Each item is tried twice, once owned and once for coins. In either case the coins, the stock,
// the words and the pause must end as they began.
TEST_F(HubHintsTest, AHintThatFindsNothingToOpenCostsNothing) {
    TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"DOG"}));
    // A mode that refuses every word and letter to hints; the select items have no hint action.
    RefusingMode mode;
    mode.refusedWords = {U"CAT", U"DOG"};
    // Both words have three letters, so indexes 0 to 2 cover them. The letters are listed besides
    // the words because the mode answers for each separately.
    for (const auto& word : mode.refusedWords)
        for (int k = 0; k < 3; ++k) mode.refusedLetters.emplace_back(word, k);
    hub->SetGameModeController(&mode);
    auto& wallet = ApplicationController::PlayerDataManager();
    const EInventoryItem items[] = {EInventoryItem::LETTER_NEXT,      EInventoryItem::LETTER_NEXT_ALL_CELLS,
                                    EInventoryItem::LETTER_RANDOM,    EInventoryItem::LETTER_RANDOM_ALL_CELLS,
                                    EInventoryItem::LETTERS_OF_WORDS, EInventoryItem::WORD_NEXT,
                                    EInventoryItem::WORD_RANDOM,      EInventoryItem::LETTER_SELECT,
                                    EInventoryItem::WORD_SELECT};
    for (EInventoryItem item : items) {
        for (bool owned : {true, false}) {
            // Names the item and the way of paying in a failure message, as the same checks run
            // for each pair.
            const std::string row = ToString(item) + (owned ? " owned" : " for coins");
            // Coins, stock and actions are set afresh for each row, so one row cannot hide or
            // cause a failure in another.
            wallet.SetCoinsCount(1000);
            SetCount(item, owned ? 1 : 0);
            actions.Clear();
            hub->OnGetHintClick(nullptr, item, true);
            world.Step(3);
            EXPECT_EQ(wallet.CoinsCount(), 1000) << row;
            EXPECT_EQ(Inventory().GetCount(item), owned ? 1 : 0) << row;
            EXPECT_FALSE(hub->IsPaused()) << row;
            EXPECT_EQ(actions.Count(EGameAction::SpendCoins), 0) << row;
            EXPECT_EQ(Opened(U"CAT") + Opened(U"DOG"), 0) << row;
            for (const auto& [word, cells] : grid->CurrentWords())
                for (UILetterCell* cell : cells) EXPECT_FALSE(cell->IsOpened()) << row;
            // Analytics are not cleared between rows, so this also covers the rows before it.
            EXPECT_EQ(analytics.Last(EAnalyticsEvent::UsedHint), nullptr) << row;
        }
    }

    // The same hints pay once the mode lets a word through.
    mode.refusedWords = {U"CAT"};
    wallet.SetCoinsCount(1000);
    SetCount(EInventoryItem::WORD_RANDOM, 0);
    hub->OnGetHintClick(nullptr, EInventoryItem::WORD_RANDOM, true);
    EXPECT_EQ(wallet.CoinsCount(), 1000 - Inventory().GetCoinsPrice(EInventoryItem::WORD_RANDOM));
    world.Step(3);
    EXPECT_TRUE(hub->IsWordCompleted(U"DOG"));
}

// With one word and no delay, solving the word can end the level within the click itself. The
// payment must still be published before the check that ends it.
TEST_F(HubHintsTest, AHintThatEndsTheLevelAtOnceIsPaidBeforeTheLevelEnds) {
    TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
    openFrames = 0;  // the grid opens cells at once: the hint finishes while it is choosing
    Play(MakeLevel({U"CAT"}));
    ApplicationController::PlayerDataManager().SetCoinsCount(1000);
    // No item is owned, so the hint has to be paid in coins and publish SpendCoins.
    SetCount(EInventoryItem::WORD_NEXT, 0);
    actions.Clear();
    hub->OnGetHintClick(nullptr, EInventoryItem::WORD_NEXT, true);
    // One copy of the list, so that the two iterators below belong to the same range and comparing
    // them compares their order.
    const auto published = actions.Actions();
    const auto spent = std::find(published.begin(), published.end(), EGameAction::SpendCoins);
    const auto checked = std::find(published.begin(), published.end(), EGameAction::Game_CheckToCompleteLevel);
    // Both must be found first: a missing check would be the end iterator, and the order test
    // would then pass by itself.
    ASSERT_NE(spent, published.end());
    ASSERT_NE(checked, published.end());
    EXPECT_LT(spent, checked);
    EXPECT_FALSE(hub->IsGame()) << "the classic mode ended the level";
}

TEST_F(HubHintsTest, WordSelectSolvesTheWordWithMoreClosedCells) {
    // The A of TAP is the A of CAT, so one tap on it offers both words.
    crossings = {{U"TAP", 1, U"CAT", 1}};
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"TAP"}));
    // Leaves TAP with one closed cell and CAT with three, so CAT is the one to solve.
    grid->OpenCells(U"TAP", {0, 2});
    SetCount(EInventoryItem::WORD_SELECT, 2);
    hub->ActivateLetterSelect(EInventoryItem::WORD_SELECT);
    ASSERT_TRUE(grid->selectCallback);
    // Plays a tap on the shared cell, listing each word through it with its index there.
    grid->selectCallback({{U"CAT", 1}, {U"TAP", 1}}, EInventoryItem::WORD_SELECT);
    world.Step(2);
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
    EXPECT_EQ(grid->wordsSet, std::vector<std::u32string>{U"CAT"});
    // Selecting a word publishes the same action as selecting a letter.
    EXPECT_EQ(actions.Count(EGameAction::Hint_LetterSelect), 1);
    // One of the two items is spent, and the one left is why the select mode is not withdrawn.
    EXPECT_EQ(Inventory().GetCount(EInventoryItem::WORD_SELECT), 1);
    EXPECT_EQ(grid->selectWithdrawals, 0) << "the mode stays on while items are left";
}

// Opening the shared A adds a letter to CAT and completes TAP, so a single tap has to update both
// words but report only TAP as solved.
TEST_F(HubHintsTest, LetterSelectOpensTheTappedLetterInEveryWordThroughIt) {
    crossings = {{U"TAP", 1, U"CAT", 1}};
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"TAP"}));
    // Opened through the hub rather than on the grid, so that the word state of TAP lacks only its
    // A.
    hub->SetAndOpenLetterCell(U"TAP", 0, EInventoryItem::NONE, true, true, {});
    hub->SetAndOpenLetterCell(U"TAP", 2, EInventoryItem::NONE, true, true, {});
    world.Step(2);
    SetCount(EInventoryItem::LETTER_SELECT, 1);
    std::vector<std::pair<std::u32string, EInventoryItem>> solved;
    hub->onWordSolved.Add([&](const std::u32string& w, EInventoryItem item) { solved.emplace_back(w, item); });
    hub->ActivateLetterSelect(EInventoryItem::LETTER_SELECT);
    grid->selectCallback({{U"CAT", 1}, {U"TAP", 1}}, EInventoryItem::LETTER_SELECT);
    // Checked without stepping the world: the states, the solved event and the spent item do not
    // wait for the grid's callback.
    EXPECT_EQ(Opened(U"CAT"), 1);
    EXPECT_EQ(solved, (std::vector<std::pair<std::u32string, EInventoryItem>>{{U"TAP", EInventoryItem::LETTER_SELECT}}));
    EXPECT_TRUE(grid->IsOpen(U"CAT", 1));
    EXPECT_EQ(Inventory().GetCount(EInventoryItem::LETTER_SELECT), 0);

    // A tap while paused does nothing.
    hub->SetIsPaused(true);
    grid->selectCallback({{U"CAT", 0}}, EInventoryItem::LETTER_SELECT);
    EXPECT_EQ(Opened(U"CAT"), 1);
}

TEST_F(HubHintsTest, LettersOfWordsSpreadsOverTheUnsolvedWords) {
    struct Case {
        std::vector<std::u32string> solved;
        std::vector<std::pair<std::u32string, std::vector<int>>> open;
        int expected;
    };
    // The lengths are 2, 2, 2, 4, 4 and 3. Solving the first three words leaves 4 + 4 + 3 = 11
    // closed letters; in the second case only J of GHIJ and K of KLMN remain closed.
    const std::vector<std::u32string> words = {U"AB", U"CD", U"EF", U"GHIJ", U"KLMN", U"OPQ"};
    const std::vector<Case> cases = {
        // 11 closed letters in 3 words of a 6-word level: 6 open, two per word.
        {{U"AB", U"CD", U"EF"}, {}, 6},
        // Only 2 closed letters left: both open.
        {{U"AB", U"CD", U"EF", U"OPQ"}, {{U"GHIJ", {0, 1, 2}}, {U"KLMN", {1, 2, 3}}}, 2},
    };
    for (const auto& c : cases) {
        // Each case needs a hub and grid of its own, as the words solved in one would otherwise
        // still be on show in the next.
        Reopen();
        Play(MakeLevel(words));
        // These words are solved as a player would, over the wheel, while the single letters below
        // are opened directly.
        for (const auto& w : c.solved) TypeAndOpen(w);
        for (const auto& [w, indexes] : c.open)
            for (int k : indexes) hub->SetAndOpenLetterCell(w, k, EInventoryItem::NONE, true, true, {});
        world.Step(2);
        std::map<std::u32string, int> before;
        // Taken after the setup, so the differences further down are the hint's work alone.
        for (const auto& w : words) before[w] = Opened(w);
        std::vector<UILetterCell*> cells;
        ASSERT_TRUE(hub->SetAndOpenRandomLettersWords(false, EInventoryItem::LETTERS_OF_WORDS,
                                                      [&](const std::vector<UILetterCell*>& opened) { cells = opened; }));
        world.Step(2);
        EXPECT_EQ(static_cast<int>(cells.size()), c.expected);
        int total = 0;
        for (const auto& w : words) {
            const int added = Opened(w) - before[w];
            total += added;
            // The even share of two is checked only for unsolved words in the case without opened
            // letters; in the other case two words have just one closed letter each.
            if (c.open.empty() && std::find(c.solved.begin(), c.solved.end(), w) == c.solved.end()) {
                EXPECT_EQ(added, 2) << UnicodeText::ToUtf8(w);
            }
        }
        // The word states must have gained as many letters as there were cells in the callback.
        EXPECT_EQ(total, c.expected);
    }
}

TEST_F(HubHintsTest, GameModeVetsEveryHintItem) {
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"TOT", U"DOG"}));
    RefusingMode mode;
    // Leaves TOT as the only word a word hint may take. Its first letter is refused as well, which
    // must not stop a word hint.
    mode.refusedWords = {U"CAT", U"DOG"};
    mode.refusedLetters = {{U"TOT", 0}};
    hub->SetGameModeController(&mode);

    // Word hints take only allowed words; with none left they solve nothing.
    for (int i = 0; i < 5; ++i) {
        int called = 0;
        const bool solved = hub->CompleteRandomWord(EInventoryItem::WORD_RANDOM, [&] { ++called; });
        world.Step(2);
        EXPECT_EQ(solved, i == 0);
        EXPECT_EQ(called, solved ? 1 : 0);
    }
    EXPECT_TRUE(hub->IsWordCompleted(U"TOT"));
    EXPECT_FALSE(hub->IsWordCompleted(U"CAT"));
    EXPECT_FALSE(hub->IsWordCompleted(U"DOG"));
    // Five calls but one action: a hint that solves nothing publishes nothing.
    EXPECT_EQ(actions.Count(EGameAction::Hint_WordRandom), 1);

    // The all-cells hint of a letter asks for each cell.
    mode.refusedWords.clear();
    mode.refusedLetters = {{U"DOG", 1}};
    // O stands at index 1 in both TOT and DOG; the first is already open and the second refused,
    // so nothing is left to open.
    EXPECT_FALSE(hub->SetAndOpenLetterCellsByLetter(U'O', EInventoryItem::LETTER_NEXT_ALL_CELLS, {}))
        << "TOT is solved and DOG's O is refused";
    EXPECT_FALSE(grid->IsOpen(U"DOG", 1));
    std::vector<UILetterCell*> cells;
    // A occurs only in CAT, at index 1, so exactly one cell is expected.
    ASSERT_TRUE(hub->SetAndOpenLetterCellsByLetter(U'A', EInventoryItem::LETTER_NEXT_ALL_CELLS,
                                                   [&](const std::vector<UILetterCell*>& opened) { cells = opened; }));
    world.Step(2);
    EXPECT_EQ(cells, std::vector<UILetterCell*>{grid->GetLetterCell(U"CAT", 1)});

    // A letter refused by the mode is never chosen, also by the random choosers.
    mode.refusedLetters = {{U"CAT", 0}, {U"CAT", 2}, {U"DOG", 0}, {U"DOG", 1}, {U"DOG", 2}};
    EXPECT_FALSE(hub->SetAndOpenRandomLetterCell(EInventoryItem::LETTER_RANDOM, {}));
    EXPECT_FALSE(hub->SetAndOpenRandomLetterCells(true, EInventoryItem::LETTER_RANDOM_ALL_CELLS, {}));
    EXPECT_FALSE(hub->SetAndOpenRandomLettersWords(false, EInventoryItem::LETTERS_OF_WORDS, {}));
    EXPECT_FALSE(hub->SetAndOpenNextLetterCell(EInventoryItem::LETTER_NEXT, {}));
    // Without a hint item the mode is not asked.
    EXPECT_TRUE(hub->SetAndOpenLetterCell(U"DOG", 0, EInventoryItem::NONE, true, true, {}));
}

// Leaves a single cell that may be pulsed, the G of DOG. The A of CAT is ruled out only by being
// special, its T only by being open, and the rest only by being sweet.
TEST_F(HubHintsTest, GhostPulseSkipsSpecialSweetAndOpenCells) {
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"DOG"}));
    for (const auto& [word, cells] : grid->CurrentWords())
        for (UILetterCell* cell : cells) cell->SetIsSweet(true);
    UILetterCell* target = grid->GetLetterCell(U"DOG", 2);
    target->SetIsSweet(false);
    grid->GetLetterCell(U"CAT", 1)->SetIsSweet(false);
    grid->GetLetterCell(U"CAT", 1)->SetSpecialCell([](UILetterCell*) {});
    grid->GetLetterCell(U"CAT", 2)->SetIsSweet(false);
    grid->OpenCells(U"CAT", {2});
    // The choice is random, so it is repeated to give a wrongly admitted cell several chances to
    // turn up.
    for (int i = 0; i < 10; ++i) {
        UILetterCell* hinted = nullptr;
        // The fake grid reports a pulse before returning, so hinted is already set without
        // stepping the world.
        ASSERT_TRUE(hub->HintRandomClosedLetter([&](UILetterCell* c) { hinted = c; }, {}));
        EXPECT_EQ(hinted, target);
    }
    EXPECT_EQ(grid->pulsed.back().second, U'G');
    // A pulse only points at the letter: neither the cell nor the word state may count it as open.
    EXPECT_FALSE(target->IsOpened());
    EXPECT_EQ(Opened(U"DOG"), 0);
}

}  // namespace
}  // namespace Vantor::Words::testing
