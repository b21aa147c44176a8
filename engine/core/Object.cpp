/*
 * Implements what engine objects share: log text, the liveness flag, destruction, survival across
 * scene loads and copying. Destruction and scene moves are handed to the object registry, which
 * controls ownership. Instantiate does not copy fields but builds a new object through a builder
 * or a prefab.
 */
#include "engine/core/Object.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Prefabs.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

namespace {
std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangled buffer is allocated with malloc and must be freed here; name already holds a
    // copy, and freeing null does nothing.
    std::free(demangled);
    if (const auto lt = name.find('<'); lt != std::string::npos) {
        // Searching only before the '<' keeps qualified arguments intact:
        // "engine::Pool<game::Item>" becomes "Pool<game::Item>", not "Item>".
        const auto colon = name.rfind("::", lt);
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace

Object::Object() : instanceId_(ObjectRegistry::NextInstanceId()), life_(std::make_shared<ObjectLife>()) {}

// The flag is shared, so holders that outlive the object can still read that it is gone.
Object::~Object() { life_->alive = false; }

std::string Object::ToString() const { return Name() + " (" + ShortTypeName(typeid(*this)) + ")"; }

void Object::Destroy(GameObject* object, float delay) { ObjectRegistry::QueueDestroy(object, delay); }
void Object::Destroy(Component* component, float delay) { ObjectRegistry::QueueDestroy(component, delay); }
void Object::DestroyImmediate(GameObject* object) { ObjectRegistry::DestroyNow(object); }
void Object::DestroyImmediate(Component* component) { ObjectRegistry::DestroyNow(component); }

void Object::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    // Only roots sit in a scene's list, so the whole hierarchy around the object moves with it.
    Transform* root = object->GetTransform()->Root();
    GameObject* go = root->GetGameObject();
    const int target = ObjectRegistry::DontDestroyHandle();
    if (go->GetScene().Handle() == target)
        return;
    // Ownership has to leave the old scene before AddRoot hands it to the new one and rewrites the
    // scene handles of the subtree.
    auto owned = ObjectRegistry::TakeFromOwner(go);
    if (owned)
        ObjectRegistry::AddRoot(std::move(owned), target);
}

void Object::DontDestroyOnLoad(Component* component)
{
    if (component)
        DontDestroyOnLoad(component->GetGameObject());
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent)
{
    if (!original || !original->IsAlive()) {
        Debug::LogError("Instantiate: the object to copy is null or destroyed.");
        return nullptr;
    }
    // A builder takes precedence over a prefab path. Both routes receive the original's own active
    // flag, not its state in the hierarchy.
    if (original->GetBuilder())
        return Prefabs::Build(original->GetBuilder(), {}, original->ActiveSelf(), parent);
    if (!original->PrefabPath().empty() && Prefabs::Has(original->PrefabPath()))
        return Prefabs::Instantiate(original->PrefabPath(), parent, original->ActiveSelf());
    Debug::LogErrorFormat("Instantiate: '{}' was not built from a prefab and has no builder.", original->Name());
    return nullptr;
}

// A true result from fn ends both the component loop and the walk over the objects.
void Object::VisitAllComponents(bool includeInactive, const std::function<bool(Component*)>& fn)
{
    ObjectRegistry::VisitObjects(includeInactive, [&](GameObject* go) {
        for (const auto& c : go->Components())
            if (fn(c.get()))
                return true;
        return false;
    });
}

} // namespace engine
