#pragma once

#include <memory>

#include "sdk/mobile/IMobileBackend.h"

namespace sdk::mobile {

// The platform's mobile backend: the local one unless a test or a platform sets another.
class MobileBackendService {
public:
    static std::shared_ptr<IMobileBackend> Get();
    static void Set(std::shared_ptr<IMobileBackend> backend);
};

}  // namespace sdk::mobile
