/*
 * Builds the shop popup in code: a framed panel, a swiped view with two pages, and cards wired to
 * their shop button components. In Build, AddPage makes a page, the card helpers draw on it and
 * return their button, and AddButtons hands those buttons to the page's container. AddCard and
 * AttachButton are the common base of the coin, pack and ad-removal cards. Prices, counts and
 * discounts start as empty texts that the buttons hold references to. Positions are offsets from
 * the parent's centre, with y pointing up.
 */
#include "store/UIShopScreenPrefab.h"

#include <string>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScrollPaginator.h"
#include "shell/ShellUI.h"
#include "store/ShopButtonNoAdsUI.h"
#include "store/ShopButtonWithItemsUI.h"
#include "store/ShopIcons.h"
#include "store/UIShopCoinsItem.h"
#include "store/UIShopScreen.h"
#include "foundation/ui/PagedView.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::Store {

namespace {

using Screens::ShellUI;
using Words::EInventoryItem;
using engine::Color;
using engine::Vector2;

// The view leaves 30 of the panel free on each side and, centred 40 below its middle, runs from y
// 595 down to -675. The title needs the space above and the page dots the space below, so change
// both sizes together.
constexpr Vector2 PanelSize{1000, 1660};
constexpr Vector2 ViewSize{940, 1270};
constexpr Color RibbonBlue = ShopIcons::HintBlue;
constexpr Color BadgeRed = ShopIcons::BadgeRed;
constexpr Color PriceGreen = ShopIcons::PriceGreen;

// These are keys for ShellUI::Localize, not text to display. A card that passes nullptr instead
// gets no ribbon.
constexpr const char* BestValueKey = "Shop_BestValue";
constexpr const char* PopularKey = "Shop_Popular";

engine::Image* Shape(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size, Color color,
                     engine::Image::Shape shape, float radius = 0) {
    return ShopIcons::Shape(parent, name, position, size, color, shape, radius);
}

// A tag near the card's top with a short text ("Best value", "Popular").
void Ribbon(engine::Transform* card, Vector2 position, const char* key, Color color) {
    // The radius is half the height, which makes the ends fully round; change 56 and 28 together.
    engine::Image* ribbon = Shape(card, "Ribbon", position, {250, 56}, color, engine::Image::Shape::RoundedRectangle, 28);
    ShellUI::Localize(ShellUI::Label(ribbon->GetTransform(), "Label", "", {0, 0}, {240, 56}, 36, Color::White(), true),
                      key);
}

// What the card builders go on working with: the face, which takes the artwork and the button
// component, and the price button, which is the face's sibling under the edge.
struct Card {
    engine::Image* image = nullptr;
    engine::Button* priceButton = nullptr;
};

// A white card with a warm edge, a green price button at the bottom.
Card AddCard(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    Card card;
    // The edge is the full card and the face lies on it 12 smaller and 4 higher. The visible rim
    // is therefore 6 at the sides, 2 at the top and 10 at the bottom.
    engine::Image* edge = Shape(parent, name, position, size, ShopIcons::CardEdge, engine::Image::Shape::RoundedRectangle, 44);
    card.image = Shape(edge->GetTransform(), "Face", {0, 4}, {size.x - 12, size.y - 12}, ShopIcons::CardColor,
                       engine::Image::Shape::RoundedRectangle, 40);
    // On a coin card 360 high the centre is at -180 + 66 = -114, so the button spans -162 to -66
    // and stays 18 above the bottom. The wide cards move and resize it afterwards.
    card.priceButton = ShellUI::TextButton(edge->GetTransform(), "PriceButton", "", {0, -size.y * 0.5f + 66},
                                           {size.x * 0.8f, 96}, PriceGreen, 50);
    return card;
}

// A round red badge at the card's top right, showing the discount.
void AddDiscountBadge(UIShopCoinsItem* button, engine::Transform* card, Vector2 cardSize) {
    // On a 440 by 360 card the centre is at (164, 124), so the circle reaches x 223 and sticks out
    // 3 past the card's right edge.
    engine::Image* badge = Shape(card, "DiscountBadge", {cardSize.x * 0.5f - 56, cardSize.y * 0.5f - 56}, {118, 118},
                                 BadgeRed, engine::Image::Shape::Circle);
    engine::Text* text = ShellUI::Label(badge->GetTransform(), "Value", "", {0, 0}, {116, 60}, 36, Color::White(), true);
    button->_profitText = text;
    button->_profitPanelRectTransform = badge->GetRectTransform();
    // Hidden from the start because its text is still empty; the button keeps the panel's
    // reference.
    badge->GetGameObject()->SetActive(false);
}

// Puts the shop button component on the card's face and connects it to the price button and that
// button's own label. T needs the _itemId, _button and _priceValueText fields. Extra fields, such
// as counts or slots, are filled by the calling card builder.
template <typename T>
T* AttachButton(const Card& card, EInAppPurchaseItem itemId) {
    T* button = card.image->GetGameObject()->template AddComponent<T>();
    button->_itemId = itemId;
    button->_button = card.priceButton;
    button->_priceValueText = ShellUI::ButtonLabel(card.priceButton);
    return button;
}

// The item id decides what the card sells and also names its object, while level goes only to the
// coin pile drawing. Keep the two in step when adding a pack.
ShopButtonUI* CoinCard(engine::Transform* page, EInAppPurchaseItem itemId, int level, Vector2 position, const char* ribbonKey,
                       Color ribbonColor) {
    constexpr Vector2 size{440, 360};
    Card card = AddCard(page, ToString(itemId), position, size);
    engine::Transform* face = card.image->GetTransform();
    ShopIcons::CoinPile(face, {0, 60}, level);
    auto* button = AttachButton<UIShopCoinsItem>(card, itemId);
    engine::Text* count = ShellUI::Label(face, "Count", "", {0, -30}, {400, 76}, 54, UI::Palette::Ink, true);
    button->_countText = count;
    AddDiscountBadge(button, face, size);
    // The ribbon is centred at (-80, 146) and spans x -205 to 45, clear of the discount badge that
    // begins at 105.
    if (ribbonKey) Ribbon(face, {-size.x * 0.5f + 140, size.y * 0.5f - 34}, ribbonKey, ribbonColor);
    return button;
}

// The items a pack card has a slot for, in order.
const EInventoryItem PackItems[] = {EInventoryItem::COINS, EInventoryItem::LETTER_NEXT, EInventoryItem::LETTER_RANDOM,
                                    EInventoryItem::WORD_NEXT, EInventoryItem::WORD_SELECT};

// One item slot of a pack: the item's picture with its count below.
ShopButtonInventoryItemUI* Slot(engine::Transform* parent, EInventoryItem item, Vector2 position) {
    auto* slot = ShellUI::Place(engine::GameObject::CreateUI(Words::ToString(item), parent), position, {120, 160});
    ShopIcons::ItemIcon(slot->GetTransform(), item, {0, 26}, 96);
    auto* ui = slot->AddComponent<ShopButtonInventoryItemUI>();
    ui->_countText = ShellUI::Label(slot->GetTransform(), "Count", "", {0, -50}, {120, 52}, 40, UI::Palette::Ink, true);
    // Each pack card gets a slot for every entry of PackItems, whatever the pack holds, so slots
    // start hidden with an empty count.
    slot->SetActive(false);
    return ui;
}

// Builds a wide card on the AddCard base and then moves the price button from the bottom to the
// right. The title key is made from the item's name, so a new pack needs a matching string.
ShopButtonUI* PackCard(engine::Transform* page, EInAppPurchaseItem itemId, int packId, Vector2 position, const char* ribbonKey) {
    constexpr Vector2 size{900, 290};
    Card card = AddCard(page, ToString(itemId), position, size);
    // The price button sits at the right of a wide card.
    engine::RectTransform* price = card.priceButton->GetRectTransform();
    // The centre is at x 300 and the width is 240, so the button takes x 180 to 420.
    price->SetAnchoredPosition({size.x * 0.5f - 150, -40});
    price->SetSizeDelta({240, 104});
    // The button's face and label have sizes of their own, so they are resized along with the
    // button's rectangle.
    if (auto* face = card.priceButton->GetTransform()->Find("Face")) face->GetGameObject()->GetRectTransform()->SetSizeDelta({240, 104});
    if (auto* label = ShellUI::ButtonLabel(card.priceButton)) label->GetRectTransform()->SetSizeDelta({230, 104});
    engine::Transform* face = card.image->GetTransform();
    auto* button = AttachButton<ShopButtonWithItemsUI>(card, itemId);
    button->_packIdForAnimator = packId;
    ShellUI::Localize(ShellUI::Label(face, "Title", "", {-140, 95}, {560, 64}, 48, UI::Palette::Ink, true),
                      "IAP/" + ToString(itemId) + "_Title");
    // Slots are 120 wide and centred at -380, -260, -140, -20 and 100. The last one ends at 160,
    // 20 before the price button; a sixth would run under it.
    float x = -size.x * 0.5f + 70;
    for (EInventoryItem item : PackItems) {
        button->_inventoryItems[item] = Slot(face, item, {x, -30});
        x += 120;
    }
    if (ribbonKey) Ribbon(face, {size.x * 0.5f - 150, size.y * 0.5f - 34}, ribbonKey, BadgeRed);
    return button;
}

// Uses the same price button place as the pack cards, but centred vertically because the card has
// a single row. The sign ends at x -275, the title spans -270 to 150 and the button starts at 180.
ShopButtonUI* NoAdsCard(engine::Transform* page, Vector2 position) {
    constexpr Vector2 size{900, 200};
    Card card = AddCard(page, "noads", position, size);
    engine::RectTransform* price = card.priceButton->GetRectTransform();
    price->SetAnchoredPosition({size.x * 0.5f - 150, 0});
    price->SetSizeDelta({240, 104});
    if (auto* face = card.priceButton->GetTransform()->Find("Face")) face->GetGameObject()->GetRectTransform()->SetSizeDelta({240, 104});
    engine::Transform* face = card.image->GetTransform();
    ShopIcons::NoAdsSign(face, {-size.x * 0.5f + 120, 0}, 110);
    ShellUI::Localize(ShellUI::Label(face, "Title", "", {-60, 0}, {420, 90}, 56, UI::Palette::Ink, true),
                      "IAP/noads_Title");
    auto* button = AttachButton<ShopButtonNoAdsUI>(card, EInAppPurchaseItem::noads);
    // Once ads are off the card says so and cannot be bought again.
    engine::Image* block = Shape(card.image->GetGameObject()->GetTransform()->Parent(), "Bought", {0, 0}, size,
                                 Color(1, 1, 1, 0.86f), engine::Image::Shape::RoundedRectangle, 44);
    // The cover hangs on the card's edge, like the price button, and is as large as the card.
    // Being a raycast target, it takes the taps meant for the button while it is shown.
    block->SetRaycastTarget(true);
    ShellUI::Localize(ShellUI::Label(block->GetTransform(), "Label", "", {0, 0}, {800, 90}, 54, PriceGreen, true),
                      "Shop_NoAds_Bought");
    button->_blockPanel = block->GetGameObject();
    block->GetGameObject()->SetActive(false);
    return button;
}

// Makes one page under the swiped content, with its title near the top of the view at 635 - 45 =
// 590. The container keeps the page's paginator component, which ties the shop's page to the one
// being swiped.
UIShopItemsContainer* AddPage(engine::Transform* content, const std::string& name, const char* titleKey) {
    auto* page = engine::GameObject::CreateUI(name, content);
    auto* paginatorPage = page->AddComponent<UI::ScrollPaginatorPage>();
    ShellUI::Localize(ShellUI::Label(page->GetTransform(), "PageTitle", "", {0, ViewSize.y * 0.5f - 45}, {800, 80}, 56,
                                     UI::Palette::Primary, true),
                      titleKey);
    auto* container = page->AddComponent<UIShopItemsContainer>();
    container->_scrollPaginatorPage = paginatorPage;
    return container;
}

// Appends the buttons in the given order to the container's list; a card left out here is drawn
// but missing from _shopItems.
void AddButtons(UIShopItemsContainer* page, const std::vector<ShopButtonUI*>& buttons) {
    for (ShopButtonUI* button : buttons) page->_shopItems.emplace_back(button);
}

}  // namespace

