#pragma once
// The saved record of the weekly phrase's letter cell: the level and the letter of one of its
// words that carries a letter of the phrase.
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/ELanguage.h"
#include "puzzle/LevelItem.h"

namespace Vantor {

struct WeeklyPhraseLetterCell {
    std::string LevelId;
    ELanguage Language = ELanguage::None;
    std::string Word;
    int LetterId = 0;
    bool Open = false;
    bool Collect = false;
    bool Skipped = false;

    // The record's language is the current language (or the given one) and its level id is the
    // level's.
    bool InLevel(const Words::LevelItem* level) const;
    bool InLevel(const Words::LevelItem* level, ELanguage language) const;
    // The record is this word's letter.
    bool IsCell(const std::string& word, int letterId) const { return Word == word && LetterId == letterId; }
};

// Keys "level_id", "language" (number; a name is accepted), "word", "letter_id", "open",
// "collect", "skipped".
void to_json(nlohmann::json& json, const WeeklyPhraseLetterCell& cell);
void from_json(const nlohmann::json& json, WeeklyPhraseLetterCell& cell);

}  // namespace Vantor
