#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzle/LevelItem.h"
#include "shell/map/LevelsMapItemData.h"

namespace Vantor::Words {
class LevelsManager;
}

namespace Vantor::Screens::LevelsMap {

class LevelsMapConfigs;
class UILevelsMapScroller;

// The levels map screen: builds the map one frame after the scene starts, shows the first
// playable level, and opens a tapped level (a locked one only shows a toast).
class UILevelsMap : public engine::Behaviour {
public:
    void SetScrollView(UILevelsMapScroller* scrollView) { _scrollView = scrollView; }
    UILevelsMapScroller* ScrollView() const { return _scrollView.Get(); }

    void Initialize();
    virtual void OnLevelItemClick(const Words::LevelItemPtr& levelItem);
    // Chunks of the manager's locations, top chunk first.
    virtual std::vector<LevelsMapItemDataPtr> GenerateItemsData(const Words::LevelsManager* levelsManager,
                                                                const LevelsMapConfigs* levelsMapConfigs);
    const std::vector<LevelsMapItemDataPtr>& GeneratedItems() const { return _generatedItems; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeNextFrame();

    engine::Ref<UILevelsMapScroller> _scrollView;
    std::vector<LevelsMapItemDataPtr> _generatedItems;
};

}  // namespace Vantor::Screens::LevelsMap
