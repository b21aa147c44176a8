/*
 * Stores the marked row's rectangle before telling the listener, even when the rectangle is
 * unchanged.
 */
#include "services/leaderboard/LeaderboardScrollContext.h"

namespace Vantor::Screens::Leaderboard {

void LeaderboardScrollContext::SetMainCellItemRectTransform(engine::RectTransform* rect) {
    _mainCell = rect;
    if (_onChange) _onChange(rect);
}

}  // namespace Vantor::Screens::Leaderboard
