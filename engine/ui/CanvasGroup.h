#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Fades and switches input for a subtree: its alpha multiplies the graphics below; not
// interactable makes the selectables below not interactable; not blocking raycasts lets
// pointers pass through its graphics. Groups multiply down the hierarchy unless one ignores
// its parents.
class CanvasGroup : public Behaviour
{
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // The groups from a transform up (enabled ones only), combined.
    static float CombinedAlpha(const Transform* from);
    static bool CombinedInteractable(const Transform* from);
    static bool CombinedBlocksRaycasts(const Transform* from);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace engine
