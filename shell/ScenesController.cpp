/*
 * Turns a request for a scene into one coroutine on a lasting singleton. The static loaders test a
 * shared busy flag, LoadScene resolves the id to a registered name, and the instance raises the
 * flag and runs SwitchRoutine, whose last step, OnActive, lowers it again. A separate counter
 * follows the Loading_Start and Loading_Stop actions and tells the routine how long to hold the
 * curtain. Both values are static, so they can be read without an instance.
 */
#include "shell/ScenesController.h"

#include "engine/core/Time.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameConstants.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/ui/UISceneLoadingScreen.h"
#include "puzzle/LevelsManager.h"
#include "services/AdsBannerController.h"
#include "shell/ApplicationController.h"

namespace Vantor {

// Built on the first call and shared from then on. GetSceneName compares iterators from separate
// calls, which works only because each call returns the same map.
const std::map<EScene, std::string>& ScenesController::Scenes() {
    static const std::map<EScene, std::string> scenes = {
        {EScene::LOADING, std::string(GameConstants::Scene_Loading)},
        {EScene::EMPTY, std::string(GameConstants::Scene_Empty)},
        {EScene::MENU, std::string(GameConstants::Scene_Menu)},
        {EScene::MAP, std::string(GameConstants::Scene_Map)},
        {EScene::GAMEPLAY, std::string(GameConstants::Scene_GamePlay)},
    };
    return scenes;
}

std::string ScenesController::GetSceneName(EScene sceneId) {
    const auto it = Scenes().find(sceneId);
    return it == Scenes().end() ? std::string() : it->second;
}

// A plain search through the values, as the map is keyed by id. An unknown name gives NONE, which
// has no entry of its own and so maps back to an empty name.
EScene ScenesController::GetSceneId(std::string_view name) {
    for (const auto& [id, sceneName] : Scenes())
        if (sceneName == name) return id;
    return EScene::NONE;
}

// Handed to EngineStatics by the code that raises either value, so both return to their idle state
// together.
void ScenesController::ResetStatics() {
    _isLoading = false;
    _loading = 0;
}

// True means that the caller must stop. The refusal is dropped, not queued, and shows in the log
// only with EnableLogs on.
bool ScenesController::RefuseWhileLoading(std::string_view method) {
    if (!_isLoading) return false;
    if (EnableLogs) GameLog::LogWarning("ScenesController -> {0} -> IsLoading = {1}", method, _isLoading);
    return true;
}

void ScenesController::LoadMenu(bool withFade) {
    // The guard comes before any side effect, here and in the other loaders, so a refused request
    // leaves the banner and the current level untouched.
    if (RefuseWhileLoading("LoadMenu")) return;
    Ads::AdsBannerController::CheckShowAdsBanner(nullptr, true);
    LoadScene(EScene::MENU, withFade);
}

void ScenesController::LoadMap(bool withFade) {
    if (RefuseWhileLoading("LoadMap")) return;
    Ads::AdsBannerController::CheckShowAdsBanner(nullptr, true);
    LoadScene(EScene::MAP, withFade);
}

void ScenesController::LoadLoading(bool withFade) {
    if (RefuseWhileLoading("LoadLoading")) return;
    Ads::AdsBannerController::CheckShowAdsBanner(nullptr, true);
    LoadScene(EScene::LOADING, withFade);
}

void ScenesController::LoadGame(const Words::LevelItemPtr& level, bool withFade) {
    if (RefuseWhileLoading("LoadGame")) return;
    // The level is set before the switch begins, so the gameplay scene can find it when it wakes.
    // Without a levels manager the switch still goes ahead.
    if (Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager()) manager->SetCurrentLevel(level);
    LoadScene(EScene::GAMEPLAY, withFade);
}

// Both early returns come before the busy flag is raised. A bad id or an unregistered scene
// therefore cannot leave the flag set and block later switches.
void ScenesController::LoadScene(EScene sceneId, bool withFade) {
    const std::string name = GetSceneName(sceneId);
    if (name.empty()) {
        if (EnableLogs) GameLog::LogWarning("ScenesController -> LoadScene -> sceneId = {0}", Vantor::ToString(sceneId));
        return;
    }
    if (!engine::SceneManager::IsRegistered(name)) {
        // A game without its scenes (a tool or a test) has nothing to switch to.
        GameLog::LogWarning("ScenesController -> LoadScene -> scene '{0}' is not registered", name);
        return;
    }
    if (ScenesController* controller = Instance()) controller->LoadSceneByName(name, withFade);
}

void ScenesController::LoadSceneByName(const std::string& name, bool withFade) {
    EngineStatics::Register(&ResetStatics);
    // Raised before the coroutine starts, so a request made by code that runs during its first
    // step is already refused.
    _isLoading = true;
    if (EnableLogs) GameLog::Log("ScenesController -> LoadScene -> scene = '{0}'", name);
    _switch = StartCoroutine(SwitchRoutine(name, withFade));
}

// The name is taken by value because the coroutine outlives its caller, and a reference could
// dangle after the first wait. Without a curtain the switch goes on as if no fade had been asked
// for.
engine::Routine ScenesController::SwitchRoutine(std::string name, bool withFade) {
    engine::Ref<UI::UISceneLoadingScreen> curtain = UI::UISceneLoadingScreen::Instance();
    if (!curtain) withFade = false;
    // Set before ShowAnimated, since a callback that came at once would otherwise be overwritten
    // with false. Without a fade it is true from the start and nothing is held back.
    _curtainShown = !withFade;
    if (withFade) curtain->ShowAnimated([this] { _curtainShown = true; });

    // The empty scene drops the old one before the target loads.
    const auto empty = engine::SceneManager::LoadSceneAsync(GameConstants::Scene_Empty, engine::LoadSceneMode::Single);
    if (empty) {
        // The empty scene can load while the curtain is still closing, but it may not replace the
        // old scene until the curtain covers it.
        empty->SetAllowSceneActivation(_curtainShown);
        while (!empty->IsDone()) {
            co_await engine::NextFrame();
            // A curtain gone meanwhile holds nothing back.
            if (_curtainShown || !curtain) empty->SetAllowSceneActivation(true);
        }
    }

    const auto target = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
    if (target) {
        // Held so that loading and activation are separate steps: the first loop waits for the
        // data, the second for the scene to be live.
        target->SetAllowSceneActivation(false);
        while (target->Progress() < 0.9f) co_await engine::NextFrame();
        if (EnableLogs) GameLog::Log("ScenesController -> LoadScene -> OnLoad -> scene = '{0}'", name);
        target->SetAllowSceneActivation(true);
        while (!target->IsDone()) co_await engine::NextFrame();
        // One more frame lets the new scene's objects start and report their on-demand loads
        // before the count is read.
        co_await engine::NextFrame();
    }

    // Content that the new scene loads on demand is in place before the curtain lifts, within a
    // limit; past it the stray count is dropped so that later switches do not wait on it.
    const double waitUntil = double(engine::Time::UnscaledTime()) + PendingLoadsTimeout;
    while (_loading > 0 && double(engine::Time::UnscaledTime()) < waitUntil) co_await engine::NextFrame();
    // Reached with a count above zero only when the time ran out. A late stop that then finds zero
    // is ignored by OnHappenedGlobalAction.
    if (_loading > 0) {
        GameLog::LogWarning("ScenesController -> LoadScene -> {0} on-demand loads still pending after {1} s; the curtain lifts",
                            _loading, PendingLoadsTimeout);
        _loading = 0;
    }

    if (withFade && curtain) {
        // The busy flag stays up until the curtain has gone, because OnActive runs from its
        // callback. The name is captured by value, as the routine has ended by the time a later
        // callback runs.
        curtain->HideAnimated(0, [this, name] { OnActive(name); });
    } else {
        OnActive(name);
    }
}

// Both endings of SwitchRoutine come here. Until this runs, the guarded loaders refuse every
// request.
void ScenesController::OnActive(const std::string& name) {
    if (EnableLogs) GameLog::Log("ScenesController -> LoadScene -> OnActive -> scene = '{0}'", name);
    _switch = {};
    _isLoading = false;
}

// Counts overlapping loads: two starts and one stop leave one pending, and the curtain waits for
// it.
void ScenesController::OnHappenedGlobalAction(EGameAction action, const std::any&) {
    if (action == EGameAction::Loading_Start) {
        // Registered here as well as at a switch, since loads can be counted before the first
        // switch has run.
        EngineStatics::Register(&ResetStatics);
        ++_loading;
    } else if (action == EGameAction::Loading_Stop) {
        if (_loading > 0) --_loading;  // a stop whose start came before this service existed
    }
}

void ScenesController::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    if (EnableLogs) GameLog::Log("ScenesController -> OnSceneLoaded -> scene = {0}", scene.Name());
    onSceneLoaded.Invoke(scene, mode);
}

