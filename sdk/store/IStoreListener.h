#pragma once
// Who hears the store's answers. The store calls it on the main thread.
#include "sdk/store/IStoreController.h"
#include "sdk/store/StoreTypes.h"

namespace sdk::store {

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A purchase completed (also one left unfinished in an earlier run); the product carries its
    // transaction id. Complete closes the transaction; Pending keeps it until ConfirmPendingPurchase.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace sdk::store
