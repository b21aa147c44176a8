/*
 * Keeps a row of dots in step with the page count and marks the current page. Initialize returns
 * the shown dots to a pool, draws the needed number through GetToggler and hides what remains.
 * SetCurrentPageId lights one dot at rest, while SetCurrentPageSwipeValue lets ScrollPaginatorMath
 * place the highlight during a swipe. A click travels from the dot through OnToggleClick to the
 * callback as a page index.
 */
#include "foundation/ui/ScrollPaginatorTogglers.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/ui/ScrollPaginatorMath.h"

namespace Vantor::UI {

void ScrollPaginatorTogglers::Setup(ScrollPaginatorToggler* baseToggler, engine::RectTransform* layoutGroupTransform,
                                    engine::HorizontalLayoutGroup* layoutGroup) {
    _baseToggler = baseToggler;
    _layoutGroupTransform = layoutGroupTransform;
    _layoutGroup = layoutGroup;
}

void ScrollPaginatorTogglers::Initialize(int pages, Callback callback) {
    _callback = std::move(callback);
    for (auto& toggler : _togglers) _createdTogglers.push_back(toggler);
    _togglers.clear();
    const float spacing = _layoutGroup ? _layoutGroup->Spacing() : 0.0f;
    for (int i = 0; i < pages; ++i) {
        ScrollPaginatorToggler* toggler = GetToggler();
        // With no spare and no template left the row simply ends up shorter than `pages`.
        if (!toggler) break;
        toggler->GetGameObject()->SetName(fmt::format("Toggler_{}", i));
        // The dots keep a plain pointer to this row, so it has to outlive their clicks.
        toggler->Initialize(spacing, [this](ScrollPaginatorToggler* t) { OnToggleClick(t); });
        toggler->GetGameObject()->SetActive(true);
        // The first page counts as current until one of the SetCurrentPage methods says otherwise.
        toggler->SetStatus(i == 0, true);
        _togglers.emplace_back(toggler);
    }
    // What the loop left in the pool is surplus: going from 5 pages to 3 hides two dots and keeps
    // them for a later call.
    for (auto& spare : _createdTogglers)
        if (spare) spare->GetGameObject()->SetActive(false);
    if (_layoutGroup && _layoutGroupTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_layoutGroupTransform.Get());
}

ScrollPaginatorToggler* ScrollPaginatorTogglers::GetToggler() {
    while (!_createdTogglers.empty()) {
        engine::Ref<ScrollPaginatorToggler> spare = _createdTogglers.front();
        _createdTogglers.pop_front();
        // A pooled reference that has become null is dropped and the next one tried; cloning
        // starts only when the pool is empty.
        if (spare) return spare.Get();
    }
    if (!_baseToggler) return nullptr;
    return engine::Object::Instantiate(_baseToggler.Get(),
                                       _layoutGroupTransform ? _layoutGroupTransform.Get() : _baseToggler->GetTransform()->Parent());
}

void ScrollPaginatorTogglers::SetCurrentPageSwipeValue(float value) {
    const int count = static_cast<int>(_togglers.size());
    for (int i = 0; i < count; ++i) {
        ScrollPaginatorToggler* toggler = _togglers[static_cast<size_t>(i)].Get();
        if (!toggler) continue;
        const auto highlight = ScrollPaginatorMath::SwipeHighlight(i, count, value);
        // No reset here, because a visible highlight gets its offset from SetPosition right after.
        toggler->SetStatus(highlight.visible, false);
        if (highlight.visible) toggler->SetPosition(highlight.right, highlight.position);
    }
}

void ScrollPaginatorTogglers::SetCurrentPageId(int pageId) {
    // An id outside the row, such as -1, matches no dot and turns them all off.
    for (size_t i = 0; i < _togglers.size(); ++i)
        if (_togglers[i]) _togglers[i]->SetStatus(static_cast<int>(i) == pageId, true);
}

void ScrollPaginatorTogglers::OnToggleClick(ScrollPaginatorToggler* toggler) {
    if (!_callback) return;
    // The index is looked up at the click rather than captured, so a reused dot reports its
    // present place in the row.
    for (size_t i = 0; i < _togglers.size(); ++i)
        if (_togglers[i].Get() == toggler) _callback(static_cast<int>(i));
}

}  // namespace Vantor::UI
