/*
 * Builds the per-language phrase table from JSON and answers lookups in it. from_json collects the
 * entries in file order and hands them to SetPhrases, which normalises, groups and sorts them. The
 * static getters then read the shared instance, and GetCount and GetPhraseItem both go through
 * GetPhrases, so a missing config or language ends there as null. Returned pointers lead into the
 * table itself and must not be kept across another SetPhrases.
 */
#include "meta/phrases/WeeklyPhrasesConfig.h"

#include <algorithm>

#include "foundation/UnicodeText.h"

namespace Vantor::WeeklyPhrases {

void WeeklyPhrasesConfig::SetPhrases(const Phrases& phrases) {
    _phrases.clear();
    // Taken by value because the text is changed and then moved into the table.
    for (WeeklyPhraseItem item : phrases) {
        if (item.Language == ELanguage::None) continue;
        // Must come before the capitals: upper-casing would turn the written-out "\r\n" into
        // "\R\N", which CheckData does not find.
        item.CheckData();
        // Letters are matched and drawn in capitals, as the grid shows them.
        item.Phrase = UnicodeText::ToUpper(item.Phrase);
        _phrases[item.Language].push_back(std::move(item));
    }
    // Stable, so phrases with equal numbers, including those whose ids count as 0, keep their file
    // order.
    for (auto& [language, list] : _phrases)
        std::stable_sort(list.begin(), list.end(),
                         [](const WeeklyPhraseItem& a, const WeeklyPhraseItem& b) { return a.Index() < b.Index(); });
}

const WeeklyPhrasesConfig::Phrases* WeeklyPhrasesConfig::GetPhrases(ELanguage language) {
    const WeeklyPhrasesConfig* config = Instance();
    if (!config) return nullptr;
    const auto found = config->_phrases.find(language);
    return found == config->_phrases.end() ? nullptr : &found->second;
}

int WeeklyPhrasesConfig::GetCount(ELanguage language) {
    const Phrases* phrases = GetPhrases(language);
    return phrases ? static_cast<int>(phrases->size()) : 0;
}

const WeeklyPhraseItem* WeeklyPhrasesConfig::GetPhraseItem(ELanguage language, const std::string& id, bool byUid) {
    const Phrases* phrases = GetPhrases(language);
    if (!phrases) return nullptr;
    const auto found = std::find_if(phrases->begin(), phrases->end(), [&](const WeeklyPhraseItem& item) {
        return (byUid ? item.UID : item.Id) == id;
    });
    return found == phrases->end() ? nullptr : &*found;
}

void from_json(const nlohmann::json& json, WeeklyPhrasesConfig& config) {
    WeeklyPhrasesConfig::Phrases phrases;
    if (const auto list = json.find("phrases"); list != json.end() && list->is_array())
        for (const auto& entry : *list) phrases.push_back(entry.get<WeeklyPhraseItem>());
    config.SetPhrases(phrases);
}

}  // namespace Vantor::WeeklyPhrases
