#pragma once
// Reloads the gameplay scene additively for the current level, as long as the levels stay in the
// location it first loaded; a level of another location goes through the ordinary launch. Acts
// only in a scene that holds it.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "puzzle/LevelItem.h"

namespace Vantor {

class GameInitController : public MonoBehaviourSingleton<GameInitController> {
public:
    void Initialize(const Words::LevelItemPtr& level);
    // Nothing loaded by this component yet, or the level is in the same location.
    bool CanInitialize(const Words::LevelItemPtr& level) const;
    void LoadScenes(const Words::LevelItemPtr& level);
    void LoadGame(const Words::LevelItemPtr& level, std::function<void()> callback);
    void LoadScene(const std::string& sceneName, std::function<void()> callback);
    void UnloadScene(const std::string& sceneName, std::function<void()> callback);
    static bool CheckLevelValid(const Words::LevelItemPtr&) { return true; }

    const Words::LevelItemPtr& CurrentLevel() const { return _currentLevel; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartRoutine();
    void OnLoadedGame(const Words::LevelItemPtr& level);
    static engine::Routine LoadRoutine(std::string sceneName, std::function<void()> callback);
    static engine::Routine UnloadRoutine(std::string sceneName, std::function<void()> callback);

    Words::LevelItemPtr _currentLevel;
};

}  // namespace Vantor
