#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Routine.h"
#include "foundation/CoroutineExecutor.h"
#include "gameplay/BaseLetterCellItem.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/WordsCrossUIManager.h"
#include "puzzle/modes/BaseSpecialGameModeController.h"

namespace Vantor::Words {

// Base of the special modes that hide items in crossword cells (items and food): an opened item
// cell pauses word input, the grid zooms out, the item flies off and the completion check runs
// after it. Cells opened while a flight runs wait in a queue.
template <typename T>
class SpecialCellsGameModeController : public BaseSpecialGameModeController<T> {
    using Base = BaseSpecialGameModeController<T>;

public:
    // Scene references.
    float _speedSpecialItemsFly = 1.2f;                          // flight time of an item in seconds
    engine::Ref<engine::RectTransform> _itemTargetRectTransform; // target and new parent of flying items

    bool IsItemActionRunning() const { return _currentItemAction; }

    // Called by the grid with the cell's completion action when a cell carrying an item opens.
    virtual void OnSpecialItemCellOpen(UILetterCell* letterCell, std::function<void()> callback) {
        if (!_currentItemAction)
            _activateLetters.clear();
        else if (IndexInQueue(letterCell) >= 0)
            return;
        OnItemCellQueued();
        _activateLetters.emplace_back(engine::Ref<UILetterCell>(letterCell), std::move(callback));
        if (_currentItemAction) return;

        if (auto* hub = this->Hub()) hub->SetIsPaused(true);
        _currentItemAction = true;
        engine::Ref<UILetterCell> cell = letterCell;
        engine::Ref<SpecialCellsGameModeController> self = this;
        auto start = [self, cell] {
            if (self) self->StartItemRoutine(cell);
        };
        auto* grid = CrossGrid();
        if (!grid || !grid->ZoomOut(false, start)) start();
    }

protected:
    static constexpr int kMaxRandomPercent = 100;

    WordsCrossUIManager* CrossGrid() const { return dynamic_cast<WordsCrossUIManager*>(this->Grid()); }

    bool CheckCrossMode(const LevelItem& levelItem, ELevelType tableStyle, ELevelType style) const {
        return levelItem.TableStyle == tableStyle && style == ELevelType::Cross;
    }

    void SubscribeEvents() override {
        Base::SubscribeEvents();
        if (auto* hub = this->Hub()) {
            hub->onWordLetterOpen.Remove(this, &SpecialCellsGameModeController::OnLetterOpen);
            hub->onWordLetterOpen.Add(this, &SpecialCellsGameModeController::OnLetterOpen);
            hub->onWordSolved.Remove(this, &SpecialCellsGameModeController::OnWordSolved);
            hub->onWordSolved.Add(this, &SpecialCellsGameModeController::OnWordSolved);
            hub->onWordsSolved.Remove(this, &SpecialCellsGameModeController::OnWordsSolved);
            hub->onWordsSolved.Add(this, &SpecialCellsGameModeController::OnWordsSolved);
        }
    }

    // A cell entered the queue of opened item cells.
    virtual void OnItemCellQueued() {}
    // The flight of one queued cell and whatever it sets off; `finalAction` at its end.
    virtual engine::Routine ItemRoutine(engine::Ref<UILetterCell> cell, std::function<void()> finalAction) = 0;

    // A word was solved: the view zooms to it while the level goes on.
    virtual void OnWordSolved(const std::u32string& word, EInventoryItem inventoryItem) {
        (void)inventoryItem;
        if (_currentItemAction || this->IsAllCompleted()) return;
        if (auto* grid = CrossGrid()) grid->ZoomToWord(word, true, {});
    }
    // Every word is solved: without a flight in progress the mode's target decides.
    virtual void OnWordsSolved() = 0;

    void OnLetterOpen(UILetterCell* cell, const std::u32string& word, int charIndex) {
        (void)cell;
        if (_currentItemAction || this->IsAllCompleted()) return;
        if (auto* grid = CrossGrid()) grid->TranslateToLetter(word, charIndex, true);
    }

    // Detaches the cell's item and moves it under the target; null when the cell carries none.
    BaseLetterCellItem* TakeItem(UILetterCell* cell) {
        auto* grid = this->Grid();
        if (!cell || !cell->IsSpecial() || !grid) return nullptr;
        BaseLetterCellItem* item = grid->GetSpecialItem(cell);
        if (!item) return nullptr;
        cell->DisableSpecialItem();
        item->SetParent(_itemTargetRectTransform.Get(), false);
        return item;
    }

    // Puts an item of that kind on each cell; an opened one comes to OnSpecialItemCellOpen.
    void PlaceItems(ECellItemId specialItemId, const std::vector<UILetterCell*>& cells) {
        auto* grid = this->Grid();
        if (!grid) return;
        engine::Ref<SpecialCellsGameModeController> self = this;
        for (UILetterCell* cell : cells)
            grid->ActivateSpecialCell(specialItemId, cell, [self](UILetterCell* opened, std::function<void()> finish) {
                if (self) self->OnSpecialItemCellOpen(opened, std::move(finish));
            });
    }

    // Flies the item to the target and waits for it to land.
    engine::Routine FlyItem(engine::Ref<BaseLetterCellItem> item, engine::Ref<engine::Transform> target) {
        if (!item) co_return;
        auto landed = std::make_shared<bool>(false);
        item->FlyTo(target.Get(), _speedSpecialItemsFly, [landed](BaseLetterCellItem*) { *landed = true; });
        // The flag stays owned by this routine; the wait only looks at it.
        const bool* hasLanded = landed.get();
        co_await engine::WaitUntil([hasLanded] { return *hasLanded; });
    }

    engine::Transform* TargetTransform() const {
        return _itemTargetRectTransform ? static_cast<engine::Transform*>(_itemTargetRectTransform.Get()) : nullptr;
    }

    // Runs the queued cell's completion action once and drops it from the queue.
    void FinishQueuedCell(UILetterCell* cell) {
        const int index = IndexInQueue(cell);
        if (index < 0) return;
        auto done = std::move(_activateLetters[static_cast<size_t>(index)].second);
        _activateLetters.erase(_activateLetters.begin() + index);
        if (done) done();
    }

    // Drops the cell from the queue without its completion action (its item is gone).
    void DropQueuedCell(const UILetterCell* cell) {
        const int index = IndexInQueue(cell);
        if (index >= 0) _activateLetters.erase(_activateLetters.begin() + index);
    }

    int IndexInQueue(const UILetterCell* cell) const {
        for (size_t i = 0; i < _activateLetters.size(); ++i)
            if (_activateLetters[i].first.Get() == cell) return static_cast<int>(i);
        return -1;
    }

    bool _currentItemAction = false;
    engine::Coroutine _onSpecialItemCellOpenCoroutine;
    // Item cells opened and not yet collected, each with the grid's completion action.
    std::vector<std::pair<engine::Ref<UILetterCell>, std::function<void()>>> _activateLetters;
    // The mode's own generator, seeded from the clock.
    engine::RandomGenerator _random{static_cast<std::uint32_t>(engine::Clock::UtcNowUnixMilliseconds())};

private:
    void StartItemRoutine(engine::Ref<UILetterCell> cell) {
        engine::Ref<SpecialCellsGameModeController> self = this;
        _onSpecialItemCellOpenCoroutine = CoroutineExecutor::LocalExecute(ItemRoutine(cell, [self] {
            if (!self) return;
            self->_currentItemAction = false;
            self->OnCheckCompleteLevel();
            if (auto* hub = self->Hub()) hub->SetIsPaused(false);
        }), this->GetGameObject());
    }
};

}  // namespace Vantor::Words
