/*
 * Builds the message dialog's object tree in code: a dimmed cover, a card with title and message,
 * a row of three buttons and a cross in the corner. The helpers create each button with its
 * MessageDialogButtonUI already set up, and Build collects them by type for the dialog's Setup.
 * The root is activated only after that wiring, because the Awake steps read it. Ensure is the
 * entry point that reuses a registered dialog.
 */
#include "foundation/ui/MessageDialogUIPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/ui/MessageDialogButtonUI.h"
#include "foundation/ui/OverlayRoot.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UITextLabel.h"

namespace Vantor::UI {

namespace {

// The text starts empty and is set later by the dialog. Wrapping lets long translations break into
// lines instead of running out of the rectangle.
engine::Text* Label(engine::Transform* parent, const char* name, int size, engine::Color color, bool bold) {
    engine::Text* label = UITextLabel::Add(engine::GameObject::CreateUI(name, parent), "", size, color, bold);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return label;
}

MessageDialogButtonUI* AddButton(engine::Transform* parent, EMessageDialogButton type, engine::Color color) {
    auto* go = engine::GameObject::CreateUI(std::string("Button_") + ToString(type), parent);
    go->GetRectTransform()->SetSizeDelta({330, 140});
    auto* layout = go->AddComponent<engine::LayoutElement>();
    // The same 330 by 140 as the size delta, given as preferred size for the row's layout group to
    // read.
    layout->SetPreferredWidth(330);
    layout->SetPreferredHeight(140);
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::RoundedRectangle);
    // Half the height of 140, which rounds the ends into full half circles.
    image->SetCornerRadius(70);
    image->SetColor(color);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    engine::Text* text = Label(go->GetTransform(), "Label", 54, engine::Color::White(), true);
    text->GetRectTransform()->Stretch();
    auto* ui = go->AddComponent<MessageDialogButtonUI>();
    ui->Setup(button, text, type);
    return ui;
}

MessageDialogButtonUI* AddCloseButton(engine::Transform* card) {
    auto* go = engine::GameObject::CreateUI("Button_CLOSE", card);
    engine::RectTransform* rect = go->GetRectTransform();
    // Both anchors sit on the card's top right corner, so the cross keeps its place there if the
    // card is resized; the offset moves it 20 units in and down.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({110, 110});
    rect->SetAnchoredPosition({-20, -20});
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(Palette::Danger);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    engine::Text* cross = Label(go->GetTransform(), "Label", 60, engine::Color::White(), true);
    cross->GetRectTransform()->Stretch();
    cross->SetText("×");
    auto* ui = go->AddComponent<MessageDialogButtonUI>();
    // The cross keeps its sign whatever label a showing gives it.
    ui->Setup(button, nullptr, EMessageDialogButton::CLOSE);
    return ui;
}

}  // namespace

MessageDialogUI* MessageDialogUIPrefab::Build() {
    engine::GameObject* root = OverlayRoot::Create("MessageDialog", OverlayRoot::MessageDialogOrder);
    engine::Transform* top = root->GetTransform();
    // Created before the card so that it lies behind it, siblings being drawn in order.
    OverlayRoot::Cover(top, "Dim", engine::Color(0, 0, 0, 0.55f));

    auto* card = engine::GameObject::CreateUI("Card", top);
    card->GetRectTransform()->SetSizeDelta({900, 720});
    auto* cardImage = card->AddComponent<engine::Image>();
    cardImage->SetShape(engine::Image::Shape::RoundedRectangle);
    cardImage->SetCornerRadius(60);
    cardImage->SetColor(Palette::Panel);
    engine::Transform* cardTransform = card->GetTransform();

    engine::Text* title = Label(cardTransform, "Title", 72, Palette::Ink, true);
    engine::RectTransform* titleRect = title->GetRectTransform();
    titleRect->SetAnchorMin({0, 1});
    titleRect->SetAnchorMax({1, 1});
    titleRect->SetPivot({0.5f, 1});
    // Relative to the card's width because the anchors span it: 900 - 220 = 680 wide, 150 high.
    // With the top pivot and the offset of -40 the title covers 40 to 190 units below the card's
    // top.
    titleRect->SetSizeDelta({-220, 150});
    titleRect->SetAnchoredPosition({0, -40});

    engine::Text* message = Label(cardTransform, "Message", 50, Palette::Ink, false);
    engine::RectTransform* messageRect = message->GetRectTransform();
    messageRect->Stretch();
    // Insets from the stretched card: 900 - 140 = 760 wide and 720 - 220 - 200 = 300 high. The
    // text starts 10 units below the title and ends 30 above the button row, which reaches up to
    // 50 + 140 = 190.
    messageRect->SetOffsetMin({70, 220});
    messageRect->SetOffsetMax({-70, -200});

    auto* row = engine::GameObject::CreateUI("Buttons", cardTransform);
    engine::RectTransform* rowRect = row->GetRectTransform();
    rowRect->SetAnchorMin({0, 0});
    rowRect->SetAnchorMax({1, 0});
    rowRect->SetPivot({0.5f, 0});
    // The row is 900 - 80 = 820 wide; two buttons with their gap take 330 + 30 + 330 = 690 and are
    // centred in it.
    rowRect->SetSizeDelta({-80, 140});
    rowRect->SetAnchoredPosition({0, 50});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Without forced expansion the buttons keep their preferred size when only one or two are
    // shown.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    engine::Transform* rowTransform = row->GetTransform();

    // Entries in a braced list are evaluated in order, so the row's children are created as
    // CANCEL, RETRY, OK and lie left to right that way, whatever order the map sorts them in. The
    // cross goes on the card, outside the row's layout.
    std::map<EMessageDialogButton, MessageDialogButtonUI*> buttons{
        {EMessageDialogButton::CANCEL, AddButton(rowTransform, EMessageDialogButton::CANCEL, Palette::SoftInk)},
        {EMessageDialogButton::RETRY, AddButton(rowTransform, EMessageDialogButton::RETRY, Palette::Secondary)},
        {EMessageDialogButton::OK, AddButton(rowTransform, EMessageDialogButton::OK, Palette::Primary)},
        {EMessageDialogButton::CLOSE, AddCloseButton(cardTransform)},
    };

    auto* dialog = root->AddComponent<MessageDialogUI>();
    dialog->Setup(OverlayRoot::CanvasOf(root), title, message, buttons);
    // Must stay after Setup: Awake turns the dialog's canvas off and adds the buttons' click
    // listeners, and both need the references stored there.
    root->SetActive(true);
    return dialog;
}

// Prefer this to Build, which makes another complete dialog at each call.
MessageDialogUI* MessageDialogUIPrefab::Ensure() {
    if (MessageDialogUI* dialog = MessageDialogUI::Instance()) return dialog;
    return Build();
}

}  // namespace Vantor::UI
