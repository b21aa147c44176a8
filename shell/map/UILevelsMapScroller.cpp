/*
 * Scrolls a tall column of chunks while keeping views only for those near the viewport.
 * UpdateItems lays the chunks out from 0 downwards in negative positions; each scroll event then
 * moves chunks between shown, hidden but ready, and pooled. Programmed moves turn a level into a
 * distance below the content's top and either glide there, jump, or jump behind a fade, and all of
 * them refresh the views through OnScrollValueChanged. The pools, locations and current level live
 * in a context shared with the views, made in Awake and needed by nearly everything after it.
 */
#include "shell/map/UILevelsMapScroller.h"

#include <cmath>
#include <algorithm>
#include <limits>
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/EVibrationMode.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"
#include "puzzle/LevelItemExtensions.h"
#include "shell/map/UILevelPointChestItem.h"
#include "shell/map/UILevelPointItem.h"
#include "shell/map/UILevelPointMarkerItem.h"
#include "shell/map/UILevelsMapCellItem.h"

namespace Vantor::Screens::LevelsMap {

using UI::CanvasGroupAdvancedMethods;
using UI::SequenceExtensions;

namespace {

// A chunk lies in a band when it reaches strictly into it from either side.
bool Overlaps(const LevelsMapItemData& item, float top, float bottom) {
    // Positions are negative downwards, so top is the larger number. For a band from -1000 to
    // -3000, a chunk from -3000 to -4000 only touches the edge and is out, while one starting at
    // -2999 is in.
    return item.StartPosition > bottom && item.EndPosition < top;
}

// The level is dereferenced unchecked, so callers test it for null first.
Words::LevelPosition PairOf(const Words::LevelItemPtr& level) { return Words::LevelItemExtensions::LevelIndexVector(*level); }

}  // namespace

// Must run before Awake, which reads the scroll view, the button and the pool templates from here.
void UILevelsMapScroller::Setup(const Parts& parts) {
    _scrollView = parts.scrollView;
    _cellsContent = parts.cellsContent;
    _space = parts.space;
    _baseLevelsMapItem = parts.baseLevelsMapItem;
    _baseLevelPointItem = parts.baseLevelPointItem;
    _baseLevelPointChestItem = parts.baseLevelPointChestItem;
    _baseLevelPointMarkerItem = parts.baseLevelPointMarkerItem;
    _currentItemObject = parts.currentItemObject;
    _currentItemCanvasGroup = parts.currentItemCanvasGroup;
    _currentItemButton = parts.currentItemButton;
    _blockerObject = parts.blockerObject;
    _fadeObject = parts.fadeObject;
    _fadeCanvasGroup = parts.fadeCanvasGroup;
    _bottomGround = parts.bottomGround;
}

void UILevelsMapScroller::Awake() {
    CreateScrollContext();
    if (_scrollView) _scrollView->onValueChanged.Add(this, &UILevelsMapScroller::OnScrollValueChanged);
    if (_currentItemButton) _currentItemButton->onClick.Add(this, &UILevelsMapScroller::OnCurrentItemClick);
}

// Besides the listeners, the running tweens are stopped, since they act on objects that may
// outlive or go with this one.
void UILevelsMapScroller::OnDestroy() {
    if (_scrollView) _scrollView->onValueChanged.Remove(this, &UILevelsMapScroller::OnScrollValueChanged);
    if (_currentItemButton) _currentItemButton->onClick.Remove(this, &UILevelsMapScroller::OnCurrentItemClick);
    SequenceExtensions::SafeKill(_scrollTweener);
    SequenceExtensions::SafeKill(_fadeTweener);
    SequenceExtensions::SafeKill(_currentButtonTweener);
}

void UILevelsMapScroller::CreateScrollContext() {
    _context = std::make_shared<LevelsMapScrollContext>();
    if (_scrollView) {
        _context->ViewPort = _scrollView->Viewport();
        _context->Content = _scrollView->Content();
    }
    CreatePoolManagers();
}

// Needs _context to exist. The base items are the templates from which the pools serve their
// objects.
void UILevelsMapScroller::CreatePoolManagers() {
    _context->LevelsItemPoolManager = std::make_unique<PoolManager<UILevelsMapCellItem>>(_baseLevelsMapItem.Get(), nullptr);
    _context->LevelPointsPoolManager = std::make_unique<PoolManager<UILevelPointItem>>(_baseLevelPointItem.Get(), nullptr);
    _context->LevelPointChestsPoolManager =
        std::make_unique<PoolManager<UILevelPointChestItem>>(_baseLevelPointChestItem.Get(), nullptr);
    _context->LevelPointMarkersPoolManager =
        std::make_unique<PoolManager<UILevelPointMarkerItem>>(_baseLevelPointMarkerItem.Get(), nullptr);
}

// Takes a new set of chunks and the current level. It makes no views itself; the next scroll event
// or programmed move does.
void UILevelsMapScroller::UpdateItems(const std::vector<Words::LocationItemPtr>& locations,
                                      const std::vector<LevelsMapItemDataPtr>& items,
                                      const Words::LevelItemPtr& currentLevelItem) {
    _context->Locations = locations;
    _context->CurrentLevelItem = currentLevelItem;
    _items = items;
    // The layout comes before the level lookup below, which reads StartPosition and Size.
    UpdateItemData();
    if (currentLevelItem) {
        // Hidden chunks are searched too, since there may be no shown view yet.
        _currentLevelItemPosition = GetPositionByLevel(currentLevelItem, true);
        // Assumed in view at first, so the first check that finds it outside brings up the button.
        _visibleCurrentLevelItem = true;
    } else {
        _currentLevelItemPosition.reset();
        _visibleCurrentLevelItem = false;
    }
    // Forced, because the flag may already say hidden while the object is still on.
    HideCurrentItemButton(false, true);
}

// Stacks the chunks without gaps. Heights of 1000 and 800 give 0 to -1000 and -1000 to -1800, and
// a content height of 1800 plus BottomRoom. A chunk without a config takes no height.
void UILevelsMapScroller::UpdateItemData() {
    float total = 0;
    for (const auto& item : _items) {
        const float height = item->LevelsMapItemConfig ? item->LevelsMapItemConfig->ItemSize.y : 0;
        item->StartPosition = total;
        total -= height;
        item->EndPosition = total;
        item->Size = height;
    }
    if (_cellsContent) _cellsContent->SetSizeDelta({0, -total + BottomRoom});
    // The ground below the map continues the colour of the last chunk, or is clear when there are
    // no chunks.
    if (engine::Image* ground = _bottomGround.Get()) {
        const auto& lowest = _items.empty() ? nullptr : _items.back()->LevelsMapItemConfig;
        ground->SetColor(lowest ? lowest->GroundColor : engine::Color::Clear());
    }
}

float UILevelsMapScroller::ViewportHeight() const { return _context->ViewPortSize().y; }

// Keeps the map steady when the viewport changes height, as nothing scrolls at that moment. It
// waits for the first scroll refresh, which sets _viewportSize, and ignores differences up to half
// a unit.
void UILevelsMapScroller::LateUpdate() {
    if (!_cellsContent || !_context || _viewportSize <= 0) return;
    if (std::fabs(ViewportHeight() - _viewportSize) <= 0.5f) return;
    if (_scrollTweener.IsActive()) return;  // a programmed scroll ends clamped to the range it has then
    // The lower end of the map stays the lower end; elsewhere the line a level shows on stays put.
    const float before = _viewportSize, now = ViewportHeight();
    const engine::Vector2 at = _cellsContent->AnchoredPosition();
    const float lowest = _cellsContent->GetRect().height - before;
    // With a content of 5000 and a viewport going from 2000 to 1800, the lowest offset 3000
    // becomes 3200, again the lowest. Elsewhere the offset shifts so that the line at
    // LevelViewportShare of the height shows the same spot. MoveContent also stores the new
    // height, so the correction happens once per change.
    MoveContent({at.x, at.y >= lowest - 1 ? at.y + before - now : at.y + LevelViewportShare * (before - now)});
}

// The single refresh of the map, run by user scrolling, by tweens and by direct moves. The event's
// value is ignored in favour of the content's real position.
void UILevelsMapScroller::OnScrollValueChanged(engine::Vector2) {
    if (!_cellsContent) return;
    const float y = _cellsContent->AnchoredPosition().y;
    _currentPosition = _cellsContent->AnchoredPosition();
    _viewportSize = ViewportHeight();
    // Two margins around the viewport: chunks within a third of its height are shown, and those
    // within a full height are kept ready but hidden. For 1800 these are 600 and 1800.
    _parallaxSpace = _viewportSize / 3;
    _activeSpace = _viewportSize;
    // Leaving chunks are handled first, so their views are free for the entering ones. Parallax
    // follows, so that it covers the views just shown.
    CheckDisabledItems(y, _viewportSize, _parallaxSpace, _activeSpace);
    CheckEnabledItems(y, _viewportSize, _parallaxSpace, _activeSpace);
    CheckPositionContent(y, _viewportSize, _parallaxSpace);
    CheckVisibleCurrentLevelItem(y, true);
}

// Chunks are matched by identity, not by content.
UILevelsMapScroller::ViewList::iterator UILevelsMapScroller::Find(ViewList& list, const LevelsMapItemData* item) {
    return std::find_if(list.begin(), list.end(), [item](const ViewEntry& entry) { return entry.first.get() == item; });
}

UILevelsMapScroller::ViewList::const_iterator UILevelsMapScroller::Find(const ViewList& list, const LevelsMapItemData* item) {
    return std::find_if(list.begin(), list.end(), [item](const ViewEntry& entry) { return entry.first.get() == item; });
}

// With an offset of 2000 and a viewport of 1800, chunks stay shown between -1400 and -4400 and
// stay ready between -200 and -5600. Beyond that their views go to the pool.
void UILevelsMapScroller::CheckDisabledItems(float y, float viewport, float parallaxSpace, float activeSpace) {
    // Collected first and moved afterwards, because erasing while walking the list would
    // invalidate the loop.
    ViewList leaving;
    for (const auto& entry : _activeItems)
        if (!Overlaps(*entry.first, -y + parallaxSpace, -y - viewport - parallaxSpace)) leaving.push_back(entry);
    for (const auto& entry : leaving) {
        if (entry.second) entry.second->SetVisible(false);
        _activeItems.erase(Find(_activeItems, entry.first.get()));
        _inactiveItems.push_back(entry);
    }
    ViewList pooled;
    // This list already includes the chunks hidden just above, so after a long jump a view goes
    // from shown to pooled in one call.
    for (const auto& entry : _inactiveItems)
        if (!Overlaps(*entry.first, -y + activeSpace, -y - viewport - activeSpace)) pooled.push_back(entry);
    for (const auto& entry : pooled) {
        if (entry.second) {
            entry.second->SetVisible(false);
            _context->LevelsItemPoolManager->EnqueueCreatedObject(entry.second.Get(), false);
        }
        _inactiveItems.erase(Find(_inactiveItems, entry.first.get()));
    }
}

void UILevelsMapScroller::CheckEnabledItems(float y, float viewport, float parallaxSpace, float activeSpace) {
    bool madeVisible = false;
    for (const auto& item : _items) {
        if (Find(_activeItems, item.get()) != _activeItems.end()) continue;
        // Tested before the hidden list, so a ready chunk that comes near is promoted to shown.
        if (Overlaps(*item, -y + parallaxSpace, -y - viewport - parallaxSpace)) {
            CreateItem(item, true);
            madeVisible = true;
        } else if (Find(_inactiveItems, item.get()) == _inactiveItems.end() &&
                   Overlaps(*item, -y + activeSpace, -y - viewport - activeSpace)) {
            CreateItem(item, false);
        }
    }
    // Orders are relative to the chunks shown, so they change only when one is added here.
    if (madeVisible) UpdateItemsOrders();
}

// Finds a view in order of cost: the chunk's own hidden view, whose art is kept; else the longest
// hidden one, if at least two wait, so one stays in reserve; else one from the pool.
void UILevelsMapScroller::CreateItem(const LevelsMapItemDataPtr& item, bool visible) {
    UILevelsMapCellItem* view = nullptr;
    if (!_inactiveItems.empty()) {
        auto own = Find(_inactiveItems, item.get());
        if (own != _inactiveItems.end()) {
            view = own->second.Get();
            _inactiveItems.erase(own);
        } else if (_inactiveItems.size() >= 2) {
            // New entries are appended, so the front one has been hidden longest.
            view = _inactiveItems.front().second.Get();
            _inactiveItems.erase(_inactiveItems.begin());
        }
    }
    if (!view) {
        view = _context->LevelsItemPoolManager->GetObject(_cellsContent.Get());
        if (!view) return;
        // Only pooled views need this; a reused one already got the context here.
        view->SetContext(_context);
    }
    (visible ? _activeItems : _inactiveItems).emplace_back(item, view);
    view->SetItemPosition(item->StartPosition, item->Size);
    view->SetActive(true);
    // Set after activation, so that a view which hides itself on waking still ends in the wanted
    // state.
    view->SetVisible(visible);
    // A hidden chunk loads only its art; its level points are made when it is shown.
    view->UpdateContent(item, true, visible);
}

// The chunk with the lowest index is drawn in front: indices 3, 4 and 5 get orders 3, 2 and 1.
// Orders start at 1.
void UILevelsMapScroller::UpdateItemsOrders() {
    int top = std::numeric_limits<int>::min();
    for (const auto& entry : _activeItems) top = std::max(top, entry.first->ItemIndex);
    for (const auto& entry : _activeItems)
        if (entry.second) entry.second->SetCanvasSortOrder(top - entry.first->ItemIndex + 1);
}

void UILevelsMapScroller::CheckPositionContent(float y, float viewport, float parallaxSpace) {
    for (const auto& entry : _activeItems)
        if (entry.second) entry.second->UpdatePositionContent(y, viewport, parallaxSpace, _space);
}

// Compares distances below the content's top: at offset 1000 with a viewport of 1800, a level from
// 1000 to 2800 is in view. The stored flag makes the button react only when the level crosses an
// edge, not on each scroll event.
void UILevelsMapScroller::CheckVisibleCurrentLevelItem(float y, bool animated) {
    if (!_currentLevelItemPosition) return;
    const float b = _currentLevelItemPosition->y;
    const float viewport = ViewportHeight();
    const bool inside = y <= b && b <= y + viewport;
    if (_visibleCurrentLevelItem && !inside) {
        _visibleCurrentLevelItem = false;
        ShowCurrentItemButton(animated, false);
    } else if (!_visibleCurrentLevelItem && inside) {
        _visibleCurrentLevelItem = true;
        HideCurrentItemButton(animated, false);
    }
}

// Does nothing when already shown, unless forced.
void UILevelsMapScroller::ShowCurrentItemButton(bool animated, bool force) {
    if (_visibleCurrentButton && !force) return;
    _visibleCurrentButton = true;
    // A hide still running would switch the object off at its end, so it is stopped before the
    // object is turned on.
    SequenceExtensions::SafeKill(_currentButtonTweener);
    if (_currentItemObject) _currentItemObject->SetActive(true);
    if (animated)
        _currentButtonTweener = CanvasGroupAdvancedMethods::Show(_currentItemCanvasGroup.Get(), 0.5f, true);
    else
        CanvasGroupAdvancedMethods::Show(_currentItemCanvasGroup.Get(), true);
}

void UILevelsMapScroller::HideCurrentItemButton(bool animated, bool force) {
    if (!_visibleCurrentButton && !force) return;
    _visibleCurrentButton = false;
    SequenceExtensions::SafeKill(_currentButtonTweener);
    // The callback holds the object itself, so it does not depend on the scroller still being
    // there.
    const engine::Ref<engine::GameObject> object = _currentItemObject;
    if (animated) {
        _currentButtonTweener = CanvasGroupAdvancedMethods::Hide(_currentItemCanvasGroup.Get(), 0.15f, true, [object] {
            if (object) object->SetActive(false);
        });
    } else if (object) {
        object->SetActive(false);
    }
}

void UILevelsMapScroller::OnCurrentItemClick() {
    const auto current = _context->CurrentLevelItem;
    if (!current) return;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    ScrollTo(current);
    // Hidden at once, not when the level comes into view; the later check then finds the button
    // already hidden and leaves it alone.
    HideCurrentItemButton(true, true);
}

std::optional<engine::Vector2> UILevelsMapScroller::GetPositionByLevel(const Words::LevelItemPtr& levelItem, bool checkHidden) {
    if (!levelItem) return std::nullopt;
    return GetPositionByLevel(PairOf(levelItem), checkHidden);
}

// Returns how far a level lies below the content's top, or nothing when no searched chunk holds it
// or its chunk has no slots. Shown chunks are tried first, the rest only with checkHidden.
std::optional<engine::Vector2> UILevelsMapScroller::GetPositionByLevel(Words::LevelPosition levelIndex, bool checkHidden) {
    LevelsMapItemData* item = nullptr;
    for (const auto& entry : _activeItems)
        if (entry.first->ContainsLevel(levelIndex)) {
            item = entry.first.get();
            break;
        }
    if (!item && checkHidden)
        for (const auto& candidate : _items)
            if (candidate->ContainsLevel(levelIndex)) {
                item = candidate.get();
                break;
            }
    if (!item) return std::nullopt;
    const auto& slots = item->PointItemsPositions();
    if (slots.empty()) return std::nullopt;
    const auto& levels = item->GetLevelItems(_context->Locations);
    size_t slot = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && PairOf(levels[i]) == levelIndex) {
            slot = i;
            break;
        }
    // A level without a slot of its own is placed at the chunk's first slot.
    if (slot >= slots.size()) slot = 0;
    // Slots are measured from the chunk's centre with y upwards. A chunk starting at -2000 with
    // size 1000 and a slot at 200 gives 500 + 2000 - 200 = 2300. The x is left at 0, as the map
    // moves only vertically.
    return engine::Vector2{0, item->Size * 0.5f + (-item->StartPosition - slots[slot].y)};
}

