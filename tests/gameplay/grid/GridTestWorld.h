#pragma once
// A test world with a 1080x1920 canvas, a grid area of a chosen size and the three words grids
// built from their prefabs, plus small helpers to read a cell's look and to step the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UILetterCell.h"
#include "gameplay/WordsCrossUIManager.h"
#include "gameplay/grid/GridLinks.h"
#include "gameplay/grid/UIWordsGridPrefab.h"
#include "gameplay/grid/WordsPlainGridUIManager.h"
#include "gameplay/grid/WordsSpecialScoreGridUIManager.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words::testing {

// The hub as the grid sees it: only IsPaused and onWordsSolved matter here.
class GridTestHub : public SelectorLettersController {};

inline LevelItemPtr MakeLevel(std::vector<std::u32string> words, ELevelType style = ELevelType::Plain,
                              std::optional<int> seed = std::nullopt) {
    auto level = std::make_shared<LevelItem>();
    level->Words = std::move(words);
    level->TableStyle = style;
    level->Seed = seed;
    return level;
}

// The open letter of a cell: its opacity (0 while closed or before its pop).
inline float LetterAlpha(const UILetterCell* cell) { return cell->GetParts().letterCanvasGroup->Alpha(); }
inline bool LetterShown(const UILetterCell* cell) {
    return cell->GetParts().letterRectTransform->GetGameObject()->ActiveSelf() && LetterAlpha(cell) > 0.99f;
}
inline std::string LetterText(const UILetterCell* cell) { return cell->GetParts().letterText->GetText(); }
inline bool CompleteBackOn(const UILetterCell* cell) {
    return cell->GetParts().backActiveImage->GetGameObject()->ActiveSelf();
}

class GridTest : public ::testing::Test {
protected:
    GridTest() {
        GridLinks::Reset();
        auto* canvasObject = engine::GameObject::CreateUI("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::CanvasScaler>();
        canvasObject->GetRectTransform()->Stretch();
        canvas = canvasObject->GetTransform();
        hub = engine::GameObject::Create("Hub")->AddComponent<GridTestHub>();
    }
    ~GridTest() override { GridLinks::Reset(); }

    engine::Transform* Area(engine::Vector2 size) {
        auto* area = engine::GameObject::CreateUI("GridArea", canvas);
        area->GetRectTransform()->SetSizeDelta(size);
        return area->GetTransform();
    }

    WordsPlainGridUIManager* Plain(engine::Vector2 size = {1000, 600}) {
        return UIWordsGridPrefab::BuildPlainGrid(Area(size));
    }
    WordsCrossUIManager* Cross(engine::Vector2 size = {1000, 1000}) {
        return UIWordsGridPrefab::BuildCrossGrid(Area(size));
    }
    WordsSpecialScoreGridUIManager* Score(engine::Vector2 size = {1000, 600}) {
        return UIWordsGridPrefab::BuildScoreGrid(Area(size));
    }

    // Lays the level out and restores an empty words state, as the hub does at level start.
    template <typename Grid>
    Grid* Start(Grid* grid, const LevelItemPtr& level,
                const std::map<std::u32string, std::u32string>& states = {}) {
        EXPECT_TRUE(grid->Initialize(level));
        grid->SetCellsWithState(level, states);
        world.Step();
        return grid;
    }

    engine::testing::World world;
    engine::Transform* canvas = nullptr;
    GridTestHub* hub = nullptr;
};

}  // namespace Vantor::Words::testing
