/*
 * Combines the enabled groups from a transform up to the root, multiplying alphas and and-ing the
 * two input flags. The combined values are worked out anew on each call by one shared walk, so a
 * setter has no cached result to refresh, only a change to report.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
    // Clamping comes before the comparison, so setting 1.5 on a group already at 1 returns early
    // and marks nothing.
    alpha = Mathf::Clamp01(alpha);
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    ChangeTracker::MarkVisible(GetTransform());
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    ignoreParentGroups_ = value;
    ChangeTracker::MarkVisible(GetTransform());
}

namespace {
// Visits the enabled groups from a transform up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const Transform* from, F&& fn)
{
    for (const Transform* t = from; t; t = t->Parent()) {
        bool stop = false;
        for (const auto& component : t->GetGameObject()->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->Enabled())
                continue;
            fn(*group);
            // The walk stops only after the whole object is visited, so other groups beside this
            // one still count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}
} // namespace

float CanvasGroup::CombinedAlpha(const Transform* from)
{
    float alpha = 1.0f;
    // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
    ForEachGroup(from, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::CombinedInteractable(const Transform* from)
{
    bool interactable = true;
    ForEachGroup(from, [&](const CanvasGroup& g) { interactable = interactable && g.Interactable(); });
    return interactable;
}

bool CanvasGroup::CombinedBlocksRaycasts(const Transform* from)
{
    bool blocks = true;
    ForEachGroup(from, [&](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts(); });
    return blocks;
}

} // namespace engine
