/*
 * Assembles the warning window and registers the builder under Path, the key that the scene's
 * wrapper also carries.
 */
#include "shell/UILoseProgressScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "shell/ShellUI.h"
#include "shell/UILoseProgressScreen.h"

namespace Vantor::Screens {

void UILoseProgressScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UILoseProgressScreenPrefab::Build(engine::Transform* parent) {
    ShellUI::PopupFrame frame = ShellUI::BuildPopupFrame(
        parent, "UILoseProgressScreen", LocalizationManager::GetLocalization(ELocalizationItem::LanguageButtonTitle),
        {900, 900}, SortingOrder);
    // The message gets no text here because the popup's Show sets it for each request, while the
    // title and the button label are fixed at build time.
    engine::Text* message = ShellUI::Message(frame.panel, {0, 60});
    engine::Button* accept =
        ShellUI::TextButton(frame.panel, "Accept", LocalizationManager::GetLocalization(ELocalizationItem::Yes),
                            {0, -300}, {560, 140}, UI::Palette::Secondary);
    auto* popup = ShellUI::AttachPopup<UILoseProgressScreen>(frame);
    popup->Setup(message, accept);
    // The root is activated after Setup so that Start finds the accept button and can attach its
    // handler; a missing button would be skipped silently.
    frame.root->SetActive(true);
    return frame.root;
}

engine::GameObject* UILoseProgressScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return ShellUI::Wrapper<UILoseProgressScreen>(parent, "UILoseProgressScreen (wrapper)", Path);
}

}  // namespace Vantor::Screens
