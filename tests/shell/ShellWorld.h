#pragma once
// The test world of the shell: the packed assets, an English device, the game's scenes and
// window templates registered, and recorders of the bus and the analytics calls.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "foundation/GameConstants.h"
#include "foundation/GameRecorders.h"
#include "shell/GameScenes.h"
#include "shell/ScenesController.h"

namespace Vantor::Testing {

class ShellWorld : public engine::testing::World {
public:
    ShellWorld() {
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        RegisterGameScenes();
        actions = &Recorder<GameActionsRecorder>();
        analytics = &Recorder<AnalyticsRecorder>();
    }

    // The menu scene loaded and activated at once, with its first frames run.
    void EnterMenu() {
        engine::SceneManager::LoadScene(GameConstants::Scene_Menu);
        Step(3);
    }

    // Runs frames until no scene switch runs (at most `seconds`).
    void FinishSwitch(double seconds = 5) {
        for (double t = 0; t < seconds && ScenesController::IsLoading(); t += FrameTime()) Step();
    }

    // The first object of that name in the loaded scenes, active or not.
    static engine::GameObject* FindObject(const std::string& name) {
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
                if (engine::GameObject* found = FindUnder(root->GetTransform(), name)) return found;
        for (engine::GameObject* root : engine::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects())
            if (engine::GameObject* found = FindUnder(root->GetTransform(), name)) return found;
        return nullptr;
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().Name(); }

    GameActionsRecorder* actions = nullptr;
    AnalyticsRecorder* analytics = nullptr;

private:
    static engine::GameObject* FindUnder(engine::Transform* transform, const std::string& name) {
        if (transform->GetGameObject()->Name() == name) return transform->GetGameObject();
        for (int i = 0; i < transform->ChildCount(); ++i)
            if (engine::GameObject* found = FindUnder(transform->GetChild(i), name)) return found;
        return nullptr;
    }
};

}  // namespace Vantor::Testing
