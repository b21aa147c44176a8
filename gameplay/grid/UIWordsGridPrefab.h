#pragma once
#include <map>
#include <string>

#include "puzzle/ELevelType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor::Words {

class WordsCrossUIManager;
class WordsPlainGridUIManager;
class WordsSpecialScoreGridUIManager;

// The words grids of the gameplay scene. The scene holds the grid area (Build); the level-play
// hub instantiates the grid of a level's table style under it from the registered prefabs
// (GridPaths), each grid carrying its own cell and item templates.
struct UIWordsGridPrefab {
    static constexpr const char* CrossPath = "Gameplay/Grids/WordsCrossGrid";
    static constexpr const char* PlainPath = "Gameplay/Grids/WordsPlainGrid";
    static constexpr const char* ScorePath = "Gameplay/Grids/WordsSpecialScoreGrid";

    // Registers the three grid prefabs (call once before the scene is built).
    static void Register();
    // The grid prefab of each table style: crossword for Cross, SpecialItems and SpecialFood,
    // the score grid for SpecialScore, the plain list for Plain.
    static std::map<ELevelType, std::string> GridPaths();
    // The grid area, stretched over `parent`.
    static engine::GameObject* Build(engine::Transform* parent);

    static WordsCrossUIManager* BuildCrossGrid(engine::Transform* parent);
    static WordsPlainGridUIManager* BuildPlainGrid(engine::Transform* parent);
    static WordsSpecialScoreGridUIManager* BuildScoreGrid(engine::Transform* parent);
};

}  // namespace Vantor::Words
