/*
 * Lays pages side by side in a scroll view and keeps one of them current. Start collects and
 * anchors the pages and opens the first; after that, drags and toggle clicks go through OpenPage
 * to SetPage, which moves the scroll position, and end in SetCurrentPageId, where the current page
 * changes. UpdatePages has to run before UpdateAnchors, since the anchors are computed from the
 * page count. The dragging flag is also set during an animated move, so the dots follow both kinds
 * of motion.
 */
#include "foundation/ui/ScrollPaginator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/GameLog.h"
#include "foundation/SoundManager.h"
#include "foundation/ui/ScrollPaginatorMath.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void ScrollPaginator::Setup(ScrollRectWithEvents* scrollRect, Settings settings, ScrollPaginatorTogglers* togglers,
                            ScrollPaginatorTitles* titles, engine::Mask* viewMask) {
    _scrollRect = scrollRect;
    _showTogglers = settings.showTogglers;
    _updateOnStart = settings.updateOnStart;
    _updateOnEnable = settings.updateOnEnable;
    _animatedTime = settings.animatedTime;
    _playSound = settings.playSound;
    _togglers = togglers;
    _titles = titles;
    _viewMask = viewMask;
}

engine::RectTransform* ScrollPaginator::Viewport() const {
    if (!_scrollRect) return nullptr;
    if (engine::RectTransform* viewport = _scrollRect->Viewport()) return viewport;
    return _scrollRect->GetRectTransform();
}

engine::RectTransform* ScrollPaginator::Content() const {
    // Without a content rect the viewport stands in for it, and UpdateAnchors then skips the
    // change of parent.
    if (_scrollRect && _scrollRect->Content()) return _scrollRect->Content();
    return Viewport();
}

bool ScrollPaginator::IsActive() const { return _isActive && _scrollRect && _scrollRect->Enabled(); }

void ScrollPaginator::SetIsActive(bool value) {
    _isActive = value;
    if (_scrollRect) _scrollRect->SetEnabled(value);
}

bool ScrollPaginator::ShowTogglers() const { return _showTogglers && _togglers; }

void ScrollPaginator::SetShowTogglers(bool value) {
    _showTogglers = value;
    if (_togglers) _togglers->GetGameObject()->SetActive(value);
}

void ScrollPaginator::SetDragging(bool value) {
    _isDragging = value;
    onDragChanged.Invoke(value);
}

void ScrollPaginator::SetPagesCount(int count) {
    _pagesCount = count;
    // The step is a page's share of the content width, the distance is the gap between two pages
    // in normalized scroll position. Five pages give 0.2 and 0.25.
    _pageStep = ScrollPaginatorMath::PageStep(count);
    _pageDistance = ScrollPaginatorMath::PageDistance(count);
}

int ScrollPaginator::IndexOf(const ScrollPaginatorPage* page) const {
    for (size_t i = 0; i < _pagesItems.size(); ++i)
        if (page && _pagesItems[i].Get() == page) return static_cast<int>(i);
    return -1;
}

// An index outside the list gives null, so callers may ask for the neighbours of the first or last
// page, or for the initial id of -1, without a check of their own.
ScrollPaginatorPage* ScrollPaginator::PageAt(int index) const {
    return index >= 0 && index < static_cast<int>(_pagesItems.size()) ? _pagesItems[static_cast<size_t>(index)].Get()
                                                                        : nullptr;
}

void ScrollPaginator::Awake() {
    if (_viewMask) _viewMask->SetEnabled(true);
    // The handlers are attached only here, so Setup must have supplied the scroll view before this
    // runs.
    if (IsActive()) {
        _scrollRect->SetVertical(false);
        _scrollRect->SetHorizontal(true);
        _scrollRect->onBeginDrag.Add(this, &ScrollPaginator::OnBeginDrag);
        _scrollRect->onDrag.Add(this, &ScrollPaginator::OnDrag);
        _scrollRect->onEndDrag.Add(this, &ScrollPaginator::OnEndDrag);
        _scrollRect->onValueChanged.Add(this, &ScrollPaginator::OnValueChanged);
    } else {
        SetIsActive(false);
        GameLog::LogError("ScrollPaginator -> Awake -> _scrollRect = {0}",
                          _scrollRect ? _scrollRect->ToString() : std::string("null"));
    }
}

void ScrollPaginator::Start() {
    // Counts what Pages() already holds, for the case where updateOnStart is off and the list was
    // filled from outside.
    SetPagesCount(static_cast<int>(Pages().size()));
    if (_updateOnStart) {
        UpdatePages();
        UpdateAnchors();
        for (auto& page : _pagesItems)
            if (page) page->SetVisible(false);
    }
    // A page asked for through OpenPage before this point takes the place of the first page.
    if (_startPage)
        SetPage(_startPage.Get(), false, true);
    else
        SetPage(PageAt(0), false, true);
    if (_titles) _titles->Activate(this);
    _isInitialized = true;
}

void ScrollPaginator::OnEnable() {
    // Uses the page count as it stands; while that is still 0 no page is anchored.
    if (_updateOnEnable) UpdateAnchors();
}

