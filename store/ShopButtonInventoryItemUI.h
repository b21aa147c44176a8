#pragma once
// One inventory item's count inside a pack button.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/RewardItem.h"

namespace Vantor::Store {

class ShopButtonInventoryItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _countText;

    // None hides the slot; else it shows the count.
    void SetRewardItem(const std::optional<RewardItem>& reward);
};

}  // namespace Vantor::Store
