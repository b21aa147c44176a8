/*
 * Keeps the words of a level with the cells that spell them, and opens, hints, marks and animates
 * those cells. Templates feed the pools, Initialize sorts the level's words and passes them to
 * GenerateField, and SetCellsWithState then restores the saved letters. Opening goes through
 * OpenLetterCell, which may let a hint effect play first and then checks whether words have become
 * complete. Words can share cells, so completion is read from the cells and not stored per word.
 * Callbacks that may run late hold a Ref to the grid and test it before use.
 */
#include "gameplay/UIBaseWordsGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/GameEventsManager.h"
#include "foundation/TutorialData.h"
#include "gameplay/BaseLetterCellItem.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/grid/GridLinks.h"
#include "puzzle/crossword/GridWordsOrder.h"

namespace Vantor::Words {

namespace {

// Runs `callback` once `count` calls of the returned step have been made (at once for none).
std::function<void()> CountDown(int count, std::function<void()> callback) {
    // With nothing to wait for, no step would ever come, so the callback runs now and the returned
    // step does nothing.
    if (count <= 0) {
        if (callback) callback();
        return [] {};
    }
    // The counter is shared because the step is copied into several cell callbacks, and all copies
    // must count down the same number. Steps made beyond the count go below zero and do not run
    // the callback again.
    auto left = std::make_shared<int>(count);
    return [left, callback = std::move(callback)] {
        if (--*left == 0 && callback) callback();
    };
}

}  // namespace

UIBaseWordsGrid::~UIBaseWordsGrid() = default;

void UIBaseWordsGrid::SetTemplates(UILetterCell* baseLetterCell, UITutorialFingerController* baseTutorFinger,
                                   const std::map<ECellItemId, BaseLetterCellItem*>& baseSpecialItems,
                                   engine::RectTransform* specialItemsLayer) {
    _baseLetterCell = baseLetterCell;
    _baseTutorFingerController = baseTutorFinger;
    _baseSpecialItems.clear();
    for (const auto& [id, item] : baseSpecialItems) _baseSpecialItems[id] = item;
    _specialItemsRectTransform = specialItemsLayer;
    // CreatePoolManagers fills only what is missing, so the old pools must go first or they would
    // keep producing the old templates.
    _cellsPoolManager.reset();
    _tutorFingerPoolManager.reset();
    _specialItemsPoolManagers.clear();
    CreatePoolManagers();
}

void UIBaseWordsGrid::Awake() {
    // Pools already built by SetTemplates are kept.
    CreatePoolManagers();
    GameEventsManager::onHappenedAction.Add(this, &UIBaseWordsGrid::OnGameEventHandler);
}

// Pairs with the Add in Awake, so that no event reaches a destroyed grid.
void UIBaseWordsGrid::OnDestroy() { GameEventsManager::onHappenedAction.Remove(this, &UIBaseWordsGrid::OnGameEventHandler); }

// Can be called repeatedly: each pool is made only if absent. The special items get one pool per
// kind, and with no templates their map stays empty and is tried again next time.
void UIBaseWordsGrid::CreatePoolManagers() {
    if (!_cellsPoolManager) _cellsPoolManager = std::make_unique<PoolManager<UILetterCell>>(_baseLetterCell.Get(), nullptr);
    if (!_tutorFingerPoolManager)
        _tutorFingerPoolManager =
            std::make_unique<PoolManager<UITutorialFingerController>>(_baseTutorFingerController.Get(), nullptr);
    if (_specialItemsPoolManagers.empty())
        for (const auto& [id, item] : _baseSpecialItems)
            _specialItemsPoolManagers[id] = std::make_unique<PoolManager<BaseLetterCellItem>>(item.Get(), nullptr);
}

// Appends without looking for duplicates; GetLetterCells finds the first entry with a given text.
UIBaseWordsGrid::Cells& UIBaseWordsGrid::AddWord(const std::u32string& word) {
    _currentWords.emplace_back(word, Cells{});
    return _currentWords.back().second;
}

UIBaseWordsGrid::Cells& UIBaseWordsGrid::AddWordRow(const LevelItemPtr& levelItem, const std::u32string& word,
                                                    engine::Transform* row, engine::Vector2 cellSize,
                                                    bool weeklyLetters) {
    Cells& cells = AddWord(word);
    for (size_t k = 0; k < word.size(); ++k) {
        UILetterCell* cell = _cellsPoolManager->GetObject(row);
        if (!cell) continue;
        const int index = static_cast<int>(k);
        // Puts the cell at its letter's place among the row's children, wherever the pool had left
        // it.
        cell->GetTransform()->SetSiblingIndex(index);
        cell->Initialize(levelItem, weeklyLetters && GridLinks::IsLetterCell(word, index));
        cell->RectTransform()->SetSizeDelta(cellSize);
        // Shown last, when its level data, place and size are already set.
        cell->GetGameObject()->SetActive(true);
        cells.push_back(cell);
    }
    return cells;
}

// Covers the cells the pool has given out, whichever word they belong to; empty while there is no
// pool.
UIBaseWordsGrid::Cells UIBaseWordsGrid::LentCells() const {
    return _cellsPoolManager ? _cellsPoolManager->UsedItems() : Cells{};
}

int UIBaseWordsGrid::CompletedWords() const {
    return static_cast<int>(std::count_if(_currentWords.begin(), _currentWords.end(),
                                          [this](const auto& entry) { return IsCompletedWord(entry.first); }));
}

void UIBaseWordsGrid::OnGameEventHandler(EGameAction action, const std::any& data) {
    (void)data;
    // The finger hints are taken down as soon as the game is disabled.
    if (action == EGameAction::GameDisable) DisableTutorials();
}

bool UIBaseWordsGrid::Initialize(const LevelItemPtr& levelItem) {
    _currentWords.clear();
    _sortedWords = levelItem ? GridWordsOrder::Sorted(levelItem->Words) : std::vector<std::u32string>{};
    // No level, or a level without words, leaves an empty word list and reports failure before any
    // cell is made.
    if (_sortedWords.empty()) return false;
    return GenerateField(levelItem, _sortedWords);
}

// A grid without words compares 0 with 0 and so counts as filled.
bool UIBaseWordsGrid::IsAllCellsFilled() const {
    return static_cast<int>(CurrentWords().size()) == CompletedWords();
}

// A word that is not in the grid is not completed.
bool UIBaseWordsGrid::IsCompletedWord(const std::u32string& word) const {
    const Cells* cells = GetLetterCells(word);
    return cells && IsCompletedWord(word, *cells);
}

bool UIBaseWordsGrid::IsCompletedWord(const std::u32string& word, const Cells& cells) const {
    (void)word;
    // A missing cell makes the word incomplete, while an empty cell list passes as completed.
    return std::all_of(cells.begin(), cells.end(), [](const UILetterCell* cell) { return cell && cell->IsOpened(); });
}

int UIBaseWordsGrid::GetCountUnopenedLetterOfWord(const std::u32string& word) const {
    const Cells* cells = GetLetterCells(word);
    // An unknown word gives 0 as well, so 0 alone does not prove that the word is solved.
    if (!cells) return 0;
    return static_cast<int>(
        std::count_if(cells->begin(), cells->end(), [](const UILetterCell* cell) { return !cell->IsOpened(); }));
}

EWordDirection UIBaseWordsGrid::GetWordDirection(const std::u32string& word) const {
    (void)word;
    // The base answer for any word; HintWordEffect passes it on to the effect.
    return EWordDirection::Horizontal;
}

void UIBaseWordsGrid::ShowWordAlreadyExist(const std::u32string& word) {
    const Cells* cells = GetLetterCells(word);
    if (!cells) return;
    const Cells list = *cells;
    // The cells of a found word are already open, so OpenLetterCell takes its early branch: the
    // letter is shown again without the opening effect and without another completion check.
    for (size_t k = 0; k < list.size() && k < word.size(); ++k)
        OpenLetterCell(list[k], word[k], static_cast<int>(k), EInventoryItem::NONE, true, true, nullptr);
}

void UIBaseWordsGrid::SetCellsWithState(const LevelItemPtr& levelItem,
                                        const std::map<std::u32string, std::u32string>& wordStates) {
    // All cells are wiped before any word is restored. Doing both in one pass would let a later
    // word wipe a shared cell that an earlier word had just opened.
    for (auto& [word, cells] : _currentWords)
        for (UILetterCell* cell : cells) {
            cell->Initialize();
            cell->ClearWord();
        }
    for (auto& [word, cells] : _currentWords) {
        const auto saved = wordStates.find(word);
        const std::u32string state = saved != wordStates.end() ? saved->second : std::u32string();
        for (size_t k = 0; k < cells.size() && k < word.size(); ++k) {
            UILetterCell* cell = cells[k];
            // Registered before the test for an open cell, so a shared cell knows all its words
            // even when an earlier one has opened it. CheckCellState depends on that list.
            cell->AddWord(word);
            if (cell->IsOpened()) continue;
            cell->Initialize(levelItem, GridLinks::IsLetterCell(word, static_cast<int>(k)));
            // A state shorter than its word (a damaged save) leaves the missing letters closed.
            if (k < state.size() && state[k] != U'*')
                OpenLetterCell(cell, word[k], static_cast<int>(k), EInventoryItem::NONE, true, true, nullptr);
        }
        // Needed for a word whose cells were all opened through crossing words: the loop skips
        // those cells, so nothing else would mark this word complete.
        CheckCellsStates(word, cells, true);
    }
}

const UIBaseWordsGrid::Cells* UIBaseWordsGrid::GetLetterCells(const std::u32string& word) const {
    for (const auto& [gridWord, cells] : _currentWords)
        if (gridWord == word) return &cells;
    return nullptr;
}

// Returns null for an unknown word or an index outside its cells, negative ones included.
UILetterCell* UIBaseWordsGrid::GetLetterCell(const std::u32string& word, int charIndex) const {
    const Cells* cells = GetLetterCells(word);
    if (!cells || charIndex < 0 || charIndex >= static_cast<int>(cells->size())) return nullptr;
    return (*cells)[static_cast<size_t>(charIndex)];
}

bool UIBaseWordsGrid::OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem hintInventoryItem,
                                     bool appear, bool openEffect, CellCallback callback) {
    UILetterCell* cell = GetLetterCell(word, charIndex);
    // GetLetterCell has checked the index against the cells; this checks it against the text
    // before a letter is read from it.
    if (!cell || charIndex >= static_cast<int>(word.size())) return false;
    return OpenLetterCell(cell, word[static_cast<size_t>(charIndex)], charIndex, hintInventoryItem, appear, openEffect,
                          std::move(callback));
}

