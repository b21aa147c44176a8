/*
 * Builds a puzzle level from a sheet row or from JSON, writes it back as JSON and answers
 * questions about its place and progress. The row constructor and FromJson fill the same public
 * fields, and ToJson uses the key names FromJson reads. Comparisons are handed to
 * LevelItemExtensions and go by position, not by object identity. The owning location is held
 * weakly, so it is locked before use and may turn out to be gone.
 */
#include "puzzle/LevelItem.h"
#include <algorithm>
#include "puzzle/JsonFields.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelItemModel.h"
#include "puzzle/LocationItem.h"
#include "foundation/UnicodeText.h"

namespace Vantor::Words {

LevelItem::LevelItem(int levelIndex, const LevelItemModel& row)
    : LocationIndex(row.LocationIndex),
      LevelUID(row.LevelUID),
      LevelIndex(levelIndex),
      Gold(row.Gold.value_or(0)),
      RewardId(row.RewardId),
      TableStyle(row.TableStyle),
      Letters(row.Letters),
      ExtraWords(row.ExtraWords.value_or(std::vector<std::u32string>{})),
      Seed(row.Seed) {
    // Joins the word columns into one list; a column missing from the row adds nothing, and a word
    // found in two columns stays twice.
    for (const auto& column : row.WordColumns)
        if (column) Words.insert(Words.end(), column->begin(), column->end());
    // Shorter words come first, equal lengths in code point order: TEA, AT, EAT becomes AT, EAT,
    // TEA.
    std::stable_sort(Words.begin(), Words.end(), [](const std::u32string& a, const std::u32string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    // Blank parameters are dropped, so later ones move up: "a", "", "b" is stored as "a", "b".
    for (const auto& param : row.Params)
        if (!param.empty()) Params.push_back(param);
}

bool LevelItem::Equals(const LevelItem* other) const { return LevelItemExtensions::Equals(this, other); }

bool LevelItem::Equals(std::string_view levelId) const { return LevelItemExtensions::Equals(this, levelId); }

bool LevelItem::Equals(LevelPosition position) const { return LevelItemExtensions::Equals(this, position); }

// Without an owning location the answer is false, and so it is when the location hands back no
// last level, since Equals rejects null.
bool LevelItem::IsTheLastInLocation() const {
    const auto location = LevelLocation();
    return location && Equals(location->GetLastLevelItem().get());
}

bool LevelItem::IsTheFirstInLocation() const {
    const auto location = LevelLocation();
    return location && Equals(location->GetFirstLevelItem().get());
}

bool LevelItem::IsValid() const { return !Words.empty() && !Letters.empty(); }

void LevelItem::SetState(ELevelState state, bool saveState) {
    // Set before the save, so the location can already read the new state when it writes its
    // progress.
    _state = state;
    if (!saveState) return;
    if (const auto location = LevelLocation()) location->SaveState();
}

LevelItemPtr LevelItem::FromJson(const nlohmann::json& json) {
    JsonFields::RequireObject(json, "a level");
    // State and owner are not part of the JSON: the new level is Locked and has no location until
    // SetState and SetLocation are called.
    auto level = std::make_shared<LevelItem>();
    JsonFields::Read(json, "location_index", level->LocationIndex);
    JsonFields::Read(json, "level_uid", level->LevelUID);
    JsonFields::Read(json, "level_index", level->LevelIndex);
    JsonFields::Read(json, "gold", level->Gold);
    JsonFields::Read(json, "reward_id", level->RewardId);
    JsonFields::ReadEnum(json, "table_style", level->TableStyle, TryParseLevelType);
    JsonFields::Read(json, "letters", level->Letters);
    JsonFields::Read(json, "words", level->Words);
    JsonFields::Read(json, "extra_words", level->ExtraWords);
    JsonFields::Read(json, "seed", level->Seed);
    JsonFields::Read(json, "params", level->Params);
    return level;
}

nlohmann::ordered_json LevelItem::ToJson() const {
    auto words = [](const std::vector<std::u32string>& list) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& word : list) array.push_back(UnicodeText::ToUtf8(word));
        return array;
    };
    nlohmann::ordered_json letters = nlohmann::ordered_json::array();
    for (char32_t letter : Letters) letters.push_back(UnicodeText::ToUtf8(letter));
    nlohmann::ordered_json json;
    json["location_index"] = LocationIndex;
    json["level_uid"] = LevelUID;
    json["level_index"] = LevelIndex;
    json["gold"] = Gold;
    json["reward_id"] = RewardId.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(RewardId);
    json["table_style"] = static_cast<int>(TableStyle);
    json["letters"] = std::move(letters);
    json["words"] = words(Words);
    json["extra_words"] = words(ExtraWords);
    json["seed"] = Seed ? nlohmann::ordered_json(*Seed) : nlohmann::ordered_json();
    json["params"] = Params;
    json["IsValid"] = IsValid();
    return json;
}

}  // namespace Vantor::Words
