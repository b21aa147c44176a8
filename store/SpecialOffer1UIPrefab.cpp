/*
 * Builds the offer's window for one fixed catalogue item, and makes a wrapper that refers to that
 * builder by Path.
 */
#include "store/SpecialOffer1UIPrefab.h"

#include "engine/core/Prefabs.h"
#include "store/SpecialOffer1UI.h"
#include "store/SpecialOfferLayout.h"

namespace Vantor::Store {

engine::GameObject* SpecialOffer1UIPrefab::Build(engine::Transform* parent) {
    constexpr EInAppPurchaseItem item = EInAppPurchaseItem::special_offer_1;
    auto parts = SpecialOfferLayout::Build(parent, "SpecialOffer1UI", item,
                                           {Words::EInventoryItem::COINS, Words::EInventoryItem::NO_ADS}, SortingOrder);
    // The same item id goes to the layout and the offer, so what is shown and what is sold agree.
    return SpecialOfferLayout::Attach<SpecialOffer1UI>(parts, item)->GetGameObject();
}

engine::GameObject* SpecialOffer1UIPrefab::BuildWrapper(engine::Transform* parent) {
    // Registered first so that Path already has its builder when the wrapper receives it.
    engine::Prefabs::Register(Path, &Build);
    return Screens::ShellUI::Wrapper<SpecialOffer1UI>(parent, "SpecialOffer1UI", Path);
}

}  // namespace Vantor::Store
