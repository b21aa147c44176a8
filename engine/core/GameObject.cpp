/*
 * Builds game objects, links them into the scene tree and reports changes in their active state or
 * components. A new object gets its transform as its first component and is owned by its parent's
 * transform or, without a parent, by a scene's root list. Activation and attached behaviours are
 * passed to the object registry, which runs their life-cycle callbacks, while layout changes go to
 * the change tracker.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

GameObject::GameObject(std::string name) { Object::SetName(std::move(name)); }

// Components are released in reverse order of attachment, so a later one can still reach those
// added before it.
GameObject::~GameObject()
{
    // Children go with the transform; the transform goes last so components may still reach it.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        if (it->get() != transform_)
            it->reset();
    components_.clear();
}

GameObject* GameObject::Make(std::string name, Transform* parent, bool ui)
{
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    std::unique_ptr<Transform> t = ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent) {
        go->sceneHandle_ = parent->GetGameObject()->sceneHandle_;
        go->transform_->parent_ = parent;
        // The raw pointer and the owning pointer are appended together, which keeps children_ and
        // childObjects_ in the same order.
        parent->children_.push_back(go->transform_);
        parent->childObjects_.push_back(std::move(owned));
    } else {
        ObjectRegistry::AddRoot(std::move(owned), ObjectRegistry::SceneForNewRoots());
    }
    // activeInHierarchy_ starts false and turns true here only if the parent, or the scene for a
    // root, is active.
    ObjectRegistry::RefreshActive(go);
    ChangeTracker::MarkLayout(go->transform_);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return Make(std::move(name), parent, false); }

GameObject* GameObject::CreateUI(std::string name, Transform* parent) { return Make(std::move(name), parent, true); }

GameObject* GameObject::Find(std::string_view name)
{
    GameObject* found = nullptr;
    ObjectRegistry::VisitObjects(false, [&](GameObject* go) {
        if (go->Name() == name)
            found = go;
        return found != nullptr;
    });
    return found;
}

RectTransform* GameObject::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

Scene GameObject::GetScene() const { return Scene(sceneHandle_); }

void GameObject::SetActive(bool active)
{
    if (active == activeSelf_)
        return;
    activeSelf_ = active;
    ObjectRegistry::RefreshActive(this);
    ChangeTracker::MarkLayout(transform_);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // The back pointer must be set first, because SyncBehaviour reads it and may run Awake before
    // Attach returns.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw))
        ObjectRegistry::SyncBehaviour(b);
    ChangeTracker::MarkLayout(transform_);
}

// An inactive object hides its whole subtree unless includeInactive is set. A true result means
// that fn stopped the walk.
bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(Component*)>& fn) const
{
    if (!includeInactive && !activeInHierarchy_)
        return false;
    for (const auto& c : components_)
        if (fn(c.get()))
            return true;
    for (Transform* child : transform_->Children())
        if (child->GetGameObject()->VisitHierarchy(includeInactive, fn))
            return true;
    return false;
}

} // namespace engine
