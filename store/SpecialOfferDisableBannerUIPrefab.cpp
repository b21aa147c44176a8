/*
 * Builds the ad-removal window from the shared offer layout, with one row for NO_ADS, and provides
 * the wrapper that stands for it in the scene.
 */
#include "store/SpecialOfferDisableBannerUIPrefab.h"

#include "engine/core/Prefabs.h"
#include "store/SpecialOfferDisableBannerUI.h"
#include "store/SpecialOfferLayout.h"

namespace Vantor::Store {

engine::GameObject* SpecialOfferDisableBannerUIPrefab::Build(engine::Transform* parent) {
    constexpr EInAppPurchaseItem item = EInAppPurchaseItem::noads;
    auto parts = SpecialOfferLayout::Build(parent, "SpecialOfferDisableBannerUI", item, {Words::EInventoryItem::NO_ADS},
                                           SortingOrder);
    return SpecialOfferLayout::Attach<SpecialOfferDisableBannerUI>(parts, item)->GetGameObject();
}

engine::GameObject* SpecialOfferDisableBannerUIPrefab::BuildWrapper(engine::Transform* parent) {
    // Registered before the wrapper is made, so Path already leads to Build when the wrapper
    // receives it.
    engine::Prefabs::Register(Path, &Build);
    return Screens::ShellUI::Wrapper<SpecialOfferDisableBannerUI>(parent, "SpecialOfferDisableBannerUI", Path);
}

}  // namespace Vantor::Store
