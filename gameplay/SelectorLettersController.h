#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/ELevelType.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

class IGameModeController;
class ILetterObject;
class UIBaseWordsGrid;
class UILetterCell;

// The hub of the level in play: the word being formed, the words state and grid of the level,
// the game mode, the completion check, the level end and the hint operations. A hint item opens
// only letters and words the game mode allows (IGameModeController::CanUseHint), the hints that
// open every cell of a letter included.
class SelectorLettersController : public MonoBehaviourSingleton<SelectorLettersController> {
public:
    // Word -> current state string, in level word order.
    using WordsStatus = std::vector<std::pair<std::u32string, std::u32string>>;
    using CellCallback = std::function<void(UILetterCell*)>;
    using LetterCallback = std::function<void(const std::u32string& word, int index)>;
    using CellsCallback = std::function<void(const std::vector<UILetterCell*>&)>;

    engine::Event<> onInitialized;
    // Raised when the scene is left, with whether a level was still in play.
    engine::Event<bool> onLeftGame;
    // The completion check found every main word solved.
    engine::Event<> onWordsSolved;
    engine::Event<const LevelItemPtr&, bool> onLevelEnd;
    // A hint operation opened that letter of the word on the grid.
    engine::Event<UILetterCell*, const std::u32string&, int> onWordLetterOpen;
    // A main word became solved, typed (NONE) or by that item.
    engine::Event<const std::u32string&, EInventoryItem> onWordSolved;
    // Raised at every completion check, before the all-solved test.
    engine::Event<> onCheckToCompleteLevel;

    bool IsPaused() const { return _isPaused; }
    // Word input stops while paused.
    virtual void SetIsPaused(bool paused) { _isPaused = paused; }
    // A level is in play: from set-up until the first LevelEnd.
    bool IsGame() const { return _isGame; }

    IGameModeController* GameModeController() const { return _gameModeController; }
    void SetGameModeController(IGameModeController* controller) { _gameModeController = controller; }

    // The operations below answer "nothing here" until the hub itself implements them.

    // The style of the grid actually made; None without a grid.
    virtual ELevelType GetTableStyle() const { return ELevelType::None; }
    // The level's main words, in the level's order.
    virtual const std::vector<std::u32string>& GetSortedWords() const {
        static const std::vector<std::u32string> none;
        return none;
    }
    virtual UIBaseWordsGrid* CurrentWordsGrid() const { return nullptr; }
    // Every main word is solved or every grid cell is open.
    virtual bool IsAllCompleted() const { return false; }
    // The unsolved main words with their states, in level word order.
    virtual WordsStatus GetNonCompletedWordsStatus() const { return {}; }
    // Ends the level once: only the first call while a level is in play acts.
    virtual void LevelEnd(bool win) {
        (void)win;
        _isGame = false;
    }
    virtual void SaveProgress(const LevelItemPtr& level) { (void)level; }

    // Opens that letter in the words state and on the grid; `callback(cell)` after its animation.
    virtual bool SetAndOpenLetterCell(const std::u32string& word, int letterIndex, EInventoryItem item, bool appear,
                                      bool openEffect, CellCallback callback) {
        (void)word, (void)letterIndex, (void)item, (void)appear, (void)openEffect, (void)callback;
        return false;
    }
    // Opens a random closed letter of a random unsolved word in the words state.
    virtual bool SetRandomLetter(EInventoryItem item, LetterCallback callback) {
        (void)item, (void)callback;
        return false;
    }
    // Opens the letter's cell on the grid; `callback(cell)` after its animation.
    virtual bool OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem item, bool appear,
                                bool openEffect, CellCallback callback) {
        (void)word, (void)charIndex, (void)item, (void)appear, (void)openEffect, (void)callback;
        return false;
    }
    // Hint operations run by the inventory's item actions; each answers whether it acted and calls
    // back once its cells have opened (or, for the word hints, when the word is solved).
    virtual bool SetAndOpenNextLetterCell(EInventoryItem item, CellCallback callback) {
        (void)item, (void)callback;
        return false;
    }
    virtual bool SetAndOpenRandomLetterCell(EInventoryItem item, CellCallback callback) {
        (void)item, (void)callback;
        return false;
    }
    virtual bool SetAndOpenLetterCellsByLetter(char32_t letter, EInventoryItem item, CellsCallback callback) {
        (void)letter, (void)item, (void)callback;
        return false;
    }
    virtual bool SetAndOpenRandomLetterCells(bool allCells, EInventoryItem item, CellsCallback callback) {
        (void)allCells, (void)item, (void)callback;
        return false;
    }
    virtual bool SetAndOpenRandomLettersWords(bool allWords, EInventoryItem item, CellsCallback callback) {
        (void)allWords, (void)item, (void)callback;
        return false;
    }
    virtual bool CompleteNextWord(bool canUsePlane, EInventoryItem item, std::function<void()> callback) {
        (void)canUsePlane, (void)item, (void)callback;
        return false;
    }
    virtual bool CompleteRandomWord(EInventoryItem item, std::function<void()> callback) {
        (void)item, (void)callback;
        return false;
    }
    // The distinct letters still closed somewhere in the unsolved words, in word order.
    virtual std::vector<char32_t> GetNonCompletedLetters() const { return {}; }
    // The words state takes the words the grid shows complete; optionally saves and runs the
    // completion check.
    virtual void SyncWithWordsGridStated(bool saveProgress, bool checkCompleted) {
        (void)saveProgress, (void)checkCompleted;
    }
    // Flies the letters from the wheel to the extra-words button.
    virtual void FlyExtraWord(const std::vector<ILetterObject*>& letters) { (void)letters; }
    // Pulses a random closed letter without opening it (the ghost helper's hint).
    virtual bool HintRandomClosedLetter(CellCallback hintCallback, std::function<void()> finishCallback) {
        (void)hintCallback, (void)finishCallback;
        return false;
    }

protected:
    bool _isPaused = false;
    bool _isGame = false;
    IGameModeController* _gameModeController = nullptr;
};

}  // namespace Vantor::Words
