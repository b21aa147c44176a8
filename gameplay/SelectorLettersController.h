#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/EGameAction.h"
#include "foundation/ELanguage.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "gameplay/EWordSelectState.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/ELevelType.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LevelWordsStateController.h"

namespace Vantor::Words {

class IGameModeController;
class ILetterObject;
class LetterConnectionController;
class UIBaseWordsGrid;
class UIHintButton;
class UILetterCell;
class UISelectableLettersContainer;

// The hub of the level in play: the word being formed, the words state and grid of the level,
// the game mode, the completion check, the level end and the hint operations. A hint item opens
// only letters and words the game mode allows (IGameModeController::CanUseHint), the hints that
// open every cell of a letter included. Its definitions are split by section: docs/gameplay-hub.md.
// The gameplay screen plays a level through it:
//   auto* hub = SelectorLettersControllerPrefab::Build(sceneRoot, gridArea, line, grids);
//   hub->Initialize(level);
//   hub->AnimateLettersTable(done);        // input waits for the wheel's fly-in
//   hub->CheckGameModeOnGameField(level);  // the game mode, then the completion check
//   hub->onLevelEnd.Add(this, &Screen::OnLevelEnd);
class SelectorLettersController : public MonoBehaviourSingleton<SelectorLettersController> {
public:
    static inline bool EnableLogs = true;

    // Table style -> prefab path of its grid template.
    using GridsDictionary = std::map<ELevelType, std::string>;
    // Word -> current state string, in level word order.
    using WordsStatus = std::vector<std::pair<std::u32string, std::u32string>>;
    // Word -> the letter indexes opened in it by one call, in the order the words were touched.
    using OpenLettersMap = WordLetterPositions;
    // Word -> the index of a tapped cell in that word, one entry per word through the cell.
    using SelectedCellsMap = std::map<std::u32string, int>;
    using Action = std::function<void()>;
    using CellCallback = std::function<void(UILetterCell*)>;
    using LetterCallback = std::function<void(const std::u32string& word, int index)>;
    using CellsCallback = std::function<void(const std::vector<UILetterCell*>&)>;
    using OpenLettersCallback = std::function<void(const OpenLettersMap&)>;

    // Scene references.
    void SetLetterConnectionController(LetterConnectionController* line);
    LetterConnectionController* GetLetterConnectionController() const;
    void SetRootWordsGrid(engine::Transform* root) { _rootWordsGrid = root; }
    engine::Transform* RootWordsGrid() const { return _rootWordsGrid.Get(); }
    GridsDictionary& GetGridsDictionary() { return _gridsDictionary; }
    void SetGridsDictionary(GridsDictionary grids) { _gridsDictionary = std::move(grids); }
    engine::Color _defaultColor = engine::Color::FromBytes(66, 133, 244);
    engine::Color _goodColor = engine::Color::FromBytes(76, 175, 80);
    engine::Color _errorColor = engine::Color::FromBytes(229, 57, 53);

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

    // Word input stops while paused; the connection line pauses with it, and a drag in progress
    // is dropped with its word.
    bool IsPaused() const { return _isPaused; }
    virtual void SetIsPaused(bool paused);
    // A level is in play: from set-up until the first LevelEnd.
    bool IsGame() const { return _isGame; }
    bool HaveSelectedLetters() const;
    int MistakesCount() const { return _mistakesCount; }
    int StreakWords() const { return _streakWords; }
    // Publishes Word_Combo with the new streak.
    void SetStreakWords(int value);
    const LevelItemPtr& CurrentLevel() const { return _currentLevel; }
    const std::vector<char32_t>& CurrentWord() const { return _currentWord; }
    UISelectableLettersContainer* SelectableLettersContainer() const;
    Words::LevelWordsStateController* GetLevelWordsStateController() const { return _wordsSessionState.get(); }

    IGameModeController* GameModeController() const { return _gameModeController; }
    void SetGameModeController(IGameModeController* controller) { _gameModeController = controller; }

    // The style of the grid actually made; None without a grid.
    virtual ELevelType GetTableStyle() const;
    // The level's main words, in the level's order.
    virtual const std::vector<std::u32string>& GetSortedWords() const { return _sortedWords; }
    virtual UIBaseWordsGrid* CurrentWordsGrid() const;
    // Every main word is solved or every grid cell is open; false without a grid or words state.
    virtual bool IsAllCompleted() const;

    // Word input, bound to the connection line and the wheel letters at set-up.
    void OnNewLetterSelected(ILetterObject* letter);
    void OnLetterRemoved(ILetterObject* letter);
    void OnLineStartSelected();
    void OnLineEndSelected();