void ScrollPaginator::InitializePages() {
    for (auto& page : _pagesItems)
        if (page) page->Initialize();
}

void ScrollPaginator::OpenPage(int pageId, bool animated, bool force) {
    // While no pages have been counted every id is refused here.
    if (pageId < 0 || pageId >= _pagesCount) return;
    if (pageId == _currentPageId && !force) return;
    OpenPage(PageAt(pageId), animated, force);
}

void ScrollPaginator::OpenPage(ScrollPaginatorPage* page, bool animated, bool force) {
    if (page == _currentPage.Get() && page && !force) return;
    // Until Start has finished, a request is only remembered: the last one wins, and its animated
    // and force arguments are dropped.
    if (!_isInitialized) {
        _startPage = page;
        return;
    }
    SetPage(page, animated, force);
}

void ScrollPaginator::SetPage(ScrollPaginatorPage* page, bool animated, bool force) {
    const int id = IndexOf(page);
    if (id < 0) return;
    SequenceExtensions::SafeKill(_paginatorTweener);
    // With five pages the distance is 0.25, so page 3 rests at 0.75. A single page has distance 0
    // and rests at 0.
    const float target = _pageDistance * id;
    if (!animated || !_scrollRect) {
        if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(target);
        SetCurrentPageId(id, false, force);
        if (_titles) _titles->SetScrollRectPosition(target);
        return;
    }
    // The id is -1 until a page has been set, hence the clamp. The loop shows each page passed on
    // the way: going from 0 to 3 it turns on 0, 1 and 2, and the target is turned on after it.
    // SetCurrentPageId hides the others at the end.
    const int from = std::clamp(_currentPageId, 0, _pagesCount - 1);
    for (int i = from; i != id; i += id > from ? 1 : -1)
        if (ScrollPaginatorPage* between = PageAt(i)) between->SetVisible(true);
    page->SetVisible(true);
    // IsActive is false while the tween runs, so toggle clicks and drag handlers return early
    // until OnComplete switches it back on.
    SetIsActive(false);
    const float duration =
        ScrollPaginatorMath::AnimationDuration(_animatedTime, _scrollRect->HorizontalNormalizedPosition(), target, _pagesCount);
    // Makes OnValueChanged pass the moving position to the togglers although no finger is
    // dragging.
    SetDragging(true);
    // The closures hold a Ref and test it on each call, because the scroll view may be destroyed
    // while the tween is running.
    engine::Ref<ScrollRectWithEvents> scroll = _scrollRect;
    _paginatorTweener = engine::Tween::To([scroll] { return scroll ? scroll->HorizontalNormalizedPosition() : 0.0f; },
                                          [scroll](float value) {
                                              if (scroll) scroll->SetHorizontalNormalizedPosition(value);
                                          },
                                          target, duration)
                            .SetTarget(this)
                            .OnUpdate([scroll] {
                                // Raised by hand on each tween update so that listeners, the dots
                                // among them, follow the animation.
                                if (scroll) scroll->onValueChanged.Invoke(scroll->NormalizedPosition());
                            })
                            .OnComplete([this, id, force] {
                                SetDragging(false);
                                SetIsActive(true);
                                // The id changes only when the motion is over; until then
                                // CurrentPageId still gives the page being left.
                                SetCurrentPageId(id, false, force);
                            });
}

void ScrollPaginator::SetCurrentPageId(int pageId, bool animated, bool force) {
    GameLog::Log("ScrollPaginator -> SetCurrentPageId -> pageId = {0}", pageId);
    // The new id, page and limits are stored before any notification, so a listener that reads
    // CurrentPageId sees the new page. The old page is closed before the new one opens; on the
    // first call the old id is -1 and nothing is closed. A forced call for the same page closes
    // and reopens it.
    const int old = _currentPageId;
    _currentPageId = pageId;
    _currentPage = PageAt(pageId);
    // The drag range is one page to each side: for page 2 of five it is 0.25 to 0.75.
    _currentPageLimits = _currentPage ? engine::Vector2((pageId - 1) * _pageDistance, (pageId + 1) * _pageDistance)
                                      : engine::Vector2();
    if (pageId != old || force) {
        onPageChanged.Invoke(pageId, old);
        if (ScrollPaginatorPage* closed = PageAt(old)) closed->OnClose();
        if (_currentPage) _currentPage->OnOpen();
    }
    // Runs even when the page did not change, to hide the neighbours that a drag or an animation
    // had turned on.
    for (size_t i = 0; i < _pagesItems.size(); ++i)
        if (_pagesItems[i]) _pagesItems[i]->SetVisible(static_cast<int>(i) == pageId);
    if (!animated && _togglers) _togglers->SetCurrentPageId(pageId);
}

void ScrollPaginator::OnToggleClick(int pageId) {
    if (!IsActive()) return;
    // A click on the current page makes no sound, and OpenPage then ignores it because force is
    // false.
    if (pageId != _currentPageId && _playSound)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::paginator_swipe);
    OpenPage(pageId, true, false);
}

