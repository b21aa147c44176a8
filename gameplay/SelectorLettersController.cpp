/*
 * Runs a level in play: sets up the line, the letter wheel and the word grid, restores progress,
 * picks the game mode and turns input on and off. Initialize wires the line, resets the session
 * and creates the word state, then wires the wheel, builds the grid and paints it from that state.
 * CheckGameModeOnGameField needs that grid to know which style was really laid out. Progress and
 * completion checks share the word state and the grid, and test for null because either may not
 * exist yet. Pausing drops a drag in progress.
 */
#include "gameplay/SelectorLettersController.h"

#include <algorithm>
#include <memory>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "foundation/CamerasController.h"
#include "foundation/GameEventsManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/PuzzleHubLinks.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/screen/HintLetterSelectController.h"
#include "gameplay/screen/UIGameInfoMessageContainer.h"
#include "gameplay/wheel/LetterConnectionController.h"
#include "gameplay/wheel/UICurrentWordController.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "meta/WeeklyPhrasesController.h"
#include "puzzle/CurrentLevelController.h"
#include "puzzle/InventoryController.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/modes/ClassicGameModeController.h"
#include "puzzle/modes/IGameModeController.h"
#include "puzzle/modes/SpecialFoodGameModeController.h"
#include "puzzle/modes/SpecialItemsGameModeController.h"
#include "puzzle/modes/SpecialScoreGameModeController.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"

