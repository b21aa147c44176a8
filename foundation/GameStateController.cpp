/*
 * Translates pairs of game actions into flags and reduces those flags to one current state. The
 * controller is created on first use and then listens to scene unloads, but it receives actions
 * only after Initialize. Actions arrive through the bus's global event, are offered to every flag,
 * and each flag reacts only to its own pair.
 */
#include "foundation/GameStateController.h"

#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/MonoBehaviourManager.h"

namespace Vantor {

namespace {
// Reads the hook at call time, so the sound manager may set it after the controller has been
// built. Until then a change does nothing here.
void RecheckMusic() {
    if (GameStateController::CheckCurrentMusic) GameStateController::CheckCurrentMusic();
}
}  // namespace

GameStateController::GameStateController()
    : InMenu("InMenu", EGameAction::MenuEnable, EGameAction::MenuDisable, RecheckMusic),
      InMap("InMap", EGameAction::Map_Enable, EGameAction::Map_Disable, RecheckMusic),
      InGame("InGame", EGameAction::GameEnable, EGameAction::GameDisable, nullptr),
      InGamePlay("InGamePlay", EGameAction::GamePlayEnable, EGameAction::GamePlayDisable, RecheckMusic),
      InNarrative("InNarrative", EGameAction::NarrativeEnable, EGameAction::NarrativeDisable, nullptr),
      IsLoading("IsLoading", EGameAction::Loading_Start, EGameAction::Loading_Stop, nullptr),
      IsLetterSelect("IsLetterSelect", EGameAction::LetterSelectEnable, EGameAction::LetterSelectDisable, nullptr),
      IsGameSleep("IsGameSleep", EGameAction::Game_Sleep_Enable, EGameAction::Game_Sleep_Disable, nullptr),
      InPopups("InPopups", EGameAction::Popup_Enable, EGameAction::Popup_Disable, nullptr),
      InIapPopups("InIapPopups", EGameAction::Iap_Popup_Enable, EGameAction::Iap_Popup_Disable, nullptr) {}

// Both events hold a pointer to this object and can outlive it, so the subscriptions must be
// removed before the memory goes.
GameStateController::~GameStateController() {
    GameEventsManager::onHappenedGlobalAction.Remove(this, &GameStateController::OnHappenedAction);
    if (MonoBehaviourManager::HasInstance()) {
        MonoBehaviourManager* manager = MonoBehaviourManager::Instance();
        manager->onSceneUnloaded.Remove(this, &GameStateController::OnSceneUnloaded);
    }
}

GameStateController& GameStateController::Instance() {
    if (!_instance) {
        _instance = std::make_unique<GameStateController>();
        EngineStatics::Register(&ResetForTests);
        // Without a manager the controller still works, but no scene unload resets its flags.
        if (MonoBehaviourManager* manager = MonoBehaviourManager::Instance()) {
            manager->onSceneUnloaded.Add(_instance.get(), &GameStateController::OnSceneUnloaded);
        }
    }
    return *_instance;
}

bool GameStateController::HasInstance() { return _instance != nullptr; }

// The destructor unsubscribes the old controller; the next Instance call builds a new one, which
// needs Initialize again to receive actions.
void GameStateController::ResetForTests() { _instance.reset(); }

void GameStateController::Initialize() {
    // Remove comes first so that a repeated Initialize does not subscribe twice. A double
    // subscription would count each popup twice on opening.
    GameEventsManager::onHappenedGlobalAction.Remove(this, &GameStateController::OnHappenedAction);
    GameEventsManager::onHappenedGlobalAction.Add(this, &GameStateController::OnHappenedAction);
    ResetParameters();
}

void GameStateController::ResetParameters() {
    InPopups.ResetValue(false);
    InIapPopups.ResetValue(false);
    InMenu.ResetValue(false);
    InMap.ResetValue(false);
    InGame.ResetValue(false);
    InGamePlay.ResetValue(false);
    InNarrative.ResetValue(false);
    IsLetterSelect.ResetValue(false);
    IsGameSleep.ResetValue(false);
    IsLoading.ResetValue(false);
}

EGameState GameStateController::CurrentState() { return Instance().GetCurrentState(); }

// Several flags can be on at once, so the order of the tests is the priority. With InMenu on and
// one popup open the result is Popup; once the popup closes it is Menu again. InGame, InGamePlay,
// IsLoading and IsGameSleep are not consulted, so Game is also the answer when no flag is on.
EGameState GameStateController::GetCurrentState() const {
    if (InPopups.IsActive() || InIapPopups.IsActive()) return EGameState::Popup;
    if (IsLetterSelect.IsActive()) return EGameState::Letter_Select;
    if (InMenu.IsActive()) return EGameState::Menu;
    if (InMap.IsActive()) return EGameState::Scene_Map;
    if (InNarrative.IsActive()) return EGameState::Narrative;
    return EGameState::Game;
}

void GameStateController::OnHappenedAction(EGameAction action, const std::any& data) {
    InPopups.EventHandler(action, data);
    InIapPopups.EventHandler(action, data);
    InMenu.EventHandler(action, data);
    InMap.EventHandler(action, data);
    InGame.EventHandler(action, data);
    InGamePlay.EventHandler(action, data);
    InNarrative.EventHandler(action, data);
    IsLetterSelect.EventHandler(action, data);
    IsGameSleep.EventHandler(action, data);
    IsLoading.EventHandler(action, data);
}

void GameStateController::OnSceneUnloaded(engine::Scene, engine::LoadSceneMode) { ResetParameters(); }

}  // namespace Vantor
