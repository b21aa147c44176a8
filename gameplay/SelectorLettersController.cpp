#include "gameplay/SelectorLettersController.h"

#include <algorithm>
#include <memory>
#include <limits>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Prefabs.h"
#include "foundation/CamerasController.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TutorialData.h"
#include "foundation/UnicodeText.h"
#include "foundation/VibrationManager.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "gameplay/screen/GameplayUIManager.h"
#include "gameplay/screen/HintLetterSelectController.h"
#include "gameplay/screen/UIGameInfoMessageContainer.h"
#include "gameplay/screen/UIHintButton.h"
#include "gameplay/wheel/EFlyingLetterType.h"
#include "gameplay/wheel/LetterConnectionController.h"
#include "gameplay/wheel/UICurrentWordController.h"
#include "gameplay/wheel/UIFlyingLettersController.h"
#include "gameplay/wheel/UISelectableLetterItem.h"
#include "meta/CognitionController.h"
#include "meta/NarrativeController.h"
#include "meta/UICognitionPanel.h"
#include "meta/WeeklyPhrasesController.h"
#include "puzzle/CurrentLevelController.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/InventoryController.h"
#include "puzzle/InventoryItemsExecutor.h"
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
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"

namespace Vantor::Words {

namespace {

using Analytics::AnalyticsController;
using Analytics::EAnalyticsFlags;

constexpr auto kWordsMask = static_cast<EAnalyticsFlags>(4);
constexpr auto kLevelStartMask = static_cast<EAnalyticsFlags>(22);
constexpr float kHideAfterWord = 0.2f;
constexpr float kHideAfterRepeatedWord = 1.0f;
constexpr float kLengthMessageSeconds = 2.0f;
constexpr float kExtraWordFlightTime = 2.0f;
constexpr int kStreakSounds = 4;

std::string Utf8(const std::u32string& text) { return UnicodeText::ToUtf8(text); }

void Play(ESound sound) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

// Indexes 0..count-1 in an order drawn from random keys.
template <typename Key>
std::vector<int> RandomOrder(int count, const std::function<Key()>& nextKey) {
    std::vector<std::pair<Key, int>> keyed;
    keyed.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keyed.emplace_back(nextKey(), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed) order.push_back(entry.second);
    return order;
}

std::vector<int> EngineRandomOrder(int count) {
    return RandomOrder<float>(count, [] { return engine::Random::Value(); });
}

bool IsClosed(const std::u32string& word, const std::u32string& state, size_t index) {
    return index < word.size() && (index >= state.size() || state[index] != word[index]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene references, properties and lifecycle

void SelectorLettersController::Awake() {
    MonoBehaviourSingleton<SelectorLettersController>::Awake();
    if (!IsInstance()) return;
    GameEventsManager::onHappenedAction.Add(this, &SelectorLettersController::OnGameEventActionHandler);
    AdsManager::onBannerShow.Add(this, &SelectorLettersController::OnChangeBannerShow);
}

void SelectorLettersController::OnDisable() {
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
    if (paused) DropDrag();
}

void SelectorLettersController::DropDrag() {
    if (!_dragging) return;
    // The line drops its letters when input stops; the word they spelled is never checked.
    _dragging = false;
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
    return _wordsSessionState->AllWordsCompleted() || grid->IsAllCellsFilled();
}

bool SelectorLettersController::IsSimpleOrFreeGame(const LevelItemPtr& level) const {
    const auto location = level ? level->LevelLocation() : nullptr;
    if (!location) return false;
    return location->LocationType() == ELocationType::Simple || location->LocationType() == ELocationType::FreeGame;
}

bool SelectorLettersController::CanUseHint(const std::u32string& word, EInventoryItem item) const {
    return !InventoryController::IsHint(item) || !_gameModeController || _gameModeController->CanUseHint(word);
}

bool SelectorLettersController::CanUseHint(const std::u32string& word, int letterIndex, EInventoryItem item) const {
    return !InventoryController::IsHint(item) || !_gameModeController ||
           _gameModeController->CanUseHint(word, letterIndex);
}

void SelectorLettersController::CheckWordSolved(const std::u32string& word, EInventoryItem item) {
    if (_wordsSessionState && _wordsSessionState->IsWordCompleted(word)) onWordSolved.Invoke(word, item);
}

// ---------------------------------------------------------------------------------------------
// Word input

void SelectorLettersController::OnNewLetterSelected(ILetterObject* letter) {
    if (!letter || IsAllCompleted()) return;
    GameEventsManager::LogActionHandler(EGameAction::LetterSelected);
    _dragging = true;
    _currentWord.push_back(letter->Letter());
    UpdateCurrentWordPanel();
    HideInfoMessage();
    VibrationManager::Play(EVibrationMode::Light);
}

void SelectorLettersController::OnLetterRemoved(ILetterObject* letter) {
    if (!letter || _currentWord.empty() || _currentWord.back() != letter->Letter()) return;
    _currentWord.pop_back();
    UpdateCurrentWordPanel();
    HideInfoMessage();
    VibrationManager::Play(EVibrationMode::Light);
}

void SelectorLettersController::OnLineStartSelected() {
    // Letters of a drag that a pause cut off never reached a check: a new drag starts afresh.
    if (!HaveSelectedLetters()) _currentWord.clear();
    _dragging = true;
    if (!_delayedResetWordStateCoroutine) return;
    StopDelayedResetWordState();
    HideCurrentWordPanel();
}

void SelectorLettersController::OnLineEndSelected() {
    _dragging = false;
    if (IsPaused() || _currentWord.empty()) return;
    engine::Ref<SelectorLettersController> self = this;
    CheckNewWord(_currentLevel, _currentWord, EInventoryItem::NONE, [self] {
        if (self) self->SyncWithWordsGridStated(true, true);
    });
}

// ---------------------------------------------------------------------------------------------
// Word check

void SelectorLettersController::CheckNewWord(const LevelItemPtr& level, std::vector<char32_t> letters,
                                             EInventoryItem item, Action callback) {
    if (EnableLogs) GameLog::Log("SelectorLettersController -> CheckNewWord");
    if (CheckSmallWord(letters, callback)) return;

    if (InventoryController::IsHint(item)) {
        HideCurrentWordPanel();
    } else {
        UpdateCurrentWordPanel();
        HideInfoMessage();
    }

    const std::u32string word(letters.begin(), letters.end());
    if (UnicodeText::Trim(word).empty()) {
        if (callback) callback();
        return;
    }
    GameEventsManager::LogActionHandler(EGameAction::Word);
    if (CheckCompleted(word, callback)) return;
    if (CheckExtraWord(level, word, callback)) return;
    if (_wordsSessionState && _wordsSessionState->IsWordExistsAndNotCompleted(word)) {
        CompleteAndShowNewWord(level, word, item, std::move(callback));
        _triesCount = 0;
        return;
    }
    ShowMistakeWord(word);
    if (callback) callback();
}

bool SelectorLettersController::CheckSmallWord(const std::vector<char32_t>& letters, const Action& callback) {
    const int count = static_cast<int>(letters.size());
    if (count >= 2 && count >= _minWordLength) return false;
    if (count >= 2) {
        std::string text = LocalizationManager::GetLocalization(ELocalizationItem::Game_Words_Error_LettersCount);
        const std::string parameter = "{COUNT}";
        for (size_t at = text.find(parameter); at != std::string::npos; at = text.find(parameter, at))
            text.replace(at, parameter.size(), std::to_string(count));
        ShowInfoMessage(text, kLengthMessageSeconds);
    } else {
        HideInfoMessage();
    }
    ResetWordState();
    HideCurrentWordPanel();
    if (callback) callback();
    return true;
}

bool SelectorLettersController::CheckCompleted(const std::u32string& word, const Action& callback) {
    if (EnableLogs) GameLog::Log("SelectorLettersController -> CheckCompleted -> word = '{0}'", Utf8(word));
    if (!_wordsSessionState ||
        !(_wordsSessionState->IsWordCompleted(word) || _wordsSessionState->IsExtraWordCompleted(word)))
        return false;
    ShowCompletedWord(word, callback);
    AnalyticsController::TrackWordTry(Utf8(word), LevelTime(), LettersLeft(), _triesCount, false, true, kWordsMask);
    return true;
}

void SelectorLettersController::ShowCompletedWord(const std::u32string& word, const Action& callback) {
    VibrationManager::Play(EVibrationMode::Error);
    Play(ESound::word_repeat);
    ShakeCurrentWordPanel();
    HighlightWords(EWordSelectState::DUPLICATE, kHideAfterRepeatedWord);
    ResetWordState();
    if (_wordsSessionState && _wordsSessionState->IsWordCompleted(word))
        if (auto* grid = CurrentWordsGrid()) grid->ShowWordAlreadyExist(word);
    GameEventsManager::LogActionHandler(EGameAction::WordCompleted);
    if (callback) callback();
}

bool SelectorLettersController::CheckExtraWord(const LevelItemPtr& level, const std::u32string& word,
                                               const Action& callback) {
    if (!level || level->IsCompleted() || !_wordsSessionState || !_wordsSessionState->IsExtraWord(word)) return false;
    ++_triesCount;
    CompleteAndShowNewExtraWord(word, callback);
    return true;
}

void SelectorLettersController::CompleteAndShowNewExtraWord(const std::u32string& word, const Action& callback) {
    _wordsSessionState->CompleteExtraWord(word);
    if (ApplicationController::ExtraWordsManager().IncreaseExtraWordsProgress(word) &&
        !TutorialData::IsDoneTutorialStep(ETutorialStep::First_ExtraWord)) {
        NarrativeController::ShowFirstExtraWord(
            [] { TutorialData::FinishTutorialStep(ETutorialStep::First_ExtraWord); });
    }
    SaveProgress(_currentLevel);
    HighlightWords(_defaultColor, kHideAfterWord);
    ResetWordState();
    auto* wheel = SelectableLettersContainer();
    FlyExtraWord(wheel ? wheel->GetAnimForCurrentLetters(word) : std::vector<ILetterObject*>{});
    GameEventsManager::LogActionHandler(EGameAction::WordExtra);
    if (callback) callback();
}

void SelectorLettersController::FlyExtraWord(const std::vector<ILetterObject*>& letters) {
    Play(ESound::word_extra);
    auto* flying = UIFlyingLettersController::Instance();
    auto* button = UIExtraWordsProgressController::Instance();
    if (letters.empty() || !flying || !button) return;
    const float step = kExtraWordFlightTime / static_cast<float>(letters.size());
    engine::Ref<UIExtraWordsProgressController> target = button;
    flying->PlayFly(
        letters, false, EFlyingLetterType::EXTRA, button->GetTransform()->Position(), kExtraWordFlightTime, false,
        [step] {
            if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(ESound::word_extra_letter, -1, step - 0.1f);
        },
        [target] {
            if (target) target->OnLetterCameInto();
        });
}

void SelectorLettersController::CompleteAndShowNewWord(const LevelItemPtr& level, const std::u32string& word,
                                                       EInventoryItem item, Action callback) {
    _wordsSessionState->CompleteWord(word);
    // The word is saved in the frame that pays for it, so both commit together.
    SaveProgress(level);
    onWordSolved.Invoke(word, item);
    if (auto* grid = CurrentWordsGrid()) {
        const bool started = grid->SetWordInCells(word, item, [callback](const std::vector<UILetterCell*>&) {
            if (callback) callback();
        });
        if (!started && callback) callback();
    } else if (callback) {
        callback();
    }

    if (!InventoryController::IsHint(item) && level && !level->IsCompleted()) {
        const int score = CognitionController::AddCurrentCount(_streakWords + 1);
        if (score > 0)
            if (auto* panel = UICognitionPanel::Instance()) panel->AddScore(score, true);
        if (IsSimpleOrFreeGame(level)) CheckTempBonusesAndMessages(level, item);
        const int coins = RemoteConfigs::RemoteConfigValues::coins_for_solve_word();
        if (coins > 0)
            ApplicationController::PlayerDataManager().ChangeCoinsCount(coins, true, false,
                                                                      ERewardsReason::GAME_LEVEL_WORD_NORMAL);
    }
    HighlightWords(_goodColor, kHideAfterWord);
    ResetWordState();
    GameEventsManager::LogActionHandler(EGameAction::WordSolved);
    AnalyticsController::TrackWordComplete(Utf8(word), LevelTime(), LettersLeft(), _triesCount, kWordsMask);
}

void SelectorLettersController::CheckTempBonusesAndMessages(const LevelItemPtr& level, EInventoryItem item) {
    if (InventoryController::IsHint(item) || (level && level->IsCompleted())) {
        SetStreakWords(0);
        Play(ESound::word_success);
        return;
    }
    SetStreakWords(_streakWords + 1);
    auto sound = ESound::word_success;
    if (_streakWords <= kStreakSounds) {
        const auto streakSound = static_cast<ESound>(static_cast<int>(ESound::word_success) + _streakWords);
        if (auto* sounds = SoundManager::Instance(); sounds && sounds->HasSound(streakSound, true)) sound = streakSound;
    }
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound, -1, -1, false);
}

void SelectorLettersController::ShowMistakeWord(const std::u32string& word) {
    VibrationManager::Play(EVibrationMode::Error);
    Play(ESound::word_error);
    SetStreakWords(0);
    ++_triesCount;
    ++_mistakesCount;
    HighlightWords(EWordSelectState::BAD, kHideAfterWord);
    ResetWordState();
    GameEventsManager::LogActionHandler(EGameAction::WordWrong, Utf8(word));
}

void SelectorLettersController::HighlightWords(EWordSelectState state, float timeToHide) {
    switch (state) {
        case EWordSelectState::DUPLICATE: HighlightWords(engine::Color::Black(), timeToHide); break;
        case EWordSelectState::BAD: HighlightWords(_errorColor, timeToHide); break;
        case EWordSelectState::GOOD: HighlightWords(_goodColor, timeToHide); break;
        default: HighlightWords(_defaultColor, timeToHide); break;
    }
}

void SelectorLettersController::HighlightWords(engine::Color color, float timeToHide) {
    // The colour of the result is not shown anywhere; only the delay of the panel's hide counts.
    (void)color;
    StopDelayedResetWordState();
    engine::Ref<SelectorLettersController> self = this;
    _delayedResetWordStateCoroutine = StartCoroutine(DelayedResetWordState(timeToHide, [self] {
        if (self) self->_delayedResetWordStateCoroutine = {};
    }));
}

engine::Routine SelectorLettersController::DelayedResetWordState(float time, Action callback) {
    co_await engine::WaitForSeconds(time);
    HideCurrentWordPanel();
    if (callback) callback();
}

void SelectorLettersController::StopDelayedResetWordState() {
    if (_delayedResetWordStateCoroutine) StopCoroutine(_delayedResetWordStateCoroutine);
    _delayedResetWordStateCoroutine = {};
}

void SelectorLettersController::ResetWordState() {
    _currentWord.clear();
    if (auto* line = GetLetterConnectionController()) line->ResetLine();
}

void SelectorLettersController::OnWordComplete(const std::u32string& word) {
    if (EnableLogs) GameLog::Log("SelectorLettersController -> OnWordComplete -> word = {0}", Utf8(word));
}

// ---------------------------------------------------------------------------------------------
// Completion and level end

void SelectorLettersController::SyncWithWordsGridStated(bool saveProgress, bool checkCompleted) {
    if (EnableLogs) GameLog::Log("SelectorLettersController -> SyncWithWordsGridStated");
    if (auto* grid = CurrentWordsGrid(); grid && _wordsSessionState)
        _wordsSessionState->SyncWithWordsGridStated(*grid, {});
    if (saveProgress) SaveProgress(_currentLevel);
    if (checkCompleted) CheckToCompleteLevel();
}

void SelectorLettersController::CheckToCompleteLevel() {
    onCheckToCompleteLevel.Invoke();
    GameEventsManager::LogActionHandler(EGameAction::Game_CheckToCompleteLevel);
    if (EnableLogs) GameLog::Log("SelectorLettersController -> CheckToCompleteLevel");
    if (IsAllCompleted()) onWordsSolved.Invoke();
}

void SelectorLettersController::LevelEnd(bool win) {
    if (!_isGame) return;
    _isGame = false;
    if (EnableLogs) GameLog::Log("SelectorLettersController -> LevelEnd: win = {0}", win);
    SaveProgress(_currentLevel);
    SetIsPaused(true);
    if (auto* grid = CurrentWordsGrid()) {
        grid->DeactivateSpecialCells();
        grid->HideCells(true, engine::Vector2{0.0f, 2.0f}, 1.0f, {});
    }
    onLevelEnd.Invoke(_currentLevel, win);
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<SelectorLettersController::WordsStatus> SelectorLettersController::GetCurrentWordsStatus() const {
    if (!_wordsSessionState || !CurrentWordsGrid()) return std::nullopt;
    WordsStatus status;
    for (const auto& state : _wordsSessionState->GetWordStates()) status.emplace_back(state->Word(), state->CurrentState());
    return status;
}

SelectorLettersController::WordsStatus SelectorLettersController::GetNonCompletedWordsStatus() const {
    WordsStatus status;
    if (!_wordsSessionState || !CurrentWordsGrid()) return status;
    for (const auto& state : _wordsSessionState->GetWordStates())
        if (!state->IsCompleted()) status.emplace_back(state->Word(), state->CurrentState());
    return status;
}

std::vector<char32_t> SelectorLettersController::GetNonCompletedLetters() const {
    std::vector<char32_t> letters;
    for (const auto& [word, state] : GetNonCompletedWordsStatus())
        for (size_t k = 0; k < word.size(); ++k)
            if (IsClosed(word, state, k) && std::find(letters.begin(), letters.end(), word[k]) == letters.end())
                letters.push_back(word[k]);
    return letters;
}

bool SelectorLettersController::IsWordCompleted(const std::u32string& word) const {
    return _wordsSessionState && _wordsSessionState->IsWordCompleted(word);
}

bool SelectorLettersController::IsWordMainAndNotCompleted(const std::u32string& word) const {
    return CurrentWordsGrid() && _wordsSessionState && _wordsSessionState->IsWordExistsAndNotCompleted(word);
}

UILetterCell* SelectorLettersController::GetLetterCell(const std::u32string& word, int letterId) const {
    auto* grid = CurrentWordsGrid();
    return grid ? grid->GetLetterCell(word, letterId) : nullptr;
}

int SelectorLettersController::LevelTime() const {
    auto* screen = GameplayUIManager::Instance();
    return screen ? screen->CurrentLevelSessionTime() : 0;
}

int SelectorLettersController::LettersLeft() const { return static_cast<int>(GetNonCompletedLetters().size()); }

// ---------------------------------------------------------------------------------------------
// Level set-up, game mode and progress

void SelectorLettersController::Initialize(const LevelItemPtr& level) {
    if (!level) return;
    _currentLevel = level;
    InitializeLetterConnectionController(level);
    _isPaused = false;
    _streakWords = 0;
    _mistakesCount = 0;
    _currentWord.clear();
    _sortedWords = level->Words;
    _wordsSessionState = std::make_unique<Words::LevelWordsStateController>(level);
    _wordsSessionState->onWordComplete.Add(this, &SelectorLettersController::OnWordComplete);
    AnalyticsController::TrackLevelStart(level, kLevelStartMask);
    InitializeSelectableLetters(level);
    InitializeCells(level);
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
    SyncWithWordsGridStated(false, true);
}

void SelectorLettersController::InitializeLetterConnectionController(const LevelItemPtr& level) {
    auto* line = GetLetterConnectionController();
    if (!line) return;
    auto* cameras = CamerasController::Instance();
    line->Initialize(level, cameras ? cameras->GetCamera(CamerasController::ECameraType::GAME) : nullptr);
    line->ClearEvents();
    line->onLineEndSelected.Add(this, &SelectorLettersController::OnLineEndSelected);
    line->onNewLetterSelected.Add(this, &SelectorLettersController::OnNewLetterSelected);
    line->onLetterRemoved.Add(this, &SelectorLettersController::OnLetterRemoved);
    line->onLineStartSelected.Add(this, &SelectorLettersController::OnLineStartSelected);
}

void SelectorLettersController::InitializeSelectableLetters(const LevelItemPtr& level) {
    auto* wheel = SelectableLettersContainer();
    if (!wheel) return;
    wheel->Initialize(level);
    auto* line = GetLetterConnectionController();
    for (UISelectableLetterItem* letter : wheel->LettersItems()) {
        if (!letter) continue;
        if (line) {
            letter->onPointerEnterEvent.Add(line, &LetterConnectionController::OnLetterPointerEnter);
            letter->onPointerDownEvent.Add(line, &LetterConnectionController::OnLetterPointerDown);
            letter->onPointerExitEvent.Add(line, &LetterConnectionController::OnLetterPointerExit);
        }
        letter->onFirstLetterPointerDown.Add(this, &SelectorLettersController::OnLineStartSelected);
    }
}

void SelectorLettersController::InitializeCells(const LevelItemPtr& level) {
    if (!level) return;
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
    if (level->TableStyle != ELevelType::SpecialScore) grid->HideCells(engine::Vector2{0.0f, 0.0f});
    grid->SetCellsWithState(level, _wordsSessionState->CurrentWordsStates());
}

bool SelectorLettersController::InitializeWeeklyPhrases(const LevelItemPtr& level, ELanguage language) {
    if (!level || level->IsCompleted() || !IsSimpleOrFreeGame(level)) return false;
    auto* phrases = WeeklyPhrasesController::Instance();
    if (!phrases) return false;
    if (!phrases->IsActive() || WeeklyPhrasesController::IsTimeIsUp()) phrases->InitializeNewPhrase();
    return phrases->IsActive() && phrases->CheckCurrentLetterCell(level, language, *this);
}

void SelectorLettersController::InitializeGrid(const LevelItemPtr& level, ELevelType tableStyle) {
    UIBaseWordsGrid* kept = nullptr;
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
    engine::GameObject* made = engine::Prefabs::Instantiate(path->second, _rootWordsGrid.Get());
    return made ? made->GetComponent<UIBaseWordsGrid>() : nullptr;
}

void SelectorLettersController::CalculateMinWordLength(const LevelItemPtr& level) {
    _minWordLength = std::numeric_limits<int>::max();
    _maxWordLength = 0;
    if (!level) return;
    for (const auto& word : level->Words) {
        _minWordLength = std::min(_minWordLength, static_cast<int>(word.size()));
        _maxWordLength = std::max(_maxWordLength, static_cast<int>(word.size()));
    }
}

void SelectorLettersController::SaveCurrentLevel(const LevelItemPtr& level) {
    if (!level || level->IsCompleted()) return;
    if (LevelsManager* manager = ApplicationController::CurrentLevelsManager())
        PlayerPrefsManager::SetString(manager->LastSavedLevelPrefsKey(), LevelItemExtensions::LevelIndexString(*level),
                                      true, true);
}

void SelectorLettersController::AnimateLettersTable(Action callback) {
    SetIsPaused(true);
    auto* grid = CurrentWordsGrid();
    if (!grid) {
        if (callback) callback();
        return;
    }
    grid->ShowCells(true, {});
    engine::Ref<SelectorLettersController> self = this;
    Action done = [self, callback] {
        if (self) self->SetIsPaused(false);
        if (callback) callback();
    };
    if (auto* wheel = SelectableLettersContainer())
        wheel->AnimateTable(done);
    else
        done();
}

void SelectorLettersController::CheckGameModeOnGameField(const LevelItemPtr& level) {
    CheckGameModeOnGameField(level, GetTableStyle());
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
    if (special && special->CheckEnableMode(level, style)) {
        SetGameModeController(special);
        return;
    }
    if (auto* classic = ClassicGameModeController::Instance()) {
        classic->CheckEnableMode(level, style);
        SetGameModeController(classic);
    }
}

void SelectorLettersController::SaveProgress() { SaveProgress(_currentLevel); }

void SelectorLettersController::SaveProgress(const LevelItemPtr& level) {
    // A completed level played again keeps no progress: the slot belongs to the level in play.
    if (!level || !_wordsSessionState || !IsSimpleOrFreeGame(level) || level->IsCompleted()) return;
    CurrentLevelController::SaveLevelState(level.get(), _wordsSessionState->SerializeState());
    if (level->LevelLocation()->LocationType() == ELocationType::FreeGame)
        PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level_free_game,
                                      LevelItemExtensions::LevelIndexString(*level), false, true);
    else
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_free_game, {}, false, true);
}

void SelectorLettersController::LoadProgress(const LevelItemPtr& level) {
    if (!level || !_wordsSessionState) return;
    const std::string text =
        CurrentLevelController::IsLastSavedLevelEqualTo(level.get()) ? CurrentLevelController::LoadLevelState(level.get())
                                                                     : std::string();
    _wordsSessionState->DeserializeState(text);
    if (!level->IsCompleted()) return;
    const auto location = level->LevelLocation();
    const bool locationCompleted = location && location->LocationState() == ELevelState::Completed;
    if (!level->IsTheLastInLocation() || locationCompleted) _wordsSessionState->DeserializeState(std::string());
}

void SelectorLettersController::DeactivateSpecialCells() {
    if (auto* grid = CurrentWordsGrid()) grid->DeactivateSpecialCells();
}

void SelectorLettersController::OnChangeBannerShow(bool canShowAds) {
    (void)canShowAds;
    auto* grid = CurrentWordsGrid();
    if (!grid) return;
    const ELevelType style = grid->GetTableStyle();
    if (style == ELevelType::SpecialScore || style == ELevelType::Plain) grid->UpdateView();
}

void SelectorLettersController::OnGameEventActionHandler(EGameAction action, const std::any& data) {
    (void)data;
    if (action == EGameAction::Shuffle_Start)
        SetIsPaused(true);
    else if (action == EGameAction::Shuffle_Finish)
        SetIsPaused(false);
}

// ---------------------------------------------------------------------------------------------
// Hints and boosters

void SelectorLettersController::OnGetHintClick(UIHintButton* button, EInventoryItem item, bool checkComplete) {
    if (IsAllCompleted()) return;
    LeaveLetterSelectMode();
    VibrationManager::Play(EVibrationMode::Light);
    if (item == EInventoryItem::LETTER_NEXT && !TutorialData::IsDoneTutorialStep(ETutorialStep::FirstHint)) {
        TutorialData::FinishTutorialStep(ETutorialStep::FirstHint);
        Play(ESound::button_click);
        engine::Ref<SelectorLettersController> self = this;
        engine::Ref<UIHintButton> pressed = button;
        NarrativeController::ShowFirstHint([self, pressed, item, checkComplete] {
            if (self) self->UseHint(pressed.Get(), item, checkComplete);
        });
        return;
    }
    UseHint(button, item, checkComplete);
}

void SelectorLettersController::UseHint(UIHintButton* button, EInventoryItem item, bool checkComplete) {
    if (IsPaused()) return;
    SyncWithWordsGridStated(false, false);
    switch (item) {
        case EInventoryItem::LETTER_NEXT:
        case EInventoryItem::LETTER_NEXT_SPECIAL:
        case EInventoryItem::LETTERS_OF_WORDS: Play(ESound::button_use_hint_click); break;
        case EInventoryItem::LETTER_SELECT:
        case EInventoryItem::WORD_SELECT: Play(ESound::button_click); break;
        default: break;
    }
    auto* inventory = InventoryController::Instance();
    // An item without an action would open nothing: refused before anything is paid.
    if (!inventory || !InventoryItemsExecutor::HasAction(item)) return;
    const bool owned = inventory->HasCount(item);
    const int price = inventory->GetCoinsPrice(item);
    if (!owned && (price <= 0 || ApplicationController::PlayerDataManager().CoinsCount() < price)) return;
    SetIsPaused(true);
    // The item or its price is taken only once the action has chosen what it opens: a hint that
    // finds nothing the game mode allows costs nothing.
    engine::Ref<SelectorLettersController> self = this;
    engine::Ref<UIHintButton> pressed = button;
    Action pay = [item, owned, price, pressed] {
        if (!owned)
            ApplicationController::PlayerDataManager().ChangeCoinsCount(-price, true, false,
                                                                        ERewardsReason::GAME_HINT_USE);
        else if (auto* items = InventoryController::Instance())
            items->Decrement(item, 1, true);
        if (pressed) pressed->PlayPressEffect();
    };
    Action done = [self, checkComplete] {
        if (!self) return;
        self->SetIsPaused(false);
        self->SyncWithWordsGridStated(checkComplete, checkComplete);
    };
    if (InventoryItemsExecutor::Execute(item, false, done, pay)) AnalyticsController::TrackUsedHint(item, kWordsMask);
    // The opened letters commit with the payment, not when their animation ends.
    SaveProgress(_currentLevel);
    HideCurrentWordPanel();
}

void SelectorLettersController::ActivateLetterSelect(EInventoryItem item) {
    auto* grid = CurrentWordsGrid();
    if (!grid) return;
    engine::Ref<SelectorLettersController> self = this;
    grid->ActivateLetterSelect(item, [self](const SelectedCellsMap& map, EInventoryItem selectedItem) {
        if (self) self->OnLetterSelected(map, selectedItem);
    });
}

void SelectorLettersController::DeactivateLetterSelect() {
    if (auto* grid = CurrentWordsGrid()) grid->DeactivateLetterSelect();
}

void SelectorLettersController::OnLetterSelected(const SelectedCellsMap& map, EInventoryItem item) {
    if (IsPaused()) return;
    SyncWithWordsGridStated(false, false);
    engine::Ref<SelectorLettersController> self = this;
    Action done = [self] {
        if (self) self->SyncWithWordsGridStated(true, true);
    };
    if (item == EInventoryItem::LETTER_SELECT)
        OpenLettersBySelected(map, item, done);
    else if (item == EInventoryItem::WORD_SELECT)
        OpenWordsBySelected(map, true, item, done);
    Play(ESound::button_use_hint_click);
    VibrationManager::Play(EVibrationMode::Light);
    AnalyticsController::TrackUsedHint(item, kWordsMask);
    if (item == EInventoryItem::LETTER_SELECT || item == EInventoryItem::WORD_SELECT) {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        GameEventsManager::LogActionHandler(EGameAction::Hint_LetterSelect);
    }
    SaveProgress(_currentLevel);
    auto* inventory = InventoryController::Instance();
    if (!inventory) return;
    inventory->Decrement(item, 1, true);
    if (!inventory->HasCount(item)) LeaveLetterSelectMode();
}

void SelectorLettersController::OpenLettersBySelected(const SelectedCellsMap& map, EInventoryItem item,
                                                      Action callback) {
    if (map.empty() || !_wordsSessionState) {
        if (callback) callback();
        return;
    }
    for (const auto& [word, index] : map) {
        _wordsSessionState->OpenClosedLetter(word, index);
        CheckWordSolved(word, item);
    }
    // Every entry names the same tapped cell: one animation. A cell that is open already still
    // lets the hub finish the tap.
    const auto& [word, index] = *map.begin();
    if (!OpenLetterCell(word, index, item, true, true, [callback](UILetterCell*) {
            if (callback) callback();
        }) &&
        callback)
        callback();
}

void SelectorLettersController::OpenWordsBySelected(const SelectedCellsMap& map, bool onlyFirst, EInventoryItem item,
                                                    Action callback) {
    if (map.empty()) {
        if (callback) callback();
        return;
    }
    std::vector<std::u32string> words;
    for (const auto& entry : map) words.push_back(entry.first);
    if (words.size() > 1 && onlyFirst) {
        auto* grid = CurrentWordsGrid();
        std::stable_sort(words.begin(), words.end(), [grid](const std::u32string& a, const std::u32string& b) {
            const int openA = grid ? grid->GetCountUnopenedLetterOfWord(a) : 0;
            const int openB = grid ? grid->GetCountUnopenedLetterOfWord(b) : 0;
            if (openA != openB) return openA > openB;
            if (a.size() != b.size()) return a.size() > b.size();
            const auto dirA = grid ? grid->GetWordDirection(a) : EWordDirection::Horizontal;
            const auto dirB = grid ? grid->GetWordDirection(b) : EWordDirection::Horizontal;
            return static_cast<int>(dirA) < static_cast<int>(dirB);
        });
        words.resize(1);
    }
    auto pending = std::make_shared<int>(static_cast<int>(words.size()));
    for (const auto& word : words) {
        CheckNewWord(_currentLevel, std::vector<char32_t>(word.begin(), word.end()), item, [pending, callback] {
            if (--*pending == 0 && callback) callback();
        });
    }
}

bool SelectorLettersController::SetLetterByLetterIndex(const std::u32string& word, int letterIndex,
                                                       EInventoryItem item) {
    if (!CanUseHint(word, letterIndex, item)) return false;
    if (!_wordsSessionState || !_wordsSessionState->OpenClosedLetter(word, letterIndex)) return false;
    CheckWordSolved(word, item);
    return true;
}

bool SelectorLettersController::SetLetterByLetter(std::optional<char32_t> letter, bool random, EInventoryItem item,
                                                   LetterCallback callback) {
    SyncWithWordsGridStated(false, false);
    if (!_wordsSessionState) return false;
    WordStates states = _wordsSessionState->GetWordStates();
    if (random) Extensions::CollectionExtensions::Shuffle(states);
    auto* grid = CurrentWordsGrid();
    for (int index = 0; index < _maxWordLength; ++index) {
        for (const auto& state : states) {
            const std::u32string& word = state->Word();
            if (state->IsCompleted() || index >= static_cast<int>(word.size())) continue;
            if (letter && word.find(*letter) == std::u32string::npos) continue;
            if (!IsClosed(word, state->CurrentState(), static_cast<size_t>(index))) continue;
            if (!CanUseHint(word, index, item) || !_wordsSessionState->OpenClosedLetter(word, index)) continue;
            CheckWordSolved(word, item);
            UILetterCell* cell = grid ? grid->GetLetterCell(word, index) : nullptr;
            if (cell && cell->IsOpened()) continue;
            if (callback) callback(word, index);
            return true;
        }
    }
    return false;
}

bool SelectorLettersController::SetRandomLetter(char32_t letter, EInventoryItem item, LetterCallback callback) {
    return SetLetterByLetter(letter, true, item, std::move(callback));
}

bool SelectorLettersController::SetRandomLetter(EInventoryItem item, LetterCallback callback) {
    return SetRandomLetters(false, item, [callback](const OpenLettersMap& map) {
        for (const auto& [word, indexes] : map)
            if (!indexes.empty()) {
                if (callback) callback(word, indexes.front());
                return;
            }
    });
}

bool SelectorLettersController::SetLettersByLetter(char32_t letter, EInventoryItem item,
                                                   OpenLettersCallback callback) {
    if (!_wordsSessionState) return false;
    // Each cell is vetted by the game mode (a cell with bad food never opens).
    OpenLettersMap map;
    for (auto& [word, positions] : _wordsSessionState->GetClosedLetterByLetter(letter)) {
        std::vector<int> allowed;
        for (int index : positions)
            if (CanUseHint(word, index, item)) allowed.push_back(index);
        if (allowed.empty() || !_wordsSessionState->OpenClosedLetters(word, allowed)) continue;
        map.emplace_back(word, std::move(allowed));
    }
    if (map.empty()) return false;
    for (const auto& entry : map) CheckWordSolved(entry.first, item);
    if (callback) callback(map);
    return true;
}

bool SelectorLettersController::SetRandomLetters(bool allCells, EInventoryItem item, OpenLettersCallback callback) {
    SyncWithWordsGridStated(false, false);
    const WordsStatus words = GetNonCompletedWordsStatus();
    for (int w : EngineRandomOrder(static_cast<int>(words.size()))) {
        const auto& [word, state] = words[static_cast<size_t>(w)];
        for (int k : EngineRandomOrder(static_cast<int>(word.size()))) {
            if (!IsClosed(word, state, static_cast<size_t>(k))) continue;
            if (allCells) {
                if (SetLettersByLetter(word[static_cast<size_t>(k)], item, callback)) return true;
            } else if (SetLetterByLetterIndex(word, k, item)) {
                if (callback) callback(OpenLettersMap{{word, {k}}});
                return true;
            }
        }
    }
    return false;
}

bool SelectorLettersController::SetRandomLettersWords(bool allWords, EInventoryItem item,
                                                      OpenLettersCallback callback) {
    (void)allWords;
    SyncWithWordsGridStated(false, false);
    const WordsStatus words = GetNonCompletedWordsStatus();
    int closed = 0;
    for (const auto& [word, state] : words)
        for (size_t k = 0; k < word.size(); ++k) closed += IsClosed(word, state, k) ? 1 : 0;
    int left = std::min(closed, static_cast<int>(_sortedWords.size()));
    if (left == 0) return false;

    engine::RandomGenerator random;
    OpenLettersMap map;
    auto openedHere = [&map](const std::u32string& word, int k) {
        for (const auto& [w, indexes] : map)
            if (w == word) return std::find(indexes.begin(), indexes.end(), k) != indexes.end();
        return false;
    };
    auto record = [&map](const std::u32string& word, int k) {
        for (auto& [w, indexes] : map)
            if (w == word) {
                indexes.push_back(k);
                return;
            }
        map.emplace_back(word, std::vector<int>{k});
    };
    // Passes stop once a whole pass opens nothing (the game mode refuses what is left).
    bool openedInPass = true;
    while (left > 0 && openedInPass) {
        openedInPass = false;
        for (auto it = words.rbegin(); it != words.rend() && left > 0; ++it) {
            const auto& [word, state] = *it;
            for (int k : RandomOrder<int>(static_cast<int>(word.size()), [&random] { return random.Next(); })) {
                if (!IsClosed(word, state, static_cast<size_t>(k)) || openedHere(word, k)) continue;
                if (!SetLetterByLetterIndex(word, k, item)) continue;
                record(word, k);
                --left;
                openedInPass = true;
                break;
            }
        }
    }
    if (map.empty()) return false;
    if (callback) callback(map);
    return true;
}

bool SelectorLettersController::SetAndOpenNextLetterCell(EInventoryItem item, CellCallback callback) {
    const bool chosen = SetAndOpenLetterCellByLetter(false, item, std::move(callback));
    if (item == EInventoryItem::LETTER_NEXT || item == EInventoryItem::LETTER_NEXT_SPECIAL) {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        GameEventsManager::LogActionHandler(EGameAction::Hint_LetterNext);
    }
    return chosen;
}

bool SelectorLettersController::SetAndOpenLetterCellByLetter(bool random, EInventoryItem item, CellCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetLetterByLetter(std::nullopt, random, item, [self, item, callback](const std::u32string& word, int index) {
        if (!self || !self->OpenLetterCell(word, index, item, true, true, callback))
            if (callback) callback(nullptr);
    });
}

bool SelectorLettersController::SetAndOpenLetterCellsByLetter(char32_t letter, EInventoryItem item,
                                                              CellsCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetLettersByLetter(letter, item, [self, item, callback](const OpenLettersMap& map) {
        if (self) self->OpenLetterCells(map, item, callback);
    });
}

bool SelectorLettersController::SetAndOpenRandomLetterCells(bool allCells, EInventoryItem item,
                                                            CellsCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetRandomLetters(allCells, item, [self, item, callback](const OpenLettersMap& map) {
        if (self) self->OpenLetterCells(map, item, callback);
    });
}

bool SelectorLettersController::SetAndOpenRandomLettersWords(bool allWords, EInventoryItem item,
                                                             CellsCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetRandomLettersWords(allWords, item, [self, item, callback](const OpenLettersMap& map) {
        if (self) self->OpenLetterCells(map, item, callback);
    });
}

bool SelectorLettersController::SetAndOpenRandomLetterCell(EInventoryItem item, CellCallback callback) {
    engine::Ref<SelectorLettersController> self = this;
    return SetRandomLetter(item, [self, item, callback](const std::u32string& word, int index) {
        if (!self || !self->OpenLetterCell(word, index, item, true, true, callback))
            if (callback) callback(nullptr);
    });
}

bool SelectorLettersController::SetAndOpenLetterCell(const std::u32string& word, int letterIndex, EInventoryItem item,
                                                     bool appear, bool openEffect, CellCallback callback) {
    if (!SetLetterByLetterIndex(word, letterIndex, item)) return false;
    return OpenLetterCell(word, letterIndex, item, appear, openEffect, std::move(callback));
}

int SelectorLettersController::OpenLetterCells(const OpenLettersMap& map, EInventoryItem item,
                                               CellsCallback callback) {
    struct Pending {
        int count = 1;  // held by this call until every opening has started
        std::vector<UILetterCell*> cells;
    };
    auto pending = std::make_shared<Pending>();
    auto finishOne = [pending, callback] {
        if (--pending->count == 0 && callback) callback(pending->cells);
    };
    int started = 0;
    for (const auto& [word, indexes] : map) {
        for (int index : indexes) {
            ++pending->count;
            const bool opening = OpenLetterCell(word, index, item, true, true, [pending, finishOne](UILetterCell* cell) {
                if (cell) pending->cells.push_back(cell);
                finishOne();
            });
            if (opening)
                ++started;
            else
                --pending->count;
        }
    }
    finishOne();
    return started;
}

bool SelectorLettersController::OpenLetterCell(const std::u32string& word, int charIndex, EInventoryItem item,
                                               bool appear, bool openEffect, CellCallback callback) {
    if (charIndex < 0 || charIndex >= static_cast<int>(word.size())) return false;
    engine::Ref<SelectorLettersController> self = this;
    return OpenLetterCell(GetLetterCell(word, charIndex), word[static_cast<size_t>(charIndex)], charIndex, item, appear,
                          openEffect, [self, word, charIndex, callback](UILetterCell* cell) {
                              if (callback) callback(cell);
                              if (self) self->onWordLetterOpen.Invoke(cell, word, charIndex);
                          });
}

bool SelectorLettersController::OpenLetterCell(UILetterCell* cell, char32_t letter, int index, EInventoryItem item,
                                               bool appear, bool openEffect, CellCallback callback) {
    auto* grid = CurrentWordsGrid();
    if (!cell || !grid) return false;
    return grid->OpenLetterCell(cell, letter, index, item, appear, openEffect, [callback](UILetterCell* opened) {
        if (callback) callback(opened);
    });
}

bool SelectorLettersController::CompleteNotCompletedWord(bool random, EInventoryItem item, Action callback) {
    SyncWithWordsGridStated(false, false);
    std::vector<int> positions(_sortedWords.size());
    std::iota(positions.begin(), positions.end(), 0);
    if (random) Extensions::CollectionExtensions::Shuffle(positions);
    for (int position : positions) {
        const std::u32string word = _sortedWords[static_cast<size_t>(position)];
        if (IsWordCompleted(word) || !CanUseHint(word, item)) continue;
        _currentWord.assign(word.begin(), word.end());
        auto once = std::make_shared<Action>(std::move(callback));
        CheckNewWord(_currentLevel, _currentWord, item, [once] {
            if (auto call = std::exchange(*once, nullptr)) call();
        });
        return true;
    }
    return false;
}

bool SelectorLettersController::CompleteRandomWord(EInventoryItem item, Action callback) {
    const bool solved = CompleteNotCompletedWord(true, item, std::move(callback));
    if (solved && InventoryController::IsHint(item)) {
        GameEventsManager::LogActionHandler(EGameAction::Hint);
        if (item == EInventoryItem::WORD_RANDOM) GameEventsManager::LogActionHandler(EGameAction::Hint_WordRandom);
    }
    return solved;
}

bool SelectorLettersController::CompleteNextWord(bool canUsePlane, EInventoryItem item, Action callback) {
    (void)canUsePlane;
    return CompleteNotCompletedWord(false, item, std::move(callback));
}

bool SelectorLettersController::HintRandomClosedLetter(CellCallback hintCallback, Action finishCallback) {
    auto* grid = CurrentWordsGrid();
    if (!grid) return false;
    const WordsStatus words = GetNonCompletedWordsStatus();
    for (int w : EngineRandomOrder(static_cast<int>(words.size()))) {
        const auto& [word, state] = words[static_cast<size_t>(w)];
        for (int k : EngineRandomOrder(static_cast<int>(word.size()))) {
            if (!IsClosed(word, state, static_cast<size_t>(k))) continue;
            UILetterCell* cell = grid->GetLetterCell(word, k);
            if (!cell || cell->IsSpecial() || cell->IsSweet() || cell->IsOpened()) continue;
            if (grid->HintLetterCell(cell, word[static_cast<size_t>(k)], hintCallback, finishCallback)) return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Views driven by the hub

void SelectorLettersController::UpdateCurrentWordPanel() {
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
    if (auto* overlay = HintLetterSelectController::Instance()) overlay->DeactivateLetterSelect();
}

}  // namespace Vantor::Words
