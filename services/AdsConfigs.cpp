/*
 * Starts advertising if no manager exists yet, by wrapping the platform's SDK in an adapter and
 * handing that to the manager.
 */
#include "services/AdsConfigs.h"

#include "devtools/DevUI.h"
#include "foundation/GameLog.h"
#include "sdk/ads/AdsSdkService.h"
#include "services/AdsManager.h"
#include "services/ads/AppodealAdsManager.h"

namespace Vantor::Ads {

void AdsConfigs::Initialize() {
    if (AdsManager::Instance()) return;
    GameLog::Log("AdsConfigs -> Initialize");
    std::shared_ptr<sdk::ads::IAdsSdk> sdk = sdk::ads::AdsSdkService::Get();
    // Leaving before Create keeps the manager absent, so a later call tries again.
    if (!sdk) {
        GameLog::LogWarning("AdsConfigs -> Initialize -> no advertising SDK on this platform");
        return;
    }
    auto adapter = std::make_unique<AppodealAdsManager>(keys()._appodealApp, DevUI::IsActive(), std::move(sdk));
    AdsManager::Create(std::move(adapter)).MakeSingleton();
}

}  // namespace Vantor::Ads
