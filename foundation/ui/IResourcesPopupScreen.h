#pragma once

#include "foundation/ui/PopupScreenSingleton.h"
#include "foundation/ui/ResourcesWindow.h"

namespace Vantor::UI {

// A lazily built popup. A wrapper never hides its own object or touches the banner.
template <typename T>
class IResourcesPopupScreen : public ResourcesWindow<T, PopupScreenSingleton<T>> {
public:
    void SetDefaultState() override {
        if (!this->IsResourcesWrapper()) PopupScreenSingleton<T>::SetDefaultState();
    }

protected:
    void CheckAdsBanner(bool forShowScreen) override {
        if (!this->IsResourcesWrapper()) PopupScreenSingleton<T>::CheckAdsBanner(forShowScreen);
    }
};

}  // namespace Vantor::UI
