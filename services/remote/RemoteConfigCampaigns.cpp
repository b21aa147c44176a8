/*
 * Turns a JSON text into override sets and keeps one of them selected. SetValues parses, refills
 * the sets and matches the saved campaign name again; SetCampaign stores only the matching id, and
 * CurrentCampaign resolves that id to a set on demand and caches the pointer.
 */
#include "services/remote/RemoteConfigCampaigns.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor::RemoteConfigs {

namespace {

// A JSON scalar as the text it stands for; objects and arrays are no value text.
std::string ValueText(const nlohmann::ordered_json& value) {
    // A string is returned without its JSON quotes; 5 and true become "5" and "true" through dump.
    // A null, object or array throws, which rejects the whole campaigns value.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_structured() || value.is_null()) throw std::invalid_argument("not a value text");
    return value.dump();
}

std::vector<std::pair<std::string, RemoteConfigCampaigns::NamedTexts>> ParseCampaigns(const std::string& json) {
    // The ordered JSON type keeps the ids in document order, which later decides the match when a
    // name contains several of them.
    const auto root = nlohmann::ordered_json::parse(json);
    if (!root.is_object()) throw std::invalid_argument("not an object");
    std::vector<std::pair<std::string, RemoteConfigCampaigns::NamedTexts>> campaigns;
    for (const auto& [id, values] : root.items()) {
        if (!values.is_object()) throw std::invalid_argument("campaign '" + id + "' is not an object");
        RemoteConfigCampaigns::NamedTexts texts;
        for (const auto& [name, value] : values.items()) texts.emplace_back(name, ValueText(value));
        campaigns.emplace_back(id, std::move(texts));
    }
    return campaigns;
}

}  // namespace

const RemoteConfigDictionary* RemoteConfigCampaigns::CurrentCampaign() {
    if (!_currentCampaign && !_currentCampaignId.empty()) _currentCampaign = _campaigns.GetRemoteConfig(_currentCampaignId);
    return _currentCampaign;
}

bool RemoteConfigCampaigns::IsActive() { return !_currentCampaignId.empty() && CurrentCampaign() != nullptr; }

void RemoteConfigCampaigns::SetValues(const std::string& json) {
    try {
        // Parsing finishes before anything is cleared, so an exception here leaves the sets
        // untouched.
        const auto campaigns = ParseCampaigns(json);
        // Dropped before Clear destroys the set it points to.
        _currentCampaign = nullptr;
        _campaigns.Clear();
        for (const auto& [id, values] : campaigns) SetRemoteConfig(id, values);
    } catch (const std::exception& e) {
        GameLog::LogError("RemoteConfigCampaigns -> SetValues -> {0}", e.what());
    }
    // Runs after a failed parse too. The saved full name is matched afresh because new sets can
    // give it another id, or none.
    if (PlayerPrefsManager::HasKey(EPlayerPrefsKey::ads_campaign))
        SetCampaign(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign));
}

void RemoteConfigCampaigns::SetRemoteConfig(const std::string& id, const NamedTexts& values) {
    if (id.empty() || _campaigns.Contains(id)) return;
    RemoteConfigDictionary set;
    for (const auto& [name, text] : values) {
        ERemoteConfigKey key{};
        if (TryParse(name, key)) set.Add(key, RemoteConfigItem(text));
    }
    _campaigns.Add(id, std::move(set));
}

void RemoteConfigCampaigns::SetCampaign(const std::string& name) {
    _currentCampaign = nullptr;
    _currentCampaignId = _campaigns.GetRemoteConfigCampaign(name);
    GameLog::Log("RemoteConfigCampaigns -> SetCampaign. Real Campaign = {0}, New Campaign = {1}", _currentCampaignId,
                 name);
    // Saves the name as given, not the id, so that a name without a match now can still find one
    // when later sets arrive.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::ads_campaign, name, false, true);
}

}  // namespace Vantor::RemoteConfigs
