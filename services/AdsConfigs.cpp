#include "services/AdsConfigs.h"

#include "foundation/GameLog.h"
#include "services/AdsManager.h"

namespace Vantor::Ads {

void AdsConfigs::Initialize() {
    if (AdsManager::HasAdsService()) return;
    GameLog::Log("AdsConfigs -> Initialize");
}

}  // namespace Vantor::Ads
