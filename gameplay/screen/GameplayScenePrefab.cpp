/*
 * Assembles the gameplay scene in one pass. Prefabs and links come first, then the camera and the
 * canvas, then the gameplay screen's children, and then the windows that hang on the canvas beside
 * it. The screen object is switched off while its parts are built and switched on by the last
 * statement, when the hub, wheel, top bar and tutorial parts are in place. The grid is laid out
 * against the whole screen, while the wheel and the help buttons use a fixed frame at the bottom,
 * and the constants below tie the two together.
 */
#include "gameplay/screen/GameplayScenePrefab.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIMessageMiniScreenPrefab.h"
#include "gameplay/SelectorLettersControllerPrefab.h"
#include "gameplay/UISelectableLettersContainerPrefab.h"
#include "gameplay/effects/EffectsManagerPrefab.h"
#include "gameplay/effects/HintEffectsPrefab.h"
#include "gameplay/grid/UIWordsGridPrefab.h"
#include "gameplay/popups/GameplayPopupsPrefabs.h"
#include "gameplay/popups/PopupWidgets.h"
#include "gameplay/popups/UIExtraWordsProgressControllerPrefab.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/GameplayUIManager.h"
#include "gameplay/screen/HintLetterSelectControllerPrefab.h"
#include "gameplay/screen/UIComboWordContainerPrefab.h"
#include "gameplay/screen/UIGameInfoMessageContainerPrefab.h"
#include "gameplay/screen/UIHelpButtonPrefab.h"
#include "gameplay/screen/UIHintLettersOfWordsButton.h"
#include "gameplay/screen/UIHintNextLetterButton.h"
#include "gameplay/screen/UIHintWordRandomButton.h"
#include "gameplay/screen/UILetterSelectButton.h"
#include "gameplay/screen/UIMessageScreenPrefab.h"
#include "gameplay/screen/SpecialModePanelsPrefab.h"
#include "gameplay/screen/TovinHintManagerPrefab.h"
#include "gameplay/screen/UITopBarManagerPrefab.h"
#include "gameplay/wheel/TutorialFingerPrefab.h"
#include "meta/UICognitionPanelPrefab.h"
#include "gameplay/wheel/UICurrentWordControllerPrefab.h"
#include "gameplay/wheel/UIFlyingLettersControllerPrefab.h"
#include "shell/CrossSceneController.h"
#include "shell/ShellUI.h"
#include "shell/UISettingsScreenPrefab.h"
#include "store/SpecialOffer1UIPrefab.h"
#include "store/SpecialOfferDisableBannerUIPrefab.h"
#include "store/UISpecialOfferStarterKitPrefab.h"
#include "store/UISpecialOfferTopTimerPanelPrefab.h"
#include "store/subscriptions/UISubscription3ScreenPrefab.h"

