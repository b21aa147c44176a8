#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// Shared liveness flag of one engine object; Ref<T> and bound callbacks hold it.
struct ObjectLife {
    bool alive = true;
};

// Base of every engine object: a name and an instance id.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // "name (Type)", as log lines print objects.
    virtual std::string ToString() const;
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

    // Destroys at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(GameObject* object, float delay = 0.0f);
    static void Destroy(Component* component, float delay = 0.0f);
    // Destroys at once: OnDisable, OnDestroy, children, then the memory.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // Moves a root object (or the root of the given object) to the scene that survives loads.
    static void DontDestroyOnLoad(GameObject* object);
    static void DontDestroyOnLoad(Component* component);

    // A fresh copy of a template built from its prefab, under `parent` (the active scene when null).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    // The same for a component template: the component of the same type on the copy.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T* original, Transform* parent = nullptr);

    // First component of type T on an active object of the loaded scenes (or also inactive ones).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Visits every component in the loaded scenes until `fn` returns true.
    static void VisitAllComponents(bool includeInactive, const std::function<bool(Component*)>& fn);

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectLife> life_;
    friend class ObjectRegistry;
};

template <class T>
T* Object::FindObjectOfType(bool includeInactive)
{
    T* found = nullptr;
    VisitAllComponents(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> found;
    VisitAllComponents(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c))
            found.push_back(t);
        return false;
    });
    return found;
}

} // namespace engine
