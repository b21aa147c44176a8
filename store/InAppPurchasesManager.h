#pragma once
// Purchases of catalogue items through the platform store (sdk/store; on the desktop the local
// test store). Start-up calls Initialize once: the remote catalogue texts are merged, every item
// with a product id for the platform is registered, and when the store answers the items get its
// prices. MakePurchase hands a purchase to the store; the store's answers come back as
// onPurchaseSucceed (item, window of the last MakePurchase) and onPurchaseFailed (item or none,
// reason). The manager grants nothing itself: the reward routine listens to onPurchaseSucceed.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/ui/EScreenId.h"
#include "sdk/store/IStore.h"
#include "services/ERemoteConfigKey.h"
#include "store/IShopItem.h"

namespace Vantor::Store {

class InAppPurchasesManager : public sdk::store::IStoreListener {
public:
    static inline engine::Event<> onInitialized;
    static inline engine::Event<sdk::store::InitializationFailureReason> onInitializeFailed;
    static inline engine::Event<> onPurchaseStarted;
    static inline engine::Event<const IShopItem&, UI::EScreenId> onPurchaseSucceed;
    // (item or none, the store's reason)
    static inline engine::Event<const IShopItem*, sdk::store::PurchaseFailureReason> onPurchaseFailed;

    static bool IsInitialized() { return State().controller != nullptr; }
    // Merges the remote catalogue, registers it with the store and starts the store; nothing
    // while a start is under way.
    static void Initialize();
    // True when the purchase was handed to the store; false (logged) when the item is not in the
    // catalogue, the store is not ready, or it has no purchasable product for it.
    static bool MakePurchase(EInAppPurchaseItem itemId, UI::EScreenId screenId);

    // The store's products by catalogue id, id text or store-specific id; none before the start.
    static const sdk::store::Product* GetProductByItemId(EInAppPurchaseItem itemId);
    static const sdk::store::Product* GetProductById(const std::string& id);
    static const sdk::store::Product* GetProductByStoreId(const std::string& storeSpecificId);

    // A received remote value (RemoteConfigController::onSetParameter): the catalogue keys are merged again.
    static void OnSetRemoteParameterHandler(RemoteConfigs::ERemoteConfigKey key, const std::string& value);
    // Retries a failed start and rebuilds the subscription boosters.
    static void OnSceneChanged();

    // Saved list of the store transactions whose goods were granted (the latest ones), committed
    // with the goods before the store closes the transaction: one delivered again after a stop in
    // between is closed without a second grant. Kept by data clearing.
    static constexpr const char* GrantedTransactionsKey = "store_granted_transactions";
    static bool WasGranted(const std::string& transactionId);

    // The store's callbacks.
    void OnInitialized(sdk::store::IStoreController& controller) override;
    void OnInitializeFailed(sdk::store::InitializationFailureReason reason) override;
    sdk::store::PurchaseProcessingResult ProcessPurchase(const sdk::store::Product& product) override;
    void OnPurchaseFailed(const sdk::store::Product& product, sdk::store::PurchaseFailureReason reason) override;

private:
    struct Runtime {
        std::shared_ptr<sdk::store::IStore> store;
        sdk::store::IStoreController* controller = nullptr;
        UI::EScreenId screenId = UI::EScreenId::None;
        bool initializing = false;
        bool subscribed = false;
    };
    static Runtime& State();
    static InAppPurchasesManager& Listener();
    static void ResetStatics();
    static void Subscribe();
    static void SetShopItemsInfo(sdk::store::IStoreController& controller);
};

}  // namespace Vantor::Store

namespace Vantor {
using Store::InAppPurchasesManager;
}
