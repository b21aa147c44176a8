/*
 * Runs a phrase whose letters the player collects from marked cells in levels. The phrase, its
 * collected letters, the marked cell and the completed phrases are read from the player prefs on
 * first use and cached, so changes go through the cache and are then saved. InitializeNewPhrase
 * picks a phrase and clears the old progress, CheckCurrentLetterCell marks a cell in a level, and
 * CheckActivateLetterCell decides whether it may be used. AddCompleteLetter collects a letter and,
 * on the last one, leads to SetCompleteWeeklyPhrase; SetCompleteReward closes the phrase once its
 * reward is given.
 */
#include "meta/WeeklyPhrasesController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/UnicodeText.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UILetterCell.h"
#include "meta/phrases/WeeklyPhrasesConfig.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelWordsStateController.h"

namespace Vantor {

using WeeklyPhrases::WeeklyPhrasesConfig;

namespace {

// The indexes 0..count-1 in a random order (each drawn by sorting on random numbers).
std::vector<size_t> RandomOrder(size_t count) {
    // Pairs each index with a random key and sorts by key: keys 0.7, 0.2, 0.5 give the order 1, 2,
    // 0.
    std::vector<std::pair<float, size_t>> keyed;
    for (size_t i = 0; i < count; ++i) keyed.emplace_back(engine::Random::Value(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> order;
    for (const auto& [key, index] : keyed) order.push_back(index);
    return order;
}

// Removes one occurrence of `letter`; whether there was one.
bool Consume(std::u32string& letters, char32_t letter) {
    // Erasing a single occurrence makes repeated letters count separately: one collected A covers
    // one A of the phrase, not both.
    const auto at = letters.find(letter);
    if (at == std::u32string::npos) return false;
    letters.erase(at, 1);
    return true;
}

}  // namespace

void WeeklyPhrasesController::Awake() {
    MonoBehaviourCreatedSingleton<WeeklyPhrasesController>::Awake();
    // A duplicate stops here, before it subscribes, so one event is not handled twice.
    if (!IsInstance()) return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &WeeklyPhrasesController::OnGlobalAction);
    AddSceneListener();
}

void WeeklyPhrasesController::OnDestroy() {
    GameEventsManager::onHappenedGlobalAction.Remove(this, &WeeklyPhrasesController::OnGlobalAction);
    GameEventsManager::onHappenedAction.Remove(this, &WeeklyPhrasesController::OnSceneAction);
    MonoBehaviourCreatedSingleton<WeeklyPhrasesController>::OnDestroy();
}

// Runs at Awake and again after a scene load; removing first keeps it at one subscription however
// often it is called.
void WeeklyPhrasesController::AddSceneListener() {
    GameEventsManager::onHappenedAction.Remove(this, &WeeklyPhrasesController::OnSceneAction);
    GameEventsManager::onHappenedAction.Add(this, &WeeklyPhrasesController::OnSceneAction);
}

void WeeklyPhrasesController::OnGlobalAction(EGameAction action, const std::any&) {
    if (action == EGameAction::App_SceneLoaded) {
        AddSceneListener();
    } else if (action == EGameAction::ClearData) {
        // The cache mirrors saved values, so it is dropped along with them; destroying the object
        // then unsubscribes it in OnDestroy.
        ClearCache();
        engine::Object::Destroy(GetGameObject());
    }
}

void WeeklyPhrasesController::OnSceneAction(EGameAction action, const std::any&) {
    if (action != EGameAction::Game_CheckToCompleteLevel || !IsActive()) return;
    // Called for its side effect: it loads _letterCell, which the next line reads directly.
    WeeklyPhraseLetterCell();
    if (!_letterCell || _letterCell->Open || _letterCell->Skipped) return;
    auto* hub = Words::SelectorLettersController::Instance();
    if (!hub) return;
    // The last closed letter or the last word never carries the weekly letter.
    if (hub->GetNonCompletedLetters().size() == 1 || hub->GetNonCompletedWordsStatus().size() == 1) {
        // Saved with the cell, so the level does not offer the letter again after a restart;
        // CheckActivateLetterCell refuses a skipped cell.
        _letterCell->Skipped = true;
        SaveLetterCell();
    }
}

// Clears memory only and leaves the prefs alone; with the read flags down, the next getter call
// loads from them again.
void WeeklyPhrasesController::ClearCache() {
    _phrase.reset();
    _phraseRead = false;
    _letterCell.reset();
    _letterCellRead = false;
    _letters.reset();
    _completedPhrases.reset();
    _hasNewOpenLetter = false;
}

// ---------------------------------------------------------------------------------------------
// State

const WeeklyPhrasesController::PhraseItem* WeeklyPhrasesController::WeeklyPhraseItem() {
    if (!_phraseRead) {
        // The flag tells "not read yet" from "read, and there is none", so a missing phrase is not
        // looked up on each call.
        _phraseRead = true;
        const std::string uid = PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_current_phrase);
        const PhraseItem* found =
            uid.empty() ? nullptr
                        : WeeklyPhrasesConfig::GetPhraseItem(LocalizationManager::CurrentLanguage(), uid, true);
        if (found) _phrase = *found;
    }
    // A phrase of another language (the language changed meanwhile) is not current.
    if (_phrase && _phrase->Language != LocalizationManager::CurrentLanguage()) {
        // This call still returns null; lowering the flag makes the next one look up the saved UID
        // under the new language.
        _phrase.reset();
        _phraseRead = false;
    }
    // The pointer leads into _phrase, so it is valid only until the phrase is set or reset.
    return _phrase ? &*_phrase : nullptr;
}

// Keeps a copy of the item and saves just its UID; null clears the phrase and deletes the key.
// Progress and the time window are left as they are.
void WeeklyPhrasesController::SetWeeklyPhraseItem(const PhraseItem* item) {
    _phraseRead = true;
    if (item) {
        _phrase = *item;
        PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_current_phrase, item->UID);
    } else {
        _phrase.reset();
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_current_phrase);
    }
}

