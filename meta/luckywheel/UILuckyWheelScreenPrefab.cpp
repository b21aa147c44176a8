/*
 * Builds the lucky wheel popup in code and registers it as a prefab. Build makes the parts as
 * children of one panel, from back to front, since later siblings are drawn over earlier ones, and
 * then hands the references to the UILuckyWheelScreen component. The geometry has to agree with
 * UILuckyWheelContainer: sector i is turned i steps clockwise from the top, where the pointer is,
 * and is stored at index i of `_items`. The disc is kept apart from the fixed parts around it, so
 * that it can turn alone.
 */
#include "meta/luckywheel/UILuckyWheelScreenPrefab.h"

#include <cmath>

#include "engine/core/Prefabs.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/MultiButton.h"
#include "foundation/ui/Palette.h"
#include "meta/UILuckyWheelScreen.h"
#include "meta/luckywheel/LuckyWheelCoinsAnimationItem.h"
#include "meta/luckywheel/LuckyWheelDrawing.h"
#include "meta/luckywheel/UILuckyWheelDynamicItem.h"
#include "meta/luckywheel/UILuckyWheelGoldItem.h"
#include "meta/luckywheel/UILuckyWheelRuntimeItemPrefab.h"
#include "shell/ShellUI.h"
#include "foundation/ui/OverlayRoot.h"

