/*
 * Builds the three-card subscription popup in code, out of drawn shapes and localised labels.
 * Build lays out the panel from top to bottom, collecting in one Parts value the widgets that the
 * popup will drive, then attaches the popup component, hands it the parts and switches the root
 * on. Cards and benefit rows start in a neutral state, unchosen or hidden, and are filled once the
 * popup gets its plans. Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "store/subscriptions/UISubscription3ScreenPrefab.h"

#include <string>

#include "engine/core/Prefabs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/Palette.h"
#include "shell/ShellUI.h"
#include "store/ShopIcons.h"
#include "store/subscriptions/UISubscription3Screen.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::Screens::Subscriptions {

namespace {

using Screens::ShellUI;
using Store::ShopIcons;
using engine::Color;
using engine::Vector2;
using Shape = engine::Image::Shape;

// The vertical positions below are tuned to this size: the panel reaches from 900 down to -900,
// and the links, the lowest content, end at -855.
constexpr Vector2 PanelSize{1000, 1800};
constexpr Vector2 CardSize{300, 420};
// Cards span 60 to 480 here. The chosen look is 20 taller and its ribbon rises to 518, just under
// the subtitle, which begins at 525.
constexpr float CardsY = 270;
constexpr Color ChosenEdge = UI::Palette::Primary;
constexpr Color ChosenFace = Color::FromBytes(255, 242, 222);
constexpr Color OtherEdge = Color::FromBytes(226, 212, 196);
constexpr Color Plum = Color::FromBytes(128, 70, 170);

constexpr const char* TitleKey = "IAP/Subscription_Title";
constexpr const char* SubtitleKey = "IAP/Subscription_Subtitle";
constexpr const char* BenefitsKey = "IAP/Subscription_Benefits";
constexpr const char* BuyKey = "IAP/Subscription_Buy";
constexpr const char* BuyTrialKey = "IAP/Subscription_BuyTrial";
constexpr const char* LaterKey = "IAP/Subscription_Later";
constexpr const char* PopularKey = "IAP/Subscription_Popular";
constexpr const char* TestStoreKey = "IAP/Subscription_TestStore";
constexpr const char* PrivacyKey = "Settings_Privacy";
constexpr const char* TermsKey = "Settings_Terms";

engine::Image* Draw(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size, Color color,
                    Shape shape = Shape::Rectangle, float radius = 0, float angle = 0) {
    engine::Image* image = ShopIcons::Shape(parent, name, position, size, color, shape, radius);
    // The angle is in degrees around the z axis, so the shape turns within the screen plane.
    if (angle != 0) image->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    return image;
}

engine::Text* Text(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                   Color color, bool bold = true) {
    // Created empty: the text comes later from Localize or from the component that receives the
    // label.
    return ShellUI::Label(parent, name, "", position, size, fontSize, color, bold);
}

// A label that shrinks its letters to fit its rect.
engine::Text* FitText(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                      Color color, bool bold = true) {
    engine::Text* text = Text(parent, name, position, size, fontSize, color, bold);
    text->SetResizeTextForBestFit(true);
    // Letters range from 16 to the given size, so short texts never grow beyond the design; a plan
    // name at 46 can shrink to 16.
    text->SetResizeTextMinSize(16);
    text->SetResizeTextMaxSize(fontSize);
    return text;
}

// A gold crown with three points and red jewels.
void Crown(engine::Transform* parent, Vector2 at) {
    // Squares turned by 45 degrees give the points. The band is drawn after them and hides their
    // lower halves, so this order matters.
    for (float x : {-70.0f, 0.0f, 70.0f})
        Draw(parent, "Point", {at.x + x, at.y + 30}, {70, 70}, ShopIcons::Gold, Shape::RoundedRectangle, 8, 45);
    Draw(parent, "Band", {at.x, at.y - 10}, {210, 80}, ShopIcons::Gold, Shape::RoundedRectangle, 14);
    Draw(parent, "Rim", {at.x, at.y - 46}, {220, 22}, ShopIcons::GoldRim, Shape::RoundedRectangle, 10);
    for (float x : {-70.0f, 0.0f, 70.0f}) Draw(parent, "Jewel", {at.x + x, at.y - 6}, {30, 30}, ShopIcons::BadgeRed, Shape::Circle);
}

// A lucky wheel: a gold rim, alternating spokes and a hub.
engine::Transform* Wheel(engine::Transform* parent, Vector2 at, float size) {
    engine::Image* rim = Draw(parent, "Wheel", at, {size, size}, ShopIcons::GoldRim, Shape::Circle);
    engine::Transform* wheel = rim->GetTransform();
    // The parts are children of the rim, so {0, 0} is the wheel's centre, and their sizes are
    // fractions of the wheel's. At size 96 the face is about 81 wide and a spoke about 79 long,
    // which keeps spokes off the rim.
    Draw(wheel, "Face", {0, 0}, {size * 0.84f, size * 0.84f}, UI::Palette::Primary, Shape::Circle);
    // Each bar runs through the centre, so four bars 45 degrees apart look like eight spokes.
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f})
        Draw(wheel, "Spoke", {0, 0}, {size * 0.82f, size * 0.08f}, Color::White(), Shape::Rectangle, 0, angle);
    Draw(wheel, "Hub", {0, 0}, {size * 0.26f, size * 0.26f}, ShopIcons::Gold, Shape::Circle);
    return wheel;
}

// The icon of a benefit row, drawn with shapes.
void BoosterIcon(engine::Transform* parent, EGameBooster booster, Vector2 at) {
    // A booster without a case gets an empty tile, so adding one to Build's list calls for an icon
    // here as well.
    switch (booster) {
        case EGameBooster::NO_ADS: ShopIcons::NoAdsSign(parent, at, 86); break;
        case EGameBooster::LUCKY_WHEEL_COINS: {
            Wheel(parent, at, 96);
            // The coin sits at the lower right, over the wheel's edge, and is drawn last to stay
            // on top.
            ShopIcons::Coin(parent, {at.x + 34, at.y - 30}, 50);
            break;
        }
        case EGameBooster::LUCKY_WHEEL_ENERGY: {
            Wheel(parent, at, 96);
            engine::Transform* badge =
                Draw(parent, "Plus", {at.x + 36, at.y - 32}, {50, 50}, ShopIcons::WordGreen, Shape::Circle)->GetTransform();
            // Two crossed bars inside the round badge form a plus sign.
            Draw(badge, "H", {0, 0}, {30, 9}, Color::White());
            Draw(badge, "V", {0, 0}, {9, 30}, Color::White());
            break;
        }
        default: break;
    }
}

// A benefit row: a round tile with the icon, the text, a green tick at the right.
template <typename Slot, typename Kind>
Slot* BenefitRow(engine::Transform* list, Kind kind, const std::string& term,
                 void (*icon)(engine::Transform*, Kind, Vector2)) {
    // The zero position is a placeholder, since the list's layout group places the rows. The kind
    // is a template type so that boosters and inventory rewards share one row; the icon function
    // must take the same kind.
    engine::Image* row = Draw(list, "Benefit", {0, 0}, {860, 104}, Color::White(), Shape::RoundedRectangle, 30);
    engine::Transform* at = row->GetTransform();
    Draw(at, "Tile", {-370, 0}, {104, 104}, ChosenFace, Shape::Circle);
    icon(at, kind, {-370, 0});
    engine::Text* text = FitText(at, "Text", {40, 0}, {640, 90}, 40, UI::Palette::Ink);
    // Left alignment starts every text at the same x beside the tile, whatever its length.
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Transform* tick = Draw(at, "Tick", {380, 0}, {56, 56}, ShopIcons::WordGreen, Shape::Circle)->GetTransform();
    // Two short bars at opposite slants meet to form the tick.
    Draw(tick, "Short", {-8, -4}, {20, 8}, Color::White(), Shape::Rectangle, 0, -45);
    Draw(tick, "Long", {6, 2}, {32, 8}, Color::White(), Shape::Rectangle, 0, 50);
    auto* slot = row->GetGameObject()->template AddComponent<Slot>();
    typename Slot::Parts parts;
    // This kind is what SetShopItemBonuses compares with a plan's entries, so two rows of one kind
    // would both show the same count.
    parts.itemId = kind;
    parts.gameObject = row->GetGameObject();
    parts.text = text;
    parts.localizationParams = term;
    slot->Setup(parts);
    // Hidden until a chosen plan has an entry of this kind.
    row->GetGameObject()->SetActive(false);
    return slot;
}

// Fits ItemIcon to the icon signature of BenefitRow by fixing its size at 80.
void CoinIcon(engine::Transform* parent, Words::EInventoryItem item, Vector2 at) { ShopIcons::ItemIcon(parent, item, at, 80); }

// One look of a plan card: the chosen one lifted with an orange edge, the other plain.
UISubscriptionButtonInfo* Look(engine::Transform* card, bool chosen) {
    auto* look = engine::GameObject::CreateUI(chosen ? "Chosen" : "Other", card);
    look->GetRectTransform()->Stretch();
    auto* group = look->AddComponent<engine::CanvasGroup>();
    engine::Transform* at = look->GetTransform();
    // The chosen look is 300 by 440 against 300 by 420, so it stands out by 10 at the top and at
    // the bottom.
    const Vector2 size = chosen ? Vector2{CardSize.x, CardSize.y + 20} : CardSize;
    Draw(at, "Edge", {0, 0}, size, chosen ? ChosenEdge : OtherEdge, Shape::RoundedRectangle, 40);
    // The face is inset to let the edge show as a border: 16 less leaves 8 on each side of the
    // chosen card, 8 less leaves 4 on the other.
    Draw(at, "Face", {0, 0}, {size.x - (chosen ? 16.0f : 8.0f), size.y - (chosen ? 16.0f : 8.0f)},
         chosen ? ChosenFace : Color::White(), Shape::RoundedRectangle, 36);
    UISubscriptionButtonInfo::Parts parts;
    parts.gameObject = look;
    parts.canvasGroup = group;
    const Color ink = UI::Palette::Ink;
    // The name and the free-trial text cover nearly the same strip, as a card shows one or the
    // other; the smaller Later line belongs beneath the trial text.
    parts.nameText = FitText(at, "Name", {0, 110}, {280, 70}, 46, ink);
    parts.freeText = FitText(at, "Free", {0, 122}, {270, 60}, 36, ShopIcons::WordGreen);
    parts.laterText =
        ShellUI::Localize(Text(at, "Later", {0, 74}, {280, 40}, 28, UI::Palette::Muted, false), LaterKey);
    parts.priceText = FitText(at, "Price", {0, 0}, {270, 80}, 40, ink);
    parts.perWeekText = FitText(at, "PerWeek", {0, -66}, {270, 46}, 28, UI::Palette::Muted, false);
    // The radio mark at the bottom: filled on the chosen card.
    engine::Transform* radio =
        Draw(at, "Radio", {0, -150}, {64, 64}, chosen ? ChosenEdge : OtherEdge, Shape::Circle)->GetTransform();
    // The hole leaves a ring 10 wide, and the dot of 28 leaves a gap of 8 inside it.
    Draw(radio, "Hole", {0, 0}, {44, 44}, chosen ? ChosenFace : Color::White(), Shape::Circle);
    if (chosen) Draw(radio, "Dot", {0, 0}, {28, 28}, ChosenEdge, Shape::Circle);
    // The ribbon over the card's top edge.
    engine::Image* ribbon = Draw(at, "TopPanel", {0, size.y * 0.5f}, {220, 56}, chosen ? ShopIcons::BadgeRed : Plum,
                                 Shape::RoundedRectangle, 28);
    // The saving and the popular mark fill the same ribbon, one text over the other, so they are
    // handed over separately for the card to choose between.
    parts.topPanel = ribbon->GetGameObject();
    parts.profitText = FitText(ribbon->GetTransform(), "Profit", {0, 0}, {210, 54}, 32, Color::White());
    parts.popularText =
        ShellUI::Localize(FitText(ribbon->GetTransform(), "Popular", {0, 0}, {210, 54}, 32, Color::White()), PopularKey);
    // Starts hidden, so a card without plan data shows no empty ribbon.
    ribbon->GetGameObject()->SetActive(false);
    auto* info = look->AddComponent<UISubscriptionButtonInfo>();
    info->Setup(parts);
    return info;
}

UISubscriptionButton* PlanCard(engine::Transform* panel, int index, float x) {
    // The fully transparent rectangle is the tap area. It keeps the size of CardSize whichever
    // look is on, so choosing a card doesn't change where it can be tapped.
    engine::Image* hit = Draw(panel, "Plan" + std::to_string(index + 1), {x, CardsY}, CardSize, Color(1, 1, 1, 0));
    hit->SetRaycastTarget(true);
    auto* button = hit->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(hit);
    auto* plan = hit->GetGameObject()->AddComponent<UISubscriptionButton>();
    // Both looks are built in advance and lie on top of each other; choosing a plan switches
    // between them instead of recolouring one.
    UISubscriptionButtonInfo* other = Look(hit->GetTransform(), false);
    UISubscriptionButtonInfo* chosen = Look(hit->GetTransform(), true);
    plan->Setup({.button = button, .activeInfoPanel = chosen, .inactiveInfoPanel = other});
    // Starts unchosen and without animation. The popup marks the chosen card when it opens.
    other->SetActive(true, false);
    chosen->SetActive(false, false);
    return plan;
}

engine::Button* LinkButton(engine::Transform* panel, const std::string& name, const char* key, Vector2 at) {
    engine::Text* text = ShellUI::Localize(Text(panel, name, at, {380, 60}, 32, UI::Palette::Secondary), key);
    // The label is its own tap area, so it has to take part in hit testing for the button to
    // receive anything.
    text->SetRaycastTarget(true);
    auto* button = text->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(text);
    // The underline has a fixed width of 260 and doesn't follow the length of the translated text.
    Draw(text->GetTransform(), "Underline", {0, -24}, {260, 4}, UI::Palette::Secondary);
    return button;
}

}  // namespace

// Ties Path to Build, so the popup can be created by its path.
void UISubscription3ScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UISubscription3ScreenPrefab::Build(engine::Transform* parent) {
    ShellUI::PopupFrame frame = ShellUI::BuildPopupFrame(parent, "UISubscription3Screen", "", PanelSize, SortingOrder);
    // Without a parent the popup is its own canvas root and needs its own scaler; under a parent
    // none is added.
    if (!parent) UI::OverlayRoot::AddScaler(frame.root);
    if (auto* title = frame.panel->Find("Title")) ShellUI::Localize(title->GetGameObject()->GetComponent<engine::Text>(), TitleKey);
    engine::Transform* panel = frame.panel->GetTransform();

    Crown(panel, {0, 660});
    ShellUI::Localize(Text(panel, "Subtitle", {0, 557}, {900, 64}, 42, Plum), SubtitleKey);

    UISubscription3Screen::Parts parts;
    // Centres fall at -320, 0 and 320. With cards 300 wide that leaves gaps of 20 and uses -470 to
    // 470 of the panel's 1000.
    for (int i = 0; i < 3; ++i) parts.subscriptionButtons.push_back(PlanCard(panel, i, -320.0f + 320.0f * i));

    ShellUI::Localize(Text(panel, "BenefitsTitle", {0, 10}, {900, 64}, 44, UI::Palette::Ink), BenefitsKey);
    // The rows of the chosen plan's benefits, packed from the top (hidden rows leave no gap).
    auto* list = ShellUI::Place(engine::GameObject::CreateUI("Benefits", panel), {0, -266}, {860, 452});
    // The list is exactly as tall as its four rows: 4 times 104 plus 3 gaps of 12 make 452. A
    // fifth row would run down into the buy button.
    auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    // With size control off, the rows keep their own 860 by 104 and the group only positions them.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    engine::Transform* rows = list->GetTransform();
    // The order here is the order on screen. Each booster's text key is built from its ToString
    // name, so a new booster needs a matching term.
    for (EGameBooster booster : {EGameBooster::NO_ADS, EGameBooster::LUCKY_WHEEL_COINS, EGameBooster::LUCKY_WHEEL_ENERGY}) {
        parts.boosterItems.push_back(BenefitRow<UISubscriptionBoosterItem>(rows, booster, "IAP/Subscription_Booster_" + ToString(booster),
                                                                    &BoosterIcon));
    }
    parts.rewardItems.push_back(BenefitRow<UISubscriptionRewardItem>(rows, Words::EInventoryItem::COINS, "IAP/Subscription_Bonus",
                                                              &CoinIcon));

    engine::Button* buy = ShellUI::TextButton(panel, "BuyButton", "", {0, -590}, {780, 150}, ShopIcons::PriceGreen, 60);
    engine::Text* buyText = ShellUI::Localize(ShellUI::ButtonLabel(buy), BuyKey);
    // The trial caption is a sibling of the normal one, not its child: the popup hides one while
    // showing the other, and a child would vanish with its parent.
    engine::Text* buyTrialText = ShellUI::Localize(
        ShellUI::Label(buyText->GetTransform()->Parent(), "TrialLabel", "", {0, 0}, {760, 140}, 56, Color::White(), true),
        BuyTrialKey);

    // The note and the description share one place and size, because the popup shows the note
    // instead of the description under the test store.
    engine::GameObject* testNote =
        ShellUI::Localize(Text(panel, "TestStoreNote", {0, -725}, {900, 84}, 28, ShopIcons::BadgeRed), TestStoreKey)
            ->GetGameObject();
    testNote->GetComponent<engine::Text>()->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    engine::Text* description = Text(panel, "Description", {0, -725}, {900, 84}, 24, UI::Palette::Muted, false);
    description->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    engine::Button* privacy = LinkButton(panel, "PrivacyPolicy", PrivacyKey, {-220, -825});
    engine::Button* terms = LinkButton(panel, "TermsConditions", TermsKey, {220, -825});

    // Swallows every tap on the popup while a purchase runs.
    engine::Image* block = ShellUI::Panel(frame.main->GetTransform(), "BlockPanel", {0, 0}, {0, 0}, Color(0, 0, 0, 0), 0);
    // Stretched over the whole of main, not just the panel, and created after the panel's content,
    // so it lies above the buttons it has to cover.
    block->GetRectTransform()->Stretch();

    // The component is attached before it has its parts; Setup below supplies them while the root
    // is still to be switched on.
    auto* popup = ShellUI::AttachPopup<UISubscription3Screen>(frame);
    parts.buyButton = buy;
    parts.buyText = buyText;
    parts.buyTrialText = buyTrialText;
    parts.descriptionText = description;
    parts.testStoreNote = testNote;
    parts.privacyPolicyButton = privacy;
    parts.termsConditionsButton = terms;
    parts.blockPanel = block->GetGameObject();
    popup->Setup(parts);
    // Comes last because the popup's Awake connects the buttons from the fields that Setup stores.
    // Switching the root on earlier would leave them without handlers.
    frame.root->SetActive(true);
    return frame.root;
}

engine::GameObject* UISubscription3ScreenPrefab::BuildWrapper(engine::Transform* parent) {
    // Registered here as well, so the wrapper can find the real popup under Path even if Register
    // was not called before.
    engine::Prefabs::Register(Path, &Build);
    return ShellUI::Wrapper<UISubscription3Screen>(parent, "UISubscription3Screen", Path);
}

}  // namespace Vantor::Screens::Subscriptions
