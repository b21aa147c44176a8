/*
 * Builds the narrative window's object tree in code and registers builders under the asset paths
 * that the screen receives. Build calls Register first, so a screen built directly also has its
 * dedicated items registered. BuildItem makes the same tree for message and question items, and
 * its template type decides whether answer buttons are added. The two location items are built at
 * once as children of the window, while the dedicated types reach the screen only as path strings.
 * The same two type lists feed the registration and those path maps, which keeps them in step.
 */
#include "meta/narratives/UINarrativeScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SpriteDataConfigs.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScreenSafePanelCorrectorTemp.h"
#include "foundation/ui/UITextLabel.h"
#include "meta/narratives/UINarrativeScreen.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/PopupWindowRoot.h"

namespace Vantor::Narratives {

namespace {

// The dedicated items: message items of the tutorials, the question item of the no-ads offer.
constexpr ENarrativeType kMessageItems[] = {ENarrativeType::Tutorial_Hint_First, ENarrativeType::Tutorial_Shuffle_First,
                                            ENarrativeType::ExtraWords_First};
// A type added to one of these lists gets both a registered builder and an entry in the screen's
// path map.
constexpr ENarrativeType kQuestionItems[] = {ENarrativeType::Info_Shop_NoAds_Message};

// Anchored at the bottom centre of its parent.
void PlaceFromBottom(engine::RectTransform* rect, engine::Vector2 position) {
    // Both anchors share one point, so the rect keeps its own size and the position is an offset
    // from the parent's bottom centre. The pivot is left as it was.
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition(position);
}

// Builds a two-layer button: a base in the colour darkened to 70 percent, with a full-colour face
// on top. With centred pivots the 150-high base spans -75 to 75 and the 140-high face, raised by
// 5, spans -65 to 75. A dark strip of 10 units therefore shows along the bottom edge.
NarrativeQuestionButtonUI* AddAnswerButton(engine::Transform* parent, ENarrativeAnswer answer, engine::Color color,
                                           const std::string& label) {
    auto* go = engine::GameObject::CreateUI(answer == ENarrativeAnswer::YES ? "YesButton" : "NoButton", parent);
    go->GetRectTransform()->SetSizeDelta({380, 150});
    auto* base = go->AddComponent<engine::Image>();
    base->SetShape(engine::Image::Shape::RoundedRectangle);
    base->SetCornerRadius(70);
    base->SetColor(engine::Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1));
    engine::Image* face = UI::UIShape::Add(go->GetTransform(), "Face", {380, 140}, color, engine::Image::Shape::RoundedRectangle, 70);
    face->GetRectTransform()->SetAnchoredPosition({0, 5});
    engine::Text* text = UI::UITextLabel::Add(face->GetTransform(), "Label", label, 60, engine::Color::White(), true);
    text->GetRectTransform()->Stretch();
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(base);
    auto* ui = go->AddComponent<NarrativeQuestionButtonUI>();
    ui->_answer = answer;
    ui->_button = button;
    ui->_buttonText = text;
    return ui;
}

// The character, its name plate and its speech bubble, all sliding together; a question adds
// its answer buttons between the bubble and the character.
template <typename Item>
Item* BuildItem(engine::Transform* parent, const char* name, ENarrativeType type) {
    auto* root = engine::GameObject::CreateUI(name, parent);
    // The item is returned inactive. The location items stay that way, while BuildDedicated
    // switches its item on once the fields are filled.
    root->SetActive(false);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();

    auto* character = engine::GameObject::CreateUI("Character", root->GetTransform());
    character->GetRectTransform()->Stretch();

    // The picture sits in a scaled holder: its own scale is the side's mirror.
    auto* holder = engine::GameObject::CreateUI("PictureHolder", character->GetTransform());
    PlaceFromBottom(holder->GetRectTransform(), {0, 500});
    // Everything inside the holder is enlarged 2.2 times, so offsets and sizes given to the
    // picture count in these larger units.
    holder->GetTransform()->SetLocalScale({2.2f, 2.2f, 1});
    auto* pictureObject = engine::GameObject::CreateUI("Picture", holder->GetTransform());
    auto* picture = pictureObject->AddComponent<engine::Image>();
    picture->SetRaycastTarget(false);
    SpriteDataConfigs* sprites = SpriteDataConfigs::Instance();
    // A missing config and a missing sprite both end in the drawn circle, so the item always has a
    // picture object to move.
    if (auto sprite = sprites ? sprites->GetLocationNarrativeSprite(type, 0) : nullptr) {
        picture->SetSprite(sprite);
        picture->SetNativeSize();
    } else {
        // No sheet: a friendly round face stands in.
        picture->SetShape(engine::Image::Shape::Circle);
        picture->SetColor(engine::Color::FromBytes(255, 196, 120));
        // On screen this is 140 × 2.2 = 308 units across, because the holder scales it.
        pictureObject->GetRectTransform()->SetSizeDelta({140, 140});
    }

    engine::Image* plate = UI::UIShape::Add(character->GetTransform(), "NamePlate", {420, 110}, UI::Palette::Ribbon,
                                    engine::Image::Shape::RoundedRectangle, 55);
    PlaceFromBottom(plate->GetRectTransform(), {0, 150});
    engine::Text* nameText = UI::UITextLabel::Add(plate->GetTransform(), "Name", "", 56, engine::Color::White(), true);
    nameText->GetRectTransform()->Stretch();

    auto* bubble = engine::GameObject::CreateUI("Bubble", character->GetTransform());
    bubble->GetRectTransform()->SetSizeDelta({920, 460});
    PlaceFromBottom(bubble->GetRectTransform(), {0, 1160});
    // With the pivot on the bottom edge the 460-high bubble grows upward from its position,
    // covering 1160 to 1620 above the parent's bottom.
    bubble->GetRectTransform()->SetPivot({0.5f, 0});
    auto* bubbleImage = engine::GameObject::CreateUI("BubbleImage", bubble->GetTransform());
    bubbleImage->GetRectTransform()->Stretch();
    auto* bubbleShape = bubbleImage->AddComponent<engine::Image>();
    bubbleShape->SetShape(engine::Image::Shape::RoundedRectangle);
    bubbleShape->SetCornerRadius(60);
    bubbleShape->SetColor(UI::Palette::Panel);
    bubbleShape->SetRaycastTarget(false);
    // The tail points down at the speaker (left of centre; mirrored for the right side).
    engine::Image* tail =
        UI::UIShape::Add(bubbleImage->GetTransform(), "Tail", {70, 70}, UI::Palette::Panel, engine::Image::Shape::Circle);
    // Anchored as a fraction of the bubble image's width, 0.3 × 920 = 276 units from its left
    // edge, so the tail moves with the image when that is mirrored.
    tail->GetRectTransform()->SetAnchorMin({0.3f, 0});
    tail->GetRectTransform()->SetAnchorMax({0.3f, 0});
    tail->GetRectTransform()->SetAnchoredPosition({0, -30});
    engine::Image* dot =
        UI::UIShape::Add(bubbleImage->GetTransform(), "TailDot", {36, 36}, UI::Palette::Panel, engine::Image::Shape::Circle);
    dot->GetRectTransform()->SetAnchorMin({0.26f, 0});
    dot->GetRectTransform()->SetAnchorMax({0.26f, 0});
    dot->GetRectTransform()->SetAnchoredPosition({0, -90});
    // The text is a child of the bubble and not of the bubble image, so mirroring the image leaves
    // the letters readable.
    engine::Text* message = UI::UITextLabel::Add(bubble->GetTransform(), "Message", "", 54, UI::Palette::Ink, false);
    message->GetRectTransform()->Stretch();
    // The insets leave 920 - 100 = 820 by 460 - 80 = 380 units for the text.
    message->GetRectTransform()->SetOffsetMin({50, 40});
    message->GetRectTransform()->SetOffsetMax({-50, -40});
    message->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // A long page shrinks from size 54 down to 30 at the least to fit that area.
    message->SetResizeTextForBestFit(true);
    message->SetResizeTextMinSize(30);
    message->SetResizeTextMaxSize(54);

    auto* item = root->AddComponent<Item>();
    item->_gameObject = root;
    item->_rectTransform = root->GetRectTransform();
    item->_canvas = canvas;
    item->_characterType = type;
    item->_messageText = message;
    item->_bubbleTransform = bubble->GetRectTransform();
    item->_bubbleImageTransform = bubbleImage->GetRectTransform();
    // The side positions repeat the 1160 height used for the bubble above. Change them together,
    // or the bubble will sit at a different height once a side is applied.
    item->_bubbleTransformLeftPosition = {60, 1160};
    item->_bubbleTransformLeftPivot = {0.5f, 0};
    item->_bubbleTransformRightPosition = {-60, 1160};
    item->_bubbleTransformRightPivot = {0.5f, 0};
    item->_characterTransform = character->GetRectTransform();
    item->_nameText = nameText;
    item->_characterImageRectTransform = pictureObject->GetRectTransform();
    item->_characterImage = picture;
    // Counted inside the scaled holder: 100 units here move the picture by 220 in the character's
    // space, opposite to the bubble's own shift of 60.
    item->_characterImageLeftPosition = {-100, 0};
    item->_characterImageRightPosition = {100, 0};

    // Compiled only for question items, so message item types need not have the button and canvas
    // group fields.
    if constexpr (std::is_base_of_v<UINarrativeQuestionCharacterItem, Item>) {
        auto* buttons = engine::GameObject::CreateUI("Buttons", character->GetTransform());
        buttons->GetRectTransform()->SetSizeDelta({900, 160});
        // Measured from the same bottom line as the bubble: with a centred pivot the 160-high row
        // spans 930 to 1090, below the bubble's lower edge at 1160.
        PlaceFromBottom(buttons->GetRectTransform(), {0, 1010});
        auto* layout = buttons->AddComponent<engine::HorizontalLayoutGroup>();
        layout->SetSpacing(60);
        layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // With size control and expansion off, the buttons keep the size set in AddAnswerButton.
        // Two of them and the gap take 380 + 60 + 380 = 820 of the row's 900 units.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        item->_canvasGroup = buttons->AddComponent<engine::CanvasGroup>();
        // The order of adding is the order in the row, YES before NO. The labels are looked up
        // once, while the item is being built.
        item->_buttons.emplace_back(AddAnswerButton(buttons->GetTransform(), ENarrativeAnswer::YES, UI::Palette::Green,
                                                    LocalizationManager::GetLocalization(ELocalizationItem::Yes)));
        item->_buttons.emplace_back(AddAnswerButton(buttons->GetTransform(), ENarrativeAnswer::NO, UI::Palette::Danger,
                                                    LocalizationManager::GetLocalization(ELocalizationItem::No)));
    }
    return item;
}

// Builds one dedicated item and leaves it closed. The object is switched on before Deactivate is
// called, so the item is closed through its own method and not just left inactive from BuildItem.
template <typename Item>
engine::GameObject* BuildDedicated(engine::Transform* parent, ENarrativeType type) {
    const std::string name = "Narrative_" + ToString(type);
    Item* item = BuildItem<Item>(parent, name.c_str(), type);
    engine::GameObject* go = item->GetGameObject();
    go->SetActive(true);
    item->Deactivate(true);
    return go;
}

}  // namespace