// Returns true only if this call starts opening a closed cell. On false the callback is neither
// stored nor run, so a caller that waits for it has to count that cell itself, as SetWordInCells
// does.
bool UIBaseWordsGrid::OpenLetterCell(UILetterCell* cell, char32_t letter, int index, EInventoryItem inventoryItem,
                                     bool appear, bool openEffect, CellCallback callback) {
    if (!cell) return false;
    if (cell->IsOpened()) {
        cell->OpenLetterCell(letter, index, appear, false, nullptr);
        return false;
    }
    engine::Ref<UIBaseWordsGrid> self = this;
    engine::Ref<UILetterCell> target = cell;
    if (inventoryItem != EInventoryItem::NONE) {
        // Runs when the effect arrives at the cell: the full opening happens here, and the
        // completion check waits until the cell reports back. The callback is captured by copy
        // because the plain opening below still needs it if no effect starts.
        auto reached = [self, target, letter, appear, openEffect, callback] {
            if (!self || !target) return;
            self->CheckSweetLetterOpenTutor(target.Get());
            target->OpenLetterCell(letter, 0, appear, openEffect, [self, appear, callback](UILetterCell* opened) {
                if (!self) return;
                self->CheckCellState(opened, true, appear);
                if (callback) callback(opened);
            });
        };
        // If no effect can play for this item, the cell is opened directly as if there were no
        // hint.
        if (HintCellEffect(cell, inventoryItem, reached, nullptr)) {
            cell->OpenLetterCell(letter);
            return true;
        }
    }
    CheckSweetLetterOpenTutor(cell);
    cell->OpenLetterCell(letter, index, appear, openEffect, std::move(callback));
    // Follows the opening at once, without waiting for the cell's callback.
    CheckCellState(cell, true, appear);
    return true;
}

