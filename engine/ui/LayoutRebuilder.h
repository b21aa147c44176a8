#pragma once

#include <vector>

namespace engine {

class RectTransform;
class Transform;
class LayoutController;

// Runs the layout: for each tree of layout controllers, sizes are gathered bottom-up and set
// top-down, widths first, then heights. The engine lays out every frame before drawing.
class LayoutRebuilder
{
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Nothing to queue: every frame lays out again. Kept for callers of the usual API.
    static void MarkLayoutForRebuild(RectTransform* rect) { (void)rect; }
    // Lays out every tree that has an enabled layout controller.
    static void RebuildAll();

    // Controllers register while enabled.
    static void Register(LayoutController* controller, Transform* transform);
    static void Unregister(LayoutController* controller);
};

} // namespace engine
