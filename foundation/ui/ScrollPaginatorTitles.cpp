/*
 * Mirrors the horizontal scroll of a paginator's pages onto a strip of titles. Activate subscribes
 * to the page view's value changes, each change passes its x to the strip's own scroll view, and
 * Deactivate unsubscribes. SetPagesCount sizes the strip's content independently of that.
 */
#include "foundation/ui/ScrollPaginatorTitles.h"

#include "foundation/ui/ScrollPaginator.h"

namespace Vantor::UI {

void ScrollPaginatorTitles::Activate(ScrollPaginator* paginator) {
    _activated = true;
    if (paginator && paginator->ScrollRect())
        paginator->ScrollRect()->onValueChanged.Add(this, &ScrollPaginatorTitles::OnPageScrollRectValueChanged);
}

void ScrollPaginatorTitles::Deactivate(ScrollPaginator* paginator) {
    _activated = false;
    // Needs the paginator that Activate got; with another one the old subscription stays, and only
    // the cleared flag stops its events.
    if (paginator && paginator->ScrollRect())
        paginator->ScrollRect()->onValueChanged.Remove(this, &ScrollPaginatorTitles::OnPageScrollRectValueChanged);
}

void ScrollPaginatorTitles::OnPageScrollRectValueChanged(engine::Vector2 value) {
    if (_activated) SetScrollRectPosition(value.x);
}

void ScrollPaginatorTitles::SetScrollRectPosition(float position) {
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(position);
}

void ScrollPaginatorTitles::SetPagesCount(int pagesCount) {
    engine::RectTransform* content = _contentRectTransform.Get();
    if (!content) return;
    content->SetPivot({0, 0.5f});
    content->SetAnchorMin({0, 0});
    // Anchors are fractions of the parent, so 5 pages make the content five parents wide, with the
    // zeroed offsets adding no margin.
    content->SetAnchorMax({static_cast<float>(pagesCount), 1});
    content->SetAnchoredPosition({});
    content->SetSizeDelta({});
    content->SetOffsetMin({});
    content->SetOffsetMax({});
}

}  // namespace Vantor::UI
