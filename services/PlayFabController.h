#pragma once
// The weekly leaderboard on the device: whether it is switched on, the chain that logs the player
// in to the online backend and links the device and the social account, the word score that
// waits to be sent, the player's entries of this week and last week, and last week's reward.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/LevelItem.h"
#include "services/backend/LeaderboardItemData.h"

namespace Vantor::PlayFab {

class PlayFabController : public MonoBehaviourCreatedSingleton<PlayFabController> {
public:
    static constexpr const char* LeaderboardWeeklyName = "Weekly_Android";
    static constexpr const char* StatisticTestLeaderboardWeeklyName = "Weekly_Dev";
    static constexpr int MinScoreForReward = 10;

    // The leaderboard feature is switched on (saved `playfab_enable`).
    static bool IsEnable();
    static void SetIsEnable(bool value);
    // The feature is switched off.
    static bool IsDisabled() { return !IsEnable(); }
    // Switched on and logged in to the backend.
    static bool IsAvailable();
    // Running total of the weekly score already sent (saved `playfab_get_scores`).
    static int GetScores();
    static void SetGetScores(int value);
    // Score earned and not yet sent (saved `leaderboard_temp_scores`).
    static int TempScores();
    static void SetTempScores(int value);
    static bool UseTestLeaderboard() { return _useTestLeaderboard; }
    static void SetUseTestLeaderboard(bool value) { _useTestLeaderboard = value; }
    static inline bool EnableLogs = false;
    // The statistic every call uses: the test one while UseTestLeaderboard is set.
    static std::string GetLeaderboardWeeklyName();

    // The enable gate for a level (none: the gate passes on the remote switch alone).
    static bool CanInitialize(const Words::LevelItem* levelItem);
    void Initialize(bool force);
    void Activate();
    bool CheckInitialize(const Words::LevelItem* levelItem);

    void Login();
    void Logout();
    void LinkFacebook(bool force);
    void LinkDeviceId(bool force);
    void LoadCurrentPlayerStats();

    void AddLeaderboardScore(int value, bool upload);
    void UploadLeaderboardTempScore(std::function<void()> callback = nullptr);
    void UploadLeaderboardScore(int value, std::function<void(bool)> callback = nullptr);
    void ClearCurrentPlayerStats(std::function<void(bool)> callback = nullptr);

    // Last week's reward is due and unclaimed.
    bool CheckRewardForLeaderboard();
    // The reward id for a 0-based place (or -1) and score; empty for none.
    static std::string GetLeaderboardReward(int position, int score);
    // The parsed weekly reward table, ascending by key; none while unreadable.
    static const std::map<int, std::string>* LeaderboardRewards();
    // Forgets the parsed table, so the next read parses the remote value again.
    static void ResetLeaderboardRewardsForTests() { _leaderboardRewards.reset(); }
    // A week's claimed flag (saved `leaderboard_claim_reward` with the version as postfix).
    static bool IsRewardClaimed(int version);
    static void SetRewardClaimed(int version);

    const std::optional<LeaderboardItemData>& CurrentLeaderboardUserStats() const { return _current; }
    const std::optional<LeaderboardItemData>& PreviousLeaderboardUserStats() const { return _previous; }

    // Developer routine: `count` fresh logins, each sending a random score.
    void CreateTestUsers(int count);

    static void LogResult(const std::string& owner, const std::string& method, const nlohmann::json& result);
    static void LogError(const std::string& owner, const std::string& method, const std::string& error);

    engine::Event<> onLogin;
    engine::Event<> onLogout;
    engine::Event<> onLink;
    engine::Event<> onSetPlayerInfo;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ResetStatics();
    void OnGameEventHandler(EGameAction action, const std::any& data);
    void OnFacebookInitialize();
    void OnFacebookLogin();
    void OnPlayFabLogin();
    void SetFacebookUserInfo();
    engine::Routine CreateTestUsersRoutine(int count);

    static inline bool _useTestLeaderboard = false;
    static inline std::optional<bool> _isEnable;
    static inline int _getScores = -1;
    static inline int _tempScores = -1;
    static inline std::optional<std::map<int, std::string>> _leaderboardRewards;

    std::optional<LeaderboardItemData> _current;
    std::optional<LeaderboardItemData> _previous;
    bool _listening = false;
};

}  // namespace Vantor::PlayFab
