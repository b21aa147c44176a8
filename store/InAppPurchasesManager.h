#pragma once
// Purchases of catalogue items through the platform store. No store is connected on this build:
// the manager never initialises and a purchase cannot start (MakePurchase answers false), so no
// purchase ever completes.
#include <string>

#include "engine/core/Event.h"
#include "foundation/ui/EScreenId.h"
#include "store/IShopItem.h"

namespace Vantor::Store {

class InAppPurchasesManager {
public:
    static inline engine::Event<> onInitialized;
    static inline engine::Event<const IShopItem&, UI::EScreenId> onPurchaseSucceed;
    // (item or none, the store's reason)
    static inline engine::Event<const IShopItem*, const std::string&> onPurchaseFailed;

    static bool IsInitialized() { return false; }
    // Registers the catalogue with the store; without one nothing starts.
    static void Initialize();
    // True when the purchase was handed to the store; false (logged) otherwise.
    static bool MakePurchase(EInAppPurchaseItem itemId, UI::EScreenId screenId);
};

}  // namespace Vantor::Store

namespace Vantor {
using Store::InAppPurchasesManager;
}
