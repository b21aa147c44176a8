/*
 * Reads one level file entry of the locations config, starting from an item with default values,
 * and derives the file's short name from its location index.
 */
#include "puzzle/LocationStreamingItem.h"
#include <fmt/format.h>
#include "puzzle/JsonFields.h"

namespace Vantor::Words {

// Index 7 gives "7.json". Language and balance are not part of the name, so LoadSavedFile tells
// languages apart by folder.
std::string LocationStreamingItem::FileName() const { return fmt::format("{}.json", LocationIndex); }

LocationStreamingItem LocationStreamingItem::FromJson(const nlohmann::json& json) {
    JsonFields::RequireObject(json, "a level file entry");
    LocationStreamingItem item;
    JsonFields::Read(json, "File", item.File);
    JsonFields::Read(json, "Balance", item.Balance);
    JsonFields::ReadEnum(json, "Language", item.Language,
                         [](std::string_view name, ELanguage& out) { return EnumTable(ELanguage{}).ParseName(name, out, true); });
    JsonFields::Read(json, "LocationIndex", item.LocationIndex);
    JsonFields::ReadEnum(json, "LocationType", item.LocationType, [](std::string_view name, ELocationType& out) {
        return EnumTable(ELocationType{}).ParseName(name, out, true);
    });
    return item;
}

}  // namespace Vantor::Words
