/*
 * Keeps campaign sets in a list whose order decides which id wins when several occur in one name.
 * Lookups return pointers into that list, so a later Add or Clear can leave them dangling.
 */
#include "services/remote/CampaignsModel.h"

#include "foundation/UnicodeText.h"

namespace Vantor::RemoteConfigs {

std::string CampaignsModel::GetRemoteConfigCampaign(const std::string& name) const {
    if (name.empty()) return {};
    const std::string lowerName = UnicodeText::ToLower(name);
    // With ids "sale" and "sale_us" in that order, "Big_SALE_US" gives "sale". The id is returned
    // as stored, not lowered, so Find matches it exactly.
    for (const auto& [id, set] : _campaigns)
        if (lowerName.find(UnicodeText::ToLower(id)) != std::string::npos) return id;
    return {};
}

const RemoteConfigDictionary* CampaignsModel::GetRemoteConfig(const std::string& name) const {
    if (const RemoteConfigDictionary* exact = Find(name)) return exact;
    const std::string id = GetRemoteConfigCampaign(name);
    return id.empty() ? nullptr : Find(id);
}

bool CampaignsModel::Contains(const std::string& id) const { return Find(id) != nullptr; }

void CampaignsModel::Add(const std::string& id, RemoteConfigDictionary set) {
    if (Contains(id)) return;
    _campaigns.emplace_back(id, std::move(set));
}

const RemoteConfigDictionary* CampaignsModel::Find(const std::string& id) const {
    for (const auto& [key, set] : _campaigns)
        if (key == id) return &set;
    return nullptr;
}

}  // namespace Vantor::RemoteConfigs
