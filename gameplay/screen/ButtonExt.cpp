/*
 * Runs the base button's click handling first, then logs the vibration and the sounds this button
 * is set to, each on its own line.
 */
#include "gameplay/screen/ButtonExt.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Vantor::Words {

void ButtonExt::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    // Tested after the base call, so if that call leaves the button disabled, nothing is logged.
    if (!IsInteractable()) return;
    const std::string& name = GetGameObject()->Name();
    if (impactType != EVibrationMode::None)
        engine::Debug::LogWarningFormat("ButtonExt->Vibration: {0} -> {1}", name, Vantor::ToString(impactType));
    if (PlayClickSound) engine::Debug::LogWarningFormat("ButtonExt->Sound: {0} -> {1}", name, "button_click");
    if (PlayCloseSound) engine::Debug::LogWarningFormat("ButtonExt->Sound: {0} -> {1}", name, "button_close_click");
}

}  // namespace Vantor::Words