void ScrollPaginator::OnBeginDrag(engine::PointerEventData&) {
    if (!IsActive()) return;
    SetDragging(true);
    // At rest only the current page is drawn, so the neighbours must be turned on before the drag
    // uncovers them.
    if (ScrollPaginatorPage* previous = PageAt(_currentPageId - 1); previous && _currentPageId > 0)
        previous->SetVisible(true);
    if (ScrollPaginatorPage* next = PageAt(_currentPageId + 1)) next->SetVisible(true);
}

void ScrollPaginator::OnDrag(engine::PointerEventData&) {
    if (!IsActive() || !_isDragging || !_currentPage) return;
    const float position = _scrollRect->HorizontalNormalizedPosition();
    const float limited = std::clamp(position, _currentPageLimits.x, _currentPageLimits.y);
    // Written only when the limit was exceeded, so a drag within range leaves the scroll view's
    // own position untouched.
    if (limited != position) _scrollRect->SetHorizontalNormalizedPosition(limited);
}

void ScrollPaginator::OnValueChanged(engine::Vector2 position) {
    if (_isDragging && _togglers) _togglers->SetCurrentPageSwipeValue(position.x);
}

void ScrollPaginator::OnEndDrag(engine::PointerEventData&) {
    if (!_isDragging || !IsActive()) return;
    SetDragging(false);
    const engine::RectTransform* content = Content();
    const engine::Vector2 predicted = CalculateFinishPosition(content ? content->AnchoredPosition() : engine::Vector2(),
                                                              _scrollRect->Velocity(), 0, _scrollRect->DecelerationRate());
    // Forced, because the nearest page is often the current one and the content still has to glide
    // back to it. onPageChanged is then raised with two equal ids.
    OpenPage(ScrollPaginatorMath::ChooseSnapPage(_currentPageId, _pagesCount, predicted.x), true, true);
}

engine::Vector2 ScrollPaginator::CalculateFinishPosition(engine::Vector2 position, engine::Vector2 velocity, int axis,
                                                         float decelerationRate) {
    const float dt = engine::Time::DeltaTime();
    // Refers into the by-value position, so only the chosen axis changes and the caller's vector
    // does not. Axis 0 is x, any other value is y.
    float& component = axis == 0 ? position.x : position.y;
    const float speed = axis == 0 ? velocity.x : velocity.y;
    component = ScrollPaginatorMath::PredictRestingPosition(component, speed, dt, decelerationRate);
    engine::RectTransform* content = Content();
    if (!content || !_scrollRect) return engine::Vector2();
    const engine::Vector2 original = content->AnchoredPosition();
    // The scroll view does the conversion to normalized position: the content is moved to the
    // predicted place, read, and put back before returning.
    content->SetAnchoredPosition(position);
    const engine::Vector2 normalized = _scrollRect->NormalizedPosition();
    content->SetAnchoredPosition(original);
    return normalized;
}

void ScrollPaginator::UpdatePages() {
    _pagesItems.clear();
    if (engine::RectTransform* content = _scrollRect ? Content() : nullptr) {
        for (engine::Transform* child : content->Children()) {
            auto* page = child->GetComponent<ScrollPaginatorPage>();
            // Only direct children that are switched on themselves are taken, and their child
            // order becomes the page order.
            if (page && child->GetGameObject()->ActiveSelf()) _pagesItems.emplace_back(page);
        }
    }
    SetPagesCount(static_cast<int>(_pagesItems.size()));
    if (_togglers) {
        // Toggles make sense only with a choice of pages, so with one page or none they are hidden
        // and not initialized.
        if (_pagesCount > 1) {
            _togglers->Initialize(_pagesCount, [this](int pageId) { OnToggleClick(pageId); });
            SetShowTogglers(true);
        } else {
            SetShowTogglers(false);
        }
    }
    if (_titles) _titles->SetPagesCount(_pagesCount);
}

void ScrollPaginator::UpdateAnchors() {
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    engine::Transform* oldParent = nullptr;
    // Anchors are fractions of the parent's rect, so the content sits directly under the viewport
    // while they are set, and returns to its own parent afterwards.
    if (content != viewport && content->Parent() != viewport) {
        oldParent = content->Parent();
        content->SetParent(viewport, false);
    }
    content->SetPivot({0, 0.5f});
    content->SetAnchorMin({0, 0});
    // Three pages give anchors from 0 to 3, which makes the content three viewports wide. The zero
    // offsets below keep it exactly on those anchors.
    content->SetAnchorMax({static_cast<float>(_pagesCount), 1});
    content->SetAnchoredPosition({});
    content->SetSizeDelta({});
    content->SetOffsetMin({});
    content->SetOffsetMax({});
    if (oldParent) content->SetParent(oldParent, true);
    // Each page takes one step of the content: page 2 of four spans 0.5 to 0.75, which equals one
    // viewport width.
    for (int i = 0; i < _pagesCount; ++i)
        if (ScrollPaginatorPage* page = PageAt(i))
            page->SetAnchored({i * _pageStep, 0}, {(i + 1) * _pageStep, 1}, true);
}

}  // namespace Vantor::UI
