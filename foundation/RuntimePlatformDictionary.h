#pragma once
// Texts by device platform (a catalogue item's store product id per platform).
#include <map>
#include <string>

#include "engine/platform/Application.h"

namespace Vantor {

class RuntimePlatformDictionary : public std::map<engine::RuntimePlatform, std::string> {
public:
    bool TryGetValue(engine::RuntimePlatform platform, std::string& value) const {
        const auto it = find(platform);
        if (it == end()) return false;
        value = it->second;
        return true;
    }
};

}  // namespace Vantor
