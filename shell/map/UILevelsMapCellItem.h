/*
 * Declares the reusable view of a map chunk, which separates three states: active (in use),
 * visible (canvas on) and filled (art and points present). The owner calls Setup once, hands over
 * the context, then positions, activates and fills the view for each chunk it serves. Art and
 * points are borrowed, and the Break methods return them.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/AssetReference.h"
#include "shell/map/LevelsMapItemData.h"
#include "shell/map/LevelsMapItemPrefab.h"
#include "shell/map/LevelsMapScrollContext.h"

namespace Vantor::Screens::LevelsMap {

class UILevelPointItem;

// The view of one map chunk: its art (loaded on demand over a placeholder of the ground
// colour), its level points and a parallax layer.
class UILevelsMapCellItem : public engine::Behaviour {
public:
    void Setup(engine::Canvas* canvas, engine::RectTransform* prefabRoot, engine::Image* backImage,
               engine::RectTransform* createdPointsRoot, engine::RectTransform* parallax);

    // Needed before SetLevelsData, which makes no points without a context.
    void SetContext(std::shared_ptr<LevelsMapScrollContext> context) { Context = std::move(context); }
    void SetItemPosition(float startPosition, float size);
    virtual void SetVisible(bool visible);
    virtual void SetActive(bool active);
    virtual void SetCanvasSortOrder(int order);
    void SetLocationData(const LevelsMapItemDataPtr& itemData);
    void SetLevelsData(const LevelsMapItemDataPtr& itemData);
    // localPosition is the scroll offset of the content; maxParallax is the layer's shift per
    // viewport height of travel, not a hard limit.
    virtual void UpdatePositionContent(float localPosition, float viewportSize, float maxParallax, float space);
    void UpdateContent(const LevelsMapItemDataPtr& itemData, bool location, bool levels);
    void BreakData();
    void BreakPrefab();

    bool IsVisible() const { return _isVisible; }
    bool IsActive() const { return _isActive; }
    // The chunk last given to UpdateContent. BreakData leaves it in place.
    const LevelsMapItemDataPtr& ItemData() const { return _levelsMapItemData; }
    LevelsMapItemPrefab* Prefab() const { return _prefab.Get(); }
    engine::Image* BackImage() const { return _backImage.Get(); }
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    engine::RectTransform* ParallaxRectTransform() const { return _parallaxRectTransform.Get(); }
    std::vector<UILevelPointItem*> CreatedLevelPointItems() const;

    std::shared_ptr<LevelsMapScrollContext> Context;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetPrefabData(const AssetReference& mapItemPrefabReference, engine::Color color);
    void OnPrefabLoaded(const std::string& key, bool success, LevelsMapItemPrefab* prefab);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _prefabRootRectTransform;
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::RectTransform> _createdPointsRoot;
    engine::Ref<engine::RectTransform> _parallaxRectTransform;
    LevelsMapItemDataPtr _levelsMapItemData;
    // Key of the art wanted now, set while it is still loading; empty when none is wanted. A load
    // that ends with another key is discarded.
    std::optional<std::string> _mapItemPrefabReference;
    engine::Ref<LevelsMapItemPrefab> _prefab;
    // Points on loan from the context's pool, to be returned through BreakData rather than
    // destroyed here.
    std::vector<engine::Ref<UILevelPointItem>> _createdLevelPointItems;
    // True while the parallax layer is off its rest position.
    bool _setParallax = false;
    bool _isVisible = false;
    bool _isActive = false;
};

}  // namespace Vantor::Screens::LevelsMap
