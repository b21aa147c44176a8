#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/ui/IPopupScreen.h"

namespace Vantor::UI {

// A popup with one registered instance per type.
template <typename T>
class PopupScreenSingleton : public IPopupScreen {
public:
    // The registered popup, or the first active T found in the loaded scenes; never creates one.
    static T* Instance() {
        if (!_instance) {
            if (T* found = engine::Object::FindObjectOfType<T>()) _instance = found;
        }
        return _instance.Get();
    }

protected:
    static void SetInstance(T* instance) { _instance = instance; }
    static bool IsRegistered(const IScreen* screen) { return _instance.Get() == screen; }

    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
        IPopupScreen::Awake();
    }

    void OnDestroy() override {
        IPopupScreen::OnDestroy();
        if (IsRegistered(this)) _instance = nullptr;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Vantor::UI
