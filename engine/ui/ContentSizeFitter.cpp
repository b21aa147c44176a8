/*
 * Registers with the layout rebuilder while enabled and, one axis at a time, resizes its rect to
 * the size LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this, GetTransform()); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this, GetTransform()); }

void ContentSizeFitter::Fit(int axis)
{
    RectTransform* rt = GetRectTransform();
    // An unconstrained axis keeps whatever size it has.
    if (!rt || fit_[axis] == FitMode::Unconstrained)
        return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                      : LayoutUtility::GetPreferredSize(rt, axis);
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    const float current = axis == 0 ? rt->GetRect().width : rt->GetRect().height;
    // Writing only on a difference keeps a settled layout from setting its size again on each
    // pass.
    if (current != size)
        rt->SetSizeWithCurrentAnchors(a, size);
}

} // namespace engine
