#include "services/PlayFabController.h"

#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor::PlayFab {

bool PlayFabController::IsEnable() { return PlayerPrefsManager::GetBool(EPlayerPrefsKey::playfab_enable); }

void PlayFabController::SetIsEnable(bool value) { PlayerPrefsManager::SetBool(EPlayerPrefsKey::playfab_enable, value); }

bool PlayFabController::IsAvailable() { return false; }

int PlayFabController::TempScores() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::leaderboard_temp_scores); }

void PlayFabController::SetTempScores(int value) {
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::leaderboard_temp_scores, value);
}

void PlayFabController::Awake() {
    MonoBehaviourCreatedSingleton<PlayFabController>::Awake();
    if (IsInstance()) SetDontDestroy();
}

void PlayFabController::Initialize(bool) {}

void PlayFabController::AddLeaderboardScore(int value, bool) {
    SetTempScores(TempScores() + value);
    GameEventsManager::LogActionHandler(EGameAction::Leaderboard_AddScore, value);
}

std::string PlayFabController::GetLeaderboardReward(int, int) { return {}; }

}  // namespace Vantor::PlayFab