namespace Vantor::Words {

namespace {

using Analytics::AnalyticsController;
using Analytics::EAnalyticsFlags;

constexpr auto kLevelStartMask = Analytics::GameEventProviders;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene references, properties and lifecycle

void SelectorLettersController::Awake() {
    MonoBehaviourSingleton<SelectorLettersController>::Awake();
    // A second copy in the scene is not the instance and stops here; otherwise it would subscribe
    // as well and each event would be handled twice.
    if (!IsInstance()) return;
    LinkPuzzleToHub();
    GameEventsManager::onHappenedAction.Add(this, &SelectorLettersController::OnGameEventActionHandler);
    AdsManager::onBannerShow.Add(this, &SelectorLettersController::OnChangeBannerShow);
}

void SelectorLettersController::OnDisable() {
    // Comes before onLeftGame, so its listeners do not find a half-spelled word.
    DropDrag();
    onLeftGame.Invoke(_isGame);
}

void SelectorLettersController::OnDestroy() {
    GameEventsManager::onHappenedAction.Remove(this, &SelectorLettersController::OnGameEventActionHandler);
    AdsManager::onBannerShow.Remove(this, &SelectorLettersController::OnChangeBannerShow);
    MonoBehaviourSingleton<SelectorLettersController>::OnDestroy();
}

void SelectorLettersController::SetLetterConnectionController(LetterConnectionController* line) {
    _letterConnectionController = line;
}

LetterConnectionController* SelectorLettersController::GetLetterConnectionController() const {
    return _letterConnectionController.Get();
}

void SelectorLettersController::SetIsPaused(bool paused) {
    _isPaused = paused;
    if (auto* line = GetLetterConnectionController()) line->SetIsPaused(paused);
    // The line has been told to stop above; without this the letters picked so far would stay in
    // the word panel during the pause.
    if (paused) DropDrag();
}

void SelectorLettersController::DropDrag() {
    if (!_dragging) return;
    // The line drops its letters when input stops; the word they spelled is never checked.
    _dragging = false;
    // A drag that has collected no letters has no word or panel to clear.
    if (_currentWord.empty()) return;
    ResetWordState();
    HideCurrentWordPanel();
}

bool SelectorLettersController::HaveSelectedLetters() const {
    auto* line = GetLetterConnectionController();
    return line && line->HaveSelectedLetters();
}

ELevelType SelectorLettersController::GetTableStyle() const {
    auto* grid = CurrentWordsGrid();
    return grid ? grid->GetTableStyle() : ELevelType::None;
}

UIBaseWordsGrid* SelectorLettersController::CurrentWordsGrid() const { return _currentWordsGrid.Get(); }

UISelectableLettersContainer* SelectorLettersController::SelectableLettersContainer() const {
    return UISelectableLettersContainer::Instance();
}

void SelectorLettersController::SetStreakWords(int value) {
    _streakWords = value;
    GameEventsManager::LogActionHandler(EGameAction::Word_Combo, value);
}

bool SelectorLettersController::IsAllCompleted() const {
    auto* grid = CurrentWordsGrid();
    if (!grid || !_wordsSessionState) return false;
    // Either is enough, so a grid filled cell by cell counts as finished even when the word state
    // does not yet call every word complete.
    return _wordsSessionState->AllWordsCompleted() || grid->IsAllCellsFilled();
}

bool SelectorLettersController::IsSimpleOrFreeGame(const LevelItemPtr& level) const {
    const auto location = level ? level->LevelLocation() : nullptr;
    if (!location) return false;
    return location->LocationType() == ELocationType::Simple || location->LocationType() == ELocationType::FreeGame;
}

bool SelectorLettersController::CanUseHint(const std::u32string& word, EInventoryItem item) const {
    // Only hint items can be refused, and only by the current mode; before a mode is set every
    // hint is allowed.
    return !InventoryController::IsHint(item) || !_gameModeController || _gameModeController->CanUseHint(word);
}

bool SelectorLettersController::CanUseHint(const std::u32string& word, int letterIndex, EInventoryItem item) const {
    return !InventoryController::IsHint(item) || !_gameModeController ||
           _gameModeController->CanUseHint(word, letterIndex);
}

void SelectorLettersController::CheckWordSolved(const std::u32string& word, EInventoryItem item) {
    // Opening a letter need not finish its word, so the event is raised only once the word state
    // confirms it.
    if (_wordsSessionState && _wordsSessionState->IsWordCompleted(word)) onWordSolved.Invoke(word, item);
}

// ---------------------------------------------------------------------------------------------
// Level set-up, game mode and progress

void SelectorLettersController::Initialize(const LevelItemPtr& level) {
    if (!level) return;
    _currentLevel = level;
    InitializeLetterConnectionController(level);
    _isPaused = false;
    // Set directly and not through SetStreakWords, so starting a level logs no Word_Combo action.
    _streakWords = 0;
    _mistakesCount = 0;
    _currentWord.clear();
    _sortedWords = level->Words;
    // Must exist before InitializeCells, which loads the saved progress into it and then paints
    // the cells from it.
    _wordsSessionState = std::make_unique<Words::LevelWordsStateController>(level);
    _wordsSessionState->onWordComplete.Add(this, &SelectorLettersController::OnWordComplete);
    AnalyticsController::TrackLevelStart(level, kLevelStartMask);
    InitializeSelectableLetters(level);
    InitializeCells(level);
    // Returning here skips onInitialized and the saved level key, so neither listeners nor the
    // next start are pointed at a level that cannot be shown.
    if (!CurrentWordsGrid()) {
        // No grid to play on: input stays off while the menu loads.
        SetIsPaused(true);
        return;
    }
    if (auto* panel = UICurrentWordController::Instance()) panel->Initialize(level);
    CalculateMinWordLength(level);
    SaveCurrentLevel(level);
    _isGame = true;
    onInitialized.Invoke();
    // Comes after onInitialized, so listeners are set up before a completion check can act. It
    // asks for no save, as the player has not changed anything yet.
    SyncWithWordsGridStated(false, true);
}

void SelectorLettersController::InitializeLetterConnectionController(const LevelItemPtr& level) {
    auto* line = GetLetterConnectionController();
    if (!line) return;
    auto* cameras = CamerasController::Instance();
    line->Initialize(level, cameras ? cameras->GetCamera(CamerasController::ECameraType::GAME) : nullptr);
    // The same line serves level after level. Without clearing, the second Initialize would add
    // the handlers again and one finished word would be handled twice.
    line->ClearEvents();
    line->onLineEndSelected.Add(this, &SelectorLettersController::OnLineEndSelected);
    line->onNewLetterSelected.Add(this, &SelectorLettersController::OnNewLetterSelected);
    line->onLetterRemoved.Add(this, &SelectorLettersController::OnLetterRemoved);
    line->onLineStartSelected.Add(this, &SelectorLettersController::OnLineStartSelected);
}

void SelectorLettersController::InitializeSelectableLetters(const LevelItemPtr& level) {
    auto* wheel = SelectableLettersContainer();
    if (!wheel) return;
    // The wheel is set up first, because the loop below subscribes to the letters it holds for
    // this level.
    wheel->Initialize(level);
    auto* line = GetLetterConnectionController();
    for (UISelectableLetterItem* letter : wheel->LettersItems()) {
        if (!letter) continue;
        if (line) {
            letter->onPointerEnterEvent.Add(line, &LetterConnectionController::OnLetterPointerEnter);
            letter->onPointerDownEvent.Add(line, &LetterConnectionController::OnLetterPointerDown);
            letter->onPointerExitEvent.Add(line, &LetterConnectionController::OnLetterPointerExit);
        }
        // Outside the check for the line, so a first press on a letter is reported even when there
        // is no line to raise onLineStartSelected.
        letter->onFirstLetterPointerDown.Add(this, &SelectorLettersController::OnLineStartSelected);
    }
}

void SelectorLettersController::InitializeCells(const LevelItemPtr& level) {
    if (!level) return;
    // Progress is loaded before the grid is built, as SetCellsWithState below reads the restored
    // word states. Other kinds of location start from the fresh state.
    if (IsSimpleOrFreeGame(level)) LoadProgress(level);
    InitializeWeeklyPhrases(level, LocalizationManager::CurrentLanguage());
    InitializeGrid(level, level->TableStyle);
    auto* grid = CurrentWordsGrid();
    if (!grid) {
        // Without even a plain grid the level cannot be played.
        engine::Debug::LogErrorFormat("SelectorLettersController -> InitializeGrid -> no grid for level '{0}'",
                                      LevelItemExtensions::LevelIndexString(*level));
        ScenesController::LoadMenu(true);
        return;
    }
    grid->GetGameObject()->SetActive(true);
    // Tests the level's own style, not the grid's: a SpecialScore level that fell back to a plain
    // grid is not hidden here either.
    if (level->TableStyle != ELevelType::SpecialScore) grid->HideCells(engine::Vector2{0.0f, 0.0f});
    grid->SetCellsWithState(level, _wordsSessionState->CurrentWordsStates());
}

bool SelectorLettersController::InitializeWeeklyPhrases(const LevelItemPtr& level, ELanguage language) {
    if (!level || level->IsCompleted() || !IsSimpleOrFreeGame(level)) return false;
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases) return false;
    // Replaces a phrase that is missing or has run out of time. IsActive() is asked again below
    // because starting a new one may not succeed.
    if (!phrases->IsActive() || WeeklyPhrasesController::IsTimeIsUp()) phrases->InitializeNewPhrase();
    return phrases->IsActive() && phrases->CheckCurrentLetterCell(level, language, *this);
}

void SelectorLettersController::InitializeGrid(const LevelItemPtr& level, ELevelType tableStyle) {
    UIBaseWordsGrid* kept = nullptr;
    // Runs at most twice. A SpecialFood level whose grid cannot be made or laid out goes round
    // again as Plain. The plain grid is kept even when its Initialize returns false, so only a
    // plain grid that cannot be made leaves `kept` null.
    while (true) {
        UIBaseWordsGrid* grid = GetGrid(tableStyle);
        if (grid && (grid->Initialize(level) || tableStyle == ELevelType::Plain)) {
            kept = grid;
            break;
        }
        // A grid that could not lay the level out leaves the scene.
        if (grid) engine::Object::Destroy(grid->GetGameObject());
        if (tableStyle == ELevelType::Plain) break;
        tableStyle = ELevelType::Plain;
    }
    _currentWordsGrid = kept;
}

UIBaseWordsGrid* SelectorLettersController::GetGrid(ELevelType style) {
    const auto path = _gridsDictionary.find(style);
    if (path == _gridsDictionary.end()) return nullptr;
    // Each call makes a new object under the root, so the caller must keep the grid or destroy it,
    // as InitializeGrid does.
    engine::GameObject* made = engine::Prefabs::Instantiate(path->second, _rootWordsGrid.Get());
    return made ? made->GetComponent<UIBaseWordsGrid>() : nullptr;
}

void SelectorLettersController::CalculateMinWordLength(const LevelItemPtr& level) {
    // Starting values that any word replaces: lengths 3, 5 and 4 end as 3 and 5. With no words the
    // minimum stays above the maximum, so no length lies between them.
    _minWordLength = std::numeric_limits<int>::max();
    _maxWordLength = 0;
    if (!level) return;
    for (const auto& word : level->Words) {
        _minWordLength = std::min(_minWordLength, static_cast<int>(word.size()));
        _maxWordLength = std::max(_maxWordLength, static_cast<int>(word.size()));
    }
}

void SelectorLettersController::SaveCurrentLevel(const LevelItemPtr& level) {
    // Replaying a completed level leaves the key alone, so it still names the level the player had
    // reached.
    if (!level || level->IsCompleted()) return;
    if (LevelsManager* manager = ApplicationController::CurrentLevelsManager())
        PlayerPrefsManager::SetString(manager->LastSavedLevelPrefsKey(), LevelItemExtensions::LevelIndexString(*level),
                                      true, true);
}

void SelectorLettersController::AnimateLettersTable(Action callback) {
    SetIsPaused(true);
    auto* grid = CurrentWordsGrid();
    // The callback still runs, so the caller's chain goes on, but input stays paused as there is
    // nothing to play on.
    if (!grid) {
        if (callback) callback();
        return;
    }
    grid->ShowCells(true, {});
    // The hub may be destroyed while the wheel animates. The callback runs even then; only the
    // unpausing is skipped.
    engine::Ref<SelectorLettersController> self = this;
    Action done = [self, callback] {
        if (self) self->SetIsPaused(false);
        if (callback) callback();
    };
    // Without a wheel no animation would ever call `done`, and the pause set above would never be
    // lifted.
    if (auto* wheel = SelectableLettersContainer())
        wheel->AnimateTable(done);
    else
        done();
}

void SelectorLettersController::CheckGameModeOnGameField(const LevelItemPtr& level) {
    // Passes the style of the grid in use, which is Plain when the level's own grid could not be
    // laid out.
    CheckGameModeOnGameField(level, GetTableStyle());
    // Comes after the mode is set, so a level that is already complete is handled under its own
    // mode.
    CheckToCompleteLevel();
}

void SelectorLettersController::CheckGameModeOnGameField(const LevelItemPtr& level, ELevelType style) {
    IGameModeController* special = nullptr;
    switch (level ? level->TableStyle : ELevelType::None) {
        case ELevelType::SpecialItems: special = SpecialItemsGameModeController::Instance(); break;
        case ELevelType::SpecialFood: special = SpecialFoodGameModeController::Instance(); break;
        case ELevelType::SpecialScore: special = SpecialScoreGameModeController::Instance(); break;
        default: break;
    }
    // The controller is picked by the level's style but judges the grid's. A SpecialFood level on
    // a plain grid asks the food mode with Plain, and if that refuses, the classic mode takes
    // over.
    if (special && special->CheckEnableMode(level, style)) {
        SetGameModeController(special);
        return;
    }
    if (auto* classic = ClassicGameModeController::Instance()) {
        // The answer is ignored because no other mode is left to try; the call still lets the
        // classic mode prepare itself.
        classic->CheckEnableMode(level, style);
        SetGameModeController(classic);
    }
}

void SelectorLettersController::SaveProgress() { SaveProgress(_currentLevel); }

void SelectorLettersController::SaveProgress(const LevelItemPtr& level) {
    // A completed level played again keeps no progress: the slot belongs to the level in play.
    if (!level || !_wordsSessionState || !IsSimpleOrFreeGame(level) || level->IsCompleted()) return;
    CurrentLevelController::SaveLevelState(level.get(), _wordsSessionState->SerializeState());
    // LevelLocation() cannot be null here, since IsSimpleOrFreeGame has already turned away a
    // level without one. Saving a simple level deletes the free game key, so the key exists only
    // while a free game was the last one saved.
    if (level->LevelLocation()->LocationType() == ELocationType::FreeGame)
        PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level_free_game,
                                      LevelItemExtensions::LevelIndexString(*level), false, true);
    else
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_free_game, {}, false, true);
}

