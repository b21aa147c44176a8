/*
 * Lets matching actions count without looking at completion or claim.
 */
#include "meta/tasks/AchievementTaskItem.h"

namespace Vantor {

bool AchievementTaskItem::CanIncrement(EGameAction action, const std::any& data) const {
    return MatchesAction(action, data);
}

}  // namespace Vantor
