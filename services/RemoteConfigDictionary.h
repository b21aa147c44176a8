#pragma once
// The value table of the remote configuration asset: key -> stored item.
#include <map>

#include "services/ERemoteConfigKey.h"
#include "services/RemoteConfigItem.h"

namespace Vantor::RemoteConfigs {

class RemoteConfigDictionary : public std::map<ERemoteConfigKey, RemoteConfigItem> {
public:
    bool Contains(ERemoteConfigKey key) const { return find(key) != end(); }
    void Add(ERemoteConfigKey key, RemoteConfigItem item) { insert_or_assign(key, std::move(item)); }
    const RemoteConfigItem* Find(ERemoteConfigKey key) const {
        const auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
};

}  // namespace Vantor::RemoteConfigs
