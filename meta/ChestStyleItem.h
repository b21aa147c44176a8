#pragma once
#include "meta/BaseChestStyleItem.h"
#include "meta/EChestStyle.h"

namespace Vantor {

// The look of one chest style: the exact style scores 0, a look below the row's style the
// difference, a look above it 256 minus the difference.
class ChestStyleItem : public BaseChestStyleItem {
public:
    explicit ChestStyleItem(EChestStyle style) : _style(style) {}

    EChestStyle Style() const { return _style; }
    int CheckState(const RewardModel& row) const override;

private:
    EChestStyle _style;
};

}  // namespace Vantor
