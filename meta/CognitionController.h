#pragma once
// The word score: points for words the player finds without hints, gathered per level and
// committed to the player's total (and the weekly leaderboard) when a won level finishes.

namespace Vantor::Pellow::Cognition {

class CognitionController {
public:
    // The player's total word score (saved `cognition_count`).
    static int Count();
    // The word score of the level in play, not yet committed (saved `cognition_current_count`).
    static int CurrentCount();
    // The largest amount one word can add (remote `cognition_max_current_value`).
    static int MaxCurrentValue();
    // Adds `count`, capped from above by MaxCurrentValue (a negative cap counts as 0), to the
    // level's score (saved at once); the amount added, never below 0.
    static int AddCurrentCount(int count);
    // Commits the level's score: the total grows by it, the level's score becomes 0 and, with the
    // leaderboard switched on, the amount goes to the weekly score. Nothing is committed or sent
    // for a score of 0 or less (one below 0 is set back to 0).
    static void SetCurrentCount();
};

}  // namespace Vantor::Pellow::Cognition

namespace Vantor {
using Pellow::Cognition::CognitionController;
}
