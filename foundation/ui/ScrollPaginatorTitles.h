/*
 * Couples a strip of titles to a paginator's scroll position: Setup supplies the strip's scroll
 * view and content, then Activate and Deactivate start and stop the following.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vantor::UI {

class ScrollPaginator;

// A strip of page titles that scrolls in step with the pages.
class ScrollPaginatorTitles : public engine::Behaviour {
public:
    void Setup(engine::ScrollRect* scrollRect, engine::RectTransform* contentRectTransform) {
        _scrollRect = scrollRect;
        _contentRectTransform = contentRectTransform;
    }

    virtual void Activate(ScrollPaginator* paginator);
    virtual void Deactivate(ScrollPaginator* paginator);
    virtual void SetScrollRectPosition(float position);
    virtual void OnPageScrollRectValueChanged(engine::Vector2 value);
    // Without the content from Setup the call does nothing, and the count is not remembered for
    // later.
    void SetPagesCount(int pagesCount);

private:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _contentRectTransform;
    // Gates the scroll callback, so an event arriving after Deactivate moves nothing.
    bool _activated = false;
};

}  // namespace Vantor::UI
