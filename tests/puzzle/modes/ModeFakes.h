/*
 * Plays a level in memory so that a game mode can be driven step by step and its effects read
 * back. The hub keeps the letters as strings and raises the events, while the grid keeps the cells
 * and the items placed on them. A solved word goes from the hub's state to its event, then to the
 * grid, where opening a cell hands control to the action stored with its item. Zoom and hint
 * callbacks run at once, but item flights count frames. The grid must be built before play starts,
 * because the hub reaches its cells through it.
 */
#pragma once
// A small level-play hub, crossword grid, cells and cell items for the game mode tests. The hub
// keeps a word-state string per word ('*' closed) and opens grid cells as the real one does;
// cell items fly for a few frames.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "gameplay/BaseLetterCellItem.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/WordsCrossUIManager.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"

namespace Vantor::Words::testing {

// The flags are plain fields that tests set directly, for example to rule a cell out before a mode
// places its items. A cell at a crossing has one entry in words for each word that runs through
// it.
class FakeCell : public UILetterCell {
public:
    bool opened = false;
    bool special = false;
    bool sweet = false;
    std::vector<std::u32string> words;

    bool IsOpened() const override { return opened; }
    bool IsSpecial() const override { return special; }
    bool IsSweet() const override { return sweet; }
    const std::vector<std::u32string>& UsedWords() const override { return words; }
    void DisableSpecialItem() override { special = false; }
};

class FakeItem : public BaseLetterCellItem {
public:
    ECellItemId kind = ECellItemId::BUMBLEBEE;
    int flightFrames = 3;
    std::vector<engine::Transform*> flights;  // targets, in order
    bool flying = false;

    ECellItemId SpecialItemId() const override { return kind; }
    void SetParent(engine::RectTransform* parent, bool withSize) override {
        (void)parent;
        (void)withSize;
    }
    void FlyTo(engine::Transform* targetTransform, float time, Callback callback) override {
        (void)time;
        flights.push_back(targetTransform);
        flying = true;
        // Another flight started before landing restarts the count and replaces the callback, so
        // the earlier callback is never called.
        _framesLeft = flightFrames;
        _landed = std::move(callback);
    }

protected:
    void Update() override {
        // With flightFrames at 3 the counter goes 2, 1, 0 and the item lands in the third Update.
        // A value of 0 or 1 lands in the first.
        if (!flying || --_framesLeft > 0) return;
        flying = false;
        // The flag is cleared and the callback moved out before the call, so a landing callback
        // can start another flight on this same item without its new callback being lost.
        if (auto landed = std::move(_landed)) landed(this);
    }

private:
    int _framesLeft = 0;
    Callback _landed;
};

class FakeGrid : public WordsCrossUIManager {
public:
    ELevelType style = ELevelType::Cross;
    bool canZoom = false;
    std::vector<std::u32string> zoomedTo, blinked;
    std::vector<std::pair<std::u32string, int>> pannedTo;
    int zoomOuts = 0;
    int deactivations = 0;

    // Lays out the words; `shared` names (word, index, other word, other index) crossings.
    void Build(const std::vector<std::u32string>& words,
               const std::vector<std::tuple<std::u32string, int, std::u32string, int>>& shared = {}) {
        // A crossing reuses a cell of a word laid out earlier, so the first word of each tuple
        // must come before the other in the list. With (CAT, 2, TEA, 0), letter 0 of TEA is the
        // cell of CAT's letter 2, and its words become CAT and TEA. If the earlier word is not
        // there yet, the lookup gives null and a separate cell is made.
        for (const auto& word : words) {
            std::vector<UILetterCell*> cells;
            for (size_t k = 0; k < word.size(); ++k) {
                FakeCell* cell = nullptr;
                for (const auto& [a, i, b, j] : shared)
                    if (b == word && j == static_cast<int>(k)) cell = Cell(a, i);
                if (!cell) cell = engine::GameObject::Create("Cell")->AddComponent<FakeCell>();
                cell->words.push_back(word);
                cells.push_back(cell);
            }
            _words.emplace_back(word, std::move(cells));
        }
    }