void UILevelsMapScroller::KillScroll() {
    if (!SequenceExtensions::IfSafeActive(_scrollTweener)) return;
    _scrollTweener.Kill();
    // The killed scroll never completes: its blocker goes with it.
    if (_blockerObject) _blockerObject->SetActive(false);
}

engine::Vector2 UILevelsMapScroller::ClampPosition(engine::Vector2 position) const {
    const float content = _cellsContent ? _cellsContent->GetRect().height : 0;
    // A content of 5000 in a viewport of 1800 allows 0 to 3200. The inner max covers content
    // shorter than the viewport, where the upper bound would be negative and std::clamp undefined.
    return {position.x, std::clamp(position.y, 0.0f, std::max(0.0f, content - ViewportHeight()))};
}

void UILevelsMapScroller::MoveContent(engine::Vector2 position) {
    if (!_cellsContent) return;
    // Stops leftover inertia, which would carry the content away from the new place.
    if (_scrollView) _scrollView->StopMovement();
    _cellsContent->SetAnchoredPosition(ClampPosition(position));
    // Refreshes the views right away instead of relying on the scroll view to report the change.
    OnScrollValueChanged({});
}

void UILevelsMapScroller::ScrollTo(const Words::LevelItemPtr& levelItem) {
    if (levelItem) ScrollTo(PairOf(levelItem));
}

