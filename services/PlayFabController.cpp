/*
 * Runs the player's part in the weekly PlayFab leaderboard: switching it on, logging in, linking
 * accounts, sending scores and finding rewards. The enabled flag and two scores are static caches
 * over saved preferences, reset between engine runs. A level start or Initialize can switch the
 * feature on, which leads to a login; each login loads the stats and sends waiting score. Backend
 * answers arrive in callbacks, so those that need the controller hold a reference and check that
 * it still exists.
 */
#include "services/PlayFabController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "services/FacebookController.h"
#include "services/RemoteConfigValues.h"
#include "services/backend/PlayFabAuthController.h"
#include "services/backend/PlayFabLeaderboardController.h"
#include "shell/ApplicationController.h"

namespace Vantor::PlayFab {

using Facebook::FacebookController;

// An empty flag and a score of -1 both mean "not read yet", so the next getter loads the saved
// value; nothing saved is changed here.
void PlayFabController::ResetStatics() {
    _useTestLeaderboard = false;
    _isEnable.reset();
    _getScores = -1;
    _tempScores = -1;
    _leaderboardRewards.reset();
}

bool PlayFabController::IsEnable() {
    EngineStatics::Register(&ResetStatics);
    // Read from the preferences once, then served from memory until SetIsEnable or a reset changes
    // it.
    if (!_isEnable) _isEnable = PlayerPrefsManager::GetBool(EPlayerPrefsKey::playfab_enable);
    return *_isEnable;
}

void PlayFabController::SetIsEnable(bool value) {
    EngineStatics::Register(&ResetStatics);
    _isEnable = value;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::playfab_enable, value);
}

// Enabled is the player's saved state, while available also needs a live login; score can be
// earned with only the first.
bool PlayFabController::IsAvailable() { return IsEnable() && PlayFabAuthController::IsLogin(); }

int PlayFabController::GetScores() {
    EngineStatics::Register(&ResetStatics);
    if (_getScores == -1) _getScores = PlayerPrefsManager::GetInt(EPlayerPrefsKey::playfab_get_scores);
    return _getScores;
}

void PlayFabController::SetGetScores(int value) {
    EngineStatics::Register(&ResetStatics);
    _getScores = value;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::playfab_get_scores, value);
}

int PlayFabController::TempScores() {
    EngineStatics::Register(&ResetStatics);
    // Zero is a valid cached amount, so -1 is what triggers the read.
    if (_tempScores == -1) _tempScores = PlayerPrefsManager::GetInt(EPlayerPrefsKey::leaderboard_temp_scores);
    return _tempScores;
}

void PlayFabController::SetTempScores(int value) {
    EngineStatics::Register(&ResetStatics);
    _tempScores = value;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::leaderboard_temp_scores, value);
}

std::string PlayFabController::GetLeaderboardWeeklyName() {
    // Loading, uploading and clearing all take the name from here, so they act on the same board.
    return _useTestLeaderboard ? StatisticTestLeaderboardWeeklyName : LeaderboardWeeklyName;
}

void PlayFabController::Awake() {
    MonoBehaviourCreatedSingleton<PlayFabController>::Awake();
    // A duplicate instance stops here and never subscribes; _listening stays false, so its
    // OnDestroy leaves the events alone.
    if (!IsInstance()) return;
    SetDontDestroy();
    EngineStatics::Register(&ResetStatics);
    _isEnable = PlayerPrefsManager::GetBool(EPlayerPrefsKey::playfab_enable);
    FacebookController::onInitialize.Add(this, &PlayFabController::OnFacebookInitialize);
    FacebookController::onLogin.Add(this, &PlayFabController::OnFacebookLogin);
    GameEventsManager::onHappenedGlobalAction.Add(this, &PlayFabController::OnGameEventHandler);
    _listening = true;
}

void PlayFabController::OnDestroy() {
    if (_listening) {
        FacebookController::onInitialize.Remove(this, &PlayFabController::OnFacebookInitialize);
        FacebookController::onLogin.Remove(this, &PlayFabController::OnFacebookLogin);
        GameEventsManager::onHappenedGlobalAction.Remove(this, &PlayFabController::OnGameEventHandler);
        _listening = false;
    }
    MonoBehaviourCreatedSingleton<PlayFabController>::OnDestroy();
}

