#pragma once
#include "engine/core/GameObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Named builders registered by path, e.g. Prefabs::Register("Screens/UIShopScreen", BuildShopScreen).
// A builder creates its object under the given (inactive) parent, wires the fields and returns
// the root; Instantiate then moves it to its place, where Awake and OnEnable run.
class Prefabs {
public:
    static void Register(std::string path, GameObject::Builder builder);
    static bool Has(std::string_view path);
    // The builder registered at `path` (a copy), or an empty one.
    static GameObject::Builder Find(std::string_view path);
    static void Unregister(std::string_view path);
    // Null (and an error logged) for an unknown path.
    // `active` overrides the built root's active flag.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr,
                                   std::optional<bool> active = std::nullopt);
    // Runs a builder as a prefab does: under an inactive staging parent, then moved to `parent`
    // with the given active flag (none: as built).
    static GameObject* Build(const GameObject::Builder& builder, std::string path,
                             std::optional<bool> active, Transform* parent);
    static void Clear();
};

} // namespace engine
