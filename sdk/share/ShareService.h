#pragma once

#include <memory>

#include "sdk/share/IShareSheet.h"

namespace sdk::share {

// The platform's share sheet: the desktop one unless a test or a platform sets another.
class ShareService {
public:
    static std::shared_ptr<IShareSheet> Get();
    static void Set(std::shared_ptr<IShareSheet> sheet);
};

}  // namespace sdk::share
