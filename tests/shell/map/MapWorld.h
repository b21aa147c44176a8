#pragma once
// The map scene over the packed assets on an English device: the Simple levels manager with the
// player's progress, the map scene loaded, and lookups of its views.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/GameRecorders.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/map/LevelsMapLinks.h"
#include "shell/map/MapScenePrefab.h"
#include "shell/map/UILevelPointItem.h"
#include "shell/map/UILevelsMap.h"
#include "shell/map/UILevelsMapCellItem.h"
#include "shell/map/UILevelsMapScroller.h"

namespace map_test {

using namespace Vantor;
using namespace Vantor::Screens::LevelsMap;

class MapWorld : public engine::testing::World {
public:
    MapWorld() {
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LevelsMapLinks::Reset();
        actions = &Recorder<Testing::GameActionsRecorder>();
        manager = ApplicationController::SimpleLevelsManager();
        manager->Initialize(false, nullptr);
    }
    ~MapWorld() { LevelsMapLinks::Reset(); }

    // Levels before (location, level) completed, that one current.
    void Progress(int location, int level) { manager->OpenLevels(location, level, true); }

    // Loads the map scene and runs until the map is built and placed.
    void EnterMap() {
        engine::SceneManager::Register("L11_Map", 11, [](engine::Scene) { BuildMapScene(); });
        engine::SceneManager::LoadScene("L11_Map");
        Step(4);
        map = engine::Object::FindObjectOfType<UILevelsMap>();
        ASSERT_TRUE(map);
        scroller = map->ScrollView();
        ASSERT_TRUE(scroller);
        scroll = scroller->GetComponentInChildren<engine::ScrollRect>();
    }

    float ViewportHeight() const { return scroller->Context()->ViewPortSize().y; }
    float ContentY() const { return scroller->CellsContent()->AnchoredPosition().y; }
    float ContentHeight() const { return scroller->CellsContent()->GetRect().height; }

    // The shown point of a level, or none.
    UILevelPointItem* Point(const Words::LevelItemPtr& level) const {
        for (auto* view : scroller->VisibleViews())
            for (auto* point : view->CreatedLevelPointItems())
                if (point->PointItem() == level) return point;
        return nullptr;
    }

    // A point's centre below the viewport's top edge, in canvas units.
    float DepthInViewport(const UILevelPointItem* point) const {
        const auto viewportCorners = scroll->Viewport()->GetWorldCorners();
        const auto pointCorners = point->GetRectTransform()->GetWorldCorners();
        const float centre = (pointCorners[0].y + pointCorners[1].y) / 2;
        const float scale = (viewportCorners[1].y - viewportCorners[0].y) / ViewportHeight();
        return (viewportCorners[1].y - centre) / scale;
    }

    Words::LevelItemPtr Level(int location, int level) const { return manager->GetLevelItem(location, level); }

    Words::SimpleLevelsManager* manager = nullptr;
    Testing::GameActionsRecorder* actions = nullptr;
    UILevelsMap* map = nullptr;
    UILevelsMapScroller* scroller = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

}  // namespace map_test
