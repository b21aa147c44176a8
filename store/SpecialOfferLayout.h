#pragma once
// The look shared by the special-offer popups: a warm panel with the item's title, a red discount
// burst, one row per offered item (its picture and count), the old price struck through, a big
// green buy button and a block image for the purchase.
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "shell/ShellUI.h"
#include "store/BaseSpecialOfferUI.h"

namespace Vantor::Store {

class SpecialOfferLayout {
public:
    struct Parts {
        Screens::ShellUI::PopupFrame frame;
        ShopButtonUI* buyButton = nullptr;
        CountInventoryItemsDictionary countItems;
        engine::Text* discountText = nullptr;
        engine::Text* oldPriceText = nullptr;
        engine::GameObject* blockImage = nullptr;
        bool ownCanvas = false;
    };

    static Parts Build(engine::Transform* parent, const std::string& name, EInAppPurchaseItem item,
                       const std::vector<Words::EInventoryItem>& shown, int sortingOrder);

    // Wires the offer component the way a window template does and activates the popup.
    template <typename T>
    static T* Attach(Parts& parts, EInAppPurchaseItem item) {
        if (parts.ownCanvas) parts.frame.root->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
        T* offer = Screens::ShellUI::AttachPopup<T>(parts.frame);
        offer->_itemId = item;
        offer->_buyButton = parts.buyButton;
        offer->_countItems = parts.countItems;
        offer->_discountText = parts.discountText;
        offer->_oldPriceText = parts.oldPriceText;
        offer->_imgBlock = parts.blockImage;
        parts.frame.root->SetActive(true);
        return offer;
    }
};

}  // namespace Vantor::Store