namespace Vantor::Words {

namespace {

using Palette = PopupWidgets::Palette;
using Look = UIHelpButtonPrefab::Look;

constexpr engine::Color DefaultBackground{0.35f, 0.6f, 0.68f, 1};
constexpr engine::Color Deep{0.18f, 0.16f, 0.26f, 1};
constexpr float WheelScale = 0.86f;
// Counted from the centre of the 1920-high controls frame: the wheel's centre is 960 - 590 = 370
// above the bottom edge.
constexpr float WheelY = -590;
// Half the frame is 540 wide, so a column's centre line keeps 100 from the frame's side.
constexpr float ColumnX = 440;
// Below the top bar and the special modes' counters.
constexpr float GridTop = 340;
constexpr float SpecialPanelsTop = 220;
// The controls stand in the reference screen's frame pinned to the canvas bottom; the grid takes
// everything between the top bar's band and the band above the wheel (current word, messages,
// praise), which ends this far above the wheel's centre.
constexpr float ControlsTop = WheelY + 550;

// Linear blend: t = 0 gives a and t = 1 gives b. Alpha is set to 1 whatever the inputs hold, and t
// is not clamped.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The scene can be built more than once in a run, and other code may have registered a shared
// prefab already, so a path that is present is left alone.
void RegisterPrefabs() {
    auto once = [](const char* path, void (*registerPrefab)()) {
        if (!engine::Prefabs::Has(path)) registerPrefab();
    };
    once(UI::UIMessageMiniScreenPrefab::Path, &UI::UIMessageMiniScreenPrefab::Register);
    once(Screens::TopBar::UITopBarManagerPrefab::Path, &Screens::TopBar::UITopBarManagerPrefab::Register);
    once(UIMessageScreenPrefab::Path, &UIMessageScreenPrefab::Register);
    once(Screens::UISettingsScreenPrefab::Path, &Screens::UISettingsScreenPrefab::Register);
    once(UIWordsGridPrefab::PlainPath, &UIWordsGridPrefab::Register);
    // Called without a check, so it has to cope with being run on each build.
    GameplayPopupsPrefabs::Register();
}

engine::GameObject* Stretched(engine::Transform* parent, const char* name) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->Stretch();
    return go;
}

// The 1080x1920 reference frame, pinned to the bottom edge: what it holds keeps its distance from
// the bottom of any window, and a taller window gives the room above it to the grid.
engine::Transform* BuildControlsFrame(engine::Transform* parent) {
    auto* frame = engine::GameObject::CreateUI("Controls", parent);
    engine::RectTransform* rect = frame->GetRectTransform();
    // Anchors and pivot all sit at the bottom middle, so a zero position puts the frame's lower
    // edge on the parent's, and a wider parent leaves equal room on both sides.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({1080, 1920});
    rect->SetAnchoredPosition({0, 0});
    return frame->GetTransform();
}

// The upper part of the screen, between the top bar and the band above the wheel.
engine::GameObject* BuildGridArea(engine::Transform* parent) {
    auto* area = engine::GameObject::CreateUI("GridArea", parent);
    engine::RectTransform* rect = area->GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // ControlsTop is -590 + 550 = -40 from the frame's centre; adding 960, half the frame's
    // height, turns it into 920 above the bottom edge. With 340 taken at the top, a canvas 1920
    // high leaves the grid 660, and one 2400 high leaves 1140.
    rect->SetOffsetMin({24, 960 + ControlsTop});
    rect->SetOffsetMax({-24, -GridTop});
    area->AddComponent<engine::Canvas>();  // lifted above the dimming in letter-select mode
    UIWordsGridPrefab::Build(area->GetTransform());
    return area;
}

// Two columns beside the wheel, from the top: rewarded coins, shuffle, the extra-words jar,
// dictionary and sharing on the left; word select, next letter, letter select, letters of words
// and random word on the right, with the ghost helper beside the random word.
void BuildHelpButtons(engine::Transform* parent) {
    // Row 0 is at -590 + 470 = -120 and each further row is 180 lower, so row 4 is at -840, which
    // is 120 above the bottom edge.
    auto row = [](int index) { return WheelY + 470 - 180 * float(index); };
    UIHelpButtonPrefab::BuildAds(parent, Look{"UIShowAdsButton", "▶", Palette::Green, {-ColumnX, row(0)}},
                                 EAdsPlacement::Rewarded_Game_Coins);
    UIHelpButtonPrefab::BuildShuffle(parent, Look{"UIShuffleButton", "⇄", Palette::Blue, {-ColumnX, row(1)}});
    engine::GameObject* jar = UIExtraWordsProgressControllerPrefab::Build(parent);
    jar->GetRectTransform()->SetAnchoredPosition({-ColumnX, row(2)});
    // The jar is built at its own size, so it is scaled by the ratio of the two sizes to match the
    // help buttons in its column.
    const float jarScale = UIHelpButtonPrefab::Size / UIExtraWordsProgressControllerPrefab::Size;
    jar->GetTransform()->SetLocalScale({jarScale, jarScale, 1});
    UIHelpButtonPrefab::BuildDictionary(parent, Look{"UIWordsDictionaryButton", "Aa", Palette::Green, {-ColumnX, row(3)}});
    UIHelpButtonPrefab::BuildSharing(parent, Look{"UISharingButton", "↗", Palette::Orange, {-ColumnX, row(4)}});
    // The same button class serves word select here and letter select two rows down; the inventory
    // item tells them apart.
    UIHelpButtonPrefab::BuildHint<UILetterSelectButton>(
        parent, Look{"UIWordSelectButton", "W", {0.55f, 0.4f, 0.85f, 1}, {ColumnX, row(0)}}, EInventoryItem::WORD_SELECT);
    UIHelpButtonPrefab::BuildHint<UIHintNextLetterButton>(
        parent, Look{"UIHintNextLetterButton", "?", Palette::Orange, {ColumnX, row(1)}}, EInventoryItem::LETTER_NEXT);
    UIHelpButtonPrefab::BuildHint<UILetterSelectButton>(
        parent, Look{"UILetterSelectButton", "☝", Palette::Ribbon, {ColumnX, row(2)}}, EInventoryItem::LETTER_SELECT);
    UIHelpButtonPrefab::BuildHint<UIHintLettersOfWordsButton>(
        parent, Look{"UIHintLettersOfWordsButton", "ABC", Palette::Blue, {ColumnX, row(3)}},
        EInventoryItem::LETTERS_OF_WORDS);
    UIHelpButtonPrefab::BuildHint<UIHintWordRandomButton>(
        parent, Look{"UIHintWordRandomButton", "⚂", Palette::Green, {ColumnX, row(4)}}, EInventoryItem::WORD_RANDOM);
    // The ghost helper rests beside the foot of the right column.
    const engine::Vector2 ghost{ColumnX - 170, row(4) + 10};
    // With the values above the ghost is at (270, -830), and the second point is 20 below it.
    TovinHintManagerPrefab::Build(parent, ghost, {ghost.x, ghost.y - 20});
}

}  // namespace

engine::Color GameplayScenePrefab::BackgroundColor() {
    // The config may be empty, and then the default colour is used. Otherwise the main colour
    // moves 30% of the way to Deep: a red of 0.9 becomes 0.9 + (0.18 - 0.9) * 0.3 = 0.684.
    const auto& config = CrossSceneController::LocationConfig();
    return config ? Mix(config->MainColor, Deep, 0.3f) : DefaultBackground;
}