bool WeeklyPhrasesController::IsActive() { return WeeklyPhraseItem() != nullptr; }

std::shared_ptr<WeeklyPhraseLetterCell> WeeklyPhrasesController::WeeklyPhraseLetterCell() {
    if (_letterCellRead) return _letterCell;
    // Raised before parsing, so a broken record is tried and logged once and then counts as no
    // cell.
    _letterCellRead = true;
    const std::string text = PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_letter_cell);
    if (text.empty()) return _letterCell;
    try {
        // The type needs its full name because the method of the same name hides it inside this
        // class.
        _letterCell = std::make_shared<::Vantor::WeeklyPhraseLetterCell>(
            nlohmann::json::parse(text).get<::Vantor::WeeklyPhraseLetterCell>());
    } catch (const std::exception& e) {
        GameLog::LogError("WeeklyPhrasesController -> WeeklyPhraseLetterCell -> {0}", e.what());
    }
    return _letterCell;
}

void WeeklyPhrasesController::SaveLetterCell() {
    if (!_letterCell) return;
    PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_letter_cell, nlohmann::json(*_letterCell).dump());
}

// Leaves the read flag up, since "no cell" is now the known state and needs no further read.
void WeeklyPhrasesController::DeleteLetterCell() {
    _letterCellRead = true;
    _letterCell.reset();
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_letter_cell);
}

const std::u32string& WeeklyPhrasesController::WeeklyPhrasesCurrentLetters() {
    if (_letters) return *_letters;
    // Created empty before reading, so both an absent key and a failed parse leave a valid cached
    // value.
    _letters.emplace();
    const std::string text = PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_current_letters);
    if (text.empty()) return *_letters;
    try {
        for (const auto& letter : nlohmann::json::parse(text))
            _letters->append(UnicodeText::ToU32(letter.get<std::string>()));
    } catch (const std::exception& e) {
        // Drops letters appended before the error, so a damaged list does not count as partial
        // progress.
        _letters->clear();
        GameLog::LogError("WeeklyPhrasesController -> WeeklyPhrasesCurrentLetters -> {0}", e.what());
    }
    return *_letters;
}