bool PlayFabController::CanInitialize(const Words::LevelItem* levelItem) {
    // Answers whether the feature may be switched on now, so it is false when it already is on.
    if (IsEnable() || !RemoteConfigs::RemoteConfigValues::leaderboard_enable()) return false;
    const std::string minLevel = RemoteConfigs::RemoteConfigValues::leaderboard_min_level();
    // With no level to compare or no configured minimum, the remote switch alone decides.
    if (!levelItem || minLevel.empty()) return true;
    // The minimum level itself qualifies, since a comparison result of 0 passes.
    return Words::LevelItemExtensions::CompareTo(levelItem, minLevel) >= 0;
}

void PlayFabController::Initialize(bool force) {
    // Force skips the remote switch and the level condition. A player already enabled comes this
    // way too, in order to log in again.
    if (force || IsEnable()) {
        Activate();
        return;
    }
    // Stays null when there is no level manager, and CanInitialize then skips the level condition.
    Words::LevelItemPtr first;
    if (auto* manager = ApplicationController::GetLevelManager(Words::ELocationType::Simple))
        first = manager->GetFirstAvailableLevelItem();
    CheckInitialize(first.get());
}

// True only when this very call switched the leaderboard on.
bool PlayFabController::CheckInitialize(const Words::LevelItem* levelItem) {
    if (IsEnable() || !CanInitialize(levelItem)) return false;
    Activate();
    return true;
}

void PlayFabController::Activate() {
    SetIsEnable(true);
    if (!PlayFabAuthController::IsLogin()) Login();
}

void PlayFabController::OnGameEventHandler(EGameAction action, const std::any& data) {
    if (action == EGameAction::ClearData) {
        if (!IsEnable()) return;
        _current.reset();
        _previous.reset();
        // Dropping the cached scores makes the next getters read the preferences again.
        _getScores = -1;
        _tempScores = -1;
        ClearCurrentPlayerStats([](bool) {});
    } else if (action == EGameAction::Level_Start) {
        if (IsEnable()) return;
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // unexpected data is ignored.
        if (const auto* level = std::any_cast<Words::LevelItemPtr>(&data); level && *level)
            CheckInitialize(level->get());
    }
}

void PlayFabController::Login() {
    if (PlayFabAuthController::IsLogin()) return;
    // The login answer can come after this object is destroyed; the reference then tests false and
    // the answer is dropped.
    engine::Ref<PlayFabController> self = this;
    const auto loginWithDevice = [self] {
        PlayFabAuthController::LoginWithDeviceId(true, [self](bool success) {
            if (!success || !self) return;
            self->LinkFacebook(true);
            self->OnPlayFabLogin();
        });
    };
    // A Facebook session is tried first, and a failed attempt falls back to the device login.
    // Whichever succeeds, the other identity is then linked to the account.
    const auto token = FacebookController::AccessToken();
    if (FacebookController::IsLogin() && token) {
        PlayFabAuthController::LoginWithFacebook(token->tokenString, false, [self, loginWithDevice](bool success) {
            if (!self) return;
            if (!success) {
                loginWithDevice();
                return;
            }
            self->LinkDeviceId(true);
            self->OnPlayFabLogin();
        });
        return;
    }
    loginWithDevice();
}

void PlayFabController::Logout() {
    // onLogout is raised only when a login really ended.
    if (!PlayFabAuthController::IsLogin()) return;
    PlayFabAuthController::LogOut();
    onLogout.Invoke();
}

void PlayFabController::OnPlayFabLogin() {
    onLogin.Invoke();
    LoadCurrentPlayerStats();
    // Score earned while logged out goes out once the backend is reached.
    if (TempScores() > 0) UploadLeaderboardTempScore();
}

void PlayFabController::OnFacebookInitialize() {
    // Covers a Facebook session that is already active when its SDK starts, for which no separate
    // login event comes from LogIn.
    if (IsEnable() && FacebookController::IsLogin()) OnFacebookLogin();
}

void PlayFabController::OnFacebookLogin() {
    if (!IsEnable()) return;
    // Login returns at once while a session exists, so the current one must end before the
    // Facebook account can be used.
    Logout();
    Login();
}

void PlayFabController::LinkDeviceId(bool force) {
    if (!PlayFabAuthController::IsLogin()) return;
    engine::Ref<PlayFabController> self = this;
    PlayFabAuthController::LinkWithDeviceId(force, [self](bool success) {
        if (!success || !self) return;
        self->SetFacebookUserInfo();
        self->onLink.Invoke();
    });
}

