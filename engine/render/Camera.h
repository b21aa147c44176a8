#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// An orthographic 2D camera looking down -z at its transform's position. Screen points are in
// pixels with the origin at the bottom-left; the camera shows `OrthographicSize` world units
// above and below its centre.
class Camera : public Behaviour
{
public:
    enum class ClearFlags { SolidColor, Depth, Nothing };

    ~Camera() override;

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* Main();
    // Enabled cameras by depth (then creation order).
    static std::vector<Camera*> AllCameras();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { Changed(orthographicSize_ = size); }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { Changed(depth_ = depth); }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { Changed(background_ = color); }
    ClearFlags GetClearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { Changed(clearFlags_ = flags); }

    // Draws into this texture instead of the screen when set.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { Changed(targetTexture_ = std::move(texture)); }

    // Size of what it draws into, in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // z of a screen point is the distance in front of the camera; world z is kept as that.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    // Draws the canvases that this camera shows (with its target texture when set).
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    static void Changed(const T&) { ChangeTracker::MarkVisible(); }

    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    Color background_ = Color(0.19f, 0.3f, 0.47f, 1.0f);
    ClearFlags clearFlags_ = ClearFlags::SolidColor;
    std::shared_ptr<RenderTexture> targetTexture_;
    int order_ = 0;
};

} // namespace engine
