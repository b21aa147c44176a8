/*
 * Joins a scroll view, its page objects and optional dots and titles into one component with a
 * single current page. Setup comes before Awake, which subscribes to the scroll view, and Start
 * opens the first page. OpenPage filters out repeats and early requests, SetPage does the moving,
 * and SetCurrentPageId records the result and notifies. Code that calls SetPage or
 * SetCurrentPageId directly bypasses those filters.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/ui/ScrollPaginatorPage.h"
#include "foundation/ui/ScrollPaginatorTitles.h"
#include "foundation/ui/ScrollPaginatorTogglers.h"
#include "foundation/ui/ScrollRectWithEvents.h"

namespace Vantor::UI {

// Turns a horizontal scroll view into full-width pages: one page beyond the current one per
// drag, a fling snaps to the nearest page, dots and titles follow, only visible pages draw.
class ScrollPaginator : public engine::Behaviour {
public:
    engine::Event<int, int> onPageChanged;  // (new page, old page)
    // An animated page change raises it too, with true at its start and false on completion.
    engine::Event<bool> onDragChanged;      // every write of the dragging state

    struct Settings {
        bool showTogglers = true;
        // When off, Start neither collects nor anchors pages, and the list must be filled through
        // Pages() or UpdatePages.
        bool updateOnStart = true;
        bool updateOnEnable = true;
        // Seconds for a move of at least one page step; shorter moves take a fraction of it.
        float animatedTime = 1.0f;
        bool playSound = false;
    };
    // The togglers, titles and mask may be null and are then skipped. Without a scroll view, Awake
    // logs an error and leaves the paginator inactive.
    void Setup(ScrollRectWithEvents* scrollRect, Settings settings, ScrollPaginatorTogglers* togglers = nullptr,
               ScrollPaginatorTitles* titles = nullptr, engine::Mask* viewMask = nullptr);

    virtual ScrollRectWithEvents* ScrollRect() const { return _scrollRect.Get(); }
    virtual engine::RectTransform* Viewport() const;
    virtual engine::RectTransform* Content() const;
    // Needs the own flag, a living scroll view and that view being enabled, so disabling the view
    // from outside also stops the input handlers.
    virtual bool IsActive() const;
    virtual void SetIsActive(bool value);
    // Gives the list itself. Changing it does not update the page count or the step sizes derived
    // from it; Start and UpdatePages do that.
    virtual std::vector<engine::Ref<ScrollPaginatorPage>>& Pages() { return _pagesItems; }
    // With animated true the togglers are not told of the new page.
    virtual void SetCurrentPageId(int pageId, bool animated, bool force);

    bool ShowTogglers() const;
    void SetShowTogglers(bool value);
    int CurrentPageId() const { return _currentPageId; }
    int PagesCount() const { return _pagesCount; }
    bool IsDragging() const { return _isDragging; }
    bool IsInitialized() const { return _isInitialized; }
    float PageStep() const { return _pageStep; }
    float PageDistance() const { return _pageDistance; }

    virtual void InitializePages();
    virtual void OpenPage(int pageId, bool animated, bool force);
    virtual void OpenPage(ScrollPaginatorPage* page, bool animated, bool force);
    virtual void SetPage(ScrollPaginatorPage* page, bool animated, bool force);
    virtual void OnToggleClick(int pageId);
    virtual void OnBeginDrag(engine::PointerEventData& eventData);
    virtual void OnDrag(engine::PointerEventData& eventData);
    virtual void OnEndDrag(engine::PointerEventData& eventData);
    virtual void OnValueChanged(engine::Vector2 position);
    // The normalized position a fling at `velocity` comes to rest at.
    virtual engine::Vector2 CalculateFinishPosition(engine::Vector2 position, engine::Vector2 velocity, int axis,
                                                    float decelerationRate);
    virtual void UpdatePages();
    virtual void UpdateAnchors();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void SetPagesCount(int count);
    void SetDragging(bool value);
    int IndexOf(const ScrollPaginatorPage* page) const;
    ScrollPaginatorPage* PageAt(int index) const;

    engine::Ref<ScrollRectWithEvents> _scrollRect;
    engine::Ref<engine::Mask> _viewMask;
    bool _showTogglers = true;
    engine::Ref<ScrollPaginatorTogglers> _togglers;
    engine::Ref<ScrollPaginatorTitles> _titles;
    bool _updateOnStart = true;
    bool _updateOnEnable = true;
    float _animatedTime = 1.0f;
    bool _playSound = false;
    std::vector<engine::Ref<ScrollPaginatorPage>> _pagesItems;
    // Holds a request made before Start has finished; it is read once, there.
    engine::Ref<ScrollPaginatorPage> _startPage;
    bool _isInitialized = false;
    bool _isDragging = false;
    // -1 means that no page has been opened yet.
    int _currentPageId = -1;
    engine::Ref<ScrollPaginatorPage> _currentPage;
    // Lowest (x) and highest (y) normalized position a drag may reach from the current page.
    engine::Vector2 _currentPageLimits;
    float _pageStep = 0;
    float _pageDistance = 0;
    int _pagesCount = 0;
    engine::Tween _paginatorTweener;
    // The paginator's own switch, off during an animated move.
    bool _isActive = true;
};

}  // namespace Vantor::UI