// Writes a JSON array with one UTF-8 string per letter: AB becomes ["A","B"]. The getter call
// makes sure the saved letters are loaded before they are overwritten.
void WeeklyPhrasesController::SaveLetters() {
    nlohmann::json list = nlohmann::json::array();
    for (char32_t letter : WeeklyPhrasesCurrentLetters()) list.push_back(UnicodeText::ToUtf8(letter));
    PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_current_letters, list.dump());
}

// Maps a phrase's UID to whether its reward was given: SetCompleteWeeklyPhrase adds it as false
// and SetCompleteReward turns it to true. GetNextPhrase looks only at whether the UID is present,
// not at the value.
const std::map<std::string, bool>& WeeklyPhrasesController::WeeklyPhrasesCompletedPhrases() {
    if (_completedPhrases) return *_completedPhrases;
    _completedPhrases.emplace();
    const std::string text = PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_completed_phrases);
    if (text.empty()) return *_completedPhrases;
    try {
        *_completedPhrases = nlohmann::json::parse(text).get<std::map<std::string, bool>>();
    } catch (const std::exception& e) {
        _completedPhrases->clear();
        GameLog::LogError("WeeklyPhrasesController -> WeeklyPhrasesCompletedPhrases -> {0}", e.what());
    }
    return *_completedPhrases;
}

void WeeklyPhrasesController::SaveCompletedPhrases() {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_completed_phrases,
                                  nlohmann::json(WeeklyPhrasesCompletedPhrases()).dump());
}

engine::DateTime WeeklyPhrasesController::WeeklyPhrasesStartTime() {
    return PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::weekly_phrases_start_time);
}

engine::DateTime WeeklyPhrasesController::WeeklyPhrasesFinishTime() {
    return PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::weekly_phrases_finish_time);
}

bool WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded() {
    return PlayerPrefsManager::GetBool(EPlayerPrefsKey::weekly_phrases_completed_rewarded);
}

bool WeeklyPhrasesController::IsTimeIsUp() {
    const engine::DateTime finish = WeeklyPhrasesFinishTime();
    // An unset finish time counts as expired, which makes InitializeNewPhrase open the first
    // window; the finish moment itself is already too late.
    return finish == engine::DateTime::MinValue() || finish <= engine::Clock::Now();
}

// Without a phrase the count is -1, not 0, so an absent phrase does not pass for a finished one.
bool WeeklyPhrasesController::CompletedLetter() { return IsActive() && GetCountNonCompletedLetters() == 0; }

bool WeeklyPhrasesController::CanGetReward() {
    return CompletedLetter() && !IsTimeIsUp() && !WeeklyPhrasesCompletedRewarded();
}

// ---------------------------------------------------------------------------------------------
// Phrase and window

bool WeeklyPhrasesController::InitializeNewPhrase() {
    // Has to be read before the next line deletes the key; otherwise NextAfter would not know
    // where to continue and would start from the head of the list.
    const std::string lastUid = PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_current_phrase);
    SetWeeklyPhraseItem(nullptr);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::weekly_phrases_completed_rewarded, false);
    // Sets the cached letters to a known empty text, in step with the key deleted next.
    _letters.emplace();
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_current_letters);
    // A cell marked for the old phrase carries none of the new one's letters.
    DeleteLetterCell();
    SetWeeklyPhraseItem(NextAfter(LocalizationManager::CurrentLanguage(), lastUid));
    // A window still running is kept, so a phrase replaced halfway gets only the time that
    // remains.
    if (IsActive() && IsTimeIsUp()) SetWeeklyPhraseTime();
    return IsActive();
}