// Ties Path to Build, so the popup can be created by its path.
void UIShopScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

// Creates the frame, the pages and the block image first and attaches the screen component after
// them, because its fields point at these objects.
engine::GameObject* UIShopScreenPrefab::Build(engine::Transform* parent) {
    ShellUI::PopupFrame frame =
        ShellUI::BuildPopupFrame(parent, "UIShopScreen", "", PanelSize, SortingOrder);
    // Without a parent the popup is its own canvas root, so it has to bring its own scaler.
    if (!parent) UI::OverlayRoot::AddScaler(frame.root);
    if (auto* title = frame.panel->Find("Title")) ShellUI::Localize(title->GetGameObject()->GetComponent<engine::Text>(), UIShopScreen::TitleKey);
    engine::Transform* panel = frame.panel->GetTransform();

    // The pages: a masked, horizontally swiped view.
    const UI::PagedView paged = UI::PagedView::Create(panel, ViewSize, {0, -40});
    engine::Transform* content = paged.content;

    // The page must exist before its cards, which use its transform as parent. Two columns at x
    // -232 and 232 leave a gap of 24 between 440 wide cards, and rows 380 apart leave 20.
    UIShopItemsContainer* coins = AddPage(content, "CoinsPage", "Shop_PageCoins");
    engine::Transform* coinsPage = coins->GetTransform();
    AddButtons(coins, {
        CoinCard(coinsPage, EInAppPurchaseItem::gold_1, 1, {-232, 370}, nullptr, RibbonBlue),
        CoinCard(coinsPage, EInAppPurchaseItem::gold_2, 2, {232, 370}, nullptr, RibbonBlue),
        CoinCard(coinsPage, EInAppPurchaseItem::gold_3, 3, {-232, -10}, PopularKey, RibbonBlue),
        CoinCard(coinsPage, EInAppPurchaseItem::gold_4, 4, {232, -10}, nullptr, RibbonBlue),
        CoinCard(coinsPage, EInAppPurchaseItem::gold_5, 5, {-232, -390}, nullptr, RibbonBlue),
        CoinCard(coinsPage, EInAppPurchaseItem::gold_6, 6, {232, -390}, BestValueKey, BadgeRed),
    });

    // The cards are stacked with gaps of 25: the first pack spans y 540 to 250, the second 225 to
    // -65, the third -90 to -380, and the ad removal -405 to -605. The view ends at -635, so
    // another card does not fit.
    UIShopItemsContainer* boosters = AddPage(content, "BoostersPage", "Shop_PageBoosters");
    engine::Transform* boostersPage = boosters->GetTransform();
    AddButtons(boosters, {
        PackCard(boostersPage, EInAppPurchaseItem::boost_pack_1, 1, {0, 395}, nullptr),
        PackCard(boostersPage, EInAppPurchaseItem::boost_pack_2, 2, {0, 80}, PopularKey),
        PackCard(boostersPage, EInAppPurchaseItem::boost_pack_3, 3, {0, -235}, BestValueKey),
        NoAdsCard(boostersPage, {0, -505}),
    });

    // The dots sit at y -830 + 50 = -780, below the view's lower end at -675.
    UI::ScrollPaginatorTogglers* togglers = UI::PagedView::AddDots(panel, {0, -PanelSize.y * 0.5f + 50}, {200, 50},
                                                                   {44, 24, UI::Palette::Muted, UI::Palette::Primary});
    UI::ScrollPaginator::Settings settings;
    settings.animatedTime = 0.5f;
    // Called once the content holds both pages and the dots exist.
    paged.Finish(settings, togglers);

    // Swallows every tap on the popup while a purchase runs.
    engine::Image* block = ShellUI::Panel(frame.main->GetTransform(), "BlockImage", {0, 0}, {0, 0}, Color(0, 0, 0, 0), 0);
    // The panel is created with zero size, so without this stretch it would cover nothing.
    block->GetRectTransform()->Stretch();

    auto* shop = ShellUI::AttachPopup<UIShopScreen>(frame);
    shop->_shopItemsContainers = {coins, boosters};
    shop->_blockImage = block->GetGameObject();
    // Switched on last, when the screen component already has its pages and block image.
    frame.root->SetActive(true);
    return frame.root;
}

// Registers the builder itself, so the path given to the wrapper is known even if Register has not
// run.
engine::GameObject* UIShopScreenPrefab::BuildWrapper(engine::Transform* parent) {
    engine::Prefabs::Register(Path, &Build);
    return ShellUI::Wrapper<UIShopScreen>(parent, "UIShopScreen", Path);
}

}  // namespace Vantor::Store
