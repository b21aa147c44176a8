#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vantor::UI {

// Helpers for lists of repeated items under one parent.
class BaseScreenManager {
public:
    // The direct children in order, without the inactive ones when `hideInactive`.
    static std::vector<engine::Transform*> GetChildrens(engine::Transform* target, bool hideInactive);
    static std::vector<engine::Transform*> GetSortedChildrens(engine::Transform* target, bool hideInactive);

    template <typename T>
    static std::vector<T*> GetChildrensTyped(engine::Transform* target, bool hideInactive) {
        return Typed<T>(GetChildrens(target, hideInactive));
    }
    template <typename T>
    static std::vector<T*> GetSortedChildrensType(engine::Transform* target, bool hideInactive) {
        std::vector<T*> typed = GetChildrensTyped<T>(target, hideInactive);
        std::stable_sort(typed.begin(), typed.end(), &SortByNameTyped<T>);
        return typed;
    }

    // Makes the target hold exactly `required` active copies of its first child (plus one
    // inactive template); nothing when `required` <= 0 or the target has no children.
    static void CloneChildrens(engine::Transform* target, int required);
    static std::vector<engine::GameObject*> CloneChildrensGO(engine::Transform* target, int required);
    template <typename T>
    static std::vector<T*> CloneChildrens(engine::Transform* target, int required) {
        CloneChildrens(target, required);
        return GetSortedChildrensType<T>(target, true);
    }

    static void DestroyObject(engine::GameObject* go, bool nullParent);

    // Names compared as words: case is ignored first, then decides.
    static bool SortByName(const std::string& a, const std::string& b);
    // Components ordered by their objects' names, as SortByName orders names.
    template <typename T>
    static bool SortByNameTyped(const T* a, const T* b) {
        return SortByName(a->GetGameObject()->Name(), b->GetGameObject()->Name());
    }

private:
    template <typename T>
    static std::vector<T*> Typed(const std::vector<engine::Transform*>& children) {
        std::vector<T*> out;
        for (engine::Transform* child : children)
            if (T* item = child->GetComponent<T>()) out.push_back(item);
        return out;
    }
};

}  // namespace Vantor::UI
