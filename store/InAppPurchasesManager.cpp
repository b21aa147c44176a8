#include "store/InAppPurchasesManager.h"

#include "foundation/GameLog.h"

namespace Vantor::Store {

void InAppPurchasesManager::Initialize() { GameLog::Log("InAppPurchasesManager -> Initialize -> no store"); }

bool InAppPurchasesManager::MakePurchase(EInAppPurchaseItem itemId, UI::EScreenId screenId) {
    GameLog::LogWarning("InAppPurchasesManager -> MakePurchase -> {0} ({1}): the store is not initialised",
                        ToString(itemId), UI::ToString(screenId));
    return false;
}

}  // namespace Vantor::Store
