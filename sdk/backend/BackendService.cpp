/*
 * Get and Set share one slot; the default backend is built by a factory passed on Get.
 */
#include "sdk/backend/BackendService.h"

#include "engine/platform/Application.h"
#include "sdk/backend/LocalBackend.h"
#include "sdk/backend/RunScopedSlot.h"

namespace sdk::backend {

std::shared_ptr<IOnlineBackend> BackendService::Get() {
    return RunScopedSlot<IOnlineBackend>::Get([] {
        // The data folder is read when the factory runs, not at startup.
        return std::make_shared<LocalBackend>(engine::Application::PersistentDataPath() / LocalBackend::FileName);
    });
}

void BackendService::Set(std::shared_ptr<IOnlineBackend> backend) {
    RunScopedSlot<IOnlineBackend>::Set(std::move(backend));
}

}  // namespace sdk::backend
