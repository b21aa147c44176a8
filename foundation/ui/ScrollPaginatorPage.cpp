/*
 * Applies a page's activity, visibility, open state and anchors, and raises the matching event
 * once a state change is made. The optional title shares activity and anchors with the page, but
 * SetVisible leaves it alone.
 */
#include "foundation/ui/ScrollPaginatorPage.h"

#include "engine/core/GameObject.h"

namespace Vantor::UI {

namespace {
void Anchor(engine::RectTransform* rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool resetSize) {
    if (!rect) return;
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // Zero position and size delta make the rect fill its anchors exactly; without the reset its
    // earlier offsets stay.
    if (resetSize) {
        rect->SetAnchoredPosition(engine::Vector2());
        rect->SetSizeDelta(engine::Vector2());
    }
}
}  // namespace

void ScrollPaginatorPage::Setup(engine::Canvas* canvas, engine::RectTransform* titleRectTransform) {
    _canvas = canvas;
    _titleRectTransform = titleRectTransform;
}

void ScrollPaginatorPage::SetActive(bool active) {
    GetGameObject()->SetActive(active);
    if (_titleRectTransform) _titleRectTransform->GetGameObject()->SetActive(active);
    onSetActive.Invoke(active);
}

void ScrollPaginatorPage::SetVisible(bool visible) {
    if (_canvas)
        _canvas->SetEnabled(visible);
    else
        GetGameObject()->SetActive(visible);
    onSetVisible.Invoke(visible);
}

void ScrollPaginatorPage::OnOpen() {
    // Set before the event, so listeners already read the new value.
    IsOpen = true;
    ontSetState.Invoke(true);
}

void ScrollPaginatorPage::OnClose() {
    IsOpen = false;
    ontSetState.Invoke(false);
}

void ScrollPaginatorPage::SetAnchored(engine::Vector2 anchorMin, engine::Vector2 anchorMax, bool resetSize) {
    Anchor(RectTransform(), anchorMin, anchorMax, resetSize);
    // The title gets the same fractions within its own parent, so it lines up with its page in a
    // strip divided the same way.
    Anchor(_titleRectTransform.Get(), anchorMin, anchorMax, resetSize);
}

bool ScrollPaginatorPage::IsActive() const { return GetGameObject()->ActiveSelf(); }

engine::RectTransform* ScrollPaginatorPage::RectTransform() const { return GetRectTransform(); }

// The centre is in fractions of the parent: page 1 of four, anchored from 0.25 to 0.5, gives
// 0.375. Without a rect it is the zero vector.
engine::Vector2 ScrollPaginatorPage::AnchoredCenter() const {
    const engine::RectTransform* rect = RectTransform();
    return rect ? (rect->AnchorMin() + rect->AnchorMax()) * 0.5f : engine::Vector2();
}

}  // namespace Vantor::UI
