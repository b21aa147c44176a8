/*
 * Builds the message popup from the shared popup parts and registers its builder under Path. The
 * wrapper made by BuildWrapper carries the same Path, so Register has to run before the popup is
 * loaded through it.
 */
#include "gameplay/screen/UIMessageScreenPrefab.h"

#include "engine/core/Prefabs.h"
#include "gameplay/popups/PopupTemplate.h"
#include "gameplay/popups/PopupWidgets.h"
#include "gameplay/screen/UIMessageScreen.h"

namespace Vantor::Words {

void UIMessageScreenPrefab::Register() { engine::Prefabs::Register(Path, &Build); }

engine::GameObject* UIMessageScreenPrefab::Build(engine::Transform* parent) {
    auto parts = PopupTemplate::Build<UIMessageScreen>(parent, "UIMessageScreen", {860, 520}, "");
    engine::Text* text = PopupWidgets::Label(parts.panel, "Message", "", 56, PopupWidgets::Palette::Ink, {740, 360},
                                             {0, -20}, false);
    parts.popup->SetMessageText(text);
    // Activated last, so the popup already holds its text label when the object goes live.
    parts.root->SetActive(true);
    return parts.root;
}

engine::GameObject* UIMessageScreenPrefab::BuildWrapper(engine::Transform* parent) {
    return PopupTemplate::Wrapper<UIMessageScreen>(parent, "UIMessageScreen", Path);
}

}  // namespace Vantor::Words
