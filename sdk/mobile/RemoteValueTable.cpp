/*
 * Looks up configuration texts in two ordered lists, where an active value hides the default of
 * the same key. Both the key listing and the value lookup go through one linear search.
 */
#include "sdk/mobile/RemoteValueTable.h"

namespace sdk::mobile {

// The first match wins. The pointer refers into the given list, so changing that list can
// invalidate it.
const std::string* RemoteValueTable::Find(const NamedTexts& texts, const std::string& key) {
    for (const auto& [name, value] : texts)
        if (name == key) return &value;
    return nullptr;
}

std::vector<std::string> RemoteValueTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, value] : defaults) keys.push_back(name);
    // With defaults a, b and active b, c the result is a, b, c.
    for (const auto& [name, value] : active)
        if (!Find(defaults, name)) keys.push_back(name);
    return keys;
}

std::string RemoteValueTable::GetValue(const std::string& key) const {
    if (const std::string* value = Find(active, key)) return *value;
    // An active value that is empty text still counts as found, so the default is not consulted.
    if (const std::string* value = Find(defaults, key)) return *value;
    return {};
}

}  // namespace sdk::mobile