// Glides when the level's chunk is shown now; otherwise the way may be long, so it jumps close
// behind a fade and glides the rest.
void UILevelsMapScroller::ScrollTo(Words::LevelPosition levelIndex) {
    KillScroll();
    const auto position = GetPositionByLevel(levelIndex, false);
    if (position)
        ScrollTo(engine::Vector2{0, position->y - LevelViewportShare * ViewportHeight()}, ScrollTime, nullptr);
    else
        JumpAndScrollTo(levelIndex, true);
}

void UILevelsMapScroller::JumpAndScrollTo(const Words::LevelItemPtr& levelItem, bool useFade) {
    if (levelItem) JumpAndScrollTo(PairOf(levelItem), useFade);
}

// Jumps so that the level sits on the viewport's bottom edge, then glides on to its usual line.
// For a level at 2300 and a viewport of 1800 the jump goes to 500. Both targets are clamped, so
// near the ends of the map the glide may be shorter.
void UILevelsMapScroller::JumpAndScrollTo(Words::LevelPosition levelIndex, bool useFade) {
    MoveToLevel(
        levelIndex, useFade,
        [](UILevelsMapScroller& self, float y) {
            const float viewport = self.ViewportHeight();
            self.MoveContent({0, y - viewport});
            self.ScrollTo(engine::Vector2{0, y - LevelViewportShare * viewport}, JumpScrollTime, nullptr);
        },
        nullptr);
}

