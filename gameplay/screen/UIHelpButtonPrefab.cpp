/*
 * Assembles the round side buttons in code from circles, labels and rounded images. Each public
 * builder starts with BuildFace, which returns an inactive root, adds the badges its kind needs,
 * attaches the behaviour component, wires it through Finish and then activates the root. Badges
 * and veils are created hidden. On the item buttons the component shows them according to its
 * state, while the ads and sharing builders switch the coin pill on themselves.
 */
#include "gameplay/screen/UIHelpButtonPrefab.h"

#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILineRenderer.h"
#include "gameplay/popups/PopupWidgets.h"
#include "gameplay/screen/UIHintButton.h"
#include "gameplay/screen/UIHintLettersOfWordsButton.h"
#include "gameplay/screen/UIHintNextLetterButton.h"
#include "gameplay/screen/UIHintWordRandomButton.h"
#include "gameplay/screen/UILetterSelectButton.h"
#include "gameplay/screen/UILuckyWheelButton.h"
#include "gameplay/screen/UISharingButton.h"
#include "gameplay/screen/UIShowAdsButton.h"
#include "gameplay/screen/UIShuffleButton.h"
#include "gameplay/screen/UIWordsDictionaryButton.h"

namespace Vantor::Words {

namespace {

using Palette = PopupWidgets::Palette;
// Shorthand for the button's diameter. Offsets written as fractions of it scale with the button,
// while the badges' own sizes are fixed.
constexpr float S = UIHelpButtonPrefab::Size;

// Scales the colour channels and leaves alpha alone, so the result is no more see-through: with k
// = 0.7 a channel of 1.0 becomes 0.7.
engine::Color Darker(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Hands the image back so the caller can turn its raycasts off, which is done for every circle
// here except the face.
engine::Image* Circle(engine::GameObject* go, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(color);
    return image;
}

// Plain non-owning pointers passed from BuildFace to the builders and Finish.
struct Face {
    engine::GameObject* root = nullptr;
    engine::GameObject* face = nullptr;
    engine::Button* button = nullptr;
    engine::RectTransform* fallback = nullptr;
};

// Root, darker base, the pressable face with its icon, and the grey "not now" veil.
Face BuildFace(engine::Transform* parent, const UIHelpButtonPrefab::Look& look) {
    // The root is returned still inactive; the caller has to activate it after attaching and
    // setting up the component.
    Face f;
    f.root = PopupWidgets::Node(parent, look.name, {S, S}, look.position);
    f.root->SetActive(false);
    Circle(f.root, Darker(look.color, 0.7f))->SetRaycastTarget(false);
    // The face is 10 units shorter than the 150-unit base and raised by 6. Measured from the
    // centre it spans -64 to 76 against -75 to 75, which leaves an 11-unit dark rim at the bottom.
    f.face = PopupWidgets::Node(f.root->GetTransform(), "Face", {S, S - 10}, {0, 6});
    engine::Image* faceImage = Circle(f.face, look.color);
    // Taps are tested against the round shape, so the empty corners of its rectangle do not press
    // the button.
    faceImage->SetUseShapeForRaycast(true);
    // The button component sits on the root, whose own image ignores raycasts; the face is the
    // graphic that takes the tap.
    f.button = f.root->AddComponent<engine::Button>();
    f.button->SetTargetGraphic(faceImage);
    PopupWidgets::Label(f.face->GetTransform(), "Icon", look.glyph, int(S * 0.42f), engine::Color::White(),
                        {S * 0.9f, S * 0.7f}, {0, 4}, true);
    auto* veil = PopupWidgets::Node(f.root->GetTransform(), "Fallback", {S, S});
    Circle(veil, {0.55f, 0.55f, 0.6f, 0.7f})->SetRaycastTarget(false);
    veil->SetActive(false);
    f.fallback = veil->GetRectTransform();
    return f;
}

// Wires the parts that all button kinds share. The face is both the main panel and the animated
// one, so the base, badges and veils, which lie outside it, stay still when it is animated.
template <typename B>
B* Finish(const Face& f, B* help) {
    UIBaseGameHelpButton::BaseParts base;
    base.mainPanel = f.face->GetRectTransform();
    base.button = f.button;
    base.animPanel = f.face->GetRectTransform();
    base.fallbackPanels = {f.fallback};
    help->SetupBase(base);
    return help;
}

// A small round badge at the top right with a number.
engine::Text* CountBadge(engine::Transform* parent, engine::RectTransform*& panel) {
    // The label is returned and the panel goes out through the reference, because the component
    // fills the one and shows or hides the other. The badge's centre is 54 units right of and
    // above the button's centre.
    auto* badge = PopupWidgets::Node(parent, "Count", {74, 74}, {S * 0.36f, S * 0.36f});
    Circle(badge, Palette::Green)->SetRaycastTarget(false);
    panel = badge->GetRectTransform();
    badge->SetActive(false);
    return PopupWidgets::Label(badge->GetTransform(), "Value", "", 42, engine::Color::White(), {70, 60}, {0, 2}, true);
}

// A pill under the face with a coin and the price.
engine::Text* PriceBadge(engine::Transform* parent, engine::RectTransform*& panel) {
    // Centred 72 units below the middle, the 56-unit pill reaches down to -100, which is 25 units
    // past the button's edge.
    auto* pill = PopupWidgets::Node(parent, "Price", {128, 56}, {0, -S * 0.48f});
    PopupWidgets::RoundedImage(pill, {0.22f, 0.14f, 0.3f, 0.95f}, 28)->SetRaycastTarget(false);
    auto* coin = PopupWidgets::Node(pill->GetTransform(), "Coin", {38, 38}, {-38, 0});
    Circle(coin, Palette::Gold)->SetRaycastTarget(false);
    panel = pill->GetRectTransform();
    pill->SetActive(false);
    return PopupWidgets::Label(pill->GetTransform(), "Value", "", 36, engine::Color::White(), {76, 50}, {16, 0}, true);
}

// A veil that dims the face, and a padlock (a rounded body under a half-ring shackle) on a dark
// badge at the lower right, so the button's own icon still reads through.
engine::RectTransform* LockVeil(engine::Transform* parent) {
    auto* veil = PopupWidgets::Node(parent, "Locked", {S, S});
    Circle(veil, {0.15f, 0.1f, 0.2f, 0.45f})->SetRaycastTarget(false);
    auto* badge = PopupWidgets::Node(veil->GetTransform(), "Padlock", {84, 84}, {S * 0.34f, -S * 0.3f});
    Circle(badge, {0.22f, 0.14f, 0.3f, 0.95f})->SetRaycastTarget(false);
    // Scales the padlock as a whole, so shackle and body keep their fit: the 84-unit badge shows
    // at about 67 units.
    badge->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* shackle = PopupWidgets::Node(badge->GetTransform(), "Shackle", {60, 60}, {0, 12});
    auto* line = shackle->AddComponent<engine::UILineRenderer>();
    std::vector<engine::Vector2> points;
    // Thirteen points trace a half circle of radius 22 from right to left: i = 0 gives (22, 0), i
    // = 6 gives (0, 22) and i = 12 gives (-22, 0). The loop has to include 12 to reach the left
    // end.
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159265f * float(i) / 12.0f;
        points.push_back({22 * std::cos(a), 22 * std::sin(a)});
    }
    line->SetPoints(points);
    line->SetLineThickness(10);
    line->SetColor(Palette::Gold);
    line->SetRaycastTarget(false);
    // Centred at -14 and 52 high, the body has its top edge at 12, the same height as the two ends
    // of the shackle.
    auto* body = PopupWidgets::Node(badge->GetTransform(), "Body", {66, 52}, {0, -14});
    PopupWidgets::RoundedImage(body, Palette::Gold, 10)->SetRaycastTarget(false);
    veil->SetActive(false);
    return veil->GetRectTransform();
}

}  // namespace

// Turns on lock, count and price support, which HintParts leaves off by default. useWithoutCount
// stays false, so a usable, unlocked button with none owned and no coin price gets the grey veil.
template <typename B>
B* UIHelpButtonPrefab::BuildHint(engine::Transform* parent, const Look& look, EInventoryItem item) {
    Face f = BuildFace(parent, look);
    UIHintButton::HintParts hint;
    hint.item = item;
    hint.checkCompleteAfterUseIt = true;
    hint.canLocked = true;
    hint.hasCount = true;
    hint.hasPrice = true;
    engine::RectTransform* countPanel = nullptr;
    engine::RectTransform* pricePanel = nullptr;
    // The badge calls fill countPanel and pricePanel, so they must run before the panel lists are
    // made from those pointers.
    hint.countTexts = {CountBadge(f.root->GetTransform(), countPanel)};
    hint.priceTexts = {PriceBadge(f.root->GetTransform(), pricePanel)};
    hint.countPanels = {countPanel};
    hint.pricePanels = {pricePanel};
    hint.lockedPanels = {LockVeil(f.root->GetTransform())};
    B* help = Finish(f, f.root->AddComponent<B>());
    help->SetupHint(hint);
    f.root->SetActive(true);
    return help;
}

// The template's body is in this source file, so each button type that other files build needs an
// instantiation here; without one, linking fails.
template UIHintButton* UIHelpButtonPrefab::BuildHint<UIHintButton>(engine::Transform*, const Look&, EInventoryItem);
template UIHintNextLetterButton* UIHelpButtonPrefab::BuildHint<UIHintNextLetterButton>(engine::Transform*, const Look&,
                                                                                       EInventoryItem);
template UIHintLettersOfWordsButton* UIHelpButtonPrefab::BuildHint<UIHintLettersOfWordsButton>(engine::Transform*,
                                                                                               const Look&,
                                                                                               EInventoryItem);
template UIHintWordRandomButton* UIHelpButtonPrefab::BuildHint<UIHintWordRandomButton>(engine::Transform*, const Look&,
                                                                                       EInventoryItem);
template UILetterSelectButton* UIHelpButtonPrefab::BuildHint<UILetterSelectButton>(engine::Transform*, const Look&,
                                                                                   EInventoryItem);
template UILuckyWheelButton* UIHelpButtonPrefab::BuildHint<UILuckyWheelButton>(engine::Transform*, const Look&,
                                                                               EInventoryItem);

// Shuffle uses only the shared parts: it has no item, count, price or lock.
UIShuffleButton* UIHelpButtonPrefab::BuildShuffle(engine::Transform* parent, const Look& look) {
    Face f = BuildFace(parent, look);
    auto* help = Finish(f, f.root->AddComponent<UIShuffleButton>());
    f.root->SetActive(true);
    return help;
}

UIShowAdsButton* UIHelpButtonPrefab::BuildAds(engine::Transform* parent, const Look& look, EAdsPlacement placement) {
    Face f = BuildFace(parent, look);
    engine::RectTransform* pricePanel = nullptr;
    engine::Text* coins = PriceBadge(f.root->GetTransform(), pricePanel);
    // PriceBadge leaves the pill hidden and SetupAds receives only its text, so the pill has to be
    // shown here.
    pricePanel->GetGameObject()->SetActive(true);
    auto* help = Finish(f, f.root->AddComponent<UIShowAdsButton>());
    help->SetupAds(coins, placement);
    f.root->SetActive(true);
    return help;
}

UISharingButton* UIHelpButtonPrefab::BuildSharing(engine::Transform* parent, const Look& look) {
    Face f = BuildFace(parent, look);
    engine::RectTransform* pricePanel = nullptr;
    engine::Text* coins = PriceBadge(f.root->GetTransform(), pricePanel);
    pricePanel->GetGameObject()->SetActive(true);
    auto* help = Finish(f, f.root->AddComponent<UISharingButton>());
    // This component gets the pill as well as its text, unlike the ads button, so it can reach the
    // panel directly.
    help->SetupSharing(pricePanel, coins);
    f.root->SetActive(true);
    return help;
}

UIWordsDictionaryButton* UIHelpButtonPrefab::BuildDictionary(engine::Transform* parent, const Look& look) {
    Face f = BuildFace(parent, look);
    auto* help = Finish(f, f.root->AddComponent<UIWordsDictionaryButton>());
    f.root->SetActive(true);
    return help;
}

}  // namespace Vantor::Words
