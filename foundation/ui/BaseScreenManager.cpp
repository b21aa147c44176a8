/*
 * Lists, sorts and clones the children of one parent, so that a list of cells can grow or shrink
 * to a wanted size. CloneChildrens does the main work: it activates the present children,
 * instantiates the first one until there is one more than required, then sorts by name and decides
 * by position which stay active, which one is kept as an inactive spare and which are destroyed.
 * Name order, not sibling order, therefore decides what survives.
 */
#include "foundation/ui/BaseScreenManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace Vantor::UI {

namespace {
// Folds ASCII letters only; other bytes, such as those of accented UTF-8 letters, pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool BaseScreenManager::SortByName(const std::string& a, const std::string& b) {
    const bool lowerLess = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                        [](char x, char y) { return Lower(x) < Lower(y); });
    const bool lowerGreater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                           [](char x, char y) { return Lower(x) < Lower(y); });
    if (lowerLess || lowerGreater) return lowerLess;
    // The names are equal apart from case, so plain byte order decides: "Cell" comes before
    // "cell", and only identical names tie.
    return a < b;
}

std::vector<engine::Transform*> BaseScreenManager::GetChildrens(engine::Transform* target, bool hideInactive) {
    std::vector<engine::Transform*> out;
    if (!target) return out;
    for (engine::Transform* child : target->Children())
        if (!hideInactive || child->GetGameObject()->ActiveSelf()) out.push_back(child);
    return out;
}

std::vector<engine::Transform*> BaseScreenManager::GetSortedChildrens(engine::Transform* target, bool hideInactive) {
    auto children = GetChildrens(target, hideInactive);
    std::stable_sort(children.begin(), children.end(), [](engine::Transform* a, engine::Transform* b) {
        return SortByName(a->GetGameObject()->Name(), b->GetGameObject()->Name());
    });
    return children;
}

void BaseScreenManager::CloneChildrens(engine::Transform* target, int required) {
    if (!target || required <= 0 || target->ChildCount() == 0) return;
    for (engine::Transform* child : GetChildrens(target, false)) child->GetGameObject()->SetActive(true);

    engine::Transform* first = target->GetChild(0);
    // The extra one is the spare: with required 3 and a single child, three copies are made, for
    // four children in all.
    while (target->ChildCount() < required + 1) {
        const int before = target->ChildCount();
        engine::GameObject* copy = engine::Object::Instantiate(first->GetGameObject(), target);
        if (!copy) return;
        engine::Transform* t = copy->GetTransform();
        t->SetLocalPosition(first->LocalPosition());
        t->SetLocalScale(first->LocalScale());
        t->SetLocalRotation(first->LocalRotation());
        // The first copy of a lone child becomes Cell (000). Three digits keep text order equal to
        // number order up to 999.
        copy->SetName(fmt::format("Cell ({:03})", before - 1));
        copy->SetActive(true);
    }

    bool keptInactive = false;
    for (engine::Transform* child : GetChildrens(target, false)) {
        if (child->GetGameObject()->ActiveSelf()) continue;
        if (keptInactive) DestroyObject(child->GetGameObject(), true);
        keptInactive = true;
    }

    // With required 3 and six children, positions 0 to 2 stay active, 3 and 4 are destroyed, and 5
    // is switched off until a later call activates it again.
    const auto sorted = GetSortedChildrens(target, false);
    for (size_t i = 0; i < sorted.size(); ++i) {
        engine::GameObject* go = sorted[i]->GetGameObject();
        if (static_cast<int>(i) < required)
            go->SetActive(true);
        else if (i + 1 == sorted.size())
            go->SetActive(false);
        else
            DestroyObject(go, true);
    }
}

std::vector<engine::GameObject*> BaseScreenManager::CloneChildrensGO(engine::Transform* target, int required) {
    CloneChildrens(target, required);
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : GetSortedChildrens(target, true)) out.push_back(child->GetGameObject());
    return out;
}

void BaseScreenManager::DestroyObject(engine::GameObject* go, bool nullParent) {
    if (!go) return;
    // Detaching takes the object out of the parent's child list without waiting on Destroy.
    if (nullParent) go->GetTransform()->SetParent(nullptr);
    engine::Object::Destroy(go);
}

}  // namespace Vantor::UI
