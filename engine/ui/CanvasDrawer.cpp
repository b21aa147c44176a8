#include "engine/ui/CanvasDrawer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIPaintContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sibling indices from the root, to order canvases of equal sorting order by the scene order.
std::vector<int> HierarchyPath(const Transform* t)
{
    std::vector<int> path;
    for (; t; t = t->Parent())
        path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

bool DrawsAlone(const Canvas* canvas) { return canvas->IsRootCanvas() || canvas->OverrideSorting(); }

PixelRect ScreenBounds(const Canvas& canvas, const RectTransform* rt)
{
    const Affine2D toPixels = canvas.PixelTransform(rt);
    const Rect r = rt->GetRect();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const PixelPoint corner : {toPixels.Apply(r.XMin(), r.YMin()), toPixels.Apply(r.XMax(), r.YMin()),
                                    toPixels.Apply(r.XMax(), r.YMax()), toPixels.Apply(r.XMin(), r.YMax())}) {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
    }
    const int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
    return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

class Walker
{
public:
    Walker(std::vector<UIDrawItem>& out, Canvas* canvas) : out_(out), canvas_(canvas) {}

    void Walk(Transform* t, float alpha, std::optional<PixelRect> clip, bool isRoot)
    {
        GameObject* go = t->GetGameObject();
        if (!go->ActiveSelf())
            return;
        Mask* mask = nullptr;
        const std::size_t first = out_.size();
        for (const auto& component : go->Components()) {
            Component* c = component.get();
            // Graphics first: they are the most common component here.
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                if (g->Enabled())
                    out_.push_back({g, canvas_, clip, 1.0f, true});
            } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
                // A disabled canvas hides its tree; a nested one sorting alone is drawn in its own order.
                if (!canvas->Enabled() || (!isRoot && canvas->OverrideSorting())) {
                    out_.resize(first);
                    return;
                }
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (group->Enabled())
                    alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
            } else if (auto* m = dynamic_cast<Mask*>(c)) {
                if (m->Enabled())
                    mask = m;
            }
        }
        // The object's groups and mask, wherever they sit among its components, apply to its graphics.
        for (std::size_t i = first; i < out_.size(); ++i) {
            out_[i].alpha = alpha;
            out_[i].draw = !(mask && !mask->ShowMaskGraphic());
        }
        if (mask && t->GetRectTransform()) {
            const PixelRect bounds = ScreenBounds(*canvas_, t->GetRectTransform());
            clip = clip ? Intersect(*clip, bounds) : bounds;
        }
        for (Transform* child : t->Children())
            Walk(child, alpha, clip, false);
    }

private:
    std::vector<UIDrawItem>& out_;
    Canvas* canvas_;
};

} // namespace

std::vector<Canvas*> CanvasDrawer::SortedCanvases()
{
    struct Entry
    {
        Canvas* canvas;
        bool overlay;
        float cameraDepth;
        int order;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (!canvas->IsActiveAndEnabled() || !DrawsAlone(canvas) || !canvas->GetRectTransform())
            continue;
        const Canvas* root = canvas->RootCanvas();
        const bool overlay = root->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        const Camera* camera = overlay ? nullptr : root->WorldCamera();
        if (!overlay && !camera)
            continue;
        entries.push_back({canvas, overlay, camera ? camera->Depth() : 0.0f, canvas->SortingOrder(),
                           HierarchyPath(canvas->GetTransform())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay)
            return !a.overlay;
        if (a.cameraDepth != b.cameraDepth)
            return a.cameraDepth < b.cameraDepth;
        if (a.order != b.order)
            return a.order < b.order;
        return a.path < b.path;
    });
    std::vector<Canvas*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& e : entries)
        sorted.push_back(e.canvas);
    return sorted;
}

void CanvasDrawer::Collect(std::vector<UIDrawItem>& out, const Camera* onlyCamera)
{
    out.clear();
    for (Canvas* canvas : SortedCanvases()) {
        if (onlyCamera && canvas->EventCamera() != onlyCamera)
            continue;
        Walker(out, canvas).Walk(canvas->GetTransform(), CanvasGroup::CombinedAlpha(canvas->GetTransform()->Parent()),
                                 std::nullopt, true);
    }
}

