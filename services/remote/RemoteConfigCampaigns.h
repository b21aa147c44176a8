#pragma once
// Remote values overridden per advertising campaign. The remote value `campaigns` holds one
// override set per campaign id; the campaign name from attribution or a campaign link selects the
// first id that occurs in it, and reads of a key that set holds answer the set's value.
#include <string>
#include <utility>
#include <vector>

#include "services/ERemoteConfigKey.h"
#include "services/RemoteConfigConverters.h"
#include "services/remote/CampaignsModel.h"

namespace Vantor::RemoteConfigs {

class RemoteConfigCampaigns {
public:
    using NamedTexts = std::vector<std::pair<std::string, std::string>>;

    const std::string& CurrentCampaignId() const { return _currentCampaignId; }
    // The override set of the selected id, looked up on first use after a selection.
    const RemoteConfigDictionary* CurrentCampaign();
    bool IsActive();

    // Rebuilds every set from a `campaigns` value, then selects the saved campaign name again.
    // A value that does not parse is logged and leaves the sets as they were.
    void SetValues(const std::string& json);
    // Adds one set; nothing for an empty id or one that has a set. Names that are no key are skipped.
    void SetRemoteConfig(const std::string& id, const NamedTexts& values);
    // Selects the campaign for a name and saves the name (`ads_campaign`).
    void SetCampaign(const std::string& name);

    // The override of `key` converted to T while a campaign is active and its set holds the key.
    template <typename T>
    bool TryGetValue(ERemoteConfigKey key, T& value) {
        value = T{};
        if (!IsActive()) return false;
        const RemoteConfigItem* item = _currentCampaign->Find(key);
        if (!item) return false;
        value = RemoteConfigConverters::FromString<T>(item->StringValue());
        return true;
    }

    const CampaignsModel& Campaigns() const { return _campaigns; }

private:
    CampaignsModel _campaigns;
    std::string _currentCampaignId;
    // Points into `_campaigns`; forgotten whenever the sets or the selection change.
    const RemoteConfigDictionary* _currentCampaign = nullptr;
};

}  // namespace Vantor::RemoteConfigs
