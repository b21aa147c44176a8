#include "services/RemoteConfigController.h"

#include "foundation/EngineStatics.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor::RemoteConfigs {

void RemoteConfigController::Initialize() {
    if (EnableLogs) GameLog::Log("RemoteConfigController -> Initialize");
}

void RemoteConfigController::SetLoadedEventSent(bool value) {
    EngineStatics::Register(&ResetStatics);
    _isLoadedEventSent = value;
}

void RemoteConfigController::SetSendLoadedEventOnLoad(bool value) {
    EngineStatics::Register(&ResetStatics);
    _sendLoadedEventOnLoad = value;
}

void RemoteConfigController::ResetStatics() {
    _isLoadedEventSent = false;
    _sendLoadedEventOnLoad = false;
}

void RemoteConfigController::SetCampaign(const std::string& name) {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::ads_campaign, name, false, true);
}

}  // namespace Vantor::RemoteConfigs
