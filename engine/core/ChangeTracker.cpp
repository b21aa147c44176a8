#include "engine/core/ChangeTracker.h"

namespace engine {

namespace {
std::uint64_t visibleMarks = 1;
ChangeTracker::LayoutListener layoutListener = nullptr;
} // namespace

void ChangeTracker::MarkVisible() { ++visibleMarks; }

std::uint64_t ChangeTracker::VisibleMarks() { return visibleMarks; }

void ChangeTracker::MarkLayout(Transform* changed)
{
    ++visibleMarks;
    if (layoutListener && changed)
        layoutListener(changed);
}

void ChangeTracker::SetLayoutListener(LayoutListener listener) { layoutListener = listener; }

} // namespace engine
