/*
 * Rates how well a look fits a row's style; lower is better.
 */
#include "meta/ChestStyleItem.h"

namespace Vantor {

int ChestStyleItem::CheckState(const RewardModel& row) const {
    // The mask turns -1 into 255, so looks above the row's style rank last.
    return (static_cast<int>(row.Style()) - static_cast<int>(_style)) & 0xFF;
}

}  // namespace Vantor
