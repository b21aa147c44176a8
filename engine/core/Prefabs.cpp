/*
 * Keeps a table of builder functions keyed by path and turns them into live objects. Instantiate
 * looks a path up and hands the builder to Build, which also accepts a builder directly. Build
 * runs it beneath a temporary staging object, sets path and active flag, moves the root to its
 * parent or scene, and destroys the staging object last, once the root has left it.
 */
#include "engine/core/Prefabs.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectRegistry.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so static initialisers elsewhere can register. The transparent std::less<>
// lets find() take a string_view without making a string.
std::map<std::string, GameObject::Builder, std::less<>>& Registry()
{
    static std::map<std::string, GameObject::Builder, std::less<>> builders;
    return builders;
}
} // namespace

// Registering a path again replaces its builder.
void Prefabs::Register(std::string path, GameObject::Builder builder) { Registry()[std::move(path)] = std::move(builder); }

bool Prefabs::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

void Prefabs::Unregister(std::string_view path)
{
    if (auto it = Registry().find(path); it != Registry().end())
        Registry().erase(it);
}

GameObject::Builder Prefabs::Find(std::string_view path)
{
    auto it = Registry().find(path);
    return it == Registry().end() ? GameObject::Builder{} : it->second;
}

GameObject* Prefabs::Instantiate(std::string_view path, Transform* parent, std::optional<bool> active)
{
    const GameObject::Builder builder = Find(path); // a copy: the builder may register more prefabs
    if (!builder) {
        Debug::LogErrorFormat("Prefab '{}' is not registered.", path);
        return nullptr;
    }
    return Build(builder, std::string(path), active, parent);
}

GameObject* Prefabs::Build(const GameObject::Builder& builder, std::string path, std::optional<bool> active,
                           Transform* parent)
{
    // Built under an inactive staging object, so nothing wakes before the fields are wired.
    ObjectRegistry::PushBuildScene(ObjectRegistry::StagingHandle());
    GameObject* staging = GameObject::Create("Staging");
    ObjectRegistry::PopBuildScene();
    Ref<GameObject> root;
    ObjectRegistry::Guard("Prefab builder", staging, [&] { root = builder(staging->GetTransform()); });
    // A builder that throws ends here too: Guard logs the exception and root stays null.
    if (!root) {
        Debug::LogErrorFormat("Prefab '{}' built nothing.", path);
        Object::DestroyImmediate(staging);
        return nullptr;
    }
    if (path.empty())
        root->builder_ = builder;
    root->prefabPath_ = std::move(path);
    // Set before the move, so the lifecycle that follows it sees the final flag.
    if (active)
        root->activeSelf_ = *active;
    if (parent) {
        root->GetTransform()->SetParent(parent, false);
    } else {
        auto owned = ObjectRegistry::TakeFromOwner(root.Get());
        ObjectRegistry::AddRoot(std::move(owned), ObjectRegistry::SceneForNewRoots());
        ObjectRegistry::RefreshActive(root.Get());
    }
    Object::DestroyImmediate(staging);
    return root.Get();
}

void Prefabs::Clear() { Registry().clear(); }

} // namespace engine
