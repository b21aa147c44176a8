#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"

namespace Vantor::UI {

// A window that a scene holds only as a light wrapper: the wrapper knows the path of the real
// window's template, and the first Show builds the real window under it and registers it, so
// later calls through `Instance` reach the real window. The same class is wrapper and window:
// an object is a wrapper when its resources path is set.
template <typename T, typename Base>
class ResourcesWindow : public Base {
public:
    // The scene's light placeholder named `name` under `parent`: it builds the real window from
    // `path` on its first show.
    static engine::GameObject* CreateWrapper(engine::Transform* parent, const std::string& name, const std::string& path) {
        auto* wrapper = engine::GameObject::CreateUI(name, parent);
        wrapper->GetRectTransform()->Stretch();
        wrapper->SetActive(false);  // the path is set before the wrapper wakes
        wrapper->template AddComponent<T>()->SetResourcesPath(path);
        wrapper->SetActive(true);
        return wrapper;
    }

    bool IsResourcesWrapper() const { return !_resourcesPath.empty(); }
    const std::string& ResourcesPath() const { return _resourcesPath; }
    void SetResourcesPath(std::string path) { _resourcesPath = std::move(path); }

    // Builds a new copy of the template under this object and registers it.
    T* Load() {
        engine::GameObject* copy = engine::Resources::Instantiate(_resourcesPath, this->GetTransform());
        T* window = copy ? copy->GetComponent<T>() : nullptr;
        if (window) Base::SetInstance(window);
        return window;
    }

    void Show(bool animated = true, bool force = false) override {
        if (!IsResourcesWrapper()) {
            Base::Show(animated, force);
            return;
        }
        if (T* window = LoadedWindow()) window->Show(animated, force);
    }

    void Hide(bool animated = true, bool force = false) override {
        if (!IsResourcesWrapper()) {
            Base::Hide(animated, force);
            return;
        }
        T* window = Base::Instance();
        if (window && !Base::IsRegistered(this)) window->Hide(animated, force);
    }

protected:
    // The real window: the registered one, or a freshly loaded one while none is.
    T* LoadedWindow() {
        T* window = Base::Instance();
        if (!window || Base::IsRegistered(this) || window->IsResourcesWrapper()) window = Load();
        return window;
    }

    void Awake() override {
        Base::Awake();
        if (IsResourcesWrapper()) this->SetEnabled(false);
    }

    void OnDisable() override {
        if (!IsResourcesWrapper()) Base::OnDisable();
    }

    std::string _resourcesPath;
};

}  // namespace Vantor::UI