// Used both as the registration key and as the path given to the screen, so a change here reaches
// both sides.
std::string UINarrativeScreenPrefab::NarrativePath(ENarrativeType type) { return "Narratives/" + ToString(type); }

// The extra folder keeps a type's question item from sharing a key with its message item.
std::string UINarrativeScreenPrefab::QuestionNarrativePath(ENarrativeType type) {
    return "Narratives/Questions/" + ToString(type);
}

// Each path is checked before it is registered, so repeated calls add nothing and keep a builder
// that is already there.
void UINarrativeScreenPrefab::Register() {
    if (!engine::Prefabs::Has(Path)) engine::Prefabs::Register(Path, &Build);
    for (ENarrativeType type : kMessageItems)
        if (!engine::Prefabs::Has(NarrativePath(type)))
            engine::Prefabs::Register(NarrativePath(type), [type](engine::Transform* parent) {
                // The type is captured by value because the builder runs later, when the loop
                // variable is gone.
                return BuildDedicated<UINarrativeCharacterItem>(parent, type);
            });
    for (ENarrativeType type : kQuestionItems)
        if (!engine::Prefabs::Has(QuestionNarrativePath(type)))
            engine::Prefabs::Register(QuestionNarrativePath(type), [type](engine::Transform* parent) {
                return BuildDedicated<UINarrativeQuestionCharacterItem>(parent, type);
            });
}