// Changes the phrase alone: unlike InitializeNewPhrase it keeps the collected letters, the marked
// cell, the rewarded flag and the window. A phrase in a language other than the current one is
// dropped by the next WeeklyPhraseItem call.
void WeeklyPhrasesController::SetNextWeeklyPhrase(ELanguage language) {
    const PhraseItem* current = WeeklyPhraseItem();
    const std::string uid = current ? current->UID : std::string();
    SetWeeklyPhraseItem(NextAfter(language, uid));
}

const WeeklyPhrasesController::PhraseItem* WeeklyPhrasesController::NextAfter(ELanguage language,
                                                                               const std::string& uid) {
    const PhraseItem* last = uid.empty() ? nullptr : WeeklyPhrasesConfig::GetPhraseItem(language, uid, true);
    const PhraseItem* next = last ? GetNextPhrase(language, last->UID, last->Index()) : nullptr;
    // An empty or unknown UID, as after a change of language, starts the search at the head of the
    // list: -1 lies below any list index.
    return next ? next : GetNextPhrase(language, "", -1);
}

void WeeklyPhrasesController::SetWeeklyPhraseTime() {
    const engine::DateTime now = engine::Clock::Now();
    // Days to the next day numbered 1, which is Monday when Sunday is 0. Day 3 gives 5 % 7 = 5 and
    // day 0 gives 8 % 7 = 1. Day 1 gives 0, which is raised to 7, so a phrase begun that day lasts
    // until 9:00 a week later rather than ending the same day.
    int days = (8 - static_cast<int>(now.DayOfWeek())) % 7;
    if (days == 0) days = 7;
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::weekly_phrases_start_time, now);
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::weekly_phrases_finish_time, now.Date().AddDays(days).AddHours(9));
}

const WeeklyPhrasesController::PhraseItem* WeeklyPhrasesController::GetNextPhrase(ELanguage language,
                                                                                   const std::string& currentUid,
                                                                                   int currentId) {
    const auto* phrases = WeeklyPhrasesConfig::GetPhrases(language);
    // The only case that returns null; with a non-empty list some phrase is always chosen.
    if (!phrases || phrases->empty()) return nullptr;
    // The phrases in order from the first at or after currentId, wrapping round.
    const auto start = std::find_if(phrases->begin(), phrases->end(),
                                    [currentId](const PhraseItem& item) { return item.Index() >= currentId; });
    // With indexes 0 to 3 and currentId 2 the order is 2, 3, 0, 1. The current phrase usually
    // leads it and is passed over by its UID. If no index is high enough, start is the end and the
    // second loop adds the whole list.
    std::vector<const PhraseItem*> ordered;
    for (auto it = start; it != phrases->end(); ++it) ordered.push_back(&*it);
    for (auto it = phrases->begin(); it != start; ++it) ordered.push_back(&*it);
    const auto& completed = WeeklyPhrasesCompletedPhrases();
    const PhraseItem* next = nullptr;
    for (const PhraseItem* item : ordered)
        if (item->UID != currentUid && !completed.contains(item->UID)) {
            next = item;
            break;
        }
    // With the uncompleted phrases used up, completed ones come round again, still avoiding the
    // current one.
    if (!next)
        for (const PhraseItem* item : ordered)
            if (item->UID != currentUid) {
                next = item;
                break;
            }
    // Reached when the list offers nothing but the current phrase, which then repeats.
    if (!next) next = ordered.front();
    if (EnableLogs) GameLog::Log("WeeklyPhrasesController -> GetNextPhrase -> nextPhrase.Phrase = {0}", next->Phrase);
    return next;
}

// ---------------------------------------------------------------------------------------------
// Letter cell

