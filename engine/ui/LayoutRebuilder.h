#pragma once

#include <cstdint>

namespace engine {

class RectTransform;
class Transform;
class LayoutController;

// Runs the layout: for each tree of layout controllers, sizes are gathered bottom-up and set
// top-down, widths first, then heights. A tree is laid out again only after one of its inputs
// changed (a rect, a scale, a child added, moved, shown or hidden, a component or its layout
// settings, a text); those changes mark the tree through ChangeTracker::MarkLayout.
class LayoutRebuilder
{
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Queues the tree that `rect` belongs to for the next layout pass.
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void MarkLayoutForRebuild(Transform* transform);
    // Lays out the trees marked since the last pass (the engine runs this every frame).
    static void RebuildAll();

    // Controllers report here when they are enabled or disabled.
    static void Register(LayoutController* controller, Transform* transform);
    static void Unregister(LayoutController* controller, Transform* transform);

    // Trees laid out so far (each RebuildAll or ForceRebuildLayoutImmediate of one root adds one).
    static std::uint64_t RebuildCount();
    // Starts listening to layout changes (the presentation does this); Reset forgets the queue.
    static void Install();
    static void Reset();
};

} // namespace engine
