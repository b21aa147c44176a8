#include "sdk/ads/AdsSdkService.h"

#include "engine/platform/Application.h"
#include "sdk/ads/TestAdsSdk.h"

namespace sdk::ads {

namespace {
std::shared_ptr<IAdsSdk>& Slot() {
    static std::shared_ptr<IAdsSdk> sdk;
    return sdk;
}
}  // namespace

std::shared_ptr<IAdsSdk> AdsSdkService::Get() {
    // The executable reads its command line at start; a test process never does.
    if (!Slot() && !engine::Application::CommandLine().empty()) Slot() = std::make_shared<TestAdsSdk>();
    return Slot();
}

void AdsSdkService::Set(std::shared_ptr<IAdsSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace sdk::ads
