#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace Vantor::UI {

// A scroll view that reports its drags after handling them.
class ScrollRectWithEvents : public engine::ScrollRect {
public:
    engine::Event<engine::PointerEventData&> onBeginDrag;
    engine::Event<engine::PointerEventData&> onEndDrag;
    engine::Event<engine::PointerEventData&> onDrag;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace Vantor::UI
