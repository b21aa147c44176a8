#pragma once

#include <memory>

#include "sdk/store/IStore.h"

namespace sdk::store {

// The platform's store: the local test store unless a test or a platform sets another.
class StoreService {
public:
    static std::shared_ptr<IStore> Get();
    static void Set(std::shared_ptr<IStore> store);
};

}  // namespace sdk::store
