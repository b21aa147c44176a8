/*
 * Keeps one shared list of enabled cameras and converts points between screen pixels, viewport
 * fractions and world units. Enabling adds a camera to the list, disabling or destroying takes it
 * out, and the lookups read from it. The conversions rest on the pixel size of the target texture
 * or screen at the moment of the call, so results should not be kept across a resize.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Camera*>& Live()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
int NextOrder()
{
    static int order = 0;
    return ++order;
}
} // namespace

// Erased here as well as in OnDisable, so the list cannot hold a pointer to a destroyed camera;
// erasing an absent one does nothing.
Camera::~Camera() { std::erase(Live(), this); }

void Camera::OnEnable()
{
    // Each enabling takes a new number, so a camera switched off and on again sorts after others
    // of equal depth.
    order_ = NextOrder();
    Live().push_back(this);
}

void Camera::OnDisable() { std::erase(Live(), this); }

Camera* Camera::Main()
{
    for (Camera* camera : Live())
        if (camera->GetGameObject()->CompareTag("MainCamera"))
            return camera;
    return Live().empty() ? nullptr : Live().front();
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras = Live();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->order_ < b->order_;
    });
    return cameras;
}

int Camera::PixelWidth() const { return targetTexture_ ? targetTexture_->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return targetTexture_ ? targetTexture_->Height() : Screen::Height(); }

float Camera::Aspect() const
{
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::WorldUnitsPerPixel() const
{
    const int h = PixelHeight();
    // The target's height spans twice the orthographic size: size 5 on 1000 pixels gives 10 / 1000
    // = 0.01.
    return h > 0 ? orthographicSize_ * 2.0f / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector3 c = GetTransform()->Position();
    const float u = WorldUnitsPerPixel();
    return {c.x + (screen.x - PixelWidth() * 0.5f) * u, c.y + (screen.y - PixelHeight() * 0.5f) * u, c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 c = GetTransform()->Position();
    const float u = WorldUnitsPerPixel();
    return {(world.x - c.x) / u + PixelWidth() * 0.5f, (world.y - c.y) / u + PixelHeight() * 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    // The lower bound of 1 avoids dividing by zero when the target has no size.
    return {screen.x / std::max(PixelWidth(), 1), screen.y / std::max(PixelHeight(), 1), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

void Camera::Render()
{
    if (Renderer* renderer = Renderer::Current())
        CanvasDrawer::DrawCamera(*renderer, *this);
}

} // namespace engine
