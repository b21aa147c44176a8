#pragma once
// The platform's in-app purchase service.
#include "sdk/store/ConfigurationBuilder.h"
#include "sdk/store/IStoreController.h"
#include "sdk/store/IStoreListener.h"

namespace sdk::store {

class IStore : public IStoreController {
public:
    // Registers the products and starts; later the listener hears exactly one of OnInitialized
    // and OnInitializeFailed. The listener must outlive the store's use of it.
    virtual void Initialize(const ConfigurationBuilder& builder, IStoreListener* listener) = 0;
};

}  // namespace sdk::store
