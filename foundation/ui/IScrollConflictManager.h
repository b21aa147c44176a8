/*
 * Shares drags between an inner scroll view and the outer one around it. OnBeginDrag compares the
 * movement since the press along both axes and decides once who owns the drag; OnDrag and
 * OnEndDrag then follow that decision through _scrollOther. A derived class supplies the inner
 * view and the way to switch it on and off.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/EnumNames.h"
#include "foundation/GameLog.h"

namespace Vantor::UI {

// BOTH equals VERTICAL | HORIZONTAL (1 | 2 = 3), but the code here compares whole values and tests
// no single bits.
enum class ScrollDirection : uint8_t { NONE = 0, VERTICAL = 1, HORIZONTAL = 2, BOTH = 3 };
VANTOR_ENUM_NAMES(ScrollDirection)

// On an inner scroll view inside an outer one: a drag that starts across the inner view's
// direction goes to the outer view, and the inner one stays off until the finger lifts.
template <typename T>
class IScrollConflictManager : public engine::Behaviour,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    void SetParentScrollRect(engine::ScrollRect* scrollRect) {
        _parentScrollRect = scrollRect;
        _scrollOther = false;
        _scrollOtherDirection = DetectDirection(scrollRect);
    }

    static ScrollDirection DetectDirection(const engine::ScrollRect* scrollRect) {
        if (!scrollRect) return ScrollDirection::NONE;
        if (scrollRect->Vertical() && scrollRect->Horizontal()) return ScrollDirection::BOTH;
        if (scrollRect->Vertical()) return ScrollDirection::VERTICAL;
        if (scrollRect->Horizontal()) return ScrollDirection::HORIZONTAL;
        return ScrollDirection::NONE;
    }

    void OnBeginDrag(engine::PointerEventData& eventData) override {
        if (!_parentScrollRect) return;
        const float dx = std::fabs(eventData.position.x - eventData.pressPosition.x);
        const float dy = std::fabs(eventData.position.y - eventData.pressPosition.y);
        // From a press at (100, 100) to (130, 110), dx is 30 and dy is 10: a horizontal outer view
        // takes the drag, a vertical one leaves it to the inner view. BOTH and NONE use the
        // vertical test, and equal distances stay with the inner view.
        const bool toParent = _scrollOtherDirection == ScrollDirection::HORIZONTAL ? dx > dy : dx < dy;
        if (!toParent) return;
        _scrollOther = true;
        SetOwnEnabled(false);
        // The outer view needs its own begin call before the forwarded drag and end calls.
        _parentScrollRect->OnBeginDrag(eventData);
    }
    void OnDrag(engine::PointerEventData& eventData) override {
        if (_scrollOther && _parentScrollRect) _parentScrollRect->OnDrag(eventData);
    }
    void OnEndDrag(engine::PointerEventData& eventData) override {
        // A drag that stayed with the inner view never switched it off, so there is nothing to
        // restore.
        if (!_scrollOther) return;
        _scrollOther = false;
        // Done before the parent is tested, so the inner view comes back even if the outer one has
        // gone.
        SetOwnEnabled(true);
        if (_parentScrollRect) _parentScrollRect->OnEndDrag(eventData);
    }

protected:
    void Awake() override {
        GetScrollRect();
        if (_parentScrollRect) SetParentScrollRect(_parentScrollRect.Get());
        Initialize();
    }

    // Awake calls this first. An override should set _myScrollRect and _myScrollDirection here, as
    // nothing in this template assigns them and Initialize compares the direction right after.
    virtual void GetScrollRect() = 0;
    virtual void SetOwnEnabled(bool enabled) = 0;

    void Initialize() {
        // Only logs; drags are still shared by the same rule. BOTH against VERTICAL is not equal
        // and gives no message.
        if (_parentScrollRect && _scrollOtherDirection == _myScrollDirection)
            GameLog::Log("The other scroll rect doesnt support scrolling direction: {0}",
                         Vantor::UI::ToString(_scrollOtherDirection));
    }

    engine::Ref<engine::ScrollRect> _parentScrollRect;
    engine::Ref<T> _myScrollRect;
    bool _scrollOther = false;
    ScrollDirection _scrollOtherDirection = ScrollDirection::NONE;
    ScrollDirection _myScrollDirection = ScrollDirection::NONE;
};

}  // namespace Vantor::UI
