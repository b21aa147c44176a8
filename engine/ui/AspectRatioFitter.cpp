/*
 * Sizes a rect to a width / height ratio, from one of its own sides or from its parent's size. It
 * registers with the layout rebuilder while enabled, and both layout passes run the same Apply.
 * Apply writes only values that differ, so running it twice with nothing changed is harmless.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void AspectRatioFitter::OnEnable() { LayoutRebuilder::Register(this, GetTransform()); }

void AspectRatioFitter::OnDisable() { LayoutRebuilder::Unregister(this, GetTransform()); }

void AspectRatioFitter::Apply()
{
    RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    const Rect r = rt->GetRect();
    switch (mode_) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        if (r.height != r.width / ratio_)
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / ratio_);
        return;
    case AspectMode::HeightControlsWidth:
        if (r.width != r.height * ratio_)
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * ratio_);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        const Transform* parent = rt->Parent();
        const RectTransform* prt = parent ? parent->GetRectTransform() : nullptr;
        if (!prt)
            return;
        const Vector2 p = prt->GetRect().Size();
        // With ratio 1 in a 200 x 100 parent, fitting takes the height and gives 100 x 100, while
        // enveloping takes the width and gives 200 x 200.
        const bool widthLimits = (p.x / p.y > ratio_) == (mode_ == AspectMode::EnvelopeParent);
        const Vector2 size = widthLimits ? Vector2{p.x, p.x / ratio_} : Vector2{p.y * ratio_, p.y};
        if (rt->AnchorMin() != Vector2::Zero())
            rt->SetAnchorMin(Vector2::Zero());
        if (rt->AnchorMax() != Vector2::One())
            rt->SetAnchorMax(Vector2::One());
        if (rt->AnchoredPosition() != Vector2::Zero())
            rt->SetAnchoredPosition(Vector2::Zero());
        // With the anchors on the parent's corners, SizeDelta is the difference from the parent's
        // size: (-100, 0) and (0, 100) in those two cases.
        if (rt->SizeDelta() != size - p)
            rt->SetSizeDelta(size - p);
        return;
    }
    }
}

} // namespace engine
