#pragma once

#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ScrollRect.h"

namespace Vantor::UI {

class ScrollRectExtensions {
public:
    // The content position that brings `child` to the viewport's origin.
    static engine::Vector2 GetSnapToPositionToBringChildIntoView(engine::ScrollRect* scrollRect,
                                                                 engine::RectTransform* child);
    // The same divided by the viewport's size.
    static engine::Vector2 GetNormalizedToPositionToBringChildIntoView(engine::ScrollRect* scrollRect,
                                                                       engine::RectTransform* child);
};

}  // namespace Vantor::UI
