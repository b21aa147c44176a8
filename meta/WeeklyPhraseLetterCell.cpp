/*
 * Matches the saved letter cell against a level and converts it to and from JSON. Reading
 * tolerates absent keys, so a record with fewer fields still loads.
 */
#include "meta/WeeklyPhraseLetterCell.h"

#include "foundation/LocalizationManager.h"
#include "puzzle/LevelItemExtensions.h"

namespace Vantor {

bool WeeklyPhraseLetterCell::InLevel(const Words::LevelItem* level) const {
    return InLevel(level, LocalizationManager::CurrentLanguage());
}

bool WeeklyPhraseLetterCell::InLevel(const Words::LevelItem* level, ELanguage language) const {
    // A null level matches nothing; the id is compared in the LevelIndexString form the controller
    // stores.
    return level && Language == language && LevelId == Words::LevelItemExtensions::LevelIndexString(*level);
}

void to_json(nlohmann::json& json, const WeeklyPhraseLetterCell& cell) {
    json = nlohmann::json{{"level_id", cell.LevelId},     {"language", static_cast<int>(cell.Language)},
                          {"word", cell.Word},            {"letter_id", cell.LetterId},
                          {"open", cell.Open},            {"collect", cell.Collect},
                          {"skipped", cell.Skipped}};
}

void from_json(const nlohmann::json& json, WeeklyPhraseLetterCell& cell) {
    // Resetting first keeps a reused object from retaining its old language when that key is
    // absent.
    cell = WeeklyPhraseLetterCell{};
    // value() falls back for an absent key, but a present one of the wrong type throws; the
    // controller's loader catches that.
    cell.LevelId = json.value("level_id", std::string());
    if (const auto it = json.find("language"); it != json.end()) {
        if (it->is_number_integer()) cell.Language = static_cast<ELanguage>(it->get<int>());
        else if (it->is_string()) TryParse(it->get<std::string>(), cell.Language);
    }
    cell.Word = json.value("word", std::string());
    cell.LetterId = json.value("letter_id", 0);
    cell.Open = json.value("open", false);
    cell.Collect = json.value("collect", false);
    cell.Skipped = json.value("skipped", false);
}

}  // namespace Vantor