void CanvasDrawer::Draw(Renderer& renderer, const std::vector<UIDrawItem>& items, TextRasterCache& text, float scale)
{
    Painter painter(renderer);
    for (const UIDrawItem& item : items) {
        if (!item.draw || item.alpha <= 0)
            continue;
        if (item.clip && item.clip->Empty())
            continue;
        std::optional<PixelRect> clip = item.clip;
        if (clip && scale != 1.0f) {
            const int x0 = static_cast<int>(std::floor(clip->x * scale)), y0 = static_cast<int>(std::floor(clip->y * scale));
            clip = PixelRect{x0, y0, static_cast<int>(std::ceil((clip->x + clip->w) * scale)) - x0,
                             static_cast<int>(std::ceil((clip->y + clip->h) * scale)) - y0};
        }
        painter.SetClip(clip);
        Affine2D toPixels = item.canvas->PixelTransform(item.graphic->GetTransform());
        if (scale != 1.0f) {
            toPixels.a *= scale;
            toPixels.b *= scale;
            toPixels.c *= scale;
            toPixels.d *= scale;
            toPixels.tx *= scale;
            toPixels.ty *= scale;
        }
        UIPaintContext context{painter, text, toPixels, 1.0f, item.alpha, renderer.DrawsPixels()};
        context.pixelsPerUnit = context.toPixels.Scale();
        item.graphic->Paint(context);
    }
    painter.SetClip(std::nullopt);
    painter.Flush();
}

TextRasterCache& CanvasDrawer::SharedTextCache()
{
    static TextRasterCache cache;
    return cache;
}

namespace {
Rgba8 ToRgba8(Color c)
{
    auto byte = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
} // namespace

namespace {
struct LastFrame
{
    std::uint64_t renderer = 0;
    std::uint64_t marks = 0;
    std::uint64_t frames = 0;
};
LastFrame& Last()
{
    static LastFrame last;
    return last;
}
} // namespace

std::uint64_t CanvasDrawer::FramesDrawn() { return Last().frames; }

bool CanvasDrawer::DrawFrameIfChanged(Renderer& renderer)
{
    const std::uint64_t marks = ChangeTracker::VisibleMarks();
    if (Last().renderer == renderer.Id() && Last().marks == marks)
        return false;
    DrawFrame(renderer);
    return true;
}

void CanvasDrawer::DrawFrame(Renderer& renderer)
{
    // Changes made while drawing (none are expected) show in the next frame.
    Last().renderer = renderer.Id();
    Last().marks = ChangeTracker::VisibleMarks();
    ++Last().frames;
    renderer.ResetStats();
    renderer.SetTarget(nullptr);
    const std::vector<Camera*> cameras = Camera::AllCameras();
    Color background = Color::Black();
    for (Camera* camera : cameras) {
        if (!camera->TargetTexture() && camera->GetClearFlags() == Camera::ClearFlags::SolidColor) {
            background = camera->BackgroundColor();
            break;
        }
    }
    renderer.Clear(ToRgba8(background));
    static std::vector<UIDrawItem> items;
    Collect(items);
    Draw(renderer, items, SharedTextCache());
    SharedTextCache().EndFrame();
    renderer.Present();
}

void CanvasDrawer::DrawOverlays(Renderer& renderer, RenderTexture& target)
{
    RenderTexture* previous = renderer.Target();
    renderer.SetTarget(&target);
    std::vector<UIDrawItem> items;
    Collect(items);
    std::erase_if(items, [](const UIDrawItem& item) { return item.canvas->EventCamera() != nullptr; });
    const int screenHeight = Screen::Height();
    const float scale = screenHeight > 0 ? static_cast<float>(target.Height()) / static_cast<float>(screenHeight) : 1.0f;
    Draw(renderer, items, SharedTextCache(), scale);
    renderer.SetTarget(previous);
}

void CanvasDrawer::DrawCamera(Renderer& renderer, Camera& camera)
{
    RenderTexture* previous = renderer.Target();
    renderer.SetTarget(camera.TargetTexture().get());
    if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor)
        renderer.Clear(ToRgba8(camera.BackgroundColor()));
    std::vector<UIDrawItem> items;
    Collect(items, &camera);
    Draw(renderer, items, SharedTextCache());
    renderer.SetTarget(previous);
}

} // namespace engine
