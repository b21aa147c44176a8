/*
 * Keeps a counter of visible changes and the set of transforms where they happened. A change
 * without a known place replaces the set with a single flag, which stands until ForgetPlaces. The
 * counter is not reset there, so it can still be compared across frames.
 */
#include "engine/core/ChangeTracker.h"

#include "engine/core/Transform.h"

#include <unordered_set>

namespace engine {

namespace {
std::uint64_t visibleMarks = 1;
ChangeTracker::LayoutListener layoutListener = nullptr;

struct Places
{
    std::unordered_set<int> at;  // instance ids of transforms marked
    // Starts true, so everything counts as changed until the first ForgetPlaces.
    bool anywhere = true;
};
Places& P()
{
    static Places places;
    return places;
}
// Past this many places a change counts as anywhere (also bounds the set when nothing draws).
constexpr std::size_t kMaxPlaces = 4096;
} // namespace

void ChangeTracker::MarkVisible()
{
    ++visibleMarks;
    P().anywhere = true;
    P().at.clear();
}

void ChangeTracker::MarkVisible(const Transform* where)
{
    if (!where) {
        MarkVisible();
        return;
    }
    ++visibleMarks;
    Places& p = P();
    // The flag already covers every place, so there is nothing to add.
    if (p.anywhere)
        return;
    if (p.at.size() >= kMaxPlaces) {
        p.anywhere = true;
        p.at.clear();
        return;
    }
    p.at.insert(where->GetInstanceID());
}

std::uint64_t ChangeTracker::VisibleMarks() { return visibleMarks; }

bool ChangeTracker::ChangedAnywhere() { return P().anywhere; }

bool ChangeTracker::ChangedAt(const Transform* t)
{
    const Places& p = P();
    if (p.anywhere)
        return true;
    if (p.at.empty())
        return false;
    // Climbs through the parents, since a mark on a transform covers everything below it.
    for (; t; t = t->Parent())
        if (p.at.count(t->GetInstanceID()))
            return true;
    return false;
}

void ChangeTracker::ForgetPlaces()
{
    P().anywhere = false;
    P().at.clear();
}

void ChangeTracker::MarkLayout(Transform* changed)
{
    // Marked before the listener runs, and marked even when there is none.
    MarkVisible(changed);
    if (layoutListener && changed)
        layoutListener(changed);
}

void ChangeTracker::SetLayoutListener(LayoutListener listener) { layoutListener = listener; }

} // namespace engine