// Returns false for a word without cells, and then does not run the callback;
// CompleteAndShowNewWord does so in its place.
bool UIBaseWordsGrid::SetWordInCells(const std::u32string& word, EInventoryItem inventoryItem, CellsCallback callback) {
    const Cells* found = GetLetterCells(word);
    if (!found || found->empty()) return false;
    const Cells cells = *found;
    // An effect for the whole word takes over both the opening and the callback. It is given a
    // copy, as the callback is still needed below when no effect plays.
    if (inventoryItem != EInventoryItem::NONE && HintWordEffect(inventoryItem, cells, word, callback)) return true;
    auto done = CountDown(static_cast<int>(cells.size()), [callback, cells] {
        if (callback) callback(cells);
    });
    for (size_t k = 0; k < cells.size() && k < word.size(); ++k) {
        const bool opening = OpenLetterCell(cells[k], word[k], static_cast<int>(k), inventoryItem, true, true,
                                            [done](UILetterCell*) { done(); });
        // A cell that is already open sends no callback, so it is counted here. For CAT with an
        // open A, the count starts at 3, A takes one at once, and the callback comes after C and
        // T.
        if (!opening) done();
    }
    return true;
}

void UIBaseWordsGrid::CheckCellState(UILetterCell* cell, bool fullWord, bool animated) {
    // This test comes once, before the loop, so a letter that finishes two crossing words still
    // has both of them checked.
    if (!cell || cell->IsComplete()) return;
    const std::vector<std::u32string> words = cell->UsedWords();
    for (const auto& word : words) {
        // With fullWord the whole word is marked; otherwise only this cell is.
        if (!IsCompletedWord(word)) continue;
        if (fullWord)
            CheckCellsStates(word, animated);
        else
            cell->SetState(true, 0, animated);
    }
}