void UILevelsMapScroller::JumpTo(const Words::LevelItemPtr& levelItem, bool useFade) {
    if (levelItem) JumpTo(PairOf(levelItem), useFade);
}

// Puts the level straight on its usual line, with no glide afterwards.
void UILevelsMapScroller::JumpTo(Words::LevelPosition levelIndex, bool useFade) {
    MoveToLevel(
        levelIndex, useFade,
        [](UILevelsMapScroller& self, float y) { self.MoveContent({0, y - LevelViewportShare * self.ViewportHeight()}); },
        [] {});
}

// Common part of the jumps. An unknown level ends it before any fade begins. The move receives
// only y and reads the viewport height when it runs, which with a fade is later than this call;
// fadeFinish is used only with a fade.
void UILevelsMapScroller::MoveToLevel(Words::LevelPosition levelIndex, bool useFade,
                                      void (*move)(UILevelsMapScroller&, float y), std::function<void()> fadeFinish) {
    KillScroll();
    const auto position = GetPositionByLevel(levelIndex, true);
    if (!position) return;
    const float y = position->y;
    // The fade may end after the scroller is gone, so the move checks this reference first.
    const engine::Ref<UILevelsMapScroller> self = this;
    auto run = [self, y, move] {
        if (self) move(*self, y);
    };
    if (useFade)
        Fade(run, std::move(fadeFinish));
    else
        run();
}

