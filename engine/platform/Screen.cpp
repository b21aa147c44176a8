/*
 * Holds one process-wide screen description, which starts as 1080 x 1920, and tells ChangeTracker
 * when the size or the safe area is set.
 */
#include "engine/platform/Screen.h"

#include "engine/core/ChangeTracker.h"

#include <optional>

namespace engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
    float dpi = 160.0f;
};

ScreenState& Sc()
{
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width() { return Sc().width; }
int Screen::Height() { return Sc().height; }

void Screen::SetSize(int width, int height)
{
    // Setting the same size again marks nothing as changed.
    if (width != Sc().width || height != Sc().height)
        ChangeTracker::MarkVisible();
    Sc().width = width;
    Sc().height = height;
}

Rect Screen::SafeArea()
{
    // Until an area is set, the whole screen counts, worked out on each call so that it follows
    // SetSize. An area once set stays as it is when the size changes.
    return Sc().safeArea.value_or(Rect(0.0f, 0.0f, static_cast<float>(Sc().width), static_cast<float>(Sc().height)));
}

void Screen::SetSafeArea(Rect area)
{
    Sc().safeArea = area;
    ChangeTracker::MarkVisible();
}
float Screen::Dpi() { return Sc().dpi; }
void Screen::SetDpi(float dpi) { Sc().dpi = dpi; }
void Screen::Reset()
{
    Sc() = ScreenState{};
    ChangeTracker::MarkVisible();
}

} // namespace engine
