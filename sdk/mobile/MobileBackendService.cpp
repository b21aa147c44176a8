/*
 * Holds the one mobile backend that the process shares. The first request with an empty slot
 * creates the local backend, and later requests return that same object until another is set.
 */
#include "sdk/mobile/MobileBackendService.h"

#include "sdk/mobile/LocalMobileBackend.h"

namespace sdk::mobile {

namespace {
// The static inside the function is built on first use, so other static initialisers can call
// this.
std::shared_ptr<IMobileBackend>& Slot() {
    static std::shared_ptr<IMobileBackend> backend;
    return backend;
}
}  // namespace

std::shared_ptr<IMobileBackend> MobileBackendService::Get() {
    if (!Slot()) Slot() = std::make_shared<LocalMobileBackend>();
    return Slot();
}

void MobileBackendService::Set(std::shared_ptr<IMobileBackend> backend) { Slot() = std::move(backend); }

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

}  // namespace sdk::mobile
