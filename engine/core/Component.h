#pragma once
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class RectTransform;

// Something attached to a game object. The game object owns its components.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    // The object's RectTransform, or null on an object that is not a UI object.
    RectTransform* GetRectTransform() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class ObjectRegistry;
    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
};

} // namespace engine