    // The cast holds because Build puts nothing but FakeCell objects in the grid. An unknown word
    // or an index out of range gives null.
    FakeCell* Cell(const std::u32string& word, int index) const {
        return static_cast<FakeCell*>(GetLetterCell(word, index));
    }
    FakeItem* Item(UILetterCell* cell) const { return static_cast<FakeItem*>(GetSpecialItem(cell)); }
    // Looks only at the placed items, so a cell whose special flag was cleared is still listed.
    // The order follows the map's pointer keys, not the board, so tests must not rely on which
    // cell comes first.
    std::vector<FakeCell*> ItemCells(ECellItemId kind) const {
        std::vector<FakeCell*> cells;
        for (const auto& [cell, placed] : _items)
            if (placed.item->kind == kind && std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(static_cast<FakeCell*>(cell));
        return cells;
    }
    // Stricter than ItemCells: the cell must also still be special.
    int ItemsOnBoard(ECellItemId kind) const {
        int count = 0;
        for (const auto& [cell, placed] : _items)
            count += placed.item->kind == kind && cell->IsSpecial() ? 1 : 0;
        return count;
    }

    // Opens the cell as the grid does: a cell with an item calls its open action.
    bool Open(UILetterCell* letterCell) {
        auto* cell = static_cast<FakeCell*>(letterCell);
        if (!cell || cell->opened) return false;
        // Marked open before the item's action runs, so an attempt to open the same cell from
        // inside that action returns false.
        cell->opened = true;
        const auto placed = _items.find(cell);
        if (placed != _items.end() && cell->special && placed->second.onOpen) {
            engine::Ref<FakeGrid> self = this;
            // The item stays registered until the mode calls this second argument, which lets the
            // mode keep using it during a flight. The grid may be destroyed in the meantime, hence
            // the reference check; the cell pointer serves only as a map key here.
            placed->second.onOpen(cell, [self, cell] {
                if (self) self->_items.erase(cell);
            });
        }
        return true;
    }

    // Judged by the open cells, not by the hub's state strings, so the two can differ while a word
    // is being solved. An unknown word is not completed.
    bool IsCompletedWord(const std::u32string& word) const override {
        for (const auto& [w, cells] : _words)
            if (w == word)
                return std::all_of(cells.begin(), cells.end(), [](UILetterCell* c) { return c->IsOpened(); });
        return false;
    }
    ELevelType GetTableStyle() const override { return style; }
    const WordCells& CurrentWords() const override { return _words; }
    UILetterCell* GetLetterCell(const std::u32string& word, int charIndex) const override {
        for (const auto& [w, cells] : _words)
            if (w == word && charIndex >= 0 && charIndex < static_cast<int>(cells.size())) return cells[charIndex];
        return nullptr;
    }
    bool ActivateSpecialCell(ECellItemId id, UILetterCell* cell, SpecialCellCallback callback) override {
        if (!cell) return false;
        auto* item = engine::GameObject::Create("Item")->AddComponent<FakeItem>();
        item->kind = id;
        static_cast<FakeCell*>(cell)->special = true;
        // A cell holds one item at most: placing another replaces the entry and its open action.
        _items[cell] = {item, std::move(callback)};
        return true;
    }
    BaseLetterCellItem* GetSpecialItem(UILetterCell* cell) const override {
        const auto placed = _items.find(cell);
        return placed == _items.end() ? nullptr : placed->second.item;
    }
    void DeactivateSpecialCells() override {
        ++deactivations;
        // The flags are cleared first because the map is the only record of which cells had items.
        // Items already in flight are not stopped here.
        for (auto& [cell, placed] : _items) static_cast<FakeCell*>(cell)->special = false;
        _items.clear();
    }
    void BlinkWord(const std::u32string& word, float, float) override { blinked.push_back(word); }
    void ZoomToWord(const std::u32string& word, bool, std::function<void()> callback) override {
        zoomedTo.push_back(word);
        if (callback) callback();
    }
    void TranslateToLetter(const std::u32string& word, int charIndex, bool) override {
        pannedTo.emplace_back(word, charIndex);
    }
    // Each call is counted, even a refused one, but the callback runs only when canZoom is set.
    bool ZoomOut(bool, std::function<void()> callback) override {
        ++zoomOuts;
        if (!canZoom) return false;
        if (callback) callback();
        return true;
    }

private:
    struct Placed {
        FakeItem* item = nullptr;
        SpecialCellCallback onOpen;
    };
    WordCells _words;
    std::map<UILetterCell*, Placed> _items;
};

class FakeHub : public SelectorLettersController {
public:
    FakeGrid* grid = nullptr;
    std::vector<std::u32string> words;
    // Letters are tracked per word, so opening a crossing letter through one word leaves the other
    // word's string unchanged.
    std::map<std::u32string, std::u32string> states;
    std::vector<bool> levelEnds;  // the win flag of each acting LevelEnd
    int saves = 0;
    std::vector<std::pair<std::u32string, int>> pulsed;
    int extraFlights = 0;

    void StartLevel(FakeGrid* wordsGrid, const std::vector<std::u32string>& levelWords) {
        grid = wordsGrid;
        words = levelWords;
        // Each word starts fully closed: CAT becomes "***". Solved and GetNonCompletedWordsStatus
        // read with at(), which throws for a word without an entry.
        for (const auto& word : words) states[word] = std::u32string(word.size(), U'*');
        _isGame = true;
    }
    bool Solved(const std::u32string& word) const { return states.at(word) == word; }

    // A word typed (NONE) or solved by an item, then the completion check, as after a drag.
    void Solve(const std::u32string& word, EInventoryItem item = EInventoryItem::NONE) {
        states[word] = word;
        // Listeners already see the word as solved here, but its cells are still closed. Item
        // actions therefore start after this event and before the completion check.
        onWordSolved.Invoke(word, item);
        for (int k = 0; k < static_cast<int>(word.size()); ++k) grid->Open(grid->GetLetterCell(word, k));
        CheckToCompleteLevel();
    }
    // The check event is raised every time and always before onWordsSolved, so a mode can end the
    // level on its target before the solved words are judged.
    void CheckToCompleteLevel() {
        onCheckToCompleteLevel.Invoke();
        if (IsAllCompleted()) onWordsSolved.Invoke();
    }

