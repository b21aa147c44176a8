#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

struct Registered
{
    LayoutController* controller;
    Transform* transform;
};

std::vector<Registered>& Registry()
{
    static std::vector<Registered> registry;
    return registry;
}

bool HasActiveGroup(const Transform* t)
{
    for (const auto& component : t->GetGameObject()->Components())
        if (auto* group = dynamic_cast<const LayoutGroup*>(component.get()); group && group->ControllerActive())
            return true;
    return false;
}

int Depth(const Transform* t)
{
    int depth = 0;
    for (; t; t = t->Parent())
        ++depth;
    return depth;
}

// Sizes are worked out children first.
void Calculate(Transform* t, bool horizontal)
{
    if (!t->GetGameObject()->ActiveSelf())
        return;
    for (Transform* child : t->Children())
        Calculate(child, horizontal);
    for (const auto& component : t->GetGameObject()->Components()) {
        auto* source = dynamic_cast<LayoutElementSource*>(component.get());
        if (!source || !source->LayoutActive())
            continue;
        if (horizontal)
            source->CalculateLayoutInputHorizontal();
        else
            source->CalculateLayoutInputVertical();
    }
}

// Rects are set parents first; on one object fitters before groups.
void Set(Transform* t, bool horizontal)
{
    if (!t->GetGameObject()->ActiveSelf())
        return;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& component : t->GetGameObject()->Components()) {
            auto* controller = dynamic_cast<LayoutController*>(component.get());
            if (!controller || !controller->ControllerActive() || controller->IsSelfController() != (pass == 0))
                continue;
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    for (Transform* child : t->Children())
        Set(child, horizontal);
}

void Rebuild(Transform* root)
{
    Calculate(root, true);
    Set(root, true);
    Calculate(root, false);
    Set(root, false);
}

} // namespace

void LayoutRebuilder::Register(LayoutController* controller, Transform* transform)
{
    Registry().push_back({controller, transform});
}

void LayoutRebuilder::Unregister(LayoutController* controller)
{
    std::erase_if(Registry(), [&](const Registered& r) { return r.controller == controller; });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root)
{
    if (root && root->GetGameObject()->ActiveInHierarchy())
        Rebuild(root);
}

void LayoutRebuilder::RebuildAll()
{
    std::vector<Transform*> roots;
    for (const Registered& r : Registry()) {
        if (!r.controller->ControllerActive())
            continue;
        Transform* root = r.transform;
        while (root->Parent() && HasActiveGroup(root->Parent()))
            root = root->Parent();
        if (std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    // Outer trees first: they size the rects that inner trees lay out in.
    std::stable_sort(roots.begin(), roots.end(), [](const Transform* a, const Transform* b) { return Depth(a) < Depth(b); });
    // A tree inside another is laid out with it.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const bool nested = std::any_of(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const Transform* outer) { return roots[i]->IsChildOf(outer); });
        if (!nested)
            Rebuild(roots[i]);
    }
}

} // namespace engine