void UILevelsMapScroller::ScrollTo(engine::Vector2 position, float time, std::function<void()> callback) {
    // Has to precede the blocker below, because stopping an old scroll switches the blocker off.
    KillScroll();
    if (!_cellsContent) return;
    if (_scrollView) _scrollView->StopMovement();
    // Covers the map until the glide completes, so that a touch cannot compete with the tween.
    if (_blockerObject) _blockerObject->SetActive(true);
    const engine::Ref<engine::GameObject> blocker = _blockerObject;
    const engine::Ref<UILevelsMapScroller> self = this;
    // Each step refreshes the views, since chunks enter and leave during the glide. The callback
    // runs only on completion, after the blocker is off, and not for a scroll that was stopped.
    _scrollTweener = engine::Tweens::AnchorPos(_cellsContent.Get(), ClampPosition(position), time)
                         .OnUpdate([self] {
                             if (self) self->OnScrollValueChanged({});
                         })
                         .OnComplete([blocker, callback = std::move(callback)] {
                             if (blocker) blocker->SetActive(false);
                             if (callback) callback();
                         });
}

// Covers the screen, runs the first callback while nothing can be seen, then uncovers it and runs
// the second.
void UILevelsMapScroller::Fade(std::function<void()> invokeCallback, std::function<void()> finishCallback) {
    const engine::Ref<UILevelsMapScroller> self = this;
    FadeIn(true, [self, invokeCallback = std::move(invokeCallback), finishCallback = std::move(finishCallback)] {
        if (invokeCallback) invokeCallback();
        if (self) self->FadeOut(true, finishCallback);
    });
}

