/*
 * Reads a dictionary word from JSON, first requiring an object, and writes it back under the same
 * two keys, so written words can be read again.
 */
#include "puzzle/WordItemModel.h"

#include "puzzle/JsonFields.h"

namespace Vantor::Words {

void from_json(const nlohmann::json& json, WordItemModel& item) {
    JsonFields::RequireObject(json, "a dictionary word");
    JsonFields::Read(json, "Word", item.Word);
    JsonFields::Read(json, "Description", item.Description);
}

void to_json(nlohmann::json& json, const WordItemModel& item) {
    json = nlohmann::json{{"Word", item.Word}, {"Description", item.Description}};
}

}  // namespace Vantor::Words
