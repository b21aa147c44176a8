#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace sdk {

// The holder of a platform service whose default lives for one engine run: it is dropped when the
// run stops, so the next run (and each test world with its own data folder) makes its own.
template <typename Service>
class RunScopedSlot {
public:
    template <typename Make>
    static std::shared_ptr<Service> Get(Make make) {
        HookStop();
        if (!Slot()) Slot() = make();
        return Slot();
    }

    static void Set(std::shared_ptr<Service> service) {
        HookStop();
        Slot() = std::move(service);
    }

private:
    static std::shared_ptr<Service>& Slot() {
        static std::shared_ptr<Service> service;
        return service;
    }

    static bool& Hooked() {
        static bool hooked = false;
        return hooked;
    }

    // The engine clears its stop listeners after each stop, so the hook is made again per run.
    static void HookStop() {
        if (Hooked()) return;
        Hooked() = true;
        engine::Engine::Stopping.Add([] {
            Slot().reset();
            Hooked() = false;
        });
    }
};

}  // namespace sdk
