#pragma once
// The advertising SDK of this platform. The desktop game gets the local test-ad stand-in; a process
// that was not started as the game (a test) has none unless it sets one.
#include <memory>

#include "sdk/ads/IAdsSdk.h"

namespace sdk::ads {

class AdsSdkService {
public:
    static std::shared_ptr<IAdsSdk> Get();
    // None returns to the default.
    static void Set(std::shared_ptr<IAdsSdk> sdk);
};

}  // namespace sdk::ads