engine::GameObject* UINarrativeScreenPrefab::Build(engine::Transform* parent) {
    Register();
    // The backdrop starts with alpha 0, so the window does not dim anything until the screen fades
    // it in.
    const UI::PopupWindowRoot window =
        UI::PopupWindowRoot::Create(parent, "UINarrativeScreen", SortingOrder, engine::Color(0.06f, 0.04f, 0.12f, 0));
    engine::GameObject* root = window.root;
    engine::GameObject* main = window.main;
    engine::Canvas* canvas = window.canvas;
    engine::Image* fade = window.fade;
    auto* tapArea = fade->GetGameObject()->AddComponent<engine::Button>();
    // Without a transition the button leaves the image's colour alone, and the screen can drive
    // its alpha undisturbed.
    tapArea->SetTransition(engine::Selectable::Transition::None);
    tapArea->SetTargetGraphic(fade);

    auto* runtimeRoot = engine::GameObject::CreateUI("Narratives", main->GetTransform());
    runtimeRoot->GetRectTransform()->Stretch();
    auto* safeRoot = engine::GameObject::CreateUI("SafeAreaNarratives", main->GetTransform());
    safeRoot->GetRectTransform()->Stretch();
    safeRoot->AddComponent<UI::ScreenSafePanelCorrectorTemp>();

    // The type passed here only sets the starting picture and type of the shared location item.
    auto* location = BuildItem<LocationNarrativeCharacterUI>(safeRoot->GetTransform(), "LocationCharacter",
                                                             ENarrativeType::Traveler_Default);
    auto* question = BuildItem<LocationNarrativeQuestionCharacterUI>(safeRoot->GetTransform(), "LocationQuestion",
                                                                     ENarrativeType::Traveler_Default);

    auto* screen = root->AddComponent<UINarrativeScreen>();
    // The component sits on the root but its window object is the inner one. IsOpen reads that
    // inner object, so the window can be hidden while the root stays active and the component
    // keeps getting LateUpdate.
    screen->_gameObject = main;
    screen->_canvas = canvas;
    screen->_backButton = tapArea;
    screen->_fadeImage = fade;
    screen->_runtimeRootNarratives = runtimeRoot->GetRectTransform();
    screen->_safeAreaRootNarratives = safeRoot->GetRectTransform();
    screen->_locationNarrativeCharacter = location;
    screen->_locationNarrativeQuestionCharacter = question;
    for (ENarrativeType type : kMessageItems) screen->_narrativesResources[type] = NarrativePath(type);
    for (ENarrativeType type : kQuestionItems) screen->_questionNarrativesResources[type] = QuestionNarrativePath(type);
    tapArea->onClick.Add(screen, &UINarrativeScreen::OnBackButtonClick);
    // Switched on last, after the fields, path maps and tap handler are in place.
    root->SetActive(true);
    return root;
}

}  // namespace Vantor::Narratives
