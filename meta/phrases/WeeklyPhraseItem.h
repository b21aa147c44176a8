#pragma once
// One phrase of the week: its order, unique id, text (lines split by line breaks), the reward pool
// granted for it and its language.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ELanguage.h"

namespace Vantor::WeeklyPhrases {

class WeeklyPhraseItem {
public:
    std::string Id;  // an integer as text: the phrase's order
    std::string UID;
    bool Active = true;
    std::string Phrase;
    std::string RewardId;
    ELanguage Language = ELanguage::None;

    // The order as a number; 0 when the id is not an integer.
    int Index() const;
    // Turns the escaped line break "\r\n" (backslashes written out) into a real one.
    void CheckData();

    // The lines of the phrase (kept after the first call).
    const std::vector<std::u32string>& GetLines() const;
    // The phrase's letters without the service characters, in order, repeats kept.
    const std::u32string& GetLetters() const;

    // Space, ",", "-", ".", ":", "?", "!", carriage return and line feed.
    static bool IsServiceLetter(char32_t c);

private:
    mutable std::optional<std::vector<std::u32string>> _lines;
    mutable std::optional<std::u32string> _letters;
};

// Keys "id" (text or number), "uid", "active", "phrase", "reward_id", "language" (member name or
// number).
void from_json(const nlohmann::json& json, WeeklyPhraseItem& item);

}  // namespace Vantor::WeeklyPhrases