bool WeeklyPhrasesController::CheckCurrentLetterCell(const Words::LevelItemPtr& level, ELanguage language,
                                                     Words::SelectorLettersController& hub) {
    // The words state gives the unsolved words even before the level's grid is laid out.
    WordsStatus unsolved;
    if (const auto* states = hub.GetLevelWordsStateController()) {
        for (const auto& state : states->GetWordStates())
            if (!state->IsCompleted()) unsolved.emplace_back(state->Word(), state->CurrentState());
    } else {
        // Fallback when there is no words state: the hub's own list of unsolved words.
        unsolved = hub.GetNonCompletedWordsStatus();
    }
    return CheckCurrentLetterCell(level, language, hub.GetSortedWords(), unsolved);
}

bool WeeklyPhrasesController::CheckCurrentLetterCell(const Words::LevelItemPtr& level, ELanguage language,
                                                     const std::vector<std::u32string>& sortedWords,
                                                     const WordsStatus& unsolved) {
    if (!level || !IsActive()) return false;
    // A cell already marked in this level is kept even when opened or skipped, so replaying the
    // level does not draw a second one. A cell from another level or language is discarded and a
    // new one drawn.
    if (WeeklyPhraseLetterCell()) {
        if (_letterCell->InLevel(level.get(), language)) return true;
        DeleteLetterCell();
    }
    const std::u32string missing = GetNonCompletedLetters(language);
    if (missing.empty()) return false;
    // Words and then letters are tried in random order and the first fit wins, so the place varies
    // but a fitting letter is found whenever there is one.
    for (size_t w : RandomOrder(sortedWords.size())) {
        const std::u32string& word = sortedWords[w];
        const auto status = std::find_if(unsolved.begin(), unsolved.end(),
                                         [&word](const auto& entry) { return entry.first == word; });
        // Absent from the unsolved list means the word is already solved.
        if (status == unsolved.end()) continue;
        const std::u32string& state = status->second;
        for (size_t k : RandomOrder(word.size())) {
            // A state shorter than the word counts as closed beyond its end: for CAT with state C,
            // index 0 is shown and 1 and 2 are free to use.
            const bool shown = k < state.size() && state[k] == word[k];
            // Raised to upper case because collected letters are kept that way; AddCompleteLetter
            // does the same.
            if (shown || missing.find(UnicodeText::ToUpper(word[k])) == std::u32string::npos) continue;
            _letterCell = std::make_shared<::Vantor::WeeklyPhraseLetterCell>();
            _letterCell->LevelId = Words::LevelItemExtensions::LevelIndexString(*level);
            _letterCell->Language = language;
            _letterCell->Word = UnicodeText::ToUtf8(word);
            // An index in characters of the UTF-32 word, not in bytes of the UTF-8 text stored
            // beside it.
            _letterCell->LetterId = static_cast<int>(k);
            SaveLetterCell();
            return true;
        }
    }
    return false;
}

bool WeeklyPhrasesController::CheckActivateLetterCell(const Words::LevelItemPtr& level) {
    if (!level || !IsActive() || !WeeklyPhraseLetterCell()) return false;
    if (!_letterCell->InLevel(level.get()) || _letterCell->Skipped) return false;
    // Once opened or collected the cell stays accepted, without another look at its neighbours.
    if (_letterCell->Open || _letterCell->Collect) return true;
    auto* hub = Words::SelectorLettersController::Instance();
    const std::u32string word = UnicodeText::ToU32(_letterCell->Word);
    Words::UILetterCell* cell = hub ? hub->GetLetterCell(word, _letterCell->LetterId) : nullptr;
    // With no hub or no such cell yet the answer is just no for now; nothing is saved, so a later
    // call can still succeed.
    if (!cell) return false;
    // Walks every letter of the words that pass through the cell. One special cell among them
    // rules the weekly letter out, and the saved Skipped flag keeps it out for this level.
    for (const auto& crossing : cell->UsedWords())
        for (size_t k = 0; k < crossing.size(); ++k) {
            Words::UILetterCell* other = hub->GetLetterCell(crossing, static_cast<int>(k));
            if (other && other->IsSpecial()) {
                _letterCell->Skipped = true;
                SaveLetterCell();
                return false;
            }
        }
    return true;
}

