/*
 * Keeps one registered object per T in an atomic pointer, and registration happens in the base
 * constructor rather than in Instance. An object built directly can therefore become the instance
 * too, but only one made by Instance is held by _owned. The destructor clears the pointer, so a
 * later Instance call builds a new object.
 */
#pragma once
// Plain-object singleton created on first access under a lock.
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/GameLog.h"
#include "foundation/TypeName.h"

namespace Vantor {

template <typename T>
class CreatedSingleton {
public:
    static T* Instance() {
        if (!_instance.load()) {
            std::lock_guard<std::mutex> lock(padlock);
            // Checked again because another thread may have created the object while this one
            // waited for the lock.
            if (!_instance.load()) {
                auto created = std::make_unique<T>();
                // Ownership is kept only if this object won registration; otherwise it is
                // destroyed when the block ends.
                if (_instance.load() == static_cast<CreatedSingleton*>(created.get())) _owned = std::move(created);
            }
        }
        return static_cast<T*>(_instance.load());
    }

    static bool HasInstance() { return _instance.load() != nullptr; }

    static T* CreateInstance() {
        T* instance = Instance();
        GameLog::Log("{0} -> CreateInstance -> Instance = {1}", TypeName<T>(), static_cast<const void*>(instance));
        return instance;
    }

    bool IsInstance() { return CheckInstance(); }

    CreatedSingleton(const CreatedSingleton&) = delete;
    CreatedSingleton& operator=(const CreatedSingleton&) = delete;

protected:
    // A second object stays unregistered, with a warning.
    CreatedSingleton() {
        if (!CheckInstance())
            GameLog::LogWarning("{0} -> CreateInstance -> Instance = {1}", TypeName<T>(),
                                static_cast<const void*>(this));
    }

    virtual ~CreatedSingleton() {
        // A copy is needed because a failed exchange overwrites its expected argument; an
        // unregistered object leaves the pointer alone.
        CreatedSingleton* self = this;
        _instance.compare_exchange_strong(self, nullptr);
    }

    // Runs in the base constructor, so it works on the base part of the object only.
    virtual bool CheckInstance() {
        CreatedSingleton* expected = nullptr;
        if (_instance.compare_exchange_strong(expected, this)) return true;
        return expected == this;
    }

private:
    static inline std::mutex padlock;
    static inline std::atomic<CreatedSingleton*> _instance{nullptr};
    static inline std::unique_ptr<T> _owned;
};

}  // namespace Vantor
