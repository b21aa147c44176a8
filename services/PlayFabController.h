#pragma once
// The weekly leaderboard service over the online backend. No online backend is connected on this
// build: the feature stays switched off unless a saved switch says otherwise, the player is never
// logged in, and earned word score waits (saved) until it can be sent.
#include <string>

#include "engine/core/Event.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/LevelItem.h"

namespace Vantor::PlayFab {

class PlayFabController : public MonoBehaviourCreatedSingleton<PlayFabController> {
public:
    // The leaderboard feature is switched on (saved `playfab_enable`).
    static bool IsEnable();
    static void SetIsEnable(bool value);
    // Switched on and logged in to the backend; never here.
    static bool IsAvailable();
    // The feature is switched off.
    static bool IsDisabled() { return !IsEnable(); }
    // Score earned and not yet sent (saved `leaderboard_temp_scores`).
    static int TempScores();
    static void SetTempScores(int value);

    // Switching on needs the online backend; without one this changes nothing.
    void Initialize(bool force);
    // Adds to the waiting score and publishes Leaderboard_AddScore with the value; sending
    // needs the backend, so the score keeps waiting.
    void AddLeaderboardScore(int value, bool upload);
    // Last week's reward is due and unclaimed; never without the backend.
    bool CheckRewardForLeaderboard() const { return false; }
    // The reward id for a 0-based place (or -1) and score; none without the backend's table.
    static std::string GetLeaderboardReward(int position, int score);

    engine::Event<> onLogin;
    engine::Event<> onLogout;
    engine::Event<> onLink;
    engine::Event<> onSetPlayerInfo;

protected:
    void Awake() override;
};

}  // namespace Vantor::PlayFab