void UIBaseWordsGrid::CheckCellsStates(bool animated) {
    for (const auto& [word, cells] : _currentWords) CheckCellsStates(word, cells, animated);
}

void UIBaseWordsGrid::CheckCellsStates(const std::u32string& word, bool animated) {
    if (const Cells* cells = GetLetterCells(word)) CheckCellsStates(word, *cells, animated);
}

// Does nothing until every cell of the word is open. Cells already marked through a crossing word
// are left alone, and the others receive their place in the word as the second argument.
void UIBaseWordsGrid::CheckCellsStates(const std::u32string& word, const Cells& cells, bool animated) {
    if (!IsCompletedWord(word, cells)) return;
    for (size_t k = 0; k < cells.size(); ++k)
        if (!cells[k]->IsComplete()) cells[k]->SetState(true, static_cast<int>(k), animated);
}

bool UIBaseWordsGrid::HintWordEffect(EInventoryItem hintInventoryItem, const Cells& cells, const std::u32string& word,
                                     CellsCallback callback) {
    if (cells.empty()) return false;
    engine::Ref<UIBaseWordsGrid> self = this;
    // The effect reports cells, not places, so the index is looked up in the captured list; a cell
    // outside that list is ignored.
    auto reached = [self, cells, hintInventoryItem](UILetterCell* cell, char32_t letter) {
        if (!self) return;
        const auto at = std::find(cells.begin(), cells.end(), cell);
        if (at == cells.end()) return;
        self->OpenLetterCell(cell, letter, static_cast<int>(at - cells.begin()), hintInventoryItem, true, true, nullptr);
    };
    // Runs the callback when the effect as a whole has finished, separately from the single
    // letters.
    auto finished = [cells, callback = std::move(callback)] {
        if (callback) callback(cells);
    };
    return GridLinks::PlayWordEffect(cells, word, GetWordDirection(word), hintInventoryItem, reached, finished);
}