namespace Vantor::Screens::LuckyWheel {

namespace {

using Draw = LuckyWheelDrawing;
using engine::Color;
using engine::Image;
using engine::Vector2;

constexpr Color Gold = Color::FromBytes(255, 200, 50);
constexpr Color Rim = Color::FromBytes(150, 40, 50);
// The dynamic sectors take these in turn; the `% 6` in BuildWheel has to follow their number.
constexpr Color SectorColors[] = {
    Color::FromBytes(240, 110, 90),  Color::FromBytes(60, 170, 160), Color::FromBytes(150, 100, 210),
    Color::FromBytes(70, 150, 235),  Color::FromBytes(100, 185, 90), Color::FromBytes(235, 100, 160),
};
// Indices into the wheel's sectors; the remaining indices become dynamic sectors.
constexpr int GoldSectors[] = {0, 4};
constexpr float Pi = 3.14159265f;

bool IsGoldSector(int index) {
    for (int gold : GoldSectors)
        if (gold == index) return true;
    return false;
}

// A point at `radius` along the sector's middle line, in the sector's own frame (its middle is up).
Vector2 OnAxis(float radius) { return {0, radius}; }

// A wedge of the disc, centred on the sector's up direction.
Image* Wedge(engine::Transform* sector, const char* name, Color color) {
    // The image is a full circle as wide as the wheel, and the radial filling cuts the wedge out
    // of it, so the wedges share the disc's centre without being positioned.
    const float size = UILuckyWheelScreenPrefab::WheelRadius * 2;
    Image* wedge = Draw::Shape(sector, name, {0, 0}, {size, size}, color, Image::Shape::Circle);
    wedge->SetType(Image::Type::Filled);
    wedge->SetFillMethod(Image::FillMethod::Radial360);
    wedge->SetFillOrigin(2);  // top
    wedge->SetFillClockwise(true);
    wedge->SetFillAmount(1.0f / UILuckyWheelScreenPrefab::Sectors);
    // The filling runs clockwise from the top, which alone would put the wedge to the right of the
    // sector's middle line. Half a sector counter-clockwise centres it: with 8 sectors the wedge
    // covers 45 degrees and is turned back by 22.5.
    wedge->GetRectTransform()->SetLocalEulerAngles({0, 0, 180.0f / UILuckyWheelScreenPrefab::Sectors});
    return wedge;
}

engine::Transform* SectorRoot(engine::Transform* disc, int index) {
    auto* go = engine::GameObject::CreateUI(("Sector" + std::to_string(index)).c_str(), disc);
    // A root without size at the disc's centre: turning it carries its children round the disc, so
    // a sector can place its contents along its own up axis with OnAxis.
    go->GetRectTransform()->SetSizeDelta({0, 0});
    // Negative z turns clockwise. With 8 sectors, index 2 lies 90 degrees clockwise from the top
    // and comes under the pointer when the disc turns by +90.
    go->GetRectTransform()->SetLocalEulerAngles({0, 0, -360.0f * index / UILuckyWheelScreenPrefab::Sectors});
    return go->GetTransform();
}

DailyRewardItemUI* GoldSector(engine::Transform* disc, int index) {
    engine::Transform* root = SectorRoot(disc, index);
    Wedge(root, "Wedge", Gold);
    // A second wedge over the first, with alpha 0 until PlayReward fades it in. It is made before
    // the coin and the number, so it lights up behind them.
    Image* flash = Wedge(root, "Flash", Color(1, 1, 0.85f, 0));
    Draw::Shape(root, "CoinRim", OnAxis(300), {118, 118}, Color::FromBytes(230, 150, 20), Image::Shape::Circle);
    Draw::Shape(root, "Coin", OnAxis(304), {104, 104}, Color::FromBytes(255, 222, 90), Image::Shape::Circle);
    Draw::Glyph(root, "$", {104, 104}, 64)->GetRectTransform()->SetAnchoredPosition(OnAxis(304));
    engine::Text* value = Draw::Glyph(root, "0", {170, 90}, 64);
    value->SetColor(Color::FromBytes(120, 60, 20));
    value->GetRectTransform()->SetAnchoredPosition(OnAxis(190));
    auto* sector = root->GetGameObject()->AddComponent<UILuckyWheelGoldItem>();
    sector->_valueText = value;
    sector->_flash = flash;
    sector->SetType(ELuckyWheelItemType::Gold);
    return sector;
}

DailyRewardItemUI* DynamicSector(engine::Transform* disc, int index, Color color) {
    engine::Transform* root = SectorRoot(disc, index);
    Wedge(root, "Wedge", color);
    // An empty holder that becomes `_runtimeRoot`: SetRuntimeItem puts the copy of the template
    // under it, so the picture lands at radius 305 and turns with the sector.
    auto* picture = engine::GameObject::CreateUI("Picture", root);
    picture->GetRectTransform()->SetAnchoredPosition(OnAxis(305));
    picture->GetRectTransform()->SetSizeDelta({UILuckyWheelRuntimeItemPrefab::Size, UILuckyWheelRuntimeItemPrefab::Size});
    engine::Text* name = Draw::Glyph(root, "", {170, 100}, 34);
    name->GetRectTransform()->SetAnchoredPosition(OnAxis(190));
    name->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Localized names differ in length: they wrap inside the 170 by 100 box and shrink from 34
    // down to 20 to fit.
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMinSize(20);
    name->SetResizeTextMaxSize(34);
    auto* sector = root->GetGameObject()->AddComponent<UILuckyWheelDynamicItem>();
    sector->_nameText = name;
    sector->_runtimeRoot = picture->GetTransform();
    // Gives the sector a type and a name before the container deals the real one. `_nameText` has
    // to be set by now, as SetType skips a missing text; the picture stays empty until
    // SetRuntimeItem.
    sector->SetType(ELuckyWheelItemType::Respin);
    return sector;
}

UILuckyWheelContainer* BuildWheel(engine::Transform* panel) {
    const float radius = UILuckyWheelScreenPrefab::WheelRadius;
    auto* wheel = engine::GameObject::CreateUI("Wheel", panel);
    wheel->GetRectTransform()->SetAnchoredPosition({0, UILuckyWheelScreenPrefab::WheelY});
    wheel->GetRectTransform()->SetSizeDelta({radius * 2, radius * 2});
    Draw::Shape(wheel->GetTransform(), "Shadow", {0, -14}, {radius * 2 + 80, radius * 2 + 80}, Color(0.3f, 0.1f, 0.05f, 0.35f), Image::Shape::Circle);
    Draw::Shape(wheel->GetTransform(), "Rim", {0, 0}, {radius * 2 + 80, radius * 2 + 80}, Rim, Image::Shape::Circle);
    constexpr int Lights = 16;
    for (int i = 0; i < Lights; ++i) {
        // Sine for x and cosine for y start at the top and go clockwise: light 0 is at (0, radius
        // + 20) and light 4 at (radius + 20, 0). The rim reaches 40 beyond the disc, so the lights
        // sit in the middle of its ring.
        const float a = 2 * Pi * static_cast<float>(i) / Lights;
        Draw::Shape(wheel->GetTransform(), "Light", {std::sin(a) * (radius + 20), std::cos(a) * (radius + 20)}, {22, 22},
                    i % 2 ? Color::FromBytes(255, 240, 200) : Gold, Image::Shape::Circle);
    }

    auto* disc = engine::GameObject::CreateUI("Disc", wheel->GetTransform());
    disc->GetRectTransform()->SetSizeDelta({radius * 2, radius * 2});
    auto* templates = engine::GameObject::CreateUI("Templates", wheel->GetTransform());
    // Templates under an inactive parent are not drawn, even when they are active themselves.
    templates->SetActive(false);

    auto* container = wheel->AddComponent<UILuckyWheelContainer>();
    // The container gets the disc, not the wheel: rim, lights, hub and pointer are children of the
    // wheel and stay still while the disc turns with its sectors and separators.
    container->_rectTransform = disc->GetRectTransform();
    container->_templatesRoot = templates->GetTransform();
    container->_time = UILuckyWheelScreenPrefab::SecondsPerTurn;
    int colour = 0;
    for (int i = 0; i < UILuckyWheelScreenPrefab::Sectors; ++i) {
        // `colour` advances for dynamic sectors only, so a gold one uses up no colour: with gold
        // at 0 and 4, index 3 takes colour 2 and index 5 takes colour 3.
        DailyRewardItemUI* sector = IsGoldSector(i) ? GoldSector(disc->GetTransform(), i)
                                                    : DynamicSector(disc->GetTransform(), i, SectorColors[colour++ % 6]);
        sector->SetId(static_cast<uint8_t>(i));
        // The position in `_items` has to stay equal to the index the sector was turned by,
        // because the container works out its angles from that position.
        container->_items.emplace_back(sector);
    }
    // A loop of its own, after the sectors, keeps the lines above the wedges; made along with the
    // sectors, a line would be partly covered by the next wedge.
    for (int i = 0; i < UILuckyWheelScreenPrefab::Sectors; ++i) {
        // Thin separators between the sectors.
        auto* line = Draw::Shape(disc->GetTransform(), "Separator", {0, 0}, {6, radius}, Color(1, 1, 1, 0.85f), Image::Shape::Rectangle);
        // The pivot at the lower end puts that end on the disc's centre, so the line reaches
        // outwards and turns about the centre.
        line->GetRectTransform()->SetPivot({0.5f, 0});
        line->GetRectTransform()->SetLocalEulerAngles({0, 0, -360.0f * (i + 0.5f) / UILuckyWheelScreenPrefab::Sectors});
    }
    // Gold is left out, as its sectors are drawn complete and take no template.
    for (auto type : {ELuckyWheelItemType::Energy, ELuckyWheelItemType::Respin, ELuckyWheelItemType::Chest,
                      ELuckyWheelItemType::LETTER_SELECT, ELuckyWheelItemType::LETTERS_OF_WORDS, ELuckyWheelItemType::WORD_SELECT})
        container->_templatePaths[type] = UILuckyWheelRuntimeItemPrefab::Path(type);

    // Made after the disc, so the hub covers the point where the wedges and separators meet.
    Draw::Shape(wheel->GetTransform(), "HubRim", {0, 0}, {190, 190}, Rim, Image::Shape::Circle);
    Draw::Shape(wheel->GetTransform(), "Hub", {0, 0}, {160, 160}, Gold, Image::Shape::Circle);
    Draw::Glyph(wheel->GetTransform(), "\xE2\x98\x85", {160, 160}, 90);

    // The pointer above the wheel: a gold drop pointing down into it.
    auto* pointer = engine::GameObject::CreateUI("Pointer", wheel->GetTransform());
    // This is the outer edge of the rim, which is 40 wider than the disc on each side.
    pointer->GetRectTransform()->SetAnchoredPosition({0, radius + 40});
    Image* tip = Draw::Shape(pointer->GetTransform(), "Tip", {0, -30}, {90, 90}, Rim, Image::Shape::RoundedRectangle, 12);
    // Turned by 45 degrees, the rounded square stands on a corner: the lower one points into the
    // wheel, and the cap made below hides the upper one.
    tip->GetRectTransform()->SetLocalEulerAngles({0, 0, 45});
    Image* tipFace = Draw::Shape(pointer->GetTransform(), "TipFace", {0, -24}, {70, 70}, Gold, Image::Shape::RoundedRectangle, 10);
    tipFace->GetRectTransform()->SetLocalEulerAngles({0, 0, 45});
    Draw::Shape(pointer->GetTransform(), "Cap", {0, 20}, {100, 100}, Rim, Image::Shape::Circle);
    Draw::Shape(pointer->GetTransform(), "CapFace", {0, 20}, {76, 76}, Gold, Image::Shape::Circle);
    return container;
}

engine::Slider* BuildEnergyBar(engine::Transform* panel, engine::Text*& spinsText) {
    auto* bar = engine::GameObject::CreateUI("EnergyBar", panel);
    bar->GetRectTransform()->SetAnchoredPosition({40, 560});
    bar->GetRectTransform()->SetSizeDelta({620, 64});
    Draw::Shape(bar->GetTransform(), "Back", {0, 0}, {620, 64}, Color::FromBytes(120, 80, 60), Image::Shape::RoundedRectangle, 32);
    auto* area = engine::GameObject::CreateUI("FillArea", bar->GetTransform());
    area->GetRectTransform()->Stretch();
    // The inset of 8 on each side leaves a fill 48 high, so its corner radius of 24 gives round
    // ends.
    area->GetRectTransform()->SetOffsetMin({8, 8});
    area->GetRectTransform()->SetOffsetMax({-8, -8});
    Image* fill = Draw::Shape(area->GetTransform(), "Fill", {0, 0}, {0, 0}, Color::FromBytes(255, 150, 60), Image::Shape::RoundedRectangle, 24);
    fill->GetRectTransform()->Stretch();  // the bar sets its width; it spans the whole height
    auto* slider = bar->AddComponent<engine::Slider>();
    // The slider only displays a value: it takes no input, and without a transition being
    // non-interactable does not change its look.
    slider->SetTransition(engine::Selectable::Transition::None);
    slider->SetFillRect(fill->GetRectTransform());
    slider->SetInteractable(false);
    slider->SetValue(0);

    // A child of the panel, not of the bar, and made after it: the bar starts at x -270 and the
    // icon reaches to -245, so it covers the bar's left end.
    Image* flask = Draw::Shape(panel, "SpinIcon", {-300, 560}, {110, 110}, Color::FromBytes(255, 128, 64), Image::Shape::Circle);
    Draw::Glyph(flask->GetTransform(), "\xE2\x9C\xAA", {110, 110}, 64);
    spinsText = Draw::Glyph(bar->GetTransform(), "", {300, 64}, 44);
    return slider;
}

// A pressable button whose label and sign follow its state.
engine::Button* IconButton(engine::Transform* panel, const char* name, const std::string& text, const std::string& sign,
                           Color color) {
    // The spin button, the ads button and the note of BuildUnavailablePanel share the place (0,
    // -640), so they cover each other when shown together.
    engine::Button* button = ShellUI::TextButton(panel, name, text, {0, -640}, {600, 170}, color, 62);
    engine::Text* label = ShellUI::ButtonLabel(button);
    label->GetRectTransform()->SetAnchoredPosition({40, 0});
    // The sign becomes a sibling of the label, so whatever moves their parent moves both.
    engine::Transform* face = label->GetTransform()->Parent();
    engine::Text* icon = Draw::Glyph(face, sign, {110, 110}, 64);
    icon->GetRectTransform()->SetAnchoredPosition({-200, 0});
    // The sign gets a target of its own so that the button's state reaches it too. A button that
    // is not a MultiButton still shows the sign, which then does not follow the state.
    auto* target = icon->GetGameObject()->AddComponent<UI::MultiButtonTarget>();
    target->SetTargetGraphic(icon);
    if (auto* multi = dynamic_cast<UI::MultiButton*>(button)) multi->AddTarget(target);
    return button;
}

engine::GameObject* BuildUnavailablePanel(engine::Transform* panel) {
    Image* note = Draw::Shape(panel, "AdsUnavailable", {0, -640}, {760, 170}, Color::FromBytes(240, 226, 206),
                              Image::Shape::RoundedRectangle, 40);
    engine::Text* text =
        ShellUI::Label(note->GetTransform(), "Message", LocalizationManager::GetLocalization("Message_Ads_Unavailable"),
                       {0, 0}, {700, 150}, 40, UI::Palette::Ink);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return note->GetGameObject();
}

template <typename T>
T* AnimationItem(engine::Transform* panel, const char* name, Vector2 to, Color color, const std::string& sign) {
    auto* root = engine::GameObject::CreateUI(name, panel);
    // With no size and at the panel's centre, the root shares the panel's origin, so `_from` and
    // `_to` can be given in the coordinates of the panel's other children.
    root->GetRectTransform()->SetSizeDelta({0, 0});
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // The item lies above the buttons, so it has to let presses through to them.
    group->SetBlocksRaycasts(false);
    auto* flyer = engine::GameObject::CreateUI("Flyer", root->GetTransform());
    flyer->GetRectTransform()->SetSizeDelta({220, 220});
    Draw::Shape(flyer->GetTransform(), "Glow", {0, 0}, {260, 260}, Color(1, 0.9f, 0.5f, 0.5f), Image::Shape::Circle);
    Draw::Shape(flyer->GetTransform(), "Badge", {0, 0}, {170, 170}, color, Image::Shape::Circle);
    Draw::Glyph(flyer->GetTransform(), sign, {170, 170}, 96);
    T* item = root->AddComponent<T>();
    item->_flyer = flyer->GetRectTransform();
    item->_group = group;
    // The flight starts at the wheel's centre; BuildWheel places the wheel with the same constant.
    item->_from = {0, UILuckyWheelScreenPrefab::WheelY};
    item->_to = to;
    root->SetActive(false);
    return item;
}

}  // namespace

void UILuckyWheelScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UILuckyWheelScreenPrefab::Build(engine::Transform* parent) {
    // The wheel stores only the paths of its templates, so the builders have to be registered
    // before the container loads by them.
    UILuckyWheelRuntimeItemPrefab::Register();
    ShellUI::PopupFrame frame = ShellUI::BuildPopupFrame(parent, "UILuckyWheelScreen",
                                                         LocalizationManager::GetLocalization(UILuckyWheelScreen::TitleKey),
                                                         {1040, 1640}, SortingOrder);
    if (!parent) UI::OverlayRoot::AddScaler(frame.root);
    engine::Transform* panel = frame.panel->GetTransform();

    // BuildEnergyBar sets this through its reference parameter.
    engine::Text* spinsText = nullptr;
    engine::Slider* bar = BuildEnergyBar(panel, spinsText);
    UILuckyWheelContainer* wheel = BuildWheel(panel);
    engine::Button* rotate = IconButton(panel, "RotateButton", LocalizationManager::GetLocalization("Button_Spin"),
                                        "\xE2\x9F\xB3", UI::Palette::Primary);
    engine::Button* ads = IconButton(panel, "AdsButton", LocalizationManager::GetLocalization("WatchAdsButtonTitle"),
                                     "\xE2\x96\xB6", Color::FromBytes(76, 186, 96));
    engine::GameObject* unavailable = BuildUnavailablePanel(panel);

    // The animation items come after the bar, wheel and buttons, so that they fly above them.
    auto* coins = AnimationItem<LuckyWheelCoinsAnimationItem>(panel, "GoldReward", {0, 760}, Gold, "$");
    engine::Text* amount = Draw::Glyph(coins->_flyer->GetTransform(), "", {300, 90}, 64);
    // As a child of the flyer, the amount travels with the coin. Its box spans y -185 to -95, just
    // below the badge, which ends at -85.
    amount->GetRectTransform()->SetAnchoredPosition({0, -140});
    amount->SetColor(Color::FromBytes(255, 240, 190));
    coins->_valueText = amount;
    // The target is the place of the SpinIcon made in BuildEnergyBar; the two have to be moved
    // together.
    auto* energy = AnimationItem<LuckyWheelAnimationItem>(panel, "EnergyReward", {-300, 560}, Color::FromBytes(255, 128, 64),
                                                          "\xE2\x9C\xAA");
    // Start and target are the same point, the wheel's centre, so this item has no way to travel.
    auto* respin = AnimationItem<LuckyWheelAnimationItem>(panel, "RespinReward", {0, WheelY}, Color::FromBytes(72, 166, 150),
                                                          "\xE2\x86\xBB");

    auto* popup = ShellUI::AttachPopup<UILuckyWheelScreen>(frame);
    popup->SetMainCanvas(frame.root->GetComponent<engine::Canvas>());
    popup->SetDisableAdsBanner(true);
    popup->_energySlider = bar;
    popup->_spinsText = spinsText;
    popup->_wheel = wheel;
    // The three curves start fast and slow down to rest, differing in how early: at t = 0.5 they
    // stand at 0.9375, 0.96875 and 0.875. Any curve added here has to end at 1 for t = 1, or the
    // eased turn would not lead up to its target angle.
    popup->_rotationCurves = {
        [](float t) { return engine::Easing::Evaluate(engine::Ease::OutQuart, t); },
        [](float t) { return engine::Easing::Evaluate(engine::Ease::OutQuint, t); },
        [](float t) { return engine::Easing::Evaluate(engine::Ease::OutCubic, t); },
    };
    popup->_rotateButton = rotate;
    popup->_adsButton = ads;
    popup->_adsUnavailablePanel = unavailable;
    popup->_animationItems[ELuckyWheelItemType::Gold] = coins;
    popup->_animationItems[ELuckyWheelItemType::Energy] = energy;
    popup->_animationItems[ELuckyWheelItemType::Respin] = respin;
    // Done last, so that the references above are in place for whatever runs on activation.
    frame.root->SetActive(true);
    return frame.root;
}

engine::GameObject* UILuckyWheelScreenPrefab::BuildWrapper(engine::Transform* parent) {
    // Registers on first use, so a wrapper can be built without an earlier call of Register; the
    // wrapper is given the screen by its path.
    if (!engine::Prefabs::Has(Path)) Register();
    return ShellUI::Wrapper<UILuckyWheelScreen>(parent, "UILuckyWheelScreen (wrapper)", Path);
}

}  // namespace Vantor::Screens::LuckyWheel
