/*
 * Shows one chunk of the map and lets the same view serve one chunk after another. UpdateContent
 * stores the chunk's data, then asks for its art and, when wanted, fills its level points from the
 * pool in the shared Context. The art arrives later through a callback, so _mapItemPrefabReference
 * keeps the key wanted now and a finished load is checked against it. SetContext must come before
 * points are asked for. BreakData and BreakPrefab give back what the view borrowed, on
 * deactivation as well as on destruction.
 */
#include "shell/map/UILevelsMapCellItem.h"
#include "engine/core/GameObject.h"
#include "foundation/OnDemandAssetsController.h"
#include "shell/map/UILevelPointItem.h"

namespace Vantor::Screens::LevelsMap {

void UILevelsMapCellItem::Setup(engine::Canvas* canvas, engine::RectTransform* prefabRoot, engine::Image* backImage,
                                engine::RectTransform* createdPointsRoot, engine::RectTransform* parallax) {
    _canvas = canvas;
    _prefabRootRectTransform = prefabRoot;
    _backImage = backImage;
    _createdPointsRoot = createdPointsRoot;
    _parallaxRectTransform = parallax;
}

void UILevelsMapCellItem::Awake() { SetVisible(false); }

void UILevelsMapCellItem::OnDestroy() {
    BreakData();
    BreakPrefab();
}

// Pins the view to the top edge of its parent and stretches it to the full width. Positions run
// downwards as negative numbers: a start of -2000 with a size of 1000 covers the strip from 2000
// to 3000 below the top.
void UILevelsMapCellItem::SetItemPosition(float startPosition, float size) {
    auto* rt = GetRectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({0, startPosition});
    rt->SetSizeDelta({0, size});
}

// Switches only the canvas, so a hidden view keeps its art and points and can be shown again
// without a reload.
void UILevelsMapCellItem::SetVisible(bool visible) {
    _isVisible = visible;
    if (_canvas) _canvas->SetEnabled(visible);
}

void UILevelsMapCellItem::SetActive(bool active) {
    // Points and art are given back only on the change from active to inactive; repeated calls
    // with false release nothing twice.
    if (_isActive && !active) {
        BreakData();
        BreakPrefab();
    }
    _isActive = active;
    GetGameObject()->SetActive(active);
}

void UILevelsMapCellItem::SetCanvasSortOrder(int order) {
    if (_canvas) _canvas->SetSortingOrder(order);
}

void UILevelsMapCellItem::SetLocationData(const LevelsMapItemDataPtr& itemData) {
    if (!itemData || !itemData->LevelsMapItemConfig) return;
    SetPrefabData(itemData->LevelsMapItemConfig->MapItemPrefabReference, itemData->LevelsMapItemConfig->GroundColor);
}

// The two flags let a caller preload the art of a chunk that is still off screen and leave the
// making of its points until it is shown.
void UILevelsMapCellItem::UpdateContent(const LevelsMapItemDataPtr& itemData, bool location, bool levels) {
    _levelsMapItemData = itemData;
    if (location) SetLocationData(itemData);
    if (levels) SetLevelsData(itemData);
}

void UILevelsMapCellItem::SetPrefabData(const AssetReference& mapItemPrefabReference, engine::Color color) {
    // The same key means the art is already here or on its way, so a view that returns to its own
    // chunk does not load again.
    if (_mapItemPrefabReference == mapItemPrefabReference.RuntimeKey) return;
    // BreakPrefab clears the wanted key, so it has to run before the new key is stored.
    BreakPrefab();
    _mapItemPrefabReference = mapItemPrefabReference.RuntimeKey;
    if (_backImage) {
        _backImage->SetEnabled(true);
        _backImage->SetColor(color);
    }
    const engine::Ref<UILevelsMapCellItem> self = this;
    const std::string key = mapItemPrefabReference.RuntimeKey;
    OnDemandAssetsController::InstantiateAsync<LevelsMapItemPrefab>(
        mapItemPrefabReference, engine::Vector3::Zero(), engine::Quaternion::Identity(), _prefabRootRectTransform.Get(),
        [self, key](bool success, LevelsMapItemPrefab* prefab) {
            // The load can outlive the view. With no view left to own the instance, it is released
            // at once.
            if (self) {
                self->OnPrefabLoaded(key, success, prefab);
            } else if (prefab) {
                OnDemandAssetsController::ReleaseInstance(prefab);
            }
        });
}

void UILevelsMapCellItem::OnPrefabLoaded(const std::string& key, bool success, LevelsMapItemPrefab* prefab) {
    // Released meanwhile, or given other art while this one loaded: the instance is not wanted.
    if (_mapItemPrefabReference != key) {
        if (prefab) OnDemandAssetsController::ReleaseInstance(prefab);
        return;
    }
    // The instance is kept even when success is false, so that BreakPrefab can release it. In that
    // case the coloured placeholder stays on.
    _prefab = prefab;
    if (success && prefab) {
        auto* rt = prefab->GetRectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({0, 0});
        if (_backImage) _backImage->SetEnabled(false);
    }
}

void UILevelsMapCellItem::BreakPrefab() {
    _mapItemPrefabReference.reset();
    if (_prefab) OnDemandAssetsController::ReleaseInstance(_prefab.Get());
    _prefab = nullptr;
}

void UILevelsMapCellItem::BreakData() {
    // Without a context there is no pool to return to, and the references are just dropped.
    auto* pool = Context ? Context->LevelPointsPoolManager.get() : nullptr;
    for (const auto& point : _createdLevelPointItems)
        if (pool) pool->EnqueueCreatedObject(point.Get(), true);
    _createdLevelPointItems.clear();
    if (_parallaxRectTransform) _parallaxRectTransform->SetAnchoredPosition({0, 0});
    _setParallax = false;
}

void UILevelsMapCellItem::SetLevelsData(const LevelsMapItemDataPtr& itemData) {
    // The former points go back before new ones are taken, so calling this twice for one chunk
    // does not double its points.
    BreakData();
    if (!itemData || !Context) return;
    auto* pool = Context->LevelPointsPoolManager.get();
    if (!pool) return;
    const auto& slots = itemData->PointItemsPositions();
    const auto& levels = itemData->GetLevelItems(Context->Locations);
    // The click handler holds the context weakly: it does not keep the context alive, and a click
    // after the context is gone does nothing.
    const std::weak_ptr<LevelsMapScrollContext> context = Context;
    // Slot i belongs to level i, and the shorter list sets the count: 10 slots with 7 levels give
    // 7 points.
    for (size_t i = 0; i < slots.size() && i < levels.size(); ++i) {
        UILevelPointItem* point = pool->GetObject(_createdPointsRoot.Get());
        if (!point) continue;
        point->SetItem(levels[i], Context);
        point->SetPosition(slots[i]);
        point->SetActive(true);
        point->OnClick([context](const Words::LevelItemPtr& level) {
            if (const auto live = context.lock()) live->OnLevelItemClick(level);
        });
        _createdLevelPointItems.push_back(point);
    }
    pool->DisableCreatedObjects();
}

void UILevelsMapCellItem::UpdatePositionContent(float localPosition, float viewportSize, float maxParallax, float space) {
    if (!_levelsMapItemData || !_parallaxRectTransform) return;
    // StartPosition - Size is the chunk's lower edge, so t tells how far the viewport's bottom,
    // plus space, has passed it, in viewport heights. With a lower edge of -3000, a scroll of
    // 1200, a viewport of 2000 and no space, t is 200 / 2000 = 0.1, and the layer moves down by a
    // tenth of maxParallax.
    const float t = (localPosition + viewportSize + space + (_levelsMapItemData->StartPosition - _levelsMapItemData->Size)) /
                    viewportSize;
    if (t > 0 && _levelsMapItemData->ItemIndex != 0) {
        _parallaxRectTransform->SetAnchoredPosition({0, -(t * maxParallax)});
        _setParallax = true;
    } else if (_setParallax) {
        // Written once on the way back to rest; after that the flag spares the layer further
        // writes.
        _parallaxRectTransform->SetAnchoredPosition({0, 0});
        _setParallax = false;
    }
}

std::vector<UILevelPointItem*> UILevelsMapCellItem::CreatedLevelPointItems() const {
    std::vector<UILevelPointItem*> points;
    for (const auto& point : _createdLevelPointItems)
        if (point) points.push_back(point.Get());
    return points;
}

}  // namespace Vantor::Screens::LevelsMap
