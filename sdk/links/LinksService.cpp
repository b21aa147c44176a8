/*
 * Holds one shared delivery object for the whole process, made on the first Get.
 */
#include "sdk/links/LinksService.h"

#include "sdk/links/CommandLineLinks.h"

namespace sdk::links {

namespace {
// A function-local static is built on first use, so start-up order between source files does not
// matter.
std::shared_ptr<ILinksSdk>& Slot() {
    static std::shared_ptr<ILinksSdk> sdk;
    return sdk;
}
}  // namespace

std::shared_ptr<ILinksSdk> LinksService::Get() {
    if (!Slot()) Slot() = std::make_shared<CommandLineLinks>();
    return Slot();
}

void LinksService::Set(std::shared_ptr<ILinksSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace sdk::links
