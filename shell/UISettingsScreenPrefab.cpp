/*
 * Builds the settings popup out of shared ShellUI parts and wires it to its screen component.
 * Register ties Path to Build. Build makes the popup frame, fills its panel from top to bottom and
 * gathers pointers to the controls in one Parts value, which the screen component receives at the
 * end. BuildWrapper makes the object a scene holds and sees to the popup that the language buttons
 * depend on. Texts are looked up while building, so the labels made here hold the strings of that
 * moment.
 */
#include "shell/UISettingsScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "shell/ShellUI.h"
#include "shell/UILoseProgressScreenPrefab.h"
#include "shell/UISettingsScreen.h"

namespace Vantor::Screens {

namespace {
// One overload takes an ELocalizationItem, the other a string key; a literal such as
// "Settings_Login" picks the second, so Build can mix both kinds.
std::string Text(ELocalizationItem item) { return LocalizationManager::GetLocalization(item); }
std::string Text(std::string_view key) { return LocalizationManager::GetLocalization(key); }

// A labelled switch row: the track is the button, the knob slides inside it.
SettingsToggleUI* ToggleRow(engine::Transform* parent, const std::string& name, const std::string& title, float y) {
    // Rows are 120 high, so Build's steps of 130 (600, 470, 340) leave 10 between neighbours.
    auto* row = ShellUI::Place(engine::GameObject::CreateUI(name, parent), {0, y}, {760, 120});
    ShellUI::Label(row->GetTransform(), "Title", title, {-140, 0}, {480, 110}, 56, ShellUI::Ink, true)
        ->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Image* track = ShellUI::Panel(row->GetTransform(), "Track", {260, 0}, {200, 96}, ShellUI::Muted, 48);
    auto* button = track->GetGameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(track);
    // The radius of 42 is half the knob's side of 84, as the track's 48 is half its height of 96,
    // so both have fully round ends.
    engine::Image* knob = ShellUI::Panel(track->GetTransform(), "Knob", {0, 0}, {84, 84}, engine::Color::White(), 42);
    knob->SetShape(engine::Image::Shape::Circle);
    // Leaves the knob out of hit testing, so a tap on it goes to the track underneath, which
    // carries the button.
    knob->SetRaycastTarget(false);
    auto* toggle = row->AddComponent<SettingsToggleUI>();
    toggle->Setup(button, knob->GetRectTransform(), track, ShellUI::Secondary, ShellUI::Muted);
    return toggle;
}

UILanguageButton* LanguageButton(engine::Transform* parent, ELanguage language, const std::string& title, float x) {
    engine::Button* button = ShellUI::TextButton(parent, "Language" + Vantor::ToString(language), title, {x, 0},
                                                 {330, 110}, ShellUI::Secondary, 50);
    // The chosen language wears a golden ring.
    engine::Image* marker = ShellUI::Panel(button->GetTransform(), "Active", {0, 0}, {350, 130}, ShellUI::Accent, 65);
    // The ring is decoration and must not take the tap meant for the button.
    marker->SetRaycastTarget(false);
    // Moved ahead of the button's other children so that they draw over it. At 350 by 130 against
    // the button's 330 by 110, the ring shows as a border 10 wide on each side.
    marker->GetTransform()->SetAsFirstSibling();
    auto* languageButton = button->GetGameObject()->AddComponent<UILanguageButton>();
    languageButton->Setup(language, button, button->GetGameObject()->GetComponent<engine::Image>(),
                          marker->GetGameObject());
    return languageButton;
}
}  // namespace

// Hands over the function only; the window is built when the prefab is asked for by Path.
void UISettingsScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UISettingsScreenPrefab::Build(engine::Transform* parent) {
    ShellUI::PopupFrame frame =
        ShellUI::BuildPopupFrame(parent, "UISettingsScreen", Text(ELocalizationItem::SettingsScreenTitle),
                                 {940, 1720}, SortingOrder);
    engine::Transform* panel = frame.panel;

    UISettingsScreen::Parts parts;
    parts.soundToggler = ToggleRow(panel, "Sound", Text(ELocalizationItem::SoundButtonTitle), 600);
    parts.musicToggler = ToggleRow(panel, "Music", Text(ELocalizationItem::MusicButtonTitle), 470);
    parts.vibrationsToggler = ToggleRow(panel, "Vibration", Text("Settings_Vibration"), 340);
    // Stands at the same height as the vibration row, so the two would overlap if both were shown.
    parts.autozoomToggler = ToggleRow(panel, "Autozoom", "", 340);

    ShellUI::Label(panel, "LanguageTitle", Text(ELocalizationItem::LanguageButtonTitle), {0, 215}, {760, 90}, 52,
                   ShellUI::Ink, true);
    // The button centres at -185 and 185 are 370 apart, which leaves 40 between two buttons 330
    // wide.
    auto* languages = ShellUI::Place(engine::GameObject::CreateUI("Languages", panel), {0, 100}, {760, 130});
    auto* settings = languages->AddComponent<UILanguageSettings>();
    // The titles are fixed text, not localized: each language is named in itself, so players can
    // find theirs whatever language is on.
    settings->Setup({LanguageButton(languages->GetTransform(), ELanguage::English, "English", -185),
                     LanguageButton(languages->GetTransform(), ELanguage::Russian, "Русский", 185)});
    parts.languageSettings = settings;

    // Contact and Share are 360 wide and 380 apart, so with the gap of 20 they span 740, the width
    // of the Rate button below them.
    parts.contactButton = ShellUI::TextButton(panel, "Contact", Text(ELocalizationItem::ContactUsButtonTitle),
                                              {-190, -60}, {360, 120}, ShellUI::Primary, 46);
    parts.shareButton = ShellUI::TextButton(panel, "Share", Text(ELocalizationItem::ShareButtonTitle), {190, -60},
                                            {360, 120}, ShellUI::Primary, 46);
    parts.rateButton = ShellUI::TextButton(panel, "Rate", Text(ELocalizationItem::RateUsButtonTitle), {0, -200},
                                           {740, 120}, ShellUI::Accent, 52);

    // The social login (while logged out) and the page reward (while logged in) share one place.
    auto* login = ShellUI::Place(engine::GameObject::CreateUI("FbLoginPanel", panel), {0, -340}, {740, 120});
    parts.fbLoginPanel = login;
    parts.fbButton = ShellUI::TextButton(login->GetTransform(), "FbButton", "", {0, 0}, {740, 120}, ShellUI::Ink, 46);
    // The labels below become children of "Face", so this name has to match the child that
    // TextButton makes.
    engine::Transform* face = parts.fbButton->GetTransform()->Find("Face");
    // The login text sits 60 left of the centre to leave room for the reward badge at 250; the
    // logout text is centred, as it has no badge beside it.
    parts.fbLoginText = ShellUI::Label(face, "LoginText", Text("Settings_Login"), {-60, 0}, {500, 110}, 46,
                                       engine::Color::White(), true)->GetGameObject();
    parts.fbLogoutText = ShellUI::Label(face, "LogoutText", Text("Settings_Logout"), {0, 0}, {600, 110}, 46,
                                        engine::Color::White(), true)->GetGameObject();
    engine::Image* loginReward = ShellUI::Panel(face, "RewardGroup", {250, 0}, {190, 80}, ShellUI::Accent, 40);
    parts.fbLoginRewardGroup = loginReward->GetGameObject();
    parts.fbLoginRewardText = ShellUI::Label(loginReward->GetTransform(), "Value", "", {0, 0}, {190, 80}, 44,
                                             ShellUI::Ink, true);
    parts.fbLikeButton = ShellUI::TextButton(panel, "FbLike", "", {0, -340}, {740, 120}, ShellUI::Secondary, 46);
    parts.fbLikeObject = parts.fbLikeButton->GetGameObject();
    parts.fbLikeRewardText = ShellUI::ButtonLabel(parts.fbLikeButton);

    parts.buyNoAdsButton = ShellUI::TextButton(panel, "BuyNoAds", "", {0, -480}, {740, 120}, ShellUI::Primary, 46);
    parts.buyNoAdsGroup = parts.buyNoAdsButton->GetGameObject();
    // The button's own label, made empty, serves as the price: it is moved to the right and
    // resized, and a separate title takes the left.
    parts.buyNoAdsPriceText = ShellUI::ButtonLabel(parts.buyNoAdsButton);
    parts.buyNoAdsPriceText->GetRectTransform()->SetAnchoredPosition({230, 0});
    parts.buyNoAdsPriceText->GetRectTransform()->SetSizeDelta({260, 110});
    ShellUI::Label(parts.buyNoAdsButton->GetTransform()->Find("Face"), "Title", Text("Settings_NoAds"), {-120, 0},
                   {460, 110}, 46, engine::Color::White(), true);

    parts.loadMenuButton = ShellUI::TextButton(panel, "LoadMenu", Text("Settings_Menu"), {0, -660}, {740, 140},
                                               ShellUI::Secondary, 58);

    // A clear image stretched over the frame's main object. It can still take taps, because its
    // raycast target is not switched off as the knob's is, and it stays inactive until the screen
    // needs it.
    auto* block = engine::GameObject::CreateUI("Block", frame.main->GetTransform());
    block->GetRectTransform()->Stretch();
    block->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    block->SetActive(false);
    parts.blockPanel = block;

    auto* popup = ShellUI::AttachPopup<UISettingsScreen>(frame);
    // Setup comes before the root is activated, so the screen already has its parts when it
    // becomes active.
    popup->Setup(parts);
    frame.root->SetActive(true);
    return frame.root;
}

engine::GameObject* UISettingsScreenPrefab::BuildWrapper(engine::Transform* parent) {
    // The settings template is only named by Path here, not registered, so Register has to be
    // called separately.
    engine::GameObject* settings = ShellUI::Wrapper<UISettingsScreen>(parent, "UISettingsScreen (wrapper)", Path);
    // The language buttons ask their question in the lose-progress popup: every scene with the
    // settings has it too, above them.
    if (!engine::Prefabs::Has(UILoseProgressScreenPrefab::Path)) UILoseProgressScreenPrefab::Register();
    // Follows the check above because this wrapper relies on a registered prefab. Its object is
    // not returned: the caller gets the settings wrapper alone.
    UILoseProgressScreenPrefab::BuildWrapper(parent);
    return settings;
}

}  // namespace Vantor::Screens