void SelectorLettersController::LoadProgress(const LevelItemPtr& level) {
    if (!level || !_wordsSessionState) return;
    // Only the level saved last has its state read back; any other level is given an empty string.
    const std::string text =
        CurrentLevelController::IsLastSavedLevelEqualTo(level.get()) ? CurrentLevelController::LoadLevelState(level.get())
                                                                     : std::string();
    _wordsSessionState->DeserializeState(text);
    if (!level->IsCompleted()) return;
    const auto location = level->LevelLocation();
    const bool locationCompleted = location && location->LocationState() == ELevelState::Completed;
    // A completed level starts over, with one exception: the last level of a location that is not
    // itself completed keeps its restored state. If level 5 of 5 is done but the location is still
    // open, the state stays; once the location is completed, it is cleared.
    if (!level->IsTheLastInLocation() || locationCompleted) _wordsSessionState->DeserializeState(std::string());
}

void SelectorLettersController::DeactivateSpecialCells() {
    if (auto* grid = CurrentWordsGrid()) grid->DeactivateSpecialCells();
}

void SelectorLettersController::OnChangeBannerShow(bool canShowAds) {
    (void)canShowAds;
    auto* grid = CurrentWordsGrid();
    // The hub listens from Awake on, so a banner can change before any level has a grid.
    if (!grid) return;
    const ELevelType style = grid->GetTableStyle();
    // Judged by the grid in use, so a special level that fell back to a plain grid is updated too.
    if (style == ELevelType::SpecialScore || style == ELevelType::Plain) grid->UpdateView();
}