    ELevelType GetTableStyle() const override { return grid ? grid->GetTableStyle() : ELevelType::None; }
    const std::vector<std::u32string>& GetSortedWords() const override { return words; }
    UIBaseWordsGrid* CurrentWordsGrid() const override { return grid; }
    bool IsAllCompleted() const override {
        return std::all_of(words.begin(), words.end(), [this](const std::u32string& w) { return Solved(w); });
    }
    WordsStatus GetNonCompletedWordsStatus() const override {
        WordsStatus left;
        for (const auto& word : words)
            if (!Solved(word)) left.emplace_back(word, states.at(word));
        return left;
    }
    void LevelEnd(bool win) override {
        // Only the first call after StartLevel counts, so levelEnds shows the outcome that took
        // effect and later calls leave no trace.
        if (!_isGame) return;
        _isGame = false;
        levelEnds.push_back(win);
    }
    void SaveProgress(const LevelItemPtr&) override { ++saves; }

    bool SetAndOpenLetterCell(const std::u32string& word, int index, EInventoryItem item, bool, bool,
                              CellCallback callback) override {
        // The state is written before the cell opens, so a word completed by this letter raises
        // onWordSolved first. The result is false for an index out of range and also for a cell
        // that is already open.
        if (!OpenState(word, index, item)) return false;
        return OpenLetterCell(word, index, item, true, true, std::move(callback));
    }
    // The first closed letter, position by position across the words.
    bool SetRandomLetter(EInventoryItem item, LetterCallback callback) override {
        // Nothing is random, which keeps tests repeatable: with ABC and DEF closed, successive
        // calls choose A, D, B, E. Only the first 16 positions are searched. The state is written
        // but the cell stays closed, and the callback receives the word and index.
        for (size_t k = 0; k < 16; ++k)
            for (const auto& word : words)
                if (k < word.size() && states[word][k] == U'*') {
                    OpenState(word, static_cast<int>(k), item);
                    callback(word, static_cast<int>(k));
                    return true;
                }
        return false;
    }
    bool OpenLetterCell(const std::u32string& word, int index, EInventoryItem, bool, bool,
                        CellCallback callback) override {
        UILetterCell* cell = grid->GetLetterCell(word, index);
        // Opening runs the item's action first, then the caller's callback, then the event. The
        // state strings are not touched, so callers that need them updated use
        // SetAndOpenLetterCell.
        if (!grid->Open(cell)) return false;
        if (callback) callback(cell);
        onWordLetterOpen.Invoke(cell, word, index);
        return true;
    }
    void FlyExtraWord(const std::vector<ILetterObject*>&) override { ++extraFlights; }
    // Goes word by word, unlike SetRandomLetter, and opens nothing, so a repeated call picks the
    // same letter until the state changes.
    bool HintRandomClosedLetter(CellCallback hintCallback, std::function<void()> finishCallback) override {
        for (const auto& word : words)
            for (int k = 0; k < static_cast<int>(word.size()); ++k)
                if (states[word][k] == U'*') {
                    pulsed.emplace_back(word, k);
                    if (hintCallback) hintCallback(grid->GetLetterCell(word, k));
                    if (finishCallback) finishCallback();
                    return true;
                }
        return false;
    }

private:
    bool OpenState(const std::u32string& word, int index, EInventoryItem item) {
        auto& state = states[word];
        if (index < 0 || index >= static_cast<int>(word.size())) return false;
        state[index] = word[index];
        // Letters opened one at a time solve the word too, and the event carries the item that
        // supplied the last one.
        if (state == word) onWordSolved.Invoke(word, item);
        return true;
    }
};

// A level of that table style and parameters in a location of that type.
inline LevelItemPtr MakeLevel(ELevelType style, std::vector<std::string> params,
                              const std::vector<std::u32string>& words = {},
                              ELocationType locationType = ELocationType::Simple) {
    auto level = std::make_shared<LevelItem>();
    level->TableStyle = style;
    level->Params = std::move(params);
    level->Words = words;
    // Together these two indices give the name '2_7' that tests look for in the logged errors.
    level->LocationIndex = 2;
    level->LevelIndex = 7;
    auto location = std::make_shared<LocationItem>();
    location->SetLocationItem(ELanguage::English, "", 2, {level}, locationType);
    level->SetLocation(location);
    static std::vector<LocationItemPtr> locations;  // a level only points at its location
    locations.push_back(location);
    return level;
}

// A levels manager whose current level is the given one.
class FakeLevelsManager : public LevelsManager {
public:
    int FirstGameLocation() const override { return 1; }
    EPlayerPrefsKey LastSavedLevelPrefsKey() const override { return EPlayerPrefsKey::last_saved_level; }
    ELocationType LocationType() const override { return ELocationType::Simple; }
};

}  // namespace Vantor::Words::testing
