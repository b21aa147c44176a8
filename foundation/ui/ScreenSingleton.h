#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/ui/IScreen.h"

namespace Vantor::UI {

// A full screen with one registered instance per type. It walks OPENING, OPEN, CLOSING and
// CLOSE through its steps; a callback set with OnHide runs when CLOSE is reached, then is dropped.
template <typename T>
class ScreenSingleton : public IScreen {
public:
    // The registered screen, or the first active T found in the loaded scenes; never creates one.
    static T* Instance() {
        if (!_instance) {
            if (T* found = engine::Object::FindObjectOfType<T>()) _instance = found;
        }
        return _instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }

protected:
    static void SetInstance(T* instance) { _instance = instance; }
    static bool IsRegistered(const IScreen* screen) { return _instance.Get() == screen; }

    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
        IScreen::Awake();
    }

    void OnDestroy() override {
        if (IsRegistered(this)) _instance = nullptr;
    }

    void OnBeforeShow() override {
        IScreen::OnBeforeShow();
        SetScreenState(EScreenState::OPENING);
    }
    void OnAfterShow() override { SetScreenState(EScreenState::OPEN); }
    void OnBeforeHide() override { SetScreenState(EScreenState::CLOSING); }
    void OnAfterHide() override {
        SetScreenState(false);
        _showEvent = false;
        SetScreenState(EScreenState::CLOSE);
        ClearCallbacks();
    }

    using IScreen::SetScreenState;

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Vantor::UI
