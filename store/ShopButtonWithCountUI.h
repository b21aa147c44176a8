#pragma once
// A buy button that also shows the largest reward count of its item.
#include <optional>

#include "store/ShopButtonUI.h"

namespace Vantor::Store {

class ShopButtonWithCountUI : public ShopButtonUI {
public:
    engine::Ref<engine::Text> _countText;

    void SetShopInfo(const IShopItem* item) override;
    // The count of GetRewardItem(item, false); 0 when none.
    virtual int GetRewardCount(const IShopItem& item) const;
    // first: the first reward with a count above 0; else the one with the largest count (the
    // earliest of equal ones); none when no count is above 0.
    virtual std::optional<RewardItem> GetRewardItem(const IShopItem& item, bool first) const;
};

}  // namespace Vantor::Store
