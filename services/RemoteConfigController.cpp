#include "services/RemoteConfigController.h"

#include "foundation/PlayerPrefsManager.h"

namespace Vantor::RemoteConfigs {

void RemoteConfigController::SetCampaign(const std::string& name) {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::ads_campaign, name, false, true);
}

}  // namespace Vantor::RemoteConfigs
