/*
 * Assembles the consent window from the shared popup parts and registers the builder under Path,
 * the same key the wrapper carries, so that a scene can hold the light object in place of the full
 * window.
 */
#include "shell/UIGdprScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/Palette.h"
#include "shell/ShellUI.h"
#include "shell/UIGdprScreen.h"

namespace Vantor::Screens {

void UIGdprScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIGdprScreenPrefab::Build(engine::Transform* parent) {
    ShellUI::PopupFrame frame = ShellUI::BuildPopupFrame(parent, "UIGdprScreen", "", {900, 1000}, SortingOrder);
    engine::Text* message = ShellUI::Message(frame.panel, {0, 110});
    // The message is looked up once, at build time; the popup's Show does not set it again.
    message->SetText(LocalizationManager::GetLocalization(ELocalizationItem::GdprMessage));
    engine::Button* privacy =
        ShellUI::TextButton(frame.panel, "Privacy", LocalizationManager::GetLocalization("Settings_Privacy"), {0, -200},
                            {560, 110}, UI::Palette::Accent, 46);
    engine::Button* accept =
        ShellUI::TextButton(frame.panel, "Accept", LocalizationManager::GetLocalization(ELocalizationItem::Ok),
                            {0, -360}, {560, 140}, UI::Palette::Secondary);
    auto* popup = ShellUI::AttachPopup<UIGdprScreen>(frame);
    popup->Setup(privacy, accept);
    // Activation comes last because the popup's Start attaches click handlers just to the buttons
    // that Setup has already stored.
    frame.root->SetActive(true);
    return frame.root;
}

engine::GameObject* UIGdprScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return ShellUI::Wrapper<UIGdprScreen>(parent, "UIGdprScreen (wrapper)", Path);
}

}  // namespace Vantor::Screens
