#include "meta/WeeklyPhrasesController.h"

#include "engine/core/Clock.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/UnicodeText.h"

namespace Vantor {

bool WeeklyPhrasesController::IsTimeIsUp() {
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::weekly_phrases_finish_time)) return true;
    const engine::DateTime finish = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::weekly_phrases_finish_time);
    return finish == engine::DateTime::MinValue() || engine::Clock::Now() >= finish;
}

bool WeeklyPhrasesController::IsActive() const {
    return !IsTimeIsUp() && !PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_current_phrase).empty();
}

bool WeeklyPhrasesController::InitializeNewPhrase() {
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_current_letters);
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_completed_rewarded);
    return IsActive();
}

std::shared_ptr<WeeklyPhraseLetterCell> WeeklyPhrasesController::WeeklyPhraseLetterCell() {
    if (_letterCellRead) return _letterCell;
    _letterCellRead = true;
    const std::string text = PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_letter_cell);
    if (text.empty()) return _letterCell;
    try {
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

bool WeeklyPhrasesController::CheckCurrentLetterCell(const Words::LevelItemPtr& level, ELanguage language,
                                                     Words::SelectorLettersController&) {
    const auto cell = WeeklyPhraseLetterCell();
    return cell && cell->Language == language && cell->InLevel(level.get());
}

bool WeeklyPhrasesController::CheckActivateLetterCell(const Words::LevelItemPtr& level) {
    const auto cell = WeeklyPhraseLetterCell();
    return cell && cell->InLevel(level.get()) && !cell->Skipped;
}

bool WeeklyPhrasesController::IsLetterCell(const std::u32string& word, int letterId) {
    if (!IsActive()) return false;
    const auto cell = WeeklyPhraseLetterCell();
    if (!cell || cell->LetterId != letterId || UnicodeText::ToU32(cell->Word) != word) return false;
    if (EnableLogs)
        GameLog::Log("WeeklyPhrasesController -> IsLetterCell -> word = {0} letter = {1}", cell->Word, letterId);
    return true;
}

void WeeklyPhrasesController::SetWeeklyPhraseLetterCellAsOpen(bool save) {
    WeeklyPhraseLetterCell();
    if (!_letterCell) return;
    _letterCell->Open = true;
    if (save) SaveLetterCell();
}

bool WeeklyPhrasesController::AddCompleteLetter(char32_t, bool save, bool checkComplete) {
    if (checkComplete) {
        WeeklyPhraseLetterCell();
        if (_letterCell) {
            _letterCell->Open = true;
            _letterCell->Collect = true;
            if (save) SaveLetterCell();
        }
    }
    // Without a current phrase no letter is missing, so none is added.
    return false;
}

}  // namespace Vantor
