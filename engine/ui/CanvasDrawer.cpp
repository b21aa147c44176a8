/*
 * Turns the active canvases into a flat, back-to-front list of draw items and paints it.
 * SortedCanvases picks and orders the canvases, Walker adds each tree's graphics with their alpha
 * and clip, and Draw paints a range of the list. DrawFrameIfChanged compares the list with the
 * last one it drew and can start from a picture of the unchanged first items. DrawFrame paints
 * everything, while DrawOverlays and DrawCamera paint a part of the canvases into another target
 * and then restore the previous one. All of them share one text cache.
 */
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
    // The walk goes from the object up to its root, while the comparison has to start at the root.
    std::reverse(path.begin(), path.end());
    return path;
}

// Other nested canvases are drawn within the walk of the canvas above them.
bool DrawsAlone(const Canvas* canvas) { return canvas->IsRootCanvas() || canvas->OverrideSorting(); }

// All four corners are used, so a rotated rect gets the upright box around it, and the flipped y
// axis needs no special case. Rounding goes outwards: 10.2 to 19.5 becomes x = 10 with width 10.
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

// Rects that do not meet give a size of 0, never a negative one: spans 0..10 and 20..30 give x =
// 20 and width 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Adds the graphics of one canvas's tree to the list, parents before children and siblings in
// order, so later items paint over earlier ones. The list and the canvas must outlive the walker,
// which holds only a reference and a pointer.
class Walker
{
public:
    Walker(std::vector<UIDrawItem>& out, Canvas* canvas) : out_(out), canvas_(canvas) {}

    // Alpha and clip are passed by value, so what one object changes reaches its children but not
    // its siblings.
    void Walk(Transform* t, float alpha, std::optional<PixelRect> clip, bool isRoot)
    {
        GameObject* go = t->GetGameObject();
        if (!go->ActiveSelf())
            return;
        Mask* mask = nullptr;
        // Marks where this object's items begin, so they can be removed or filled in once all its
        // components have been seen.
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
                    // Graphics listed before the canvas component are already in the list, so they
                    // are taken out again.
                    out_.resize(first);
                    return;
                }
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // A group that ignores its parents starts afresh: under a parent alpha of 0.5, its
                // own 0.5 gives 0.5 instead of 0.25.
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
            // A hidden mask graphic stays in the list with draw off and is skipped when painting.
            out_[i].draw = !(mask && !mask->ShowMaskGraphic());
        }
        // The clip is narrowed only after this object's items were added, so the mask cuts its
        // children and not its own graphics.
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

// Returns the canvases that are drawn on their own, in painting order. Those whose root needs a
// camera but has none are left out.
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
    // Camera canvases come before overlays, so overlays end up on top. Then lower camera depth,
    // lower sorting order and earlier place in the hierarchy go first; a parent's path {0, 2}
    // sorts before its child's {0, 2, 1}. Full ties keep the order in which the canvases were
    // enabled.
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
        // Overlay canvases have no event camera, so asking for one camera drops them too.
        if (onlyCamera && canvas->EventCamera() != onlyCamera)
            continue;
        // A canvas drawn on its own still takes the alpha of the groups above it, but starts
        // without a clip, so masks above it do not cut it.
        Walker(out, canvas).Walk(canvas->GetTransform(), CanvasGroup::CombinedAlpha(canvas->GetTransform()->Parent()),
                                 std::nullopt, true);
    }
}

void CanvasDrawer::Draw(Renderer& renderer, const std::vector<UIDrawItem>& items, TextRasterCache& text, float scale)
{
    Draw(renderer, items, 0, items.size(), text, scale);
}