// Compares the word and the letter index only; the level and the Skipped flag are left to
// CheckActivateLetterCell.
bool WeeklyPhrasesController::IsLetterCell(const std::u32string& word, int letterId) {
    if (!IsActive() || !WeeklyPhraseLetterCell()) return false;
    if (!_letterCell->IsCell(UnicodeText::ToUtf8(word), letterId)) return false;
    if (EnableLogs)
        GameLog::Log("WeeklyPhrasesController -> IsLetterCell -> word = {0} letter = {1}", _letterCell->Word, letterId);
    return true;
}

void WeeklyPhrasesController::SetWeeklyPhraseLetterCellAsOpen(bool save) {
    if (!WeeklyPhraseLetterCell()) return;
    _letterCell->Open = true;
    // Without save the change lives in the cached cell until a later SaveLetterCell.
    if (save) SaveLetterCell();
}

bool WeeklyPhrasesController::AddCompleteLetter(char32_t letter, bool save, bool checkComplete) {
    bool added = false;
    // Taken before the letter is added, so a size of 1 below means that this letter is the last
    // one.
    const std::u32string missing = GetNonCompletedLetters();
    const char32_t upper = UnicodeText::ToUpper(letter);
    if (missing.find(upper) != std::u32string::npos) {
        // Loads the collected letters, so that _letters holds a value before it is written to.
        WeeklyPhrasesCurrentLetters();
        _letters->push_back(upper);
        if (save) SaveLetters();
        onCompleteLetter.Invoke();
        // Comes after the letter is stored and announced, so listeners for the completed phrase
        // find the full set of letters.
        if (checkComplete && missing.size() == 1) SetCompleteWeeklyPhrase();
        added = true;
    }
    // Depends on checkComplete and not on whether the letter was missing: the marked cell is
    // closed off as collected even when the letter added nothing.
    if (checkComplete) {
        if (WeeklyPhraseLetterCell()) {
            _letterCell->Open = true;
            _letterCell->Collect = true;
            if (save) SaveLetterCell();
        }
        _hasNewOpenLetter = true;
    }
    return added;
}

// ---------------------------------------------------------------------------------------------
// Letters

std::vector<std::u32string> WeeklyPhrasesController::GetCurrentPhraseLines() {
    return GetCurrentPhraseLines(LocalizationManager::CurrentLanguage());
}

std::vector<std::u32string> WeeklyPhrasesController::GetCurrentPhraseLines(ELanguage language) {
    std::vector<std::u32string> lines;
    const PhraseItem* phrase = WeeklyPhraseItem();
    if (!phrase || phrase->Language != language) return lines;
    // A copy, since matching letters are used up as the lines are built. It is shared by the
    // lines, so earlier lines take repeated letters first: ABA with A and B collected shows as
    // AB*. Service letters are shown without using anything up.
    std::u32string collected = WeeklyPhrasesCurrentLetters();
    for (const auto& line : phrase->GetLines()) {
        std::u32string shown;
        for (char32_t c : line)
            shown.push_back(PhraseItem::IsServiceLetter(c) || Consume(collected, c) ? c : U'*');
        lines.push_back(shown);
    }
    return lines;
}

std::u32string WeeklyPhrasesController::GetNonCompletedLetters() {
    return GetNonCompletedLetters(LocalizationManager::CurrentLanguage());
}

std::u32string WeeklyPhrasesController::GetNonCompletedLetters(ELanguage language) {
    std::u32string missing;
    const PhraseItem* phrase = WeeklyPhraseItem();
    if (!phrase || phrase->Language != language) return missing;
    // Works on a copy and keeps repeats and phrase order: letters ABA with one A collected leave
    // BA.
    std::u32string collected = WeeklyPhrasesCurrentLetters();
    for (char32_t c : phrase->GetLetters())
        if (!Consume(collected, c)) missing.push_back(c);
    return missing;
}

