/*
 * Keeps two saved counters, the score of the level in play and the player's total. AddCurrentCount
 * fills the first, and SetCurrentCount moves it into the second and passes the same amount to the
 * leaderboard.
 */
#include "meta/CognitionController.h"

#include <algorithm>

#include "foundation/PlayerPrefsIntValue.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfigValues.h"

namespace Vantor::Pellow::Cognition {

namespace {

// Created on first use rather than at program start, so it does not depend on the initialization
// order of other globals.
PlayerPrefsIntValue& TotalValue() {
    static PlayerPrefsIntValue value(EPlayerPrefsKey::cognition_count, 0, false);
    return value;
}

PlayerPrefsIntValue& CurrentValue() {
    static PlayerPrefsIntValue value(EPlayerPrefsKey::cognition_current_count, 0, false);
    return value;
}

}  // namespace

int CognitionController::Count() { return TotalValue().Value(); }

int CognitionController::CurrentCount() { return CurrentValue().Value(); }

int CognitionController::MaxCurrentValue() { return RemoteConfigs::RemoteConfigValues::cognition_max_current_value(); }

int CognitionController::AddCurrentCount(int count) {
    // A negative cap counts as 0: a word never takes points away.
    count = std::clamp(count, 0, std::max(0, MaxCurrentValue()));
    // With a cap of 10, a count of 15 adds 10; a count of -3 becomes 0 and nothing is saved.
    if (count > 0) CurrentValue().SetValue(CurrentCount() + count);
    return count;
}

void CognitionController::SetCurrentCount() {
    // Read once up front, because the counter is already back at 0 when the leaderboard gets the
    // amount.
    const int amount = CurrentCount();
    if (amount <= 0) {
        // Only points are committed; a level score below 0 (left by an older build) is dropped.
        if (amount < 0) CurrentValue().SetValue(0);
        return;
    }
    TotalValue().SetValue(Count() + amount);
    CurrentValue().SetValue(0);
    if (!PlayFab::PlayFabController::IsEnable()) return;
    if (auto* leaderboard = PlayFab::PlayFabController::Instance()) leaderboard->AddLeaderboardScore(amount, true);
}

}  // namespace Vantor::Pellow::Cognition
