/*
 * Turns the letters dragged on the wheel into a word, judges it against the session state and
 * plays the outcome. The letter handlers build _currentWord; the end of the line passes a copy of
 * it to CheckNewWord, which sorts it into too short, repeated, extra, solved or wrong. The
 * callback given there is handed on through each outcome and, for a drag, syncs the session with
 * the grid, saves, and tests for the end of the level. One delayed coroutine hides the word panel
 * after a result, and a new drag cancels it.
 */
#include "gameplay/SelectorLettersController.h"

#include <algorithm>

#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TutorialData.h"
#include "foundation/UnicodeText.h"
#include "foundation/VibrationManager.h"
#include "gameplay/SelectorLettersControllerHelpers.h"
#include "gameplay/UIBaseWordsGrid.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "gameplay/screen/GameplayUIManager.h"
#include "gameplay/wheel/EFlyingLetterType.h"
#include "gameplay/wheel/LetterConnectionController.h"
#include "gameplay/wheel/UIFlyingLettersController.h"
#include "meta/CognitionController.h"
#include "meta/NarrativeController.h"
#include "meta/UICognitionPanel.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/InventoryController.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

namespace {

using namespace HubHelpers;

// Seconds the word panel stays up after a result; a repeated word keeps it longer.
constexpr float kHideAfterWord = 0.2f;
constexpr float kHideAfterRepeatedWord = 1.0f;
constexpr float kLengthMessageSeconds = 2.0f;
// Time in seconds for the whole flight, shared out among the letters in FlyExtraWord.
constexpr float kExtraWordFlightTime = 2.0f;
// Streaks from 1 up to this number look for a sound of their own in CheckTempBonusesAndMessages.
constexpr int kStreakSounds = 4;

std::string Utf8(const std::u32string& text) { return UnicodeText::ToUtf8(text); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Word input

void SelectorLettersController::OnNewLetterSelected(ILetterObject* letter) {
    // Once all words are solved a drag adds no letters, and with an empty word OnLineEndSelected
    // has nothing to check.
    if (!letter || IsAllCompleted()) return;
    GameEventsManager::LogActionHandler(EGameAction::LetterSelected);
    _dragging = true;
    _currentWord.push_back(letter->Letter());
    UpdateCurrentWordPanel();
    HideInfoMessage();
    VibrationManager::Play(EVibrationMode::Light);
}

// Undoes the last letter only: with C, A, T collected, removing T leaves C, A, while removing A at
// that point changes nothing.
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
    // A pending hide belongs to the previous result. Left running, it would close the panel in the
    // middle of the new word, so it is stopped and the old word is taken down now.
    if (!_delayedResetWordStateCoroutine) return;
    StopDelayedResetWordState();
    HideCurrentWordPanel();
}

void SelectorLettersController::OnLineEndSelected() {
    _dragging = false;
    // A pause leaves _currentWord as it is, with no check; OnLineStartSelected drops such
    // leftovers at the next drag.
    if (IsPaused() || _currentWord.empty()) return;
    // The callback may run only after the cells have finished opening, so it holds a Ref and tests
    // it instead of relying on a bare this.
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
    // The letters are a copy of the caller's, because the outcomes empty _currentWord through
    // ResetWordState while the check is still going on.
    if (CheckSmallWord(letters, callback)) return;

    // A word from a hint was not typed by the player, so the panel is hidden instead of showing
    // it.
    if (InventoryController::IsHint(item)) {
        HideCurrentWordPanel();
    } else {
        UpdateCurrentWordPanel();
        HideInfoMessage();
    }

    const std::u32string word(letters.begin(), letters.end());
    // A word of blanks alone is no attempt: it costs no try, no mistake and no streak, but the
    // caller still gets its callback.
    if (UnicodeText::Trim(word).empty()) {
        if (callback) callback();
        return;
    }
    GameEventsManager::LogActionHandler(EGameAction::Word);
    // Repeats are tested first, so a word already found is never counted or rewarded again. What
    // none of the three tests claims is a mistake.
    if (CheckCompleted(word, callback)) return;
    if (CheckExtraWord(level, word, callback)) return;
    if (_wordsSessionState && _wordsSessionState->IsWordExistsAndNotCompleted(word)) {
        CompleteAndShowNewWord(level, word, item, std::move(callback));
        // Reset only after the call above, which still reports the number of tries spent on this
        // word.
        _triesCount = 0;
        return;
    }
    ShowMistakeWord(word);
    if (callback) callback();
}

// Returns true when the input was too short and has been dealt with here, callback included. With
// _minWordLength 3, one letter is dropped silently, two letters bring up the message, and three
// return false so that the check goes on. A minimum below 2 still needs two letters.
bool SelectorLettersController::CheckSmallWord(const std::vector<char32_t>& letters, const Action& callback) {
    const int count = static_cast<int>(letters.size());
    if (count >= 2 && count >= _minWordLength) return false;
    if (count >= 2) {
        std::string text = LocalizationManager::GetLocalization(ELocalizationItem::Game_Words_Error_LettersCount);
        const std::string parameter = "{COUNT}";
        // Replaces each occurrence of the placeholder. The search resumes at the place just
        // replaced, which now holds digits and cannot match again, so the loop ends.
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

// Claims words already found, main or extra. A repeat leaves the tries, the mistakes and the
// streak as they were; it is only shown and reported.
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
    // Only a main word is looked up in the grid; for an extra word the sound and the shaking panel
    // are the whole answer.
    if (_wordsSessionState && _wordsSessionState->IsWordCompleted(word))
        if (auto* grid = CurrentWordsGrid()) grid->ShowWordAlreadyExist(word);
    GameEventsManager::LogActionHandler(EGameAction::WordCompleted);
    if (callback) callback();
}

// An extra word counts as a try but leaves the streak alone. With no level, or with a completed
// one, it is not accepted here and falls through to the main-word test.
bool SelectorLettersController::CheckExtraWord(const LevelItemPtr& level, const std::u32string& word,
                                               const Action& callback) {
    if (!level || level->IsCompleted() || !_wordsSessionState || !_wordsSessionState->IsExtraWord(word)) return false;
    ++_triesCount;
    CompleteAndShowNewExtraWord(word, callback);
    return true;
}

// Needs a session state: the pointer is used untested because CheckExtraWord has already tested
// it.
void SelectorLettersController::CompleteAndShowNewExtraWord(const std::u32string& word, const Action& callback) {
    _wordsSessionState->CompleteExtraWord(word);
    // The progress call must stay on the left of the &&. It has to run for each new extra word,
    // and behind the tutorial test it would be skipped until that step is done.
    if (ApplicationController::ExtraWordsManager().IncreaseExtraWordsProgress(word) &&
        !TutorialData::IsDoneTutorialStep(ETutorialStep::First_ExtraWord)) {
        NarrativeController::ShowFirstExtraWord(
            [] { TutorialData::FinishTutorialStep(ETutorialStep::First_ExtraWord); });
    }
    SaveProgress(_currentLevel);
    HighlightWords(_defaultColor, kHideAfterWord);
    ResetWordState();
    auto* wheel = SelectableLettersContainer();
    // The wheel is asked by word, since ResetWordState has just emptied _currentWord and reset the
    // line.
    FlyExtraWord(wheel ? wheel->GetAnimForCurrentLetters(word) : std::vector<ILetterObject*>{});
    GameEventsManager::LogActionHandler(EGameAction::WordExtra);
    if (callback) callback();
}

void SelectorLettersController::FlyExtraWord(const std::vector<ILetterObject*>& letters) {
    Play(ESound::word_extra);
    auto* flying = UIFlyingLettersController::Instance();
    auto* button = UIExtraWordsProgressController::Instance();
    // The sound above plays even when nothing can fly. The test for no letters also guards the
    // division below.
    if (letters.empty() || !flying || !button) return;
    // Five letters give 2.0 / 5 = 0.4 seconds each, and the letter sound is then passed 0.3.
    const float step = kExtraWordFlightTime / static_cast<float>(letters.size());
    // The button may be gone by the time the letters arrive, hence the Ref tested in the callback.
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
    // Marked first, so that the save below already contains the word. The session state was tested
    // in CheckNewWord.
    _wordsSessionState->CompleteWord(word);
    // The word is saved in the frame that pays for it, so both commit together.
    SaveProgress(level);
    onWordSolved.Invoke(word, item);
    if (auto* grid = CurrentWordsGrid()) {
        // The grid runs the callback when the cells are done. If it does not know the word, or
        // there is no grid, the callback is run directly, so the caller's sync and level check
        // still follow. It is captured by copy to stay usable for that.
        const bool started = grid->SetWordInCells(word, item, [callback](const std::vector<UILetterCell*>&) {
            if (callback) callback();
        });
        if (!started && callback) callback();
    } else if (callback) {
        callback();
    }

    // Score, streak and coins go only to words the player found alone, and only while the level is
    // still open.
    if (!InventoryController::IsHint(item) && level && !level->IsCompleted()) {
        // The +1 stands for this word, as the streak is raised only further down: with a streak of
        // 2, the third word passes 3.
        const int score = CognitionController::AddCurrentCount(_streakWords + 1);
        if (score > 0)
            if (auto* panel = UICognitionPanel::Instance()) panel->AddScore(score, true);
        // In other kinds of game the streak is not raised here and no success sound is played.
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
    // CompleteAndShowNewWord has already ruled out both cases; for a direct call they end the
    // streak and play the plain sound.
    if (InventoryController::IsHint(item) || (level && level->IsCompleted())) {
        SetStreakWords(0);
        Play(ESound::word_success);
        return;
    }
    SetStreakWords(_streakWords + 1);
    auto sound = ESound::word_success;
    if (_streakWords <= kStreakSounds) {
        // Relies on the streak sounds following word_success directly in ESound: streak 1 takes
        // the next value, streak 4 the fourth after it. From 5 on, or when the sound is not there,
        // word_success itself is played. A new entry placed between them would shift the sounds.
        const auto streakSound = static_cast<ESound>(static_cast<int>(ESound::word_success) + _streakWords);
        if (auto* sounds = SoundManager::Instance(); sounds && sounds->HasSound(streakSound, true)) sound = streakSound;
    }
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound, -1, -1, false);
}

// The only outcome of a check that raises _mistakesCount; it also ends the streak, which a
// repeated or extra word does not.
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
    // Keeps one timer at a time. Otherwise the 0.2 seconds of an earlier result could cut short
    // the 1.0 second of a repeated word.
    StopDelayedResetWordState();
    engine::Ref<SelectorLettersController> self = this;
    _delayedResetWordStateCoroutine = StartCoroutine(DelayedResetWordState(timeToHide, [self] {
        // An empty handle tells OnLineStartSelected that no hide is pending.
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

// Clears the letters and the line but not the panel, so the word stays readable until
// DelayedResetWordState hides it.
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
    // The session takes over the state of the cells first, so that both the save and the level
    // check below work on what the grid holds.
    if (auto* grid = CurrentWordsGrid(); grid && _wordsSessionState)
        _wordsSessionState->SyncWithWordsGridStated(*grid, {});
    if (saveProgress) SaveProgress(_currentLevel);
    if (checkCompleted) CheckToCompleteLevel();
}

void SelectorLettersController::CheckToCompleteLevel() {
    onCheckToCompleteLevel.Invoke();
    GameEventsManager::LogActionHandler(EGameAction::Game_CheckToCompleteLevel);
    if (EnableLogs) GameLog::Log("SelectorLettersController -> CheckToCompleteLevel");
    // No record is kept of having fired, so each call on a fully solved level invokes
    // onWordsSolved again.
    if (IsAllCompleted()) onWordsSolved.Invoke();
}

void SelectorLettersController::LevelEnd(bool win) {
    if (!_isGame) return;
    // Cleared before anything else, so a second call, even one from a listener of onLevelEnd, does
    // nothing.
    _isGame = false;
    if (EnableLogs) GameLog::Log("SelectorLettersController -> LevelEnd: win = {0}", win);
    SaveProgress(_currentLevel);
    SetIsPaused(true);
    if (auto* grid = CurrentWordsGrid()) {
        grid->DeactivateSpecialCells();
        // The cells start leaving after one second, in sweep order. No callback is passed, so
        // onLevelEnd below fires without waiting for them.
        grid->HideCells(true, engine::Vector2{0.0f, 2.0f}, 1.0f, {});
    }
    onLevelEnd.Invoke(_currentLevel, win);
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<SelectorLettersController::WordsStatus> SelectorLettersController::GetCurrentWordsStatus() const {
    // No value means there is no session or grid, as distinct from an empty list.
    // GetNonCompletedWordsStatus returns an empty list in both cases.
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

// Collects each letter that is still closed somewhere once, in the order first met, however many
// cells need it.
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

// Unlike IsWordCompleted, this also needs a grid, so it is false while none is present.
bool SelectorLettersController::IsWordMainAndNotCompleted(const std::u32string& word) const {
    return CurrentWordsGrid() && _wordsSessionState && _wordsSessionState->IsWordExistsAndNotCompleted(word);
}

UILetterCell* SelectorLettersController::GetLetterCell(const std::u32string& word, int letterId) const {
    auto* grid = CurrentWordsGrid();
    return grid ? grid->GetLetterCell(word, letterId) : nullptr;
}

// Without a gameplay screen the time reported is 0.
int SelectorLettersController::LevelTime() const {
    auto* screen = GameplayUIManager::Instance();
    return screen ? screen->CurrentLevelSessionTime() : 0;
}

// Counts different letters, not cells: with CAT and TAP both fully closed the result is 4 (C, A,
// T, P), not 6.
int SelectorLettersController::LettersLeft() const { return static_cast<int>(GetNonCompletedLetters().size()); }


}  // namespace Vantor::Words