void UILevelsMapScroller::FadeIn(bool anim, std::function<void()> callback) {
    SequenceExtensions::SafeKill(_fadeTweener);
    if (_fadeObject) _fadeObject->SetActive(true);
    if (anim) {
        // Starts from fully clear, whatever an interrupted fade left behind.
        CanvasGroupAdvancedMethods::Hide(_fadeCanvasGroup.Get(), false);
        _fadeTweener = CanvasGroupAdvancedMethods::Show(_fadeCanvasGroup.Get(), _fadeSpeed, true, std::move(callback));
    } else {
        CanvasGroupAdvancedMethods::Show(_fadeCanvasGroup.Get(), true);
        if (callback) callback();
    }
}

void UILevelsMapScroller::FadeOut(bool anim, std::function<void()> callback) {
    SequenceExtensions::SafeKill(_fadeTweener);
    const engine::Ref<engine::GameObject> fade = _fadeObject;
    // Used by both branches, so the cover is switched off before the callback with or without
    // animation.
    auto finish = [fade, callback = std::move(callback)] {
        if (fade) fade->SetActive(false);
        if (callback) callback();
    };
    if (anim) {
        _fadeTweener = CanvasGroupAdvancedMethods::Hide(_fadeCanvasGroup.Get(), _fadeSpeed, true, std::move(finish));
    } else {
        CanvasGroupAdvancedMethods::Hide(_fadeCanvasGroup.Get(), true);
        finish();
    }
}

// Null when the chunk is not shown, even if a hidden view is ready for it.
UILevelsMapCellItem* UILevelsMapScroller::GetVisibleView(const LevelsMapItemData* item) const {
    const auto it = Find(_activeItems, item);
    return it == _activeItems.end() ? nullptr : it->second.Get();
}

// Follows the order in which chunks were shown, not their order on the map.
std::vector<UILevelsMapCellItem*> UILevelsMapScroller::VisibleViews() const {
    std::vector<UILevelsMapCellItem*> views;
    for (const auto& entry : _activeItems) views.push_back(entry.second.Get());
    return views;
}

// Views kept ready outside the shown band, longest hidden first; pooled ones are not included.
std::vector<UILevelsMapCellItem*> UILevelsMapScroller::HiddenViews() const {
    std::vector<UILevelsMapCellItem*> views;
    for (const auto& entry : _inactiveItems) views.push_back(entry.second.Get());
    return views;
}

}  // namespace Vantor::Screens::LevelsMap
