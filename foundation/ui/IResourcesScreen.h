#pragma once

#include "foundation/ui/ResourcesWindow.h"
#include "foundation/ui/ScreenSingleton.h"

namespace Vantor::UI {

// A lazily built full screen. The real screen takes over the registration when it is created.
template <typename T>
class IResourcesScreen : public ResourcesWindow<T, ScreenSingleton<T>> {
protected:
    void Awake() override {
        ResourcesWindow<T, ScreenSingleton<T>>::Awake();
        if (!this->IsResourcesWrapper()) ScreenSingleton<T>::SetInstance(static_cast<T*>(this));
    }
};

}  // namespace Vantor::UI
