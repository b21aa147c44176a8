#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "puzzle/LevelItem.h"
#include "shell/map/LevelsMapItemData.h"
#include "shell/map/LevelsMapScrollContext.h"

namespace Vantor::Screens::LevelsMap {

class UILevelsMapCellItem;
class UILevelPointItem;
class UILevelPointChestItem;
class UILevelPointMarkerItem;

// Lays the map's chunks out on a vertical scroll view, gives views only to the chunks near the
// viewport, moves their parallax layers, shows a button back to the current level while its
// point is out of sight, and scrolls or jumps (behind a fade when far) to a level.
//   auto* scroller = UILevelsMapScrollerPrefab::Build(canvas);
//   scroller->UpdateItems(manager->GetLocations(), items, current);  // items: LevelsMapConfigs::BuildItemsData
//   scroller->JumpTo(current, /*useFade=*/false);
//   scroller->Context()->onLevelItemClick.Add(this, &UILevelsMap::OnLevelItemClick);
class UILevelsMapScroller : public engine::Behaviour {
public:
    struct Parts {
        engine::ScrollRect* scrollView = nullptr;
        engine::RectTransform* cellsContent = nullptr;
        float space = 0;
        UILevelsMapCellItem* baseLevelsMapItem = nullptr;
        UILevelPointItem* baseLevelPointItem = nullptr;
        UILevelPointChestItem* baseLevelPointChestItem = nullptr;
        UILevelPointMarkerItem* baseLevelPointMarkerItem = nullptr;
        engine::GameObject* currentItemObject = nullptr;
        engine::CanvasGroup* currentItemCanvasGroup = nullptr;
        engine::Button* currentItemButton = nullptr;
        engine::GameObject* blockerObject = nullptr;
        engine::GameObject* fadeObject = nullptr;
        engine::CanvasGroup* fadeCanvasGroup = nullptr;
        // A strip of ground under the lowest chunk, so the first level's location title can be
        // scrolled into view.
        engine::Image* bottomGround = nullptr;
    };
    void Setup(const Parts& parts);

    static constexpr float ScrollTime = 0.5f;
    static constexpr float JumpScrollTime = 1.0f;
    // Where a level shows: this share of the viewport height below its top edge.
    static constexpr float LevelViewportShare = 0.75f;
    // The height of that strip.
    static constexpr float BottomRoom = 120;

    const std::shared_ptr<LevelsMapScrollContext>& Context() const { return _context; }

    virtual void UpdateItems(const std::vector<Words::LocationItemPtr>& locations,
                             const std::vector<LevelsMapItemDataPtr>& items, const Words::LevelItemPtr& currentLevelItem);

    void ScrollTo(const Words::LevelItemPtr& levelItem);
    virtual void ScrollTo(Words::LevelPosition levelIndex);
    void JumpAndScrollTo(const Words::LevelItemPtr& levelItem, bool useFade);
    virtual void JumpAndScrollTo(Words::LevelPosition levelIndex, bool useFade);
    virtual void ScrollTo(engine::Vector2 position, float time, std::function<void()> callback);
    void JumpTo(const Words::LevelItemPtr& levelItem, bool useFade);
    virtual void JumpTo(Words::LevelPosition levelIndex, bool useFade);
    std::optional<engine::Vector2> GetPositionByLevel(const Words::LevelItemPtr& levelItem, bool checkHidden);
    virtual std::optional<engine::Vector2> GetPositionByLevel(Words::LevelPosition levelIndex, bool checkHidden);

    // The view of a chunk that has a visible one, or none.
    UILevelsMapCellItem* GetVisibleView(const LevelsMapItemData* item) const;
    std::vector<UILevelsMapCellItem*> VisibleViews() const;
    std::vector<UILevelsMapCellItem*> HiddenViews() const;
    const std::vector<LevelsMapItemDataPtr>& Items() const { return _items; }
    bool IsCurrentButtonShown() const { return _visibleCurrentButton; }
    engine::RectTransform* CellsContent() const { return _cellsContent.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // A resized window: the map keeps inside the scroll range of the new viewport and shows the
    // chunks it now reaches.
    void LateUpdate() override;

    virtual void UpdateItemData();
    virtual void OnScrollValueChanged(engine::Vector2 value);
    virtual void CheckDisabledItems(float y, float viewport, float parallaxSpace, float activeSpace);
    virtual void CheckPositionContent(float y, float viewport, float parallaxSpace);
    virtual void CheckEnabledItems(float y, float viewport, float parallaxSpace, float activeSpace);
    virtual void CreateItem(const LevelsMapItemDataPtr& item, bool visible);
    virtual void UpdateItemsOrders();
    virtual void CheckVisibleCurrentLevelItem(float y, bool animated);
    virtual void OnCurrentItemClick();
    virtual void ShowCurrentItemButton(bool animated, bool force);
    virtual void HideCurrentItemButton(bool animated, bool force);
    void Fade(std::function<void()> invokeCallback, std::function<void()> finishCallback);
    void FadeIn(bool anim, std::function<void()> callback);
    void FadeOut(bool anim, std::function<void()> callback);

private:
    using ViewEntry = std::pair<LevelsMapItemDataPtr, engine::Ref<UILevelsMapCellItem>>;
    using ViewList = std::vector<ViewEntry>;

    void CreateScrollContext();
    void CreatePoolManagers();
    void KillScroll();
    // Runs `move` with the shown level's height on the map, behind the fade when asked.
    void MoveToLevel(Words::LevelPosition levelIndex, bool useFade, void (*move)(UILevelsMapScroller&, float y),
                     std::function<void()> fadeFinish);
    // The content position clamped to the scroll range (0 .. content height - viewport height).
    engine::Vector2 ClampPosition(engine::Vector2 position) const;
    void MoveContent(engine::Vector2 position);
    float ViewportHeight() const;
    static ViewList::iterator Find(ViewList& list, const LevelsMapItemData* item);
    static ViewList::const_iterator Find(const ViewList& list, const LevelsMapItemData* item);

    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _cellsContent;
    engine::Ref<engine::Image> _bottomGround;
    float _space = 0;
    engine::Ref<UILevelsMapCellItem> _baseLevelsMapItem;
    engine::Ref<UILevelPointItem> _baseLevelPointItem;
    engine::Ref<UILevelPointChestItem> _baseLevelPointChestItem;
    engine::Ref<UILevelPointMarkerItem> _baseLevelPointMarkerItem;
    engine::Ref<engine::GameObject> _currentItemObject;
    engine::Ref<engine::CanvasGroup> _currentItemCanvasGroup;
    engine::Ref<engine::Button> _currentItemButton;
    engine::Ref<engine::GameObject> _blockerObject;
    engine::Ref<engine::GameObject> _fadeObject;
    engine::Ref<engine::CanvasGroup> _fadeCanvasGroup;

    std::shared_ptr<LevelsMapScrollContext> _context;
    std::vector<LevelsMapItemDataPtr> _items;
    ViewList _activeItems;    // chunks with a visible view
    ViewList _inactiveItems;  // chunks keeping a hidden view, oldest first
    std::optional<engine::Vector2> _currentLevelItemPosition;
    bool _visibleCurrentLevelItem = false;
    engine::Vector2 _currentPosition;
    float _viewportSize = 0;
    float _parallaxSpace = 0;
    float _activeSpace = 0;
    engine::Tween _currentButtonTweener;
    engine::Tween _scrollTweener;
    engine::Tween _fadeTweener;
    bool _visibleCurrentButton = true;
    float _fadeSpeed = 0.5f;
};

}  // namespace Vantor::Screens::LevelsMap
