// Walks a screen's objects and checks the layout rules of ScreenFit.h against them.
#include "ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Vantor::Testing::ScreenFit {

namespace {

// Pixels a rect may stand over the screen's edge or over its neighbour (rounding, anti-aliasing).
constexpr float Slack = 1.5f;
// How much taller than its rect a line of text may stand (the line height holds the font's gaps).
constexpr float LineSlack = 1.2f;

// How strongly an object is drawn and where it is cut off. Alpha starts at 0 so that the first
// visible draw item replaces the default; an absent clip means the object is not cut at all.
struct Drawn {
    float alpha = 0;
    std::optional<Box> clip;
};

// An object counts as being under itself, because the walk starts at its own transform. The touch
// and overlap checks in Check rely on this.
bool IsUnder(const engine::GameObject* go, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = go->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject() == ancestor) return true;
    return false;
}

// Where an object may stand: on the screen, or, inside a scroll view's content, anywhere a scroll
// can bring into view (across the viewport, along the content).
Box AllowedBox(const engine::GameObject* go, const Box& screen) {
    for (const engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) {
        const auto* scroll = t->GetGameObject()->GetComponent<engine::ScrollRect>();
        // A scroll view counts only when the object belongs to its content. Its other children,
        // such as a scrollbar beside the content, do not move with it, so the walk goes on
        // outwards.
        if (!scroll || !scroll->Content() || !IsUnder(go, scroll->Content()->GetGameObject())) continue;
        const Box content = ScreenBox(scroll->Content());
        // The viewport, cut to the screen, is the base, and it is widened only along the axes that
        // scroll. With a viewport of x 0 to 540 and content of x -200 to 1400, a horizontal view
        // allows x from -200 to 1400 but keeps the viewport's y range.
        Box allowed = scroll->Viewport() ? ScreenBox(scroll->Viewport()).Intersect(screen) : screen;
        if (scroll->Horizontal()) {
            allowed.xMin = std::min(allowed.xMin, content.xMin);
            allowed.xMax = std::max(allowed.xMax, content.xMax);
        }
        if (scroll->Vertical()) {
            allowed.yMin = std::min(allowed.yMin, content.yMin);
            allowed.yMax = std::max(allowed.yMax, content.yMax);
        }
        // The nearest matching scroll view decides; views further out are not consulted.
        return allowed;
    }
    return screen;
}

bool Inside(const Box& b, const Box& allowed) {
    return b.xMin >= allowed.xMin - Slack && b.yMin >= allowed.yMin - Slack && b.xMax <= allowed.xMax + Slack &&
           b.yMax <= allowed.yMax + Slack;
}

// Gives the lower left corner and then the size, in rounded pixels, such as [0,10 540x80].
std::string Describe(const Box& b) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", b.xMin, b.yMin, b.Width(), b.Height());
}

}  // namespace

// Boxes that do not meet give a negative width or height: x 0 to 10 with x 20 to 30 yields xMin 20
// and xMax 10, so -10. Empty and the overlap test in Check read that as no common area, so it must
// not be clamped.
Box Box::Intersect(const Box& o) const {
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
}

// Takes the smallest upright box around the rect's corners, so a rotated rect is measured by its
// bounds. Without a parent canvas, the world x and y are used as pixels directly.
Box ScreenBox(const engine::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    const engine::Canvas* canvas = rect->GetComponentInParent<engine::Canvas>(true);
    // Starts inside out, so the first corner sets all four sides.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 p = canvas ? canvas->WorldToScreen(corner) : engine::Vector2{corner.x, corner.y};
        box.xMin = std::min(box.xMin, p.x);
        box.yMin = std::min(box.yMin, p.y);
        box.xMax = std::max(box.xMax, p.x);
        box.yMax = std::max(box.yMax, p.y);
    }
    return box;
}

