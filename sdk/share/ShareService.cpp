/*
 * Keeps the process-wide share sheet in one slot, creating the desktop one on demand.
 */
#include "sdk/share/ShareService.h"

#include "sdk/share/DesktopShareSheet.h"

namespace sdk::share {

namespace {
std::shared_ptr<IShareSheet>& Slot() {
    static std::shared_ptr<IShareSheet> sheet;
    return sheet;
}
}  // namespace

std::shared_ptr<IShareSheet> ShareService::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopShareSheet>();
    return Slot();
}

// Setting a null pointer empties the slot, so the next request creates a new desktop sheet.
void ShareService::Set(std::shared_ptr<IShareSheet> sheet) { Slot() = std::move(sheet); }

}  // namespace sdk::share