void SelectorLettersController::OnGameEventActionHandler(EGameAction action, const std::any& data) {
    (void)data;
    // Pausing for the shuffle also drops a drag, so no word is carried over while the letters
    // change places.
    if (action == EGameAction::Shuffle_Start)
        SetIsPaused(true);
    else if (action == EGameAction::Shuffle_Finish)
        SetIsPaused(false);
}

// ---------------------------------------------------------------------------------------------
// Views driven by the hub

void SelectorLettersController::UpdateCurrentWordPanel() {
    // The panel is looked up on each call, so a scene without one simply shows no word.
    if (auto* panel = UICurrentWordController::Instance()) panel->UpdateWithCurrentWord(_currentWord);
}

void SelectorLettersController::HideCurrentWordPanel() {
    if (auto* panel = UICurrentWordController::Instance()) panel->Hide();
}

void SelectorLettersController::ShakeCurrentWordPanel() {
    if (auto* panel = UICurrentWordController::Instance()) panel->Drag(-14.0f, 1.0f, engine::Ease::InOutFlash, 16.0f, 1.0f, {});
}

void SelectorLettersController::ShowInfoMessage(const std::string& text, float seconds) {
    if (auto* message = UIGameInfoMessageContainer::Instance()) message->Show(text, seconds);
}

void SelectorLettersController::HideInfoMessage() {
    if (auto* message = UIGameInfoMessageContainer::Instance()) message->Hide();
}

void SelectorLettersController::LeaveLetterSelectMode() {
    // Does nothing when the overlay is absent, so callers need not know whether letter selection
    // was ever opened.
    if (auto* overlay = HintLetterSelectController::Instance()) overlay->DeactivateLetterSelect();
}

}  // namespace Vantor::Words
