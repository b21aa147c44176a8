#pragma once

#include <memory>

#include "sdk/backend/IOnlineBackend.h"

namespace sdk::backend {

// The platform's online backend: the local one in the player's data folder unless a test or a
// platform sets another. The default is dropped when an engine run stops, so each run (and each
// test world with its own data folder) opens its own file.
class BackendService {
public:
    static std::shared_ptr<IOnlineBackend> Get();
    static void Set(std::shared_ptr<IOnlineBackend> backend);
};

}  // namespace sdk::backend