bool UIBaseWordsGrid::HintCellEffect(UILetterCell* cell, EInventoryItem hintInventoryItem,
                                     std::function<void()> callback, std::function<void()> finishCallback) {
    if (!cell) return false;
    return GridLinks::PlayCellEffect(cell, hintInventoryItem, std::move(callback), std::move(finishCallback));
}

void UIBaseWordsGrid::ActivateLetterSelect(EInventoryItem inventoryItem, LetterSelectCallback callback) {
    // One callback serves the whole grid and replaces the one before it; the cells only report
    // back to OnLetterCellSelected.
    _onLetterCellSelectedCallback = std::move(callback);
    engine::Ref<UIBaseWordsGrid> self = this;
    for (const auto& [word, cells] : _currentWords)
        for (UILetterCell* cell : cells)
            cell->ActivateBoosterSelector(
                inventoryItem,
                [self](UILetterCell* chosen, EInventoryItem item) {
                    if (self) self->OnLetterCellSelected(chosen, item);
                },
                true);
}

// Disarms the cells but leaves the stored callback in place until the next ActivateLetterSelect.
void UIBaseWordsGrid::DeactivateLetterSelect() {
    for (const auto& [word, cells] : _currentWords)
        for (UILetterCell* cell : cells) cell->DeactivateBoosterSelector(true);
}

void UIBaseWordsGrid::OnLetterCellSelected(UILetterCell* cell, EInventoryItem inventoryItem) {
    // Lists each word that uses the chosen cell with the letter's place in it: a cell shared by
    // CAT and TOP gives CAT 2 and TOP 0.
    std::map<std::u32string, int> positions;
    for (const auto& [word, cells] : _currentWords) {
        const auto at = std::find(cells.begin(), cells.end(), cell);
        if (at != cells.end()) positions[word] = static_cast<int>(at - cells.begin());
    }
    // A copy is called, so a callback that starts another selection can replace the stored one
    // without destroying itself while it runs.
    if (auto callback = _onLetterCellSelectedCallback) callback(positions, inventoryItem);
}

bool UIBaseWordsGrid::ActivateSpecialCell(ECellItemId specialItemId, const std::u32string& word, int letterId,
                                          SpecialCellCallback callback) {
    return ActivateSpecialCell(specialItemId, GetLetterCell(word, letterId), std::move(callback));
}

bool UIBaseWordsGrid::ActivateSpecialCell(ECellItemId specialItemId, UILetterCell* cell, SpecialCellCallback callback) {
    if (!cell) return false;
    // True only when an item now sits on the cell (a kind without a template places none).
    const BaseLetterCellItem* before = GetSpecialItem(cell);
    SetSpecialCell(specialItemId, cell, std::move(callback));
    const BaseLetterCellItem* placed = GetSpecialItem(cell);
    return placed && placed != before;
}

void UIBaseWordsGrid::SetSpecialCell(ECellItemId specialItemId, UILetterCell* cell, SpecialCellCallback callback) {
    BaseLetterCellItem* item = GetSpecialItem(specialItemId, cell->RectTransform());
    if (!item) return;
    // The newest item on a cell replaces the earlier entry, which is why the hide callback below
    // compares items before it erases.
    _currentPresentBoxes[cell] = item;
    engine::Ref<UIBaseWordsGrid> self = this;
    engine::Ref<BaseLetterCellItem> placed = item;
    cell->SetSpecialCell([self, placed, specialItemId, callback](UILetterCell* opened) {
        if (!self || !placed) return;
        // Once the cell opens, the item leaves it for the shared layer. Without a callback it
        // stays there until DeactivateSpecialCells.
        placed->SetParent(self->_specialItemsRectTransform.Get(), false);
        if (!callback) return;
        engine::Ref<UILetterCell> openedCell = opened;
        // The receiver gets a function to call when it is done with the item; only then is the
        // item hidden, removed from the map and returned to its pool.
        callback(opened, [self, placed, openedCell, specialItemId] {
            if (!self || !placed) return;
            self->HideSpecialItem(placed.Get(), true, [self, openedCell, specialItemId](BaseLetterCellItem* hidden) {
                if (!self) return;
                const auto at = self->_currentPresentBoxes.find(openedCell.Get());
                // The entry is erased only if it still names this item, as another one may have
                // been placed on the cell during the hide.
                if (at != self->_currentPresentBoxes.end() && at->second.Get() == hidden)
                    self->_currentPresentBoxes.erase(at);
                self->ReturnSpecialItem(specialItemId, hidden);
            });
        });
    });
    item->ResetSize(true);
    item->Show(true);
}