void ScenesController::OnSceneUnloaded(engine::Scene scene) {
    if (EnableLogs) GameLog::Log("ScenesController -> OnSceneUnloaded -> scene = {0}", scene.Name());
    onSceneUnloaded.Invoke(scene);
}

void ScenesController::Awake() {
    MonoBehaviourCreatedSingleton<ScenesController>::Awake();
    // A second instance leaves before it subscribes. The counter is static, so two listeners would
    // count each start and stop twice.
    if (!IsInstance()) {
        SetEnabled(false);
        GetGameObject()->SetActive(false);
        return;
    }
    // The switch runs as a coroutine on this object and replaces scenes in Single mode, so the
    // object has to survive the loads that it starts itself.
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &ScenesController::OnHappenedGlobalAction);
    engine::SceneManager::SceneLoaded.Add(this, &ScenesController::OnSceneLoaded);
    engine::SceneManager::SceneUnloaded.Add(this, &ScenesController::OnSceneUnloaded);
}

// Mirrors the subscriptions in Awake. The events outlive this object, so an entry left behind
// would call into a destroyed controller.
void ScenesController::Unsubscribe() {
    GameEventsManager::onHappenedGlobalAction.Remove(this, &ScenesController::OnHappenedGlobalAction);
    engine::SceneManager::SceneLoaded.Remove(this, &ScenesController::OnSceneLoaded);
    engine::SceneManager::SceneUnloaded.Remove(this, &ScenesController::OnSceneUnloaded);
}

void ScenesController::OnDestroy() {
    Unsubscribe();
    MonoBehaviourCreatedSingleton<ScenesController>::OnDestroy();
}

}  // namespace Vantor
