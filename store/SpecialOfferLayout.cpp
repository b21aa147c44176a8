/*
 * Builds the widgets of a special-offer popup in code and hands them back as Parts. Texts that
 * depend on the product are left empty here; Attach then passes the widgets to the offer
 * component. Positions are derived from PanelSize, so a change of the panel moves the rows, burst,
 * price and button with it.
 */
#include "store/SpecialOfferLayout.h"

#include "foundation/ui/Palette.h"
#include "store/ShopIcons.h"

namespace Vantor::Store {

namespace {
using Screens::ShellUI;
using engine::Color;
using engine::Vector2;

constexpr Vector2 PanelSize{920, 1080};
}  // namespace

SpecialOfferLayout::Parts SpecialOfferLayout::Build(engine::Transform* parent, const std::string& name,
                                                    EInAppPurchaseItem item,
                                                    const std::vector<Words::EInventoryItem>& shown, int sortingOrder) {
    Parts parts;
    // No parent means the popup stands on its own canvas; Attach then adds a CanvasScaler to the
    // root.
    parts.ownCanvas = parent == nullptr;
    parts.frame = ShellUI::BuildPopupFrame(parent, name, "", PanelSize, sortingOrder);
    engine::Transform* panel = parts.frame.panel->GetTransform();
    // The key is built from the item's name: an item that prints as X reads "IAP/X_Title". A panel
    // without a title is left as it is.
    if (auto* title = panel->Find("Title"))
        ShellUI::Localize(title->GetGameObject()->GetComponent<engine::Text>(), "IAP/" + ToString(item) + "_Title");

    // One row per offered item: its picture and the count.
    const float rowHeight = 170;
    // The first row sits at 540 - 310 = 230 and the next ones at 60 and -110. A fourth would land
    // at -280, on top of the old price at -250.
    float y = PanelSize.y * 0.5f - 310;
    for (Words::EInventoryItem shownItem : shown) {
        engine::Image* row = ShellUI::Panel(panel, Words::ToString(shownItem), {0, y}, {PanelSize.x - 160, rowHeight - 20},
                                            ShopIcons::CardColor, 40);
        row->SetRaycastTarget(false);
        ShopIcons::ItemIcon(row->GetTransform(), shownItem, {-(PanelSize.x - 160) * 0.5f + 100, 0}, 110);
        // Keyed by item, so each item should appear once in the list; a repeated one would keep
        // just its last label.
        parts.countItems[shownItem] =
            ShellUI::Label(row->GetTransform(), "Count", "", {60, 0}, {420, 100}, 70, UI::Palette::Ink, true);
        y -= rowHeight;
    }

    // The discount burst over the rows at the panel's top right: the percent and a fixed "%".
    engine::Image* burst = ShopIcons::Shape(panel, "DiscountBurst", {PanelSize.x * 0.5f - 110, PanelSize.y * 0.5f - 215},
                                            {190, 190}, ShopIcons::BadgeRed, engine::Image::Shape::Circle);
    parts.discountText =
        ShellUI::Label(burst->GetTransform(), "Discount", "", {-14, 4}, {150, 90}, 70, Color::White(), true);
    ShellUI::Label(parts.discountText->GetTransform(), "Percent", "%", {78, -8}, {60, 60}, 44, Color::White(), true);

    // The old price struck through, above the buy button.
    parts.oldPriceText =
        ShellUI::Label(panel, "OldPrice", "", {0, -PanelSize.y * 0.5f + 290}, {400, 80}, 56, UI::Palette::Muted, true);
    ShopIcons::Shape(parts.oldPriceText->GetTransform(), "Strike", {0, 0}, {260, 8}, ShopIcons::BadgeRed,
                     engine::Image::Shape::Rectangle);

    engine::Button* buy = ShellUI::TextButton(panel, "BuyButton", "", {0, -PanelSize.y * 0.5f + 150}, {600, 150},
                                              ShopIcons::PriceGreen, 72);
    parts.buyButton = buy->GetGameObject()->AddComponent<ShopButtonUI>();
    parts.buyButton->_itemId = item;
    parts.buyButton->_button = buy;
    parts.buyButton->_priceValueText = ShellUI::ButtonLabel(buy);

    engine::Image* block =
        ShellUI::Panel(parts.frame.main->GetTransform(), "BlockImage", {0, 0}, {0, 0}, Color(0, 0, 0, 0), 0);
    // The block image is fully transparent and covers the whole main area, so it can stop input
    // without changing the look.
    block->GetRectTransform()->Stretch();
    parts.blockImage = block->GetGameObject();
    return parts;
}

}  // namespace Vantor::Store