int WeeklyPhrasesController::GetCountNonCompletedLetters() {
    return GetCountNonCompletedLetters(LocalizationManager::CurrentLanguage());
}

int WeeklyPhrasesController::GetCountNonCompletedLetters(ELanguage language) {
    const PhraseItem* phrase = WeeklyPhraseItem();
    // -1 separates "no phrase in this language" from 0, "nothing left to collect", which
    // CheckComplete takes as success.
    if (!phrase || phrase->Language != language) return -1;
    return static_cast<int>(GetNonCompletedLetters(language).size());
}

// ---------------------------------------------------------------------------------------------
// Completion and reward

bool WeeklyPhrasesController::CheckComplete(bool sendEvents) {
    if (GetCountNonCompletedLetters() != 0) return false;
    // Announces completion on each call with sendEvents; there is no memory of an earlier
    // announcement.
    if (sendEvents) SetCompleteWeeklyPhrase();
    return true;
}

void WeeklyPhrasesController::SetCompleteWeeklyPhrase() {
    const PhraseItem* phrase = WeeklyPhraseItem();
    if (!phrase) return;
    WeeklyPhrasesCompletedPhrases();
    // emplace leaves an existing entry alone, so a phrase already rewarded stays true, and the
    // prefs are written only for a new UID. The events below go out either way.
    if (_completedPhrases->emplace(phrase->UID, false).second) SaveCompletedPhrases();
    if (EnableLogs) GameLog::Log("WeeklyPhrasesController -> SetCompleteWeeklyPhrase");
    onCompletePhrase.Invoke();
    GameEventsManager::LogActionHandler(EGameAction::WeeklyPhrase_Complete);
}

void WeeklyPhrasesController::SetCompleteReward() {
    const PhraseItem* phrase = WeeklyPhraseItem();
    if (!phrase) return;
    // Loads the map first, because the next line writes to it directly.
    WeeklyPhrasesCompletedPhrases();
    (*_completedPhrases)[phrase->UID] = true;
    SaveCompletedPhrases();
    // Covers the current phrase and is cleared by InitializeNewPhrase, while the map keeps the
    // lasting record. Set before the event, so listeners already see CanGetReward as false.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::weekly_phrases_completed_rewarded, true);
    onCompleteReward.Invoke();
}

// ---------------------------------------------------------------------------------------------
// Developer operations

void WeeklyPhrasesController::TestClearPhrase() {
    // Deletes the saved UID first, so the new phrase is sought from the head of the list;
    // TestNextPhrase continues after the current one instead.
    SetWeeklyPhraseItem(nullptr);
    InitializeNewPhrase();
}

void WeeklyPhrasesController::TestNextPhrase() { InitializeNewPhrase(); }

void WeeklyPhrasesController::TestAddLetter() {
    const std::u32string missing = GetNonCompletedLetters();
    // Follows the same path as a letter won in play, including the completion of the phrase on the
    // last one.
    if (!missing.empty()) AddCompleteLetter(missing.front(), true, true);
}

void WeeklyPhrasesController::CompleteLetters(bool leaveLast) {
    std::u32string missing = GetNonCompletedLetters();
    // Holds back the final missing letter, so the closing CheckComplete counts 1 and announces
    // nothing.
    if (leaveLast && !missing.empty()) missing.pop_back();
    // Letters are added without saving or checking, so the list is written once below and
    // completion is announced once by CheckComplete; onCompleteLetter still fires for each.
    for (char32_t letter : missing) AddCompleteLetter(letter, false, false);
    if (WeeklyPhraseLetterCell()) {
        _letterCell->Open = true;
        _letterCell->Collect = true;
        SaveLetterCell();
    }
    SaveLetters();
    CheckComplete(true);
}

void WeeklyPhrasesController::TestCompletePhrase() { CompleteLetters(false); }

void WeeklyPhrasesController::TestCompletePhraseNearly() { CompleteLetters(true); }

}  // namespace Vantor
