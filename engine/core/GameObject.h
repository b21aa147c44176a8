#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Prefabs;

// An object of a scene: an active flag, a layer, a transform and components.
class GameObject final : public Object {
public:
    // Builds a copy of an object: runs under an inactive parent and returns the new root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    // A new active object under `parent` (null: a root of the scene being built, else the
    // active scene). CreateUI gives it a RectTransform.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
    // First active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }
    RectTransform* GetRectTransform() const;
    Scene GetScene() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // A mark for objects that never move; the engine itself does not read it.
    bool IsStatic() const { return isStatic_; }
    void SetIsStatic(bool isStatic) { isStatic_ = isStatic; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... A>
    T* AddComponent(A&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    // Self first, then the descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](Component* c) {
            found = dynamic_cast<T*>(c);
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        VisitHierarchy(includeInactive, [&](Component* c) {
            if (auto* t = dynamic_cast<T*>(c))
                out.push_back(t);
            return false;
        });
        return out;
    }
    // Self first, then the ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const
    {
        for (Transform* t = transform_; t; t = t->Parent()) {
            GameObject* go = t->GetGameObject();
            if (!includeInactive && !go->ActiveInHierarchy())
                continue;
            if (auto* found = go->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The prefab this object was built from ("" when built directly), used by Instantiate.
    const std::string& PrefabPath() const { return prefabPath_; }
    // Lets Instantiate copy an object built in code: the builder makes a fresh copy.
    void SetBuilder(Builder builder) { builder_ = std::move(builder); }
    const Builder& GetBuilder() const { return builder_; }

    // Visits the components of this object and its descendants until `fn` returns true.
    bool VisitHierarchy(bool includeInactive, const std::function<bool(Component*)>& fn) const;

private:
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend class Prefabs;
    friend class ObjectRegistry;

    explicit GameObject(std::string name);
    static GameObject* Make(std::string name, Transform* parent, bool ui);
    void Attach(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    int layer_ = 0;
    bool isStatic_ = false;
    std::string tag_ = "Untagged";
    std::string prefabPath_;
    Builder builder_;
};

// Component shortcuts, defined here where GameObject is complete.
template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const { return gameObject_->GetComponentInChildren<T>(includeInactive); }
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const { return gameObject_->GetComponentsInChildren<T>(includeInactive); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const { return gameObject_->GetComponentInParent<T>(includeInactive); }

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(const T* original, Transform* parent)
{
    if (!original)
        return nullptr;
    GameObject* copy = Instantiate(original->GetGameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

} // namespace engine
