/*
 * Runs a crossword level with food hidden in cells: good pieces count towards a target and a bad
 * one loses the level. ReadParams has to run before ActivateMode, which places the food, then the
 * bad food, and sets the counter. When an item cell opens, the base class starts ItemRoutine,
 * which works through the queued cells with EatItem. OnCheckCompleteLevel then judges by the two
 * eaten counts, and _currentItemAction holds that back while a flight is running.
 */
#include "puzzle/modes/SpecialFoodGameModeController.h"

#include <algorithm>
#include <fmt/format.h>

#include "foundation/CollectionExtensions.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SpriteDataConfigs.h"

namespace Vantor::Words {

namespace {

bool CarriesBadFood(UIBaseWordsGrid& grid, UILetterCell* cell) {
    BaseLetterCellItem* item = grid.GetSpecialItem(cell);
    return item && item->SpecialItemId() == ECellItemId::FOOD_BAD;
}

std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the key is not
    // replaced again. The key must not be empty, as it would match without end.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

void SpecialFoodGameModeController::OnStart() {
    if (_animalAnimatorEventReceiver)
        _animalAnimatorEventReceiver->onEvent.Add(this, &SpecialFoodGameModeController::OnAnimatorEventHandler);
}

void SpecialFoodGameModeController::OnAnimatorEventHandler(const std::string& param) {
    if (param == "finish" && _animalAnimator) _animalAnimator->SetEnabled(false);
}

void SpecialFoodGameModeController::OnDestroy() {
    SpecialCellsGameModeController::OnDestroy();
    // Stops a counter animation that is still running, so it does not outlive the controller.
    UI::SequenceExtensions::SafeKill(_counterSequence);
}

bool SpecialFoodGameModeController::CheckMode(const LevelItem& levelItem, ELevelType style) {
    return CheckCrossMode(levelItem, ELevelType::SpecialFood, style);
}

bool SpecialFoodGameModeController::ReadParams(const LevelItem& levelItem) {
    return ReadPlayableParams(levelItem, _params);
}

bool SpecialFoodGameModeController::ActivateMode(const LevelItemPtr& levelItem) {
    SpecialCellsGameModeController::ActivateMode(levelItem);
    ParseLevelData(levelItem);
    _getItemsCount = 0;
    _getBadItemsCount = 0;
    _currentItemAction = false;
    _generatedItemsCount = ActivateSpecialCell(ECellItemId::FOOD, _needGetItemsCount);
    // Zero means no grid, no food asked for or no fitting cell; the mode then refuses the level
    // before placing bad food.
    if (_generatedItemsCount <= 0) return false;
    // The animal can only eat what is on the board.
    _needGetItemsCount = std::min(_needGetItemsCount, _generatedItemsCount);
    // Placed after the food because words that already hold an item are skipped, which keeps bad
    // food out of the food's words. If 5 pieces were asked for and 3 fitted, the target is already
    // 3 here.
    _generatedBadItemsCount = ActivateSpecialCell(ECellItemId::FOOD_BAD, _badItemsCount);
    UpdateItemCount(false);
    return true;
}

void SpecialFoodGameModeController::ParseLevelData(const LevelItemPtr& levelItem) {
    (void)levelItem;
    _needGetItemsCount = _params->Food;
    _badItemsCount = _params->NoFood;
    _animal = _params->Animal;
    if (_animalText) _animalText->SetText(LocalizationManager::GetLocalization("AnimalName_" + Words::ToString(_animal)));
    if (_foodImage)
        if (auto* sprites = SpriteDataConfigs::Instance())
            _foodImage->SetSprite(sprites->GetSpecialZooFoodSprite(ECellItemId::FOOD, _animal));
}

// Places up to needCount items on unopened, non-sweet cells that belong to a single word, and
// returns how many were placed.
int SpecialFoodGameModeController::ActivateSpecialCell(ECellItemId specialItemId, int needCount) {
    auto* grid = Grid();
    if (needCount <= 0 || !grid) return 0;

    // Candidate cells per word; a cell met on a second word is dropped again.
    std::vector<std::vector<UILetterCell*>> perWord;
    std::map<UILetterCell*, int> seen;
    for (const auto& [word, cells] : grid->CurrentWords()) {
        if (std::any_of(cells.begin(), cells.end(), [](UILetterCell* c) { return c && c->IsSpecial(); })) {
            // Adding 2 lifts the count over the limit of 1 at once, so a crossing word cannot
            // offer this cell either.
            for (UILetterCell* cell : cells) seen[cell] += 2;  // never a candidate: its word holds an item
            continue;
        }
        std::vector<UILetterCell*> candidates;
        for (UILetterCell* cell : cells) {
            if (!cell) continue;
            ++seen[cell];
            if (!cell->IsOpened() && !cell->IsSweet()) candidates.push_back(cell);
        }
        perWord.push_back(std::move(candidates));
    }
    size_t candidatesCount = 0;
    for (auto& candidates : perWord) {
        // Must wait until the words are all counted, since a crossing may show up only in a later
        // word. A cell shared by two words has count 2 and goes.
        std::erase_if(candidates, [&seen](UILetterCell* cell) { return seen[cell] > 1; });
        candidatesCount += candidates.size();
    }
    std::erase_if(perWord, [](const auto& candidates) { return candidates.empty(); });
    Extensions::CollectionExtensions::Shuffle(perWord);

    // Capping at the candidates lets the loop below end: with 3 candidates and 5 wanted, it stops
    // at 3.
    const size_t target = std::min(candidatesCount, static_cast<size_t>(needCount));
    std::vector<UILetterCell*> taken;
    while (taken.size() < target) {
        // Each round takes at most one cell per word, which spreads the items. With three words of
        // two candidates and a target of 4, each word gives one and the first word gives a second.
        for (auto& candidates : perWord) {
            Extensions::CollectionExtensions::Shuffle(candidates);
            const auto free = std::find_if(candidates.begin(), candidates.end(), [&taken](UILetterCell* cell) {
                return std::find(taken.begin(), taken.end(), cell) == taken.end();
            });
            if (free != candidates.end()) taken.push_back(*free);
            if (taken.size() >= target) break;
        }
    }
    PlaceItems(specialItemId, taken);
    return static_cast<int>(taken.size());
}

const std::vector<UILetterCell*>* SpecialFoodGameModeController::CellsOf(const std::u32string& word) const {
    auto* grid = Grid();
    if (!grid) return nullptr;
    for (const auto& [gridWord, cells] : grid->CurrentWords())
        if (gridWord == word) return &cells;
    return nullptr;
}

// A whole-word hint is refused while an unopened cell of the word hides bad food, since it would
// open that too. Unknown words are refused as well.
bool SpecialFoodGameModeController::CanUseHint(const std::u32string& word) {
    const auto* cells = CellsOf(word);
    if (!cells || cells->empty()) return false;
    return std::none_of(cells->begin(), cells->end(), [this](UILetterCell* cell) {
        return cell && !cell->IsOpened() && CarriesBadFood(*Grid(), cell);
    });
}

bool SpecialFoodGameModeController::CanUseHint(const std::u32string& word, int letterIndex) {
    auto* grid = Grid();
    UILetterCell* cell = grid ? grid->GetLetterCell(word, letterIndex) : nullptr;
    if (!cell || cell->IsOpened()) return false;
    // A plain unopened cell may be hinted; a special one needs an item that is not bad food.
    if (!cell->IsSpecial()) return true;
    BaseLetterCellItem* item = grid->GetSpecialItem(cell);
    return item && item->SpecialItemId() != ECellItemId::FOOD_BAD;
}

std::string SpecialFoodGameModeController::GetFailedDescriptionText() const {
    const std::string animal = _animalText ? _animalText->GetText() : std::string();
    return ReplaceAll(LocalizationManager::GetLocalization(ELocalizationItem::LevelFailed_SpecialFood_Description),
                      "{ANIMAL}", animal);
}

void SpecialFoodGameModeController::OnCheckCompleteLevel() {
    if (_currentItemAction) return;
    UpdateItemCount(true);
    // One bad piece rules out the win even when the target is met. With 2 of 3 eaten, no bad piece
    // and words left, play goes on; the same count with no words left loses.
    if (_getBadItemsCount == 0 && _getItemsCount >= _needGetItemsCount) {
        if (auto* grid = Grid()) grid->DeactivateSpecialCells();
        Win();
        return;
    }
    if (_getBadItemsCount == 0 && !IsAllCompleted()) return;
    engine::Debug::Log("SpecialFoodGameModeController -> OnSpecialItemCellOpen -> Lose");
    Lose();
}

void SpecialFoodGameModeController::OnWordsSolved() {
    // Handles only the shortfall; a flight in progress leaves the verdict to the check at its end.
    if (!_currentItemAction && _getItemsCount < _needGetItemsCount) Lose();
}

void SpecialFoodGameModeController::UpdateItemCount(bool animated) {
    UI::SequenceExtensions::SafeKill(_counterSequence);
    // Shows what is still to be eaten: a target of 3 with 1 eaten reads 2.
    _counterSequence = SetCounter(_itemsCountText.Get(), std::to_string(_needGetItemsCount - _getItemsCount),
                                  _itemsCountProgress.Get(), Progress(_getItemsCount, _needGetItemsCount), animated);
}

engine::Routine SpecialFoodGameModeController::ItemRoutine(engine::Ref<UILetterCell> cell,
                                                           std::function<void()> finalAction) {
    // The first cell is in the queue already, and EatItem removes it. Cells opened meanwhile are
    // appended and eaten in turn, so finalAction runs once, after the queue is empty. An EatItem
    // path that left its cell queued would repeat the loop forever.
    co_await EatItem(cell);
    while (!_activateLetters.empty()) co_await EatItem(_activateLetters.front().first);
    if (finalAction) finalAction();
}

engine::Routine SpecialFoodGameModeController::EatItem(engine::Ref<UILetterCell> cell) {
    engine::Ref<BaseLetterCellItem> item = TakeItem(cell.Get());
    if (!item) {
        DropQueuedCell(cell.Get());
        co_return;
    }
    // Read before the flight, so the counting below does not depend on the item after it lands.
    const ECellItemId kind = item->SpecialItemId();
    co_await FlyItem(item, TargetTransform());
    // If this action reports the last word solved, _currentItemAction is still true, so
    // OnWordsSolved does not lose the level before this piece is counted.
    FinishQueuedCell(cell.Get());
    if (kind == ECellItemId::FOOD_BAD) ++_getBadItemsCount;
    if (kind == ECellItemId::FOOD) ++_getItemsCount;
    UpdateItemCount(true);
}

}  // namespace Vantor::Words
