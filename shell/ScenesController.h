#pragma once
// Switches between the game's scenes behind the loading curtain: the old scene is dropped through
// the empty scene, the target loads with its activation held until 90 %, and the curtain lifts
// once no on-demand asset load is pending.
#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/LevelItem.h"
#include "shell/EScene.h"

namespace Vantor {

class ScenesController : public MonoBehaviourCreatedSingleton<ScenesController> {
public:
    // Gates this class's logs (the game has no editor, so it starts off).
    static inline bool EnableLogs = false;

    engine::Event<engine::Scene, engine::LoadSceneMode> onSceneLoaded;
    engine::Event<engine::Scene> onSceneUnloaded;

    // Each is refused while a switch runs.
    static void LoadMenu(bool withFade);
    static void LoadMap(bool withFade);
    static void LoadLoading(bool withFade);
    // Makes the level current on the current levels manager, then switches to the gameplay scene.
    static void LoadGame(const Words::LevelItemPtr& level, bool withFade);
    // Not guarded: reached through the loaders above.
    static void LoadScene(EScene sceneId, bool withFade);

    // Empty for NONE.
    static std::string GetSceneName(EScene sceneId);
    static EScene GetSceneId(std::string_view name);

    // A switch runs: from its start until its curtain has gone.
    static bool IsLoading() { return _isLoading; }
    // On-demand asset loads started and not finished yet.
    static int PendingLoads() { return _loading; }
    // The longest a switch waits for them (real seconds): a start whose stop never comes must
    // not keep the curtain up for good.
    static constexpr double PendingLoadsTimeout = 10.0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool RefuseWhileLoading(std::string_view method);
    static const std::map<EScene, std::string>& Scenes();
    static void ResetStatics();

    void LoadSceneByName(const std::string& name, bool withFade);
    engine::Routine SwitchRoutine(std::string name, bool withFade);
    void OnActive(const std::string& name);
    void OnHappenedGlobalAction(EGameAction action, const std::any& data);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnSceneUnloaded(engine::Scene scene);
    void Unsubscribe();

    static inline bool _isLoading = false;
    static inline int _loading = 0;
    engine::Coroutine _switch;
    bool _curtainShown = false;
};

}  // namespace Vantor
