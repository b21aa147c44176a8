/*
 * Holds one store for the whole process, made at the first Get; after Set with null, the next Get
 * makes a new default one.
 */
#include "sdk/store/StoreService.h"

#include "sdk/store/LocalTestStore.h"

namespace sdk::store {

namespace {
std::shared_ptr<IStore>& Slot() {
    static std::shared_ptr<IStore> store;
    return store;
}
}  // namespace

std::shared_ptr<IStore> StoreService::Get() {
    if (!Slot()) Slot() = std::make_shared<LocalTestStore>();
    return Slot();
}

void StoreService::Set(std::shared_ptr<IStore> store) { Slot() = std::move(store); }

}  // namespace sdk::store
