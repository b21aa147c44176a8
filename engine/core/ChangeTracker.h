#pragma once

#include <cstdint>

namespace engine {

class Transform;

// What changed since the presentation last looked: anything that shows on screen (the frame must
// be drawn again) and the layout inputs of a transform (its rect, scale, place among its siblings,
// active flag, components or their layout settings). Setters of everything drawn report here;
// when in doubt they report, since a redundant draw costs time and a missed one shows a stale
// picture.
class ChangeTracker
{
public:
    using LayoutListener = void (*)(Transform* changed);

    // Something drawn changed whose place is not known (a texture, a camera, the screen).
    static void MarkVisible();
    // Something drawn at `where` or below it changed (null: anywhere).
    static void MarkVisible(const Transform* where);
    // Grows with every visible change: a frame drawn at one count is current until it moves.
    static std::uint64_t VisibleMarks();

    // Since the last ForgetPlaces: whether a change without a place was marked, and whether one
    // was marked at `t` or above it.
    static bool ChangedAnywhere();
    static bool ChangedAt(const Transform* t);
    static void ForgetPlaces();

    // A layout input of `changed` moved (also a visible change there).
    static void MarkLayout(Transform* changed);
    // The layout's listener (one; null removes it).
    static void SetLayoutListener(LayoutListener listener);
};

} // namespace engine
