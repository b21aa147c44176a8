/*
 * Fills a level row from one JSON object of the level sheet. Plain fields go through JsonFields,
 * while letters and word lists are parsed by the array readers and words are converted to UTF-32.
 */
#include "puzzle/LevelItemModel.h"
#include <fmt/format.h>
#include "foundation/ArrayChar.h"
#include "foundation/ArrayString.h"
#include "foundation/UnicodeText.h"
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

namespace {
std::optional<std::vector<std::u32string>> ReadWords(const nlohmann::json& row, std::string_view key) {
    const nlohmann::json* value = JsonFields::Find(row, key);
    // A missing key and a value the reader yields nothing for both end as no list, which stays
    // distinct from an empty one.
    if (!value) return std::nullopt;
    const auto words = ArrayString(',').Read(*value);
    if (!words) return std::nullopt;
    std::vector<std::u32string> result;
    for (const auto& word : *words) result.push_back(UnicodeText::ToU32(word));
    return result;
}
}  // namespace

void from_json(const nlohmann::json& json, LevelItemModel& row) {
    JsonFields::RequireObject(json, "a level row");
    JsonFields::Read(json, "LOCATION", row.LocationIndex);
    JsonFields::Read(json, "LEVEL", row.LevelUID);
    JsonFields::Read(json, "LEVEL_INDEX", row.LevelIndex);
    JsonFields::Read(json, "GOLD", row.Gold);
    JsonFields::Read(json, "REWARD", row.RewardId);
    JsonFields::ReadEnum(json, "TABLE", row.TableStyle, TryParseLevelType);
    if (const nlohmann::json* letters = JsonFields::Find(json, "LETTER"))
        row.Letters = ArrayChar(true).Read(*letters).value_or(std::vector<char32_t>{});
    // Assigned even when the key is missing, so a reused row loses its old words, unlike the
    // fields read by JsonFields::Read.
    row.ExtraWords = ReadWords(json, "BONUS");
    JsonFields::Read(json, "Seed", row.Seed);
    for (int i = 0; i < LevelItemModel::ColumnsCount; ++i) {
        // Keys count from 1 and slots from 0: i = 0 reads PARAM_1 and column "1".
        JsonFields::Read(json, fmt::format("PARAM_{}", i + 1), row.Params[i]);
        row.WordColumns[i] = ReadWords(json, std::to_string(i + 1));
    }
}

}  // namespace Vantor::Words
