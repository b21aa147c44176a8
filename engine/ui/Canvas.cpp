/*
 * Keeps the list of enabled canvases, fits root canvases to their screen or camera view, and
 * converts between world and screen points. Camera and scale questions are answered by the topmost
 * canvas of the tree, found by walking up the parents, so nested canvases follow their root. The
 * fitted rect depends on the scale factor, so a scaler is applied before the rect is computed.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Canvas*>& Active()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Writes only what differs, so fitting an unmoved canvas every frame does not touch its transform.
// Both anchors get the same point, which makes SizeDelta the full size.
void SetIfChanged(RectTransform* rt, Vector2 anchor, Vector2 size, Vector2 position, float scale)
{
    if (rt->AnchorMin() != anchor)
        rt->SetAnchorMin(anchor);
    if (rt->AnchorMax() != anchor)
        rt->SetAnchorMax(anchor);
    if (rt->Pivot() != Vector2(0.5f, 0.5f))
        rt->SetPivot({0.5f, 0.5f});
    if (rt->SizeDelta() != size)
        rt->SetSizeDelta(size);
    if (rt->AnchoredPosition() != position)
        rt->SetAnchoredPosition(position);
    if (rt->LocalScale() != Vector3(scale, scale, 1.0f))
        rt->SetLocalScale({scale, scale, 1.0f});
}
} // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return Active(); }

void Canvas::OnEnable()
{
    Active().push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(Active(), this); }

Camera* Canvas::WorldCamera() const
{
    if (Camera* camera = camera_.Get())
        return camera;
    return Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera)
{
    camera_ = camera;
    ChangeTracker::MarkVisible();
}

// The recursion ends after one step, because the root canvas is its own root.
float Canvas::ScaleFactor() const
{
    const Canvas* root = RootCanvas();
    return root == this ? scaleFactor_ : root->ScaleFactor();
}

bool Canvas::IsRootCanvas() const
{
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (t->GetGameObject()->GetComponent<Canvas>())
            return false;
    return true;
}

// Keeps walking after the first match, so the highest canvas wins; without one above, it returns
// this canvas.
Canvas* Canvas::RootCanvas() const
{
    const Canvas* root = this;
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>())
            root = c;
    return const_cast<Canvas*>(root);
}

Camera* Canvas::EventCamera() const
{
    const Canvas* root = RootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root->WorldCamera();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const
{
    const Camera* camera = EventCamera();
    if (!camera)
        return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const
{
    const Camera* camera = EventCamera();
    if (!camera)
        return {screen.x, screen.y, 0};
    return camera->ScreenToWorldPoint({screen.x, screen.y, RootCanvas()->PlaneDistance()});
}

Affine2D Canvas::PixelTransform(const Transform* transform) const
{
    const Matrix4x4& m = transform->LocalToWorldMatrix();
    const Camera* camera = EventCamera();
    // These defaults serve overlay canvases, whose world units are screen pixels with the origin
    // at the bottom left.
    float u = 1.0f, cx = 0, cy = 0, w = 0, h = static_cast<float>(Screen::Height());
    if (camera) {
        u = camera->WorldUnitsPerPixel();
        const Vector3 c = camera->GetTransform()->Position();
        w = static_cast<float>(camera->PixelWidth());
        h = static_cast<float>(camera->PixelHeight());
        // World position of the view's left edge. With the camera at x = 10, 800 pixels wide and
        // 0.01 units per pixel, cx is 6, and world x = 10 lands on pixel 400.
        cx = c.x - w * 0.5f * u;
        cy = c.y - h * 0.5f * u;
    }
    // local -> world -> screen (y up) -> pixels (y down)
    Affine2D a;
    a.a = m.At(0, 0) / u;
    a.b = -m.At(1, 0) / u;
    a.c = m.At(0, 1) / u;
    a.d = -m.At(1, 1) / u;
    a.tx = (m.At(0, 3) - cx) / u;
    a.ty = h - (m.At(1, 3) - cy) / u;
    return a;
}

void Canvas::UpdateRootRect()
{
    if (!IsRootCanvas())
        return;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        scaler->Apply();
    RectTransform* rt = GetRectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace)
        return;
    const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    const float w = static_cast<float>(camera ? camera->PixelWidth() : Screen::Width());
    const float h = static_cast<float>(camera ? camera->PixelHeight() : Screen::Height());
    // On a 1920 x 1080 screen with scale factor 2 the rect is 960 x 540, and the local scale of 2
    // brings it back to the full screen.
    const Vector2 size{w / scaleFactor_, h / scaleFactor_};
    if (!camera) {
        SetIfChanged(rt, {0, 0}, size, {w * 0.5f, h * 0.5f}, scaleFactor_);
        return;
    }
    const Vector3 c = camera->GetTransform()->Position();
    // Here the scale also turns pixels into world units, so the rect fills the camera's view
    // around its position.
    SetIfChanged(rt, {0, 0}, size, {c.x, c.y}, scaleFactor_ * camera->WorldUnitsPerPixel());
}

void Canvas::ForceUpdateCanvases()
{
    // Loops over a copy, so a canvas enabled or disabled on the way does not invalidate the
    // iteration.
    for (Canvas* canvas : std::vector<Canvas*>(Active()))
        canvas->UpdateRootRect();
}

} // namespace engine