    // The word check; every branch calls `callback` once.
    void CheckNewWord(const LevelItemPtr& level, std::vector<char32_t> letters, EInventoryItem item, Action callback);
    virtual bool CheckSmallWord(const std::vector<char32_t>& letters, const Action& callback);
    bool CheckCompleted(const std::u32string& word, const Action& callback);
    bool CheckExtraWord(const LevelItemPtr& level, const std::u32string& word, const Action& callback);
    void ShowCompletedWord(const std::u32string& word, const Action& callback);
    void CompleteAndShowNewExtraWord(const std::u32string& word, const Action& callback);
    // Flies the letters from the wheel to the extra-words button.
    virtual void FlyExtraWord(const std::vector<ILetterObject*>& letters);
    void CompleteAndShowNewWord(const LevelItemPtr& level, const std::u32string& word, EInventoryItem item,
                                Action callback);
    void CheckTempBonusesAndMessages(const LevelItemPtr& level, EInventoryItem item);
    void ShowMistakeWord(const std::u32string& word);
    void HighlightWords(EWordSelectState state, float timeToHide);
    void HighlightWords(engine::Color color, float timeToHide);
    void ResetWordState();
    virtual void OnWordComplete(const std::u32string& word);

    // The words state takes the words the grid shows complete; optionally saves and runs the
    // completion check.
    virtual void SyncWithWordsGridStated(bool saveProgress, bool checkCompleted);
    void CheckToCompleteLevel();
    // Ends the level once: only the first call while a level is in play acts.
    virtual void LevelEnd(bool win);

    // Queries.
    // None without a words state or a grid.
    std::optional<WordsStatus> GetCurrentWordsStatus() const;
    // The unsolved main words with their states, in level word order.
    virtual WordsStatus GetNonCompletedWordsStatus() const;
    // The distinct letters still closed somewhere in the unsolved words, in word order.
    virtual std::vector<char32_t> GetNonCompletedLetters() const;
    bool IsWordCompleted(const std::u32string& word) const;
    bool IsWordMainAndNotCompleted(const std::u32string& word) const;
    UILetterCell* GetLetterCell(const std::u32string& word, int letterId) const;

    // Level set-up, game mode and progress.
    void Initialize(const LevelItemPtr& level);
    void InitializeLetterConnectionController(const LevelItemPtr& level);
    void InitializeSelectableLetters(const LevelItemPtr& level);
    void InitializeCells(const LevelItemPtr& level);
    bool InitializeWeeklyPhrases(const LevelItemPtr& level, ELanguage language);
    void InitializeGrid(const LevelItemPtr& level, ELevelType tableStyle);
    UIBaseWordsGrid* GetGrid(ELevelType style);
    virtual void CalculateMinWordLength(const LevelItemPtr& level);
    virtual void SaveCurrentLevel(const LevelItemPtr& level);
    // Grid and wheel appear; input paused until the letters have arrived.
    void AnimateLettersTable(Action callback);
    // Chooses the game mode, then runs the completion check.
    void CheckGameModeOnGameField(const LevelItemPtr& level);
    void CheckGameModeOnGameField(const LevelItemPtr& level, ELevelType style);
    void SaveProgress();
    virtual void SaveProgress(const LevelItemPtr& level);
    void LoadProgress(const LevelItemPtr& level);
    void DeactivateSpecialCells();
    virtual void OnChangeBannerShow(bool canShowAds);
    void OnGameEventActionHandler(EGameAction action, const std::any& data);
    int MinWordLength() const { return _minWordLength; }
    int MaxWordLength() const { return _maxWordLength; }

    // Hints and boosters. The paid entry of a hint button.
    void OnGetHintClick(UIHintButton* button, EInventoryItem item, bool checkComplete);
    void UseHint(UIHintButton* button, EInventoryItem item, bool checkComplete);
    // Letter-select mode: the grid offers its closed cells for a tap.
    void ActivateLetterSelect(EInventoryItem item);
    void DeactivateLetterSelect();
    void OnLetterSelected(const SelectedCellsMap& map, EInventoryItem item);
    void OpenLettersBySelected(const SelectedCellsMap& map, EInventoryItem item, Action callback);
    void OpenWordsBySelected(const SelectedCellsMap& map, bool onlyFirst, EInventoryItem item, Action callback);

