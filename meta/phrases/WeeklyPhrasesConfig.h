#pragma once
// The phrases of the week by language ("Configs/WeeklyPhrasesConfig"): each language's phrases
// sorted by their order, ascending. Phrases of no language are dropped.
#include <map>
#include <string>
#include <vector>

#include "foundation/ISingletonProjectConfigs.h"
#include "meta/phrases/WeeklyPhraseItem.h"

namespace Vantor::WeeklyPhrases {

class WeeklyPhrasesConfig : public ISingletonProjectConfigs<WeeklyPhrasesConfig> {
public:
    using Phrases = std::vector<WeeklyPhraseItem>;

    // Replaces the table (grouped by language and sorted).
    void SetPhrases(const Phrases& phrases);

    // The language's phrases in order; none when the language has none (or there is no asset).
    static const Phrases* GetPhrases(ELanguage language);
    static int GetCount(ELanguage language);
    // The first phrase whose uid (with byUid) or id equals `id`; none when there is none.
    static const WeeklyPhraseItem* GetPhraseItem(ELanguage language, const std::string& id, bool byUid);

private:
    std::map<ELanguage, Phrases> _phrases;
};

// {"phrases": [WeeklyPhraseItem...]}
void from_json(const nlohmann::json& json, WeeklyPhrasesConfig& config);

}  // namespace Vantor::WeeklyPhrases
