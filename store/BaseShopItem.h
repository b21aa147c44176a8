#pragma once
// A catalogue item that a remote row of `T` can update.
#include "store/IShopItem.h"
#include "store/IShopItemModel.h"

namespace Vantor::Store {

template <typename T>
class BaseShopItem : public IShopItem {
public:
    using IShopItem::IShopItem;

    // Applies a row: product ids (when asked and the row has them), price and discount always,
    // the rewards only when the row lists them. The cached product id of the platform stays.
    virtual void SetShopItemInfo(const T& model, bool withProductIds) {
        if (withProductIds && model.Products) {
            ProductIds()[engine::RuntimePlatform::Android] = model.Products->Android.value_or("");
            ProductIds()[engine::RuntimePlatform::IPhonePlayer] = model.Products->iOS.value_or("");
        }
        SetPrice(model.Price.value_or(""));
        SetDiscount(model.Discount.value_or(0));
        if (model.Rewards) {
            std::vector<RewardItem> rewards;
            for (const auto& [item, count] : *model.Rewards) rewards.emplace_back(item, count);
            SetRewards(std::move(rewards));
        }
    }
};

}  // namespace Vantor::Store