BaseLetterCellItem* UIBaseWordsGrid::GetSpecialItem(UILetterCell* cell) const {
    const auto at = _currentPresentBoxes.find(cell);
    return at == _currentPresentBoxes.end() ? nullptr : at->second.Get();
}

// Does nothing for a cell without an item, and then the callback is not run either.
void UIBaseWordsGrid::HideSpecialItem(UILetterCell* cell, bool animated,
                                      std::function<void(BaseLetterCellItem*)> callback) {
    if (BaseLetterCellItem* item = GetSpecialItem(cell)) HideSpecialItem(item, animated, std::move(callback));
}

void UIBaseWordsGrid::HideSpecialItem(BaseLetterCellItem* item, bool animated,
                                      std::function<void(BaseLetterCellItem*)> callback) {
    if (item) item->Hide(animated, std::move(callback));
}

void UIBaseWordsGrid::DeactivateSpecialCells() {
    // The cells are released through the map, so this has to come before the map is cleared and
    // the pools take the items back.
    for (auto& [cell, item] : _currentPresentBoxes) {
        (void)item;
        cell->DisableSpecialItem();
    }
    _currentPresentBoxes.clear();
    for (auto& [id, pool] : _specialItemsPoolManagers) pool->ClearUsedObjects(true);
}

BaseLetterCellItem* UIBaseWordsGrid::GetSpecialItem(ECellItemId specialItemId, engine::Transform* parent) {
    const auto pool = _specialItemsPoolManagers.find(specialItemId);
    // A kind without a template has no pool and gives null, which SetSpecialCell takes as nothing
    // to place.
    return pool == _specialItemsPoolManagers.end() ? nullptr : pool->second->GetObject(parent);
}

void UIBaseWordsGrid::ReturnSpecialItem(ECellItemId specialItemId, BaseLetterCellItem* item) {
    const auto pool = _specialItemsPoolManagers.find(specialItemId);
    if (pool != _specialItemsPoolManagers.end()) pool->second->EnqueueCreatedObject(item, false);
}

bool UIBaseWordsGrid::HintLetterCell(const std::u32string& word, int charIndex, CellCallback hintCallback,
                                     std::function<void()> finishCallback) {
    UILetterCell* cell = GetLetterCell(word, charIndex);
    if (!cell || charIndex >= static_cast<int>(word.size())) return false;
    return HintLetterCell(cell, word[static_cast<size_t>(charIndex)], std::move(hintCallback), std::move(finishCallback));
}

// Shows a letter as a hint without opening the cell. A missing or open cell returns false and
// neither callback is run here; otherwise hintCallback runs before the hint starts.
bool UIBaseWordsGrid::HintLetterCell(UILetterCell* cell, char32_t letter, CellCallback hintCallback,
                                     std::function<void()> finishCallback) {
    if (!cell || cell->IsOpened()) return false;
    if (hintCallback) hintCallback(cell);
    cell->HintLetterCell(letter, HintOpacity, HintTime, std::move(finishCallback));
    return true;
}

// Offers the finger only on a sweet cell, while the tutorial step is not done and the letter
// record is neither open, skipped nor collected.
void UIBaseWordsGrid::CheckSweetLetterOpenTutor(UILetterCell* cell) {
    if (!cell || !cell->IsSweet()) return;
    if (TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click)) return;
    const auto record = GridLinks::LetterRecord();
    if (!record || record->Open || record->Skipped || record->Collect) return;
    UITutorialFingerController* finger = _tutorFingerPoolManager->GetObject(cell->GetTransform());
    if (!finger) return;
    engine::Ref<UIBaseWordsGrid> self = this;
    cell->SetTutorFinger(finger, [self](UITutorialFingerController* used, bool tapped) {
        // Only a tap finishes the step, so a finger that went away by itself can be offered again.
        // Either way it goes back to the pool if the grid still exists.
        if (tapped) TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter_Cell_Click);
        if (self) self->_tutorFingerPoolManager->EnqueueCreatedObject(used, false);
    });
}

