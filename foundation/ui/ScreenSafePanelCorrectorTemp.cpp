/*
 * Keeps a panel inside the screen's safe area by setting its offsets in canvas units. LateUpdate
 * compares the screen size and safe area with those last applied and calls UpdateSafeArea only
 * when one differs.
 */
#include "foundation/ui/ScreenSafePanelCorrectorTemp.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace Vantor::UI {

engine::Rect ScreenSafePanelCorrectorTemp::GetScreenSafeArea() { return engine::Screen::SafeArea(); }

void ScreenSafePanelCorrectorTemp::UpdateSafeArea() {
    // The search starts at the parent, so a scaler on this object itself is passed over.
    if (!canvasScaler && GetTransform()->Parent())
        canvasScaler = GetTransform()->Parent()->GetComponentInParent<engine::CanvasScaler>(true);
    if (!targetRectTransform) targetRectTransform = GetRectTransform();
    if (!canvasScaler || !targetRectTransform) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // Leaving before the applied values are stored means this screen is not recorded as done, so
    // LateUpdate can try again.
    if (width <= 0 || height <= 0) return;
    const engine::Rect safe = GetScreenSafeArea();
    _appliedScreen = {width, height};
    _appliedSafeArea = safe;
    // Pixels to canvas units at the scale the canvas has on this screen.
    const float scale = canvasScaler->ComputeScaleFactor(width, height);
    const float sx = scale > 0 ? 1.0f / scale : 1.0f;
    const float sy = sx;
    // At scale 1.5 on a screen 3000 pixels high, a safe area with y 90 and height 2790 gives
    // bottom 60 and top 80.
    const float left = leftSide ? safe.x * sx : 0;
    const float right = rightSide ? (width - (safe.x + safe.width)) * sx : 0;
    const float bottom = bottomSide ? safe.y * sy : 0;
    const float top = upSide ? (height - (safe.y + safe.height)) * sy : 0;
    targetRectTransform->SetOffsetMin({left, bottom});
    // Offsets run from the upper right anchor, so insets are negative; they match the safe area
    // only with anchors stretched over a full-screen parent.
    targetRectTransform->SetOffsetMax({-right, -top});
}

}  // namespace Vantor::UI

namespace Vantor::UI {

void ScreenSafePanelCorrectorTemp::LateUpdate() {
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    const engine::Rect safe = GetScreenSafeArea();
    if (screen != _appliedScreen || safe.x != _appliedSafeArea.x || safe.y != _appliedSafeArea.y ||
        safe.width != _appliedSafeArea.width || safe.height != _appliedSafeArea.height)
        UpdateSafeArea();
}

}  // namespace Vantor::UI
