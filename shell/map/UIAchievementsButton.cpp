/*
 * Runs the map's achievements button and its reward badge. Start wires the click and sets the
 * badge without animation; after that, task and achievement events trigger a fresh count, which
 * updates the number and fades the badge in or out. The feature is reached only through the map
 * links, so the button works with replaced ones. Number and fade each have their own tween, which
 * is stopped before a new one starts and again on destruction.
 */
#include "shell/map/UIAchievementsButton.h"
#include <string>
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/EVibrationMode.h"
#include "foundation/GameEventsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"
#include "shell/map/LevelsMapLinks.h"

namespace Vantor::Screens::LevelsMap {

using UI::CanvasGroupAdvancedMethods;
using UI::SequenceExtensions;

// Has to run before Start, which subscribes to the button's click and sets the first badge state
// on these references.
void UIAchievementsButton::Setup(engine::Button* button, engine::CanvasGroup* notificationCanvasGroup,
                                 engine::Text* notificationText) {
    _button = button;
    _notificationCanvasGroup = notificationCanvasGroup;
    _notificationText = notificationText;
}

void UIAchievementsButton::Start() {
    // An unset link counts as disabled, which leaves the button visible but not clickable.
    const bool enabled = LevelsMapLinks::Ask(LevelsMapLinks::IsEnableAchievements);
    if (_button) {
        _button->onClick.Add(this, &UIAchievementsButton::OnButtonClick);
        _button->SetInteractable(enabled);
    }
    // The first state appears at once, because nothing has changed yet that a fade could show.
    if (enabled)
        CheckCountNotification(false);
    else
        HideNotification(false);
    GameEventsManager::onHappenedAction.Add(this, &UIAchievementsButton::OnAction);
}

// The event is static and outlives this object, so the subscription has to be removed here.
// Killing both tweens keeps them from running on after the button is gone.
void UIAchievementsButton::OnDestroy() {
    GameEventsManager::onHappenedAction.Remove(this, &UIAchievementsButton::OnAction);
    SequenceExtensions::SafeKill(_panelSequence);
    SequenceExtensions::SafeKill(_valueSequence);
}

void UIAchievementsButton::OnAction(EGameAction action, const std::any&) {
    // Completing adds a reward to claim and claiming takes one away, so these actions call for a
    // recount; the event's data isn't needed.
    switch (action) {
        case EGameAction::DailyTask_Complete:
        case EGameAction::DailyTask_Claim:
        case EGameAction::Achievement_Complete:
        case EGameAction::Achievement_Claim: CheckCountNotification(true); break;
        default: break;
    }
}

// Asks for the count anew each time instead of keeping a tally, so a missed event can't leave the
// badge permanently off.
void UIAchievementsButton::CheckCountNotification(bool animated) {
    const int count = LevelsMapLinks::Ask(LevelsMapLinks::CountRewards);
    SetCountNotification(count, animated);
    if (count <= 0)
        HideNotification(animated);
    else
        ShowNotification(animated);
}

void UIAchievementsButton::SetCountNotification(int value, bool animated) {
    // An earlier tween still running would write its old number over the new one.
    SequenceExtensions::SafeKill(_valueSequence);
    // The callback captures its own reference and not the button, and checks it at each step in
    // case the text is gone.
    engine::Ref<engine::Text> text = _notificationText;
    // Without animation the number is written at once, so the badge never appears with stale text.
    if (!animated && text) text->SetText(std::to_string(value));
    _valueSequence = engine::Tweens::Int(value, value, BadgeFadeTime, [text](int shown) {
        if (text) text->SetText(std::to_string(shown));
    });
}

void UIAchievementsButton::ShowNotification(bool animated) {
    // Stops a hide still in progress, whose end would switch the badge off again after it was
    // shown.
    SequenceExtensions::SafeKill(_panelSequence);
    if (!_notificationCanvasGroup) return;
    // The object must be active before the fade, since a finished hide leaves it inactive.
    _notificationCanvasGroup->GetGameObject()->SetActive(true);
    if (animated)
        _panelSequence = CanvasGroupAdvancedMethods::Show(_notificationCanvasGroup.Get(), BadgeFadeTime, false);
    else
        CanvasGroupAdvancedMethods::Show(_notificationCanvasGroup.Get(), false);
}

void UIAchievementsButton::HideNotification(bool animated) {
    SequenceExtensions::SafeKill(_panelSequence);
    if (!_notificationCanvasGroup) return;
    const engine::Ref<engine::GameObject> badge = _notificationCanvasGroup->GetGameObject();
    if (animated) {
        // The badge stays active until the fade ends, otherwise it would vanish at once. The
        // callback holds only the badge reference and checks it first.
        _panelSequence = CanvasGroupAdvancedMethods::Hide(_notificationCanvasGroup.Get(), BadgeFadeTime, false, [badge] {
            if (badge) badge->SetActive(false);
        });
    } else {
        // The immediate path hides the group and deactivates the object in the same call.
        CanvasGroupAdvancedMethods::Hide(_notificationCanvasGroup.Get(), false);
        badge->SetActive(false);
    }
}

void UIAchievementsButton::OnButtonClick() {
    // A missing sound manager only costs the click sound; the vibration and the popup still
    // follow.
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    LevelsMapLinks::Ask(LevelsMapLinks::ShowAchievements);
}

}  // namespace Vantor::Screens::LevelsMap
