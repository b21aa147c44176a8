#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk::mobile {

// The registered defaults and the activated values of a remote configuration, by key name.
class RemoteValueTable {
public:
    using NamedTexts = std::vector<std::pair<std::string, std::string>>;

    // Every key with a default or an active value: the defaults' order, then new keys.
    std::vector<std::string> Keys() const;
    // The active value of a key, else its default, else the empty text.
    std::string GetValue(const std::string& key) const;

    static const std::string* Find(const NamedTexts& texts, const std::string& key);

    NamedTexts defaults;
    NamedTexts active;
};

}  // namespace sdk::mobile