    // Letter choosers: they open letters in the words state only.
    virtual bool SetLetterByLetterIndex(const std::u32string& word, int letterIndex, EInventoryItem item);
    bool SetLetterByLetter(std::optional<char32_t> letter, bool random, EInventoryItem item, LetterCallback callback);
    bool SetRandomLetter(char32_t letter, EInventoryItem item, LetterCallback callback);
    // Opens a random closed letter of a random unsolved word in the words state.
    virtual bool SetRandomLetter(EInventoryItem item, LetterCallback callback);
    virtual bool SetLettersByLetter(char32_t letter, EInventoryItem item, OpenLettersCallback callback);
    virtual bool SetRandomLetters(bool allCells, EInventoryItem item, OpenLettersCallback callback);
    virtual bool SetRandomLettersWords(bool allWords, EInventoryItem item, OpenLettersCallback callback);

    // Choosers chained with the cell openers; each answers whether it chose something and calls
    // back once its cells have opened.
    virtual bool SetAndOpenNextLetterCell(EInventoryItem item, CellCallback callback);
    virtual bool SetAndOpenLetterCellByLetter(bool random, EInventoryItem item, CellCallback callback);
    virtual bool SetAndOpenLetterCellsByLetter(char32_t letter, EInventoryItem item, CellsCallback callback);
    virtual bool SetAndOpenRandomLetterCells(bool allCells, EInventoryItem item, CellsCallback callback);
    virtual bool SetAndOpenRandomLettersWords(bool allWords, EInventoryItem item, CellsCallback callback);
    virtual bool SetAndOpenRandomLetterCell(EInventoryItem item, CellCallback callback);
    // Opens that letter in the words state and on the grid; `callback(cell)` after its animation.
    virtual bool SetAndOpenLetterCell(const std::u32string& word, int letterIndex, EInventoryItem item, bool appear,
                                      bool openEffect, CellCallback callback);

    // Cell openers.
    virtual int OpenLetterCells(const OpenLettersMap& map, EInventoryItem item, CellsCallback callback);
    // Opens the letter's cell on the grid; `callback(cell)` after its animation, then
    // onWordLetterOpen.
    virtual bool OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem item, bool appear,
                                bool openEffect, CellCallback callback);
    bool OpenLetterCell(UILetterCell* cell, char32_t letter, int index, EInventoryItem item, bool appear,
                        bool openEffect, CellCallback callback);

    // Word hints: a whole word through the word check.
    bool CompleteNotCompletedWord(bool random, EInventoryItem item, Action callback);
    virtual bool CompleteRandomWord(EInventoryItem item, Action callback);
    virtual bool CompleteNextWord(bool canUsePlane, EInventoryItem item, Action callback);

    // Pulses a random closed letter without opening it (the ghost helper's hint).
    virtual bool HintRandomClosedLetter(CellCallback hintCallback, Action finishCallback);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool _isPaused = false;
    bool _isGame = false;
    IGameModeController* _gameModeController = nullptr;

private:
    // Ends a drag cut off by a pause or by leaving the scene: its word is cleared unchecked.
    void DropDrag();
    engine::Routine DelayedResetWordState(float time, Action callback);
    void StopDelayedResetWordState();
    // The hint item is vetted by the game mode.
    bool CanUseHint(const std::u32string& word, EInventoryItem item) const;
    bool CanUseHint(const std::u32string& word, int letterIndex, EInventoryItem item) const;
    // Raises onWordSolved when the word's state is now solved.
    void CheckWordSolved(const std::u32string& word, EInventoryItem item);
    // Analytics values.
    int LevelTime() const;
    int LettersLeft() const;
    bool IsSimpleOrFreeGame(const LevelItemPtr& level) const;

    // Views driven by the hub; each does nothing when its object is missing.
    void UpdateCurrentWordPanel();
    void HideCurrentWordPanel();
    void ShakeCurrentWordPanel();
    void ShowInfoMessage(const std::string& text, float seconds);
    void HideInfoMessage();
    void LeaveLetterSelectMode();

    engine::Ref<LetterConnectionController> _letterConnectionController;
    engine::Ref<engine::Transform> _rootWordsGrid;
    GridsDictionary _gridsDictionary;

    std::vector<char32_t> _currentWord;
    // Letters are being dragged: from a drag's first letter until the finger is lifted.
    bool _dragging = false;
    std::unique_ptr<Words::LevelWordsStateController> _wordsSessionState;
    int _streakWords = 0;
    std::vector<std::u32string> _sortedWords;
    engine::Ref<UIBaseWordsGrid> _currentWordsGrid;
    engine::Coroutine _delayedResetWordStateCoroutine;
    int _triesCount = 0;
    int _mistakesCount = 0;
    int _minWordLength = 0;
    int _maxWordLength = 0;
    LevelItemPtr _currentLevel;
};

}  // namespace Vantor::Words