void PlayFabController::LinkFacebook(bool force) {
    const auto token = FacebookController::AccessToken();
    if (!FacebookController::IsLogin() || !token) return;
    engine::Ref<PlayFabController> self = this;
    PlayFabAuthController::LinkFacebook(token->tokenString, force, [self, force](bool success) {
        if (!self) return;
        if (success) {
            self->SetFacebookUserInfo();
            self->onLink.Invoke();
            return;
        }
        // Only a forced link is retried: the existing link is removed and the second attempt runs
        // with force false, so a repeated failure ends there instead of looping.
        if (!force) return;
        PlayFabAuthController::UnlinkFacebook([self](bool unlinked) {
            if (unlinked && self) self->LinkFacebook(false);
        });
    });
}

void PlayFabController::SetFacebookUserInfo() {
    // Needs both sessions: the profile comes from one and is stored in the other.
    if (!PlayFabAuthController::IsLogin() || !FacebookController::IsLogin()) return;
    engine::Ref<PlayFabController> self = this;
    FacebookController::GetUserInfo([self](std::optional<Facebook::FBUserInfo> profile) {
        if (!profile || !self) return;
        // A profile without a picture keeps the avatar empty.
        PlayFabAuthController::SetAccountInfo(profile->Name, profile->HasPicture ? profile->Picture.Data.Url : std::string(),
                                              [self](bool success) {
                                                  if (success && self) self->onSetPlayerInfo.Invoke();
                                              });
    });
}

void PlayFabController::LoadCurrentPlayerStats() {
    if (!IsAvailable()) return;
    engine::Ref<PlayFabController> self = this;
    PlayFabLeaderboardController::GetPlayerLeaderboard(
        GetLeaderboardWeeklyName(), [self](std::optional<LeaderboardStatsData> answer) {
            // An answer that arrives while the component is inactive, or one without a profile,
            // leaves the present entries as they are.
            if (!self || !self->IsActiveAndEnabled() || !answer || !answer->PlayerProfile) return;
            if (answer->Stats.empty()) {
                self->_current.reset();
            } else {
                // The first entry is taken as the running week and the second as the one before
                // it. The backend's score also replaces the saved one.
                self->_current = LeaderboardItemData(*answer, answer->Stats[0], answer->PlayerProfile);
                SetGetScores(self->_current->Score);
            }
            // With fewer than two entries there is no earlier week, so an old previous entry must
            // not survive.
            if (answer->Stats.size() < 2)
                self->_previous.reset();
            else
                self->_previous = LeaderboardItemData(*answer, answer->Stats[1], answer->PlayerProfile);
        });
}

void PlayFabController::AddLeaderboardScore(int value, bool upload) {
    // Score earned while the leaderboard is on but the backend is out of reach waits (saved) for
    // the next login instead of being lost.
    if (value <= 0 || !IsEnable()) return;
    // Saved before any upload is tried: 30 waiting and 20 earned store 50, which remains if the
    // backend is out of reach.
    SetTempScores(TempScores() + value);
    if (upload && IsAvailable()) UploadLeaderboardTempScore();
    GameEventsManager::LogActionHandler(EGameAction::Leaderboard_AddScore, value);
}

void PlayFabController::UploadLeaderboardTempScore(std::function<void()> callback) {
    const int waiting = TempScores();
    if (waiting <= 0 || !IsAvailable()) {
        if (callback) callback();
        return;
    }
    // The amount is moved out before the request so that score earned meanwhile is not sent twice.
    // With 50 waiting and 200 sent, this stores 0 and 250.
    SetTempScores(0);
    SetGetScores(GetScores() + waiting);
    UploadLeaderboardScore(waiting, [waiting, callback](bool success) {
        if (!success) {
            // A failure moves the same amount back by difference, not by restoring old values. In
            // the example, 20 earned during the request gives 200 sent and 70 waiting.
            SetGetScores(GetScores() - waiting);
            SetTempScores(TempScores() + waiting);
        }
        // Runs after success and failure alike, so it tells the caller only that the attempt is
        // over.
        if (callback) callback();
    });
}

void PlayFabController::UploadLeaderboardScore(int value, std::function<void(bool)> callback) {
    PlayFabLeaderboardController::UpdatePlayerStatistics(GetLeaderboardWeeklyName(), value, [value, callback](bool success) {
        if (success) GameLog::Log("PlayFabController -> UploadLeaderboardScore: value = {0}", value);
        if (callback) callback(success);
    });
}

void PlayFabController::ClearCurrentPlayerStats(std::function<void(bool)> callback) {
    PlayFabLeaderboardController::ClearPlayerStatistic(GetLeaderboardWeeklyName(), std::move(callback));
}

