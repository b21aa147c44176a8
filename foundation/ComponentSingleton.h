#pragma once
// What the two component singleton bases share: the registration of the one instance of T and
// the quit and keep-across-loads flags, each kept per type T.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/EngineStatics.h"

namespace Vantor {

template <typename T>
class ComponentSingleton : public engine::Behaviour {
public:
    bool IsInstance() { return CheckInstance(); }
    static bool IsQuit() { return _isQuit; }
    static bool IsDontDestroy() { return _isDontDestroy; }
    // Something is registered; never looks up or creates.
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // Back to the process start (also run when the engine stops).
    static void ResetStaticsForTests() {
        _instance = nullptr;
        _isQuit = false;
        _isDontDestroy = false;
    }

protected:
    // The creation step: a second copy destroys its scene object. A subclass runs it first and
    // continues only when `IsInstance()` holds.
    void Awake() override {
        if (!CheckInstance()) engine::Object::Destroy(GetGameObject());
    }

    // True when this is the registered instance; registers this object when none is.
    virtual bool CheckInstance() {
        if (_instance) return _instance.Get() == static_cast<T*>(this);
        Register(static_cast<T*>(this));
        return true;
    }

    virtual void SetDontDestroy() {
        engine::Object::DontDestroyOnLoad(GetGameObject());
        _isDontDestroy = true;
    }

    // Clears the registration when it is this object.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance = nullptr;
    }

    void OnApplicationQuit() override { _isQuit = true; }

    // The registered instance, else the first active T of the loaded scenes.
    static T* Registered() {
        if (!_instance) {
            if (T* found = engine::Object::FindObjectOfType<T>()) Register(found);
        }
        return _instance.Get();
    }

    static void Register(T* instance) {
        _instance = instance;
        EngineStatics::Register(&ResetStaticsForTests);
    }

    static inline bool _isQuit = false;

private:
    static inline engine::Ref<T> _instance;
    static inline bool _isDontDestroy = false;
};

}  // namespace Vantor
