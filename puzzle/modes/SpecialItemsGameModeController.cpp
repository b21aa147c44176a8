/*
 * Runs a level in which bees from opened crossword cells must reach the hive before moves or words
 * run out. ActivateMode opens some start letters and hides the first bees. Each opened bee cell
 * then goes through ItemRoutine, which opens further letters, flies the bee home and handles bee
 * cells met on the way. OnCheckCompleteLevel refills the board and decides the result. Bees on the
 * board and bees delivered are counted separately; one in flight is in neither count, so refill
 * and verdict wait while _currentItemAction is set.
 */
#include "puzzle/modes/SpecialItemsGameModeController.h"

#include <fmt/format.h>

#include "foundation/CollectionExtensions.h"
#include "puzzle/InventoryController.h"

namespace Vantor::Words {

namespace {

template <typename List, typename Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void SpecialItemsGameModeController::OnStart() {
    if (_hiveAnimatorEventReceiver)
        _hiveAnimatorEventReceiver->onEvent.Add(this, &SpecialItemsGameModeController::OnAnimatorEventHandler);
}

void SpecialItemsGameModeController::OnAnimatorEventHandler(const std::string& param) {
    // The animator stays off between animations; OnBeeArrived turns it on again for the next one.
    if (param == "finish" && _hiveAnimator) _hiveAnimator->SetEnabled(false);
}

bool SpecialItemsGameModeController::CheckMode(const LevelItem& levelItem, ELevelType style) {
    return CheckCrossMode(levelItem, ELevelType::SpecialItems, style);
}

bool SpecialItemsGameModeController::ReadParams(const LevelItem& levelItem) {
    return ReadPlayableParams(levelItem, _params);
}

bool SpecialItemsGameModeController::ActivateMode(const LevelItemPtr& levelItem) {
    SpecialCellsGameModeController::ActivateMode(levelItem);
    // _params is read without a check, so ReadParams must have filled it before this runs.
    _maxMoves = _params->Turns;
    _needSpecialItemsCount = _params->Items;
    _runtimeSpecialItemsCount = _params->ItemsLimit;
    // Start letters open before bees are placed, because ActivateSpecialCell takes closed cells
    // only. The counters are zeroed afterwards, so a word event raised by this opening would cost
    // no move.
    OpenStartCells(levelItem);
    _currentMove = 0;
    _getSpecialItemsCount = 0;
    _currentItemAction = false;
    _currentSpecialItemsCount = ActivateSpecialCell(_runtimeSpecialItemsCount);
    UpdateItemCount();
    UpdateMoveCount();
    return true;
}

void SpecialItemsGameModeController::OpenStartCells(const LevelItemPtr& levelItem) {
    auto* hub = Hub();
    auto* grid = Grid();
    if (!hub || !grid) return;
    const auto& words = hub->GetSortedWords();
    // Two fewer letters than there are words: 8 words give 6 letters, and 2 words or fewer give
    // none.
    int toOpen = static_cast<int>(words.size()) - 2;
    if (toOpen <= 0) return;

    std::map<std::u32string, int> opensPerWord;
    const auto blocked = [&opensPerWord](const UILetterCell& cell) {
        // A cell is blocked as soon as one word through it has had two picks, even if its crossing
        // word has had none.
        return std::any_of(cell.UsedWords().begin(), cell.UsedWords().end(),
                           [&opensPerWord](const std::u32string& word) { return opensPerWord[word] >= 2; });
    };
    // The passes end only after one in which no first or last letter could still open (each is
    // blocked or open): a letter that merely lost its draw keeps them going.
    for (bool eligibleInPass = true; toOpen > 0 && eligibleInPass;) {
        eligibleInPass = false;
        for (const auto& word : words) {
            if (word.empty()) continue;
            for (int index : {0, static_cast<int>(word.size()) - 1}) {
                if (toOpen <= 0) break;
                UILetterCell* cell = grid->GetLetterCell(word, index);
                const bool eligible = cell && !blocked(*cell) && !cell->IsOpened();
                eligibleInPass = eligibleInPass || eligible;
                if (_random.Next(kMaxRandomPercent) <= 50) continue;
                if (!cell || blocked(*cell)) continue;
                // The pick counts for every word through the cell, and counts even if the opening
                // below fails. A cell that refuses to open is therefore blocked after two picks
                // and cannot keep the passes running forever.
                for (const auto& through : cell->UsedWords()) ++opensPerWord[through];
                if (hub->SetAndOpenLetterCell(word, index, EInventoryItem::NONE, true, false, {})) --toOpen;
            }
            if (toOpen <= 0) break;
        }
    }
    hub->SaveProgress(levelItem);
}

int SpecialItemsGameModeController::ActivateSpecialCell(int needCount) {
    auto* grid = Grid();
    if (needCount <= 0 || !grid) return 0;

    std::vector<UILetterCell*> distinct;
    std::vector<std::vector<UILetterCell*>> perWord;
    for (const auto& [word, cells] : grid->CurrentWords()) {
        // Only inner letters can hide a bee, so a word needs at least three; its first and last
        // cells are left to OpenStartCells.
        if (cells.size() < 3) continue;
        std::vector<UILetterCell*> candidates;
        for (size_t k = 1; k + 1 < cells.size(); ++k) {
            UILetterCell* cell = cells[k];
            if (!cell || cell->IsOpened() || cell->IsSpecial() || cell->IsSweet()) continue;
            candidates.push_back(cell);
            // A cell where two words cross is a candidate in both lists but is counted here once.
            if (!Contains(distinct, cell)) distinct.push_back(cell);
        }
        if (!candidates.empty()) perWord.push_back(std::move(candidates));
    }
    Extensions::CollectionExtensions::Shuffle(perWord);

    // Capping at the distinct cells is what lets the loop below end. Two three-letter words
    // crossing at their middle letters offer one cell, so a request for 4 gives a target of 1;
    // with no candidates the target is 0 and the loop is skipped.
    const size_t target = std::min(distinct.size(), static_cast<size_t>(needCount));
    std::vector<UILetterCell*> taken;
    while (taken.size() < target) {
        // Each round draws once per word, which spreads the bees over the words; a cell drawn
        // before is skipped and drawn for again in a later round.
        for (const auto& candidates : perWord) {
            UILetterCell* cell = candidates[static_cast<size_t>(_random.Next(static_cast<int>(candidates.size())))];
            if (!Contains(taken, cell)) taken.push_back(cell);
            if (taken.size() >= target) break;
        }
    }
    PlaceItems(ECellItemId::BUMBLEBEE, taken);
    return static_cast<int>(taken.size());
}

void SpecialItemsGameModeController::GenerateNewItems() {
    // Bees already on the board count as if delivered, so refills never place more than the goal
    // still lacks. With 8 needed, 3 delivered and 3 on the board, rest is 2; the draw gives 1 or
    // 2, and a limit of 4 cuts that to 1.
    const int rest = _needSpecialItemsCount - (_getSpecialItemsCount + _currentSpecialItemsCount);
    if (rest <= 0) return;
    int needItems = std::min(1 + _random.Next(std::min(rest, kMaxNewItems)), rest);
    if (_currentSpecialItemsCount + needItems > _runtimeSpecialItemsCount)
        needItems = _runtimeSpecialItemsCount - _currentSpecialItemsCount;
    engine::Debug::LogErrorFormat("SpecialItemsGameModeController -> GenerateNewItems -> needItems: {0}", needItems);
    _currentSpecialItemsCount += ActivateSpecialCell(needItems);
}

void SpecialItemsGameModeController::OnCheckCompleteLevel() {
    if (_currentItemAction) return;
    if (_currentSpecialItemsCount < _runtimeSpecialItemsCount) GenerateNewItems();
    UpdateItemCount();
    // The goal is tested before the moves, so a bee delivered on the last move still wins.
    if (_getSpecialItemsCount < _needSpecialItemsCount) {
        if (IsAllCompleted() || _currentMove >= _maxMoves) Lose();
        return;
    }
    if (auto* grid = Grid()) grid->DeactivateSpecialCells();
    Win();
}

void SpecialItemsGameModeController::OnWordSolved(const std::u32string& word, EInventoryItem inventoryItem) {
    // Words solved by a hint cost no move.
    if (!InventoryController::IsHint(inventoryItem)) ++_currentMove;
    UpdateMoveCount();
    SpecialCellsGameModeController::OnWordSolved(word, inventoryItem);
}

void SpecialItemsGameModeController::OnWordsSolved() {
    // While an item action runs, its bee may still reach the goal, so no loss is declared here.
    if (!_currentItemAction && _getSpecialItemsCount < _needSpecialItemsCount) Lose();
}

// The bee leaves the board count when its cell is queued, well before OnBeeArrived counts it as
// delivered.
void SpecialItemsGameModeController::OnItemCellQueued() { --_currentSpecialItemsCount; }

engine::Routine SpecialItemsGameModeController::ItemRoutine(engine::Ref<UILetterCell> cell,
                                                            std::function<void()> finalAction) {
    engine::Ref<BaseLetterCellItem> bee = TakeItem(cell.Get());
    if (bee) {
        auto chain = std::make_shared<std::vector<engine::Ref<UILetterCell>>>();
        auto lettersLeft = std::make_shared<int>(kBeeLetters);
        while (*lettersLeft > 0) {
            // The letter is paid for in advance so that OpenLetterForBee can correct the count: it
            // adds one back for a wasted pick (2, 1, 2 again) or sets -1 to stop the loop.
            --*lettersLeft;
            co_await OpenLetterForBee(bee, chain, lettersLeft);
            if (*lettersLeft < 0) break;
        }
        co_await FlyItem(bee, TargetTransform());
        FinishQueuedCell(cell.Get());
        OnBeeArrived();

        // Bees uncovered on the way start only after this one has landed. Their nested calls get
        // an empty finalAction, so the caller's callback runs once, after the whole chain.
        for (const auto& chained : *chain) {
            co_await ItemRoutine(chained, {});
            DropQueuedCell(chained.Get());
        }
        chain->clear();
        // The queue is copied first because the nested routines suspend, and _activateLetters may
        // change in the meantime.
        for (const auto& [queued, done] : _activateLetters) chain->push_back(queued);
        for (const auto& queued : *chain) {
            co_await ItemRoutine(queued, {});
            DropQueuedCell(queued.Get());
        }
    }
    if (finalAction) finalAction();
}

engine::Routine SpecialItemsGameModeController::OpenLetterForBee(
    engine::Ref<BaseLetterCellItem> bee, std::shared_ptr<std::vector<engine::Ref<UILetterCell>>> chain,
    std::shared_ptr<int> lettersLeft) {
    auto* hub = Hub();
    auto* grid = Grid();
    auto letter = std::make_shared<std::pair<std::u32string, int>>(std::u32string(), -1);
    if (!hub || !grid ||
        !hub->SetRandomLetter(EInventoryItem::SPECIAL_GAME_ITEM, [letter](const std::u32string& word, int index) {
            *letter = {word, index};
        }) ||
        letter->second < 0) {
        *lettersLeft = -1;  // no closed letter left
        co_return;
    }
    UILetterCell* target = grid->GetLetterCell(letter->first, letter->second);
    if (!target || target->IsOpened()) {
        ++*lettersLeft;  // counts for nothing
        co_return;
    }
    const bool chained = std::any_of(chain->begin(), chain->end(),
                                     [target](const engine::Ref<UILetterCell>& c) { return c.Get() == target; });
    // A bee cell is noted before its letter opens, and once only, so that ItemRoutine can run it
    // after the current bee lands.
    if (target->IsSpecial() && !chained) chain->push_back(target);
    co_await FlyItem(bee, engine::Ref<engine::Transform>(target->GetTransform()));
    // The flag is shared with the callback, so it stays valid even if the callback outlives this
    // routine. The wait is skipped when the hub refuses to open the letter.
    auto opened = std::make_shared<bool>(false);
    const bool* hasOpened = opened.get();
    if (hub->OpenLetterCell(letter->first, letter->second, EInventoryItem::SPECIAL_GAME_ITEM, true, true,
                            [opened](UILetterCell*) { *opened = true; }))
        co_await engine::WaitUntil([hasOpened] { return *hasOpened; });
}

void SpecialItemsGameModeController::OnBeeArrived() {
    ++_getSpecialItemsCount;
    if (_hiveAnimator) {
        _hiveAnimator->SetEnabled(true);
        // With 8 needed, the seventh bee plays "Add" and the eighth "Complete".
        _hiveAnimator->Play(_getSpecialItemsCount < _needSpecialItemsCount ? "Add" : "Complete");
    }
    UpdateItemCount();
}

void SpecialItemsGameModeController::UpdateItemCount() {
    if (_itemsCountText) _itemsCountText->SetText(fmt::format("{0}", _needSpecialItemsCount - _getSpecialItemsCount));
}

void SpecialItemsGameModeController::UpdateMoveCount() {
    if (_movesCountText) _movesCountText->SetText(std::to_string(_maxMoves - _currentMove));
}

}  // namespace Vantor::Words
