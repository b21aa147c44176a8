/*
 * Keeps a queue of layout trees whose inputs changed and lays them out in passes. A change
 * reported by ChangeTracker climbs to the root of its tree and is queued once; RebuildAll then
 * drains the queue, outer trees first. Rebuild runs the four steps for one tree and records its
 * root, so that rects set by the pass do not queue the same tree again. All of this works on one
 * static queue with no locking.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

struct Queue
{
    // Get may give null by the time the queue is drained, so RebuildAll checks each entry.
    std::vector<Ref<Transform>> roots;
    std::unordered_set<int> queued;  // instance ids of `roots`
    // Root of the tree being laid out now, null outside Rebuild.
    const Transform* rebuilding = nullptr;
    std::uint64_t rebuilds = 0;
};

Queue& Q()
{
    static Queue queue;
    return queue;
}

// Only groups tie a child to its parent's layout; a fitter on the parent does not extend the tree
// upwards.
bool HasActiveGroup(const Transform* t)
{
    for (const auto& component : t->GetGameObject()->Components())
        if (auto* group = dynamic_cast<const LayoutGroup*>(component.get()); group && group->ControllerActive())
            return true;
    return false;
}

bool HasActiveController(const Transform* t)
{
    for (const auto& component : t->GetGameObject()->Components())
        if (auto* c = dynamic_cast<const LayoutController*>(component.get()); c && c->ControllerActive())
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
    // The children's sizes must be ready first, since a group sums them into its own.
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
    // Pass 0 runs the self controllers and pass 1 the others, so a group places its children
    // inside a rect its fitter has already sized.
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

// Lays out a tree; the rects it sets inside it do not mark it again.
void Rebuild(Transform* root)
{
    // Kept and put back at the end, so a rebuild started inside another one does not end the outer
    // one's guard.
    const Transform* outer = Q().rebuilding;
    Q().rebuilding = root;
    ++Q().rebuilds;
    Calculate(root, true);
    Set(root, true);
    // Heights are worked out only once widths are set, because a height may depend on the width,
    // as with wrapped text.
    Calculate(root, false);
    Set(root, false);
    Q().rebuilding = outer;
}

void OnLayoutChanged(Transform* changed) { LayoutRebuilder::MarkLayoutForRebuild(changed); }

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) { MarkLayoutForRebuild(static_cast<Transform*>(rect)); }

void LayoutRebuilder::MarkLayoutForRebuild(Transform* transform)
{
    if (!transform)
        return;
    Queue& q = Q();
    // What a tree's own pass sets is its output, not a new input.
    if (q.rebuilding && transform->IsChildOf(q.rebuilding))
        return;
    // The tree's root: the topmost of the unbroken chain of layout groups above.
    Transform* root = transform;
    // For a label in a row group inside a column group, the climb ends at the column. An object
    // without an active group breaks the chain, and what lies below it forms a tree of its own.
    while (root->Parent() && HasActiveGroup(root->Parent()))
        root = root->Parent();
    // No group above and no controller here means there is nothing to lay out.
    if (root == transform && !HasActiveController(transform))
        return;
    // The insert succeeds only the first time, so many changes in one tree cost one rebuild.
    if (q.queued.insert(root->GetInstanceID()).second)
        q.roots.emplace_back(root);
}

void LayoutRebuilder::Register(LayoutController* controller, Transform* transform)
{
    (void)controller;
    // No list of controllers is kept; enabling one simply counts as a layout change of its
    // transform.
    ChangeTracker::MarkLayout(transform);
}

void LayoutRebuilder::Unregister(LayoutController* controller, Transform* transform)
{
    (void)controller;
    ChangeTracker::MarkLayout(transform);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root)
{
    // Starts at the given root without climbing to an outer group, and leaves the queue alone, so
    // a tree already marked is laid out again in the next pass.
    if (root && root->GetGameObject()->ActiveInHierarchy())
        Rebuild(root);
}

// Stops after four rounds, so trees that keep marking each other cannot hang the frame; what is
// still queued waits for the next call.
void LayoutRebuilder::RebuildAll()
{
    Queue& q = Q();
    // Trees marked while laying out others (outside them) are laid out in a further round.
    for (int round = 0; round < 4 && !q.roots.empty(); ++round) {
        std::vector<Transform*> roots;
        roots.reserve(q.roots.size());
        for (const Ref<Transform>& r : q.roots)
            if (Transform* t = r.Get(); t && t->GetGameObject()->ActiveInHierarchy())
                roots.push_back(t);
        // Emptied before any Rebuild, so that marks made during this round collect for the next
        // one.
        q.roots.clear();
        q.queued.clear();
        // Outer trees first: they size the rects that inner trees lay out in.
        std::vector<std::pair<int, Transform*>> byDepth;
        byDepth.reserve(roots.size());
        for (Transform* t : roots)
            byDepth.emplace_back(Depth(t), t);
        // Stable, so trees of equal depth keep the order in which they were marked.
        std::stable_sort(byDepth.begin(), byDepth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A tree inside another is laid out with it.
        std::unordered_set<const Transform*> taken;
        for (const auto& [depth, root] : byDepth) {
            bool nested = false;
            // The sort has put any ancestor first, so it is already in `taken`. With queued roots
            // at depths 2 and 4 on one branch, only the first is rebuilt, and its recursion
            // reaches the second.
            for (const Transform* up = root->Parent(); up && !nested; up = up->Parent())
                nested = taken.count(up) != 0;
            if (nested || !taken.insert(root).second)
                continue;
            Rebuild(root);
        }
    }
}

std::uint64_t LayoutRebuilder::RebuildCount() { return Q().rebuilds; }

void LayoutRebuilder::Install() { ChangeTracker::SetLayoutListener(&OnLayoutChanged); }

void LayoutRebuilder::Reset()
{
    // Changes are no longer heard until Install is called again; the rebuild count is kept.
    ChangeTracker::SetLayoutListener(nullptr);
    Q().roots.clear();
    Q().queued.clear();
    Q().rebuilding = nullptr;
}

} // namespace engine