void UIBaseWordsGrid::DisableTutorials() {
    // The event that leads here can come before the pools exist.
    if (!_tutorFingerPoolManager) return;
    for (UITutorialFingerController* finger : _tutorFingerPoolManager->UsedItems())
        if (finger) finger->Hide(true, nullptr);
    _tutorFingerPoolManager->ClearUsedObjects(false);
    _tutorFingerPoolManager->DisableCreatedObjects();
}

void UIBaseWordsGrid::BlinkWord(const std::u32string& word, float time, float scale) {
    (void)scale;
    // A new request stops the running blink even when its word turns out not to be in the grid.
    _blinkWordSequence.Kill(false);
    const Cells* cells = GetLetterCells(word);
    if (!cells) return;
    auto sequence = engine::Sequence::Create();
    for (size_t k = 0; k < cells->size(); ++k)
        (*cells)[k]->BlinkLetterCell(sequence, static_cast<float>(k) * time / 4.0f, time / 2.0f);
    _blinkWordSequence = sequence.SetTarget(this);
}

void UIBaseWordsGrid::ShowCells() {
    for (UILetterCell* cell : LentCells())
        if (cell) cell->Show();
}

// Orders cells from left to right and, at equal x, by y in the direction asked for. Without
// byOrder they stay in the pool's order.
UIBaseWordsGrid::Cells UIBaseWordsGrid::SweepOrder(bool byOrder, bool yAscending) const {
    Cells cells = LentCells();
    std::erase(cells, nullptr);
    if (byOrder)
        std::stable_sort(cells.begin(), cells.end(), [yAscending](UILetterCell* a, UILetterCell* b) {
            const engine::Vector3 pa = a->GetTransform()->Position(), pb = b->GetTransform()->Position();
            if (pa.x != pb.x) return pa.x < pb.x;
            return yAscending ? pa.y < pb.y : pa.y > pb.y;
        });
    return cells;
}

// Divides SweepTime among the cells, so four cells start at 0, 1/4, 1/2 and 3/4 of it, and a large
// grid takes no longer to start than a small one. Zero makes all cells start together.
float UIBaseWordsGrid::SweepStep(bool byOrder, size_t count) {
    return byOrder && count > 0 ? SweepTime / static_cast<float>(count) : 0.0f;
}

void UIBaseWordsGrid::ShowCells(bool byOrder, std::function<void()> callback) {
    const Cells cells = SweepOrder(byOrder, true);
    const float step = SweepStep(byOrder, cells.size());
    // The callback runs after the last cell has reported, or at once when no cells are lent.
    auto done = CountDown(static_cast<int>(cells.size()), std::move(callback));
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Show(static_cast<float>(i) * step, done);
}

void UIBaseWordsGrid::HideCells(engine::Vector2 offset) {
    for (UILetterCell* cell : LentCells())
        if (cell) cell->Hide(offset);
}

void UIBaseWordsGrid::HideCells(bool byOrder, engine::Vector2 offset, float delay, std::function<void()> callback) {
    Cells cells = SweepOrder(byOrder, false);
    // The sort put higher y first within a column, so reversing it gives columns from right to
    // left, each from lower to higher y. That way the cells leave from the side where ShowCells
    // finished.
    std::reverse(cells.begin(), cells.end());
    const float step = SweepStep(byOrder, cells.size());
    auto done = CountDown(static_cast<int>(cells.size()), std::move(callback));
    // The delay comes before the whole sweep: with delay 1, the first cell starts at 1 second and
    // each further one a step later.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Hide(delay + static_cast<float>(i) * step, offset, done);
}

}  // namespace Vantor::Words