void BuildGameplayScene() {
    // Must precede the wrappers below, which refer to their prefabs by path.
    RegisterPrefabs();
    // Overwrites all the links, so a replacement has to be set after the scene is built and not
    // before.
    GameplayLinks::Reset();

    const engine::Color background = GameplayScenePrefab::BackgroundColor();
    Screens::ShellUI::SceneCamera(background, true);
    engine::Transform* canvas = Screens::ShellUI::SceneCanvas("Canvas");

    auto* screenObject = Stretched(canvas, "GameplayUIManager");
    // Kept off while its children are added, so that the screen does not come to life half built.
    screenObject->SetActive(false);
    engine::Transform* screen = screenObject->GetTransform();
    auto* backdrop = Stretched(screen, "Background")->AddComponent<engine::Image>();
    backdrop->SetColor(background);
    backdrop->SetRaycastTarget(false);

    engine::GameObject* gridArea = BuildGridArea(screen);
    // Created after the grid area and before the controls, so the dimming lies between them: it
    // covers the grid and leaves the wheel clear. It ignores pointer hits and stays hidden until
    // the words tutorial turns it on.
    auto* tutorPanel = Stretched(screen, "TutorPanel");
    auto* dim = tutorPanel->AddComponent<engine::Image>();
    dim->SetColor({0.08f, 0.05f, 0.12f, 0.3f});
    dim->SetRaycastTarget(false);
    tutorPanel->SetActive(false);

    engine::Transform* controls = BuildControlsFrame(screen);
    // Built before the wheel and centred on the same point, which makes it the wheel's earlier
    // sibling.
    UIComboWordContainerPrefab::BuildEffect(controls, {0, WheelY}, UISelectableLettersContainerPrefab::Size);
    UISelectableLettersContainer* wheel = UISelectableLettersContainerPrefab::Build(controls);
    wheel->GetRectTransform()->SetAnchoredPosition({0, WheelY});
    wheel->GetTransform()->SetLocalScale({WheelScale, WheelScale, 1});
    // The current word and the messages share the height -590 + 410 = -180, and the combo praise
    // is 10 higher. The grid's lower edge at -40 is above them all.
    auto* currentWord = PopupWidgets::Node(controls, "CurrentWord", {700, 120}, {0, WheelY + 410});
    UICurrentWordControllerPrefab::Build(currentWord->GetTransform());
    // Between the help columns, so a message never runs under a button.
    UIGameInfoMessageContainerPrefab::Build(controls, {0, WheelY + 410});
    UIComboWordContainerPrefab::Build(controls, {0, WheelY + 420});

    SpecialModePanelsPrefab::Build(screen, SpecialPanelsTop);
    BuildHelpButtons(controls);

    // The hub is handed the grid area and the wheel's connection, so both have to be built before
    // it.
    SelectorLettersControllerPrefab::Build(screen, gridArea->GetTransform(),
                                           UISelectableLettersContainerPrefab::Connection(wheel),
                                           UIWordsGridPrefab::GridPaths());
    HintEffectsPrefab::BuildCellEffects(gridArea->GetTransform());
    HintEffectsPrefab::BuildWordEffects(gridArea->GetTransform());
    Pellow::Cognition::UICognitionPanelPrefab::Build(screen);
    UIFlyingLettersControllerPrefab::Build(screen);
    TutorialFingerLettersController* finger = TutorialFingerPrefab::BuildLettersFinger(controls);
    // This is the canvas that BuildGridArea adds; without that component the controller would get
    // a null pointer.
    HintLetterSelectControllerPrefab::Build(screen, gridArea->GetComponent<engine::Canvas>());

    auto* manager = screenObject->AddComponent<GameplayUIManager>();
    // Has to happen before the screen is switched on, because starting a level hides the tutorial
    // panel and finger through these references.
    manager->SetTutorial(tutorPanel, finger);

    // These wrappers hang on the canvas and not on the gameplay screen, so hiding the screen does
    // not hide them.
    Screens::TopBar::UITopBarManagerPrefab::BuildWrapper(canvas);
    GameplayPopupsPrefabs::BuildWrappers(canvas);
    UIMessageScreenPrefab::BuildWrapper(canvas);
    Screens::UISettingsScreenPrefab::BuildWrapper(canvas);
    EffectsManagerPrefab::Build(canvas);
    UI::UIMessageMiniScreenPrefab::BuildWrapper(canvas);
    Store::SpecialOffer1UIPrefab::BuildWrapper(canvas);
    Store::SpecialOfferDisableBannerUIPrefab::BuildWrapper(canvas);
    Store::UISpecialOfferStarterKitPrefab::BuildWrapper(canvas);
    Screens::Subscriptions::UISubscription3ScreenPrefab::BuildWrapper(canvas);
    // Parented to the screen, unlike the offers above, so it appears and disappears with it.
    Store::UISpecialOfferTopTimerPanelPrefab::Build(screen);
    screenObject->SetActive(true);
}

}  // namespace Vantor::Words