const std::map<int, std::string>* PlayFabController::LeaderboardRewards() {
    EngineStatics::Register(&ResetStatics);
    // Only a successful parse is cached; after a failure the next call reads the remote value
    // again. The returned pointer is valid until the table is reset.
    if (_leaderboardRewards) return &*_leaderboardRewards;
    try {
        const std::string text = RemoteConfigs::RemoteConfigValues::leaderboard_rewards();
        if (text.empty()) throw std::runtime_error("leaderboard_rewards is empty");
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("leaderboard_rewards is not an object");
        // Filled locally and stored only when complete, so one bad key leaves no partial table
        // behind.
        std::map<int, std::string> table;
        for (const auto& [key, value] : json.items()) {
            std::size_t used = 0;
            const int bound = std::stoi(key, &used);
            // stoi stops at the first non-digit: "10abc" would pass as 10 with 2 of 5 characters
            // used. Text with no number, or one out of range, throws by itself.
            if (used != key.size()) throw std::runtime_error("leaderboard_rewards key is not an integer: " + key);
            // A reward that is not a string is kept as its JSON text.
            table[bound] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        _leaderboardRewards = std::move(table);
        return &*_leaderboardRewards;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(e.what());
        return nullptr;
    }
}

std::string PlayFabController::GetLeaderboardReward(int position, int score) {
    if (score < MinScoreForReward) return {};
    const auto* table = LeaderboardRewards();
    if (!table) return {};
    if (position != -1) {
        // The map runs in ascending order and bounds are exclusive, so the first larger bound
        // wins. With bounds 3 and 10, positions 1 and 2 take the first reward and 3 to 9 the
        // second; position 10 falls through to the -1 entry.
        for (const auto& [bound, reward] : *table)
            if (bound >= 1 && position < bound) return reward;
    }
    // Key -1 holds the reward for everyone else, including position -1; without it the result is
    // empty.
    const auto rest = table->find(-1);
    return rest != table->end() ? rest->second : std::string();
}

bool PlayFabController::IsRewardClaimed(int version) {
    // Claims are kept per leaderboard version, so claiming one week does not affect the next.
    return PlayerPrefsManager::IsMarked(EPlayerPrefsKey::leaderboard_claim_reward, std::to_string(version));
}

void PlayFabController::SetRewardClaimed(int version) {
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::leaderboard_claim_reward, std::to_string(version), true, false, true);
}

bool PlayFabController::CheckRewardForLeaderboard() {
    if (!IsEnable()) return false;
    // Stale entries are reloaded first: in the player's first week there is no previous entry
    // yet, and the week that has just closed must still be found.
    if (_current && _current->ResetTime && *_current->ResetTime <= engine::Clock::UtcNow()) {
        // The reload answers later, so this call reports no reward and a later one sees the new
        // entries.
        LoadCurrentPlayerStats();
        return false;
    }
    if (!_previous || _previous->Score < 0 || _previous->Version < 0) return false;
    if (IsRewardClaimed(_previous->Version)) return false;
    // An empty reward text means nothing was won, whether through a low score, a missing table or
    // no matching entry.
    return !GetLeaderboardReward(_previous->Position, _previous->Score).empty();
}

void PlayFabController::CreateTestUsers(int count) { StartCoroutine(CreateTestUsersRoutine(count)); }

engine::Routine PlayFabController::CreateTestUsersRoutine(int count) {
    for (int i = 0; i < count; ++i) {
        Logout();
        // The pauses give each request time to answer, but nothing checks that it did. Score added
        // before the login completes waits in the temporary score.
        co_await engine::WaitForSeconds(1);
        Login();
        co_await engine::WaitForSeconds(1);
        AddLeaderboardScore(engine::Random::Range(1, 10000), true);
        co_await engine::WaitForSeconds(1);
    }
}

void PlayFabController::LogResult(const std::string& owner, const std::string& method, const nlohmann::json& result) {
    // The result's content is written only with EnableLogs on; otherwise just the call's names are
    // logged.
    if (EnableLogs)
        GameLog::Log("{0} -> {1} -> OnSuccess -> {2}", owner, method, result.dump());
    else
        GameLog::Log("{0} -> {1} -> OnSuccess", owner, method);
}

void PlayFabController::LogError(const std::string& owner, const std::string& method, const std::string& error) {
    // Without EnableLogs a failure is lowered to a warning and its text is left out.
    if (EnableLogs)
        GameLog::LogError("{0} -> {1} -> OnFailure -> {2}", owner, method, error);
    else
        GameLog::LogWarning("{0} -> {1} -> OnFailure", owner, method);
}

}  // namespace Vantor::PlayFab
