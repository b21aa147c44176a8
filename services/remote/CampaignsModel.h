#pragma once
// The campaign override sets by campaign id, in the order they were added.
#include <string>
#include <utility>
#include <vector>

#include "services/RemoteConfigDictionary.h"

namespace Vantor::RemoteConfigs {

class CampaignsModel {
public:
    // The first id (in order) that occurs in `name`, letter case aside; empty when none does.
    std::string GetRemoteConfigCampaign(const std::string& name) const;
    // The set stored under exactly `name`, else the set of the first id occurring in it; none else.
    const RemoteConfigDictionary* GetRemoteConfig(const std::string& name) const;

    bool Contains(const std::string& id) const;
    void Add(const std::string& id, RemoteConfigDictionary set);
    void Clear() { _campaigns.clear(); }
    std::size_t Count() const { return _campaigns.size(); }

private:
    const RemoteConfigDictionary* Find(const std::string& id) const;

    std::vector<std::pair<std::string, RemoteConfigDictionary>> _campaigns;
};

}  // namespace Vantor::RemoteConfigs
