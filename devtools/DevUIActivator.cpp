/*
 * Counts taps on a set of hidden buttons and switches the overlay on when the count reaches their
 * number. Taps come in through the buttons' own click events or, in passive mode, through Update
 * and OnPress; both paths meet in OnButtonClick. Each counted tap short of the last restarts a
 * wait, and ResetAttempt ends the attempt after success or too long a pause.
 */
#include "devtools/DevUIActivator.h"

#include "devtools/DevUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/BuildSettings.h"
#include "foundation/GameLog.h"

namespace Vantor {

void DevUIActivator::SetButtons(const std::vector<engine::Button*>& buttons) {
    // Drops this object's earlier listeners, so a button that is set again does not count twice
    // per click.
    for (const auto& old : _buttons)
        if (old) old->onClick.RemoveAll(GetGameObject());
    _buttons.assign(buttons.begin(), buttons.end());
    for (size_t i = 0; i < _buttons.size(); ++i)
        if (engine::Button* button = _buttons[i]) button->onClick.Add(GetGameObject(), [this, i] { OnButtonClick(i); });
}

void DevUIActivator::SetPassive(bool passive) {
    _passive = passive;
    for (const auto& button : _buttons)
        if (button && button->TargetGraphic()) button->TargetGraphic()->SetRaycastTarget(!passive);
}

void DevUIActivator::Update() {
    using engine::Input;
    if (!_passive) return;
    if (Input::GetMouseButtonDown(0)) OnPress(engine::Vector2(Input::MousePosition().x, Input::MousePosition().y));
    for (int i = 0; i < Input::TouchCount(); ++i)
        if (const engine::Touch touch = Input::GetTouch(i); touch.phase == engine::TouchPhase::Began) OnPress(touch.position);
}

void DevUIActivator::OnPress(engine::Vector2 screenPoint) {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        engine::Button* button = _buttons[i];
        if (!button || !button->Interactable() || !button->GetGameObject()->ActiveInHierarchy()) continue;
        if (!engine::RectTransformUtility::RectangleContainsScreenPoint(button->GetRectTransform(), screenPoint, nullptr))
            continue;
        OnButtonClick(i);
        // One press counts for at most one button, the first hit.
        return;
    }
}

void DevUIActivator::OnButtonClick(size_t index) {
    if (!BuildSettings::IsDeveloperBuild()) return;  // the hidden taps open nothing in an ordinary build
    // Blocks a repeat on the same button, also when one tap arrives as both mouse press and touch.
    if (engine::Button* button = _buttons[index]) button->SetInteractable(false);
    ++_currentCount;
    if (_wait.IsRunning()) StopCoroutine(_wait);
    if (_currentCount >= static_cast<int>(_buttons.size())) {
        DevUI::SetActive(true);
        ResetAttempt();
        GameLog::Log("Activate DevUI");
        return;
    }
    // Started anew by each tap, so the limit applies to the pause between taps, not the whole
    // attempt.
    _wait = StartCoroutine(WaitRoutine(_timer));
}

engine::Routine DevUIActivator::WaitRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    ResetAttempt();
}

void DevUIActivator::ResetAttempt() {
    for (const auto& button : _buttons)
        if (button) button->SetInteractable(true);
    _currentCount = 0;
}

}  // namespace Vantor