// Paints items from up to but not including to, and stops at the end of the list if to is larger.
void CanvasDrawer::Draw(Renderer& renderer, const std::vector<UIDrawItem>& items, std::size_t from, std::size_t to,
                        TextRasterCache& text, float scale)
{
    Painter painter(renderer);
    for (std::size_t i = from; i < to && i < items.size(); ++i) {
        const UIDrawItem& item = items[i];
        // These items would leave no visible pixels, so their transforms are not computed.
        if (!item.draw || item.alpha <= 0)
            continue;
        if (item.clip && item.clip->Empty())
            continue;
        std::optional<PixelRect> clip = item.clip;
        if (clip && scale != 1.0f) {
            // Scaled clips are rounded outwards too: x = 3 with width 4 at scale 0.5 covers 1.5 to
            // 3.5 and becomes x = 1 with width 3.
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
        // Read from the transform after scaling, so graphics see the density of the real target.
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
    // Adding 0.5 before the cast rounds to the nearest value, so 0.5 becomes 128; the clamp keeps
    // the result within a byte.
    auto byte = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
} // namespace

namespace {
// What an item drew with, besides its graphic and the transforms above it (which mark changes).
struct ItemKey
{
    // The instance ID is kept instead of a pointer, as the key is compared a frame later, when the
    // graphic may be gone.
    int graphic = 0;
    const Canvas* canvas = nullptr;
    std::optional<PixelRect> clip;
    float alpha = 1.0f;
    bool draw = true;
    friend bool operator==(const ItemKey&, const ItemKey&) = default;
};

// What DrawFrameIfChanged remembers between calls. The sizes, background and items describe the
// last frame it drew, and kept must match what the renderer's kept picture holds.
struct LastFrame
{
    std::uint64_t renderer = 0;
    std::uint64_t marks = 0;
    std::uint64_t frames = 0;
    // The last frame drawn from the cache: its size, background and items; the kept picture
    // holds the frame after its first `kept` items (none when 0).
    int width = 0, height = 0;
    Rgba8 background;
    std::vector<ItemKey> items;
    std::size_t kept = 0;
    std::size_t itemsDrawn = 0;
};
LastFrame& Last()
{
    static LastFrame last;
    return last;
}

// The first camera that draws to the screen with a solid clear colour decides; without one the
// background is black.
Color Background()
{
    for (Camera* camera : Camera::AllCameras())
        if (!camera->TargetTexture() && camera->GetClearFlags() == Camera::ClearFlags::SolidColor)
            return camera->BackgroundColor();
    return Color::Black();
}

// How many items from the start draw as they did in the last frame.
std::size_t UnchangedItems(const std::vector<UIDrawItem>& items, const std::vector<ItemKey>& keys,
                           const std::vector<ItemKey>& last)
{
    // Stops at the first difference, because a changed item may lie under any later one. Equal
    // keys are not enough: the graphic's transform must also be free of marked changes.
    std::size_t i = 0;
    for (; i < items.size() && i < last.size(); ++i)
        if (!(keys[i] == last[i]) || ChangeTracker::ChangedAt(items[i].graphic->GetTransform()))
            break;
    return i;
}
} // namespace

std::uint64_t CanvasDrawer::FramesDrawn() { return Last().frames; }

std::size_t CanvasDrawer::ItemsDrawnLastFrame() { return Last().itemsDrawn; }

bool CanvasDrawer::DrawFrameIfChanged(Renderer& renderer)
{
    LastFrame& last = Last();
    // Read before drawing, so a mark made during the frame differs from the stored count and
    // triggers the next one.
    const std::uint64_t marks = ChangeTracker::VisibleMarks();
    if (last.renderer == renderer.Id() && last.marks == marks)
        return false;
    // Changes made while drawing (none are expected) show in the next frame.
    const bool sameScreen = last.renderer == renderer.Id() && last.width == renderer.ScreenWidth() &&
                            last.height == renderer.ScreenHeight();
    last.renderer = renderer.Id();
    last.marks = marks;
    ++last.frames;
    renderer.ResetStats();
    renderer.SetTarget(nullptr);
    const Rgba8 background = ToRgba8(Background());
    // Static only to reuse its memory; Collect clears it first.
    static std::vector<UIDrawItem> items;
    Collect(items);
    std::vector<ItemKey> keys;
    keys.reserve(items.size());
    for (const UIDrawItem& item : items)
        keys.push_back({item.graphic->GetInstanceID(), item.canvas, item.clip, item.alpha, item.draw});

    // The items before the first changed one draw the same pixels as before: the kept picture
    // stands for them while none of them changes.
    const bool comparable = sameScreen && background == last.background && !ChangeTracker::ChangedAnywhere();
    const std::size_t unchanged = comparable ? UnchangedItems(items, keys, last.items) : 0;
    // Must follow the comparison, which needs the recorded places. From here on, new changes count
    // for the next frame.
    ChangeTracker::ForgetPlaces();
    std::size_t from = 0;
    // The picture is usable only if none of its items changed. If 20 items are kept and item 15
    // differs, the frame starts again from a cleared background.
    if (last.kept > 0 && last.kept <= unchanged && renderer.RestorePicture()) {
        from = last.kept;
    } else {
        last.kept = 0;
        renderer.Clear(background);
    }
    // Taken before from moves on below, so it covers both Draw calls.
    last.itemsDrawn = items.size() - from;
    // Keep the picture further on when more of the frame stays as it was (but at least one item).
    if (unchanged > from && (from == 0 || unchanged - from >= items.size() / 4)) {
        // Split in two so that the picture is kept when exactly the unchanged items are on it.
        // With 100 items and 20 kept, the picture moves on only once 45 or more are unchanged,
        // which avoids keeping a new one for small gains.
        Draw(renderer, items, from, unchanged, SharedTextCache());
        from = unchanged;
        if (renderer.KeepPicture())
            last.kept = unchanged;
    }
    Draw(renderer, items, from, items.size(), SharedTextCache());
    SharedTextCache().EndFrame();
    renderer.Present();

    last.width = renderer.ScreenWidth();
    last.height = renderer.ScreenHeight();
    last.background = background;
    last.items = std::move(keys);
    return true;
}

void CanvasDrawer::DrawFrame(Renderer& renderer)
{
    // A whole frame drawn afresh; what the cached frames keep is left as it is.
    ++Last().frames;
    renderer.ResetStats();
    renderer.SetTarget(nullptr);
    renderer.Clear(ToRgba8(Background()));
    static std::vector<UIDrawItem> items;
    Collect(items);
    Draw(renderer, items, SharedTextCache());
    SharedTextCache().EndFrame();
    renderer.Present();
}

// Draws only overlay canvases, on top of what the target already holds, since nothing is cleared
// here.
void CanvasDrawer::DrawOverlays(Renderer& renderer, RenderTexture& target)
{
    RenderTexture* previous = renderer.Target();
    renderer.SetTarget(&target);
    std::vector<UIDrawItem> items;
    Collect(items);
    std::erase_if(items, [](const UIDrawItem& item) { return item.canvas->EventCamera() != nullptr; });
    const int screenHeight = Screen::Height();
    // Overlay layouts are in screen pixels, so they are scaled by height: a target 540 high on a
    // screen 1080 high gives 0.5.
    const float scale = screenHeight > 0 ? static_cast<float>(target.Height()) / static_cast<float>(screenHeight) : 1.0f;
    Draw(renderer, items, SharedTextCache(), scale);
    renderer.SetTarget(previous);
}

// Draws the canvases seen through this camera into its target texture, clearing first only for a
// solid colour. It does not present or end the text cache's frame.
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