// Walks up from the object and puts each parent's name in front, so the root comes first.
std::string PathOf(const engine::GameObject* go) {
    std::string path = go->Name();
    for (const engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent())
        path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

// Works from what the canvases draw this frame, so run the layout before calling it. Labels are
// checked first, then controls one by one, then pairs of controls that a touch can reach.
std::vector<std::string> Check(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    std::vector<engine::UIDrawItem> items;
    engine::CanvasDrawer::Collect(items);
    // What is drawn this frame, by object.
    std::map<const engine::GameObject*, Drawn> drawn;
    for (const engine::UIDrawItem& item : items) {
        if (!item.draw) continue;
        Drawn d;
        d.alpha = item.alpha * item.graphic->GetColor().a;
        // Clip rects count y from the top while Box counts from the bottom, so both edges are
        // flipped. On a screen 960 high, a clip at y 100 with height 200 becomes yMin 660 and yMax
        // 860.
        if (item.clip)
            d.clip = Box{float(item.clip->x), h - float(item.clip->y + item.clip->h), float(item.clip->x + item.clip->w),
                         h - float(item.clip->y)};
        Drawn& slot = drawn[item.graphic->GetGameObject()];
        // An object may have several draw items; the most opaque one stands for it and brings its
        // own clip along.
        if (d.alpha > slot.alpha) slot = d;
    }
    // Leaves in out the part of the object that survives its clip. Use out only when the answer is
    // true: it may be untouched or an empty box otherwise. An alpha below 0.05 counts as not
    // visible.
    auto visibleBox = [&](const engine::GameObject* go, Box& out) {
        auto it = drawn.find(go);
        if (it == drawn.end() || it->second.alpha < 0.05f || !go->GetRectTransform()) return false;
        out = ScreenBox(go->GetRectTransform());
        if (it->second.clip) out = out.Intersect(*it->second.clip);
        return !out.Empty();
    };
    const Box screen{0, 0, w, h};

    std::vector<std::string> faults;
    std::vector<std::pair<const engine::GameObject*, Box>> reachable;
    for (const auto& [go, d] : drawn) {
        Box box;
        if (!visibleBox(go, box)) continue;
        if (const auto* text = go->GetComponent<engine::Text>()) {
            const std::string& t = text->GetText();
            // A label of only spaces and line breaks shows nothing and has nothing to fit.
            if (t.find_first_not_of(" \n") == std::string::npos) continue;
            if (const Box allowed = AllowedBox(go, screen); !Inside(box, allowed))
                faults.push_back(fmt::format("label '{}' {} leaves the screen {}", PathOf(go), Describe(box), Describe(allowed)));
            const engine::Rect r = go->GetRectTransform()->GetRect();
            const engine::TextLayoutResult& layout = text->Layout();
            // Compared in the rect's own units, not screen pixels, so canvas scaling does not
            // matter. Width may exceed by 1; a rect 40 high accepts text up to 40 * 1.2 + 1 = 49.
            if (layout.contentWidth > r.width + 1 || layout.contentHeight > r.height * LineSlack + 1)
                faults.push_back(fmt::format("label '{}' \"{}\" needs {:.0f}x{:.0f} in its {:.0f}x{:.0f} rect", PathOf(go),
                                             t, layout.contentWidth, layout.contentHeight, r.width, r.height));
        }
    }
    // Controls: on the screen, and those a touch reaches must not lie over one another.
    std::vector<engine::Selectable*> selectables;
    for (const auto& [go, d] : drawn)
        for (auto* selectable : go->GetComponents<engine::Selectable>()) selectables.push_back(selectable);
    std::sort(selectables.begin(), selectables.end());
    selectables.erase(std::unique(selectables.begin(), selectables.end()), selectables.end());
    for (engine::Selectable* selectable : selectables) {
        const engine::GameObject* go = selectable->GetGameObject();
        Box box;
        // A control a touch can land on has a raycast target of its own (forwarding targets have none).
        const auto* graphic = go->GetComponent<engine::Graphic>();
        // The order matters: graphic is tested before use, and visibleBox comes last because it
        // fills box for the lines below.
        if (!selectable->IsActiveAndEnabled() || !graphic || !graphic->RaycastTarget() || !visibleBox(go, box)) continue;
        if (const Box allowed = AllowedBox(go, screen); !Inside(box, allowed))
            faults.push_back(fmt::format("button '{}' {} leaves the screen {}", PathOf(go), Describe(box), Describe(allowed)));
        // A disabled control must still stand on the screen, but it takes no touch and so cannot
        // compete with a neighbour.
        if (!selectable->IsInteractable()) continue;
        const engine::Vector2 centre{(box.xMin + box.xMax) * 0.5f, (box.yMin + box.yMax) * 0.5f};
        const auto hits = engine::EventSystem::RaycastAll(centre);
        // The control counts as reachable when the front hit at the middle of its visible part is
        // the control or something inside it, such as its caption. Controls covered by an open
        // window drop out here and are not reported as overlapping with the window's own.
        if (!hits.empty() && IsUnder(hits.front().gameObject, go)) reachable.emplace_back(go, box);
    }
    for (size_t i = 0; i < reachable.size(); ++i)
        for (size_t j = i + 1; j < reachable.size(); ++j) {
            const auto& [a, boxA] = reachable[i];
            const auto& [b, boxB] = reachable[j];
            // A control placed inside another one shares its area by design.
            if (IsUnder(a, b) || IsUnder(b, a)) continue;
            const Box overlap = boxA.Intersect(boxB);
            // Both axes must exceed the slack: side by side neighbours share a y range but no
            // width, and a shared edge of 1 pixel is accepted.
            if (overlap.Width() > Slack && overlap.Height() > Slack)
                faults.push_back(fmt::format("buttons '{}' {} and '{}' {} overlap", PathOf(a), Describe(boxA), PathOf(b),
                                             Describe(boxB)));
        }
    // The maps and lists above are ordered by address, which differs between runs; sorting the
    // messages makes the result repeatable.
    std::sort(faults.begin(), faults.end());
    return faults;
}

}  // namespace Vantor::Testing::ScreenFit
