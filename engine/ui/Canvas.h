#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {

class Camera;
struct Affine2D;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI graphics. A root canvas covers the screen: its rect is the screen size
// divided by the scale factor (set by a CanvasScaler). Overlay canvases are drawn over camera
// canvases; within each kind by sorting order, then by their order in the scenes. A nested canvas
// with override sorting is drawn in that order of its own. A disabled canvas draws nothing and
// takes no pointer.
class Canvas : public Behaviour
{
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { Set(renderMode_, mode); }
    // The camera of a camera or world canvas (Camera::Main() when none is set).
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { Set(planeDistance_, distance); }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { Set(sortingOrder_, order); }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { Set(overrideSorting_, value); }

    // Canvas units to screen pixels.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { Set(scaleFactor_, factor > 0 ? factor : 1.0f); }

    bool IsRootCanvas() const;
    // The top canvas of this one's tree.
    Canvas* RootCanvas() const;
    // The camera through which pointer events see this canvas (null for overlay).
    Camera* EventCamera() const;

    // Local-to-screen-pixels of a transform drawn by this canvas (y down).
    Affine2D PixelTransform(const Transform* transform) const;
    // World point of a transform under this canvas to screen pixels (y up) and back.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Puts a root canvas's rect over the screen (the engine does this each frame).
    void UpdateRootRect();

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Makes every root canvas fit the screen now (after a resize or in tests).
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        ChangeTracker::MarkVisible(GetTransform());
    }

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

} // namespace engine
