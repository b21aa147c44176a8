/*
 * Answers size queries by asking the layout sources on the rect's own object, one axis at a time.
 * The size getters pick a member function for the axis (0 is width, other values height) and hand
 * it to Property, which scans the components afresh on each call. IgnoresLayout is a separate test
 * that looks at LayoutElement components.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutElementSource.h"

#include <algorithm>

namespace engine {

namespace {
// The highest-priority opinion among the object's layout sources (the largest on a tie).
float Property(const RectTransform* rect, float fallback, float (LayoutElementSource::*get)() const)
{
    if (!rect)
        return fallback;
    float best = fallback;
    // Starts below ordinary priorities, so the first source with an opinion replaces the fallback.
    int bestPriority = -1000000;
    for (const auto& component : rect->GetGameObject()->Components()) {
        auto* source = dynamic_cast<const LayoutElementSource*>(component.get());
        if (!source || !source->LayoutActive())
            continue;
        const float value = (source->*get)();
        // A negative value means no opinion and is skipped before its priority can count: -1 at
        // priority 5 loses to 40 at priority 0.
        if (value < 0)
            continue;
        const int priority = source->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis)
{
    return Property(rect, 0, axis == 0 ? &LayoutElementSource::MinWidth : &LayoutElementSource::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis)
{
    const float preferred =
        Property(rect, 0, axis == 0 ? &LayoutElementSource::PreferredWidth : &LayoutElementSource::PreferredHeight);
    // A preferred size of 30 with a minimum of 50 gives 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis)
{
    return Property(rect, 0, axis == 0 ? &LayoutElementSource::FlexibleWidth : &LayoutElementSource::FlexibleHeight);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect)
{
    // No rect counts as ignored, whereas the size getters answer 0 for it.
    if (!rect)
        return true;
    for (const auto& component : rect->GetGameObject()->Components())
        if (auto* element = dynamic_cast<const LayoutElement*>(component.get()); element && element->Enabled() &&
                                                                                  element->IgnoreLayout())
            return true;
    return false;
}

} // namespace engine
