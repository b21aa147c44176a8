/*
 * Declares a map button whose badge follows the number of unclaimed rewards. Setup supplies the
 * widgets, Start connects them and listens for game actions, and OnDestroy undoes the listening.
 */
#pragma once
#include <any>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/EGameAction.h"

namespace Vantor::Screens::LevelsMap {

// The tasks button of the map, with a badge counting the task rewards waiting to be claimed.
class UIAchievementsButton : public engine::Behaviour {
public:
    // In seconds; used for both the fade and the number tween, so they end together.
    static constexpr float BadgeFadeTime = 0.5f;

    void Setup(engine::Button* button, engine::CanvasGroup* notificationCanvasGroup, engine::Text* notificationText);

    // Rereads the reward count and shows the badge, or hides it when the count is zero or less.
    void CheckCountNotification(bool animated);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAction(EGameAction action, const std::any& data);
    void OnButtonClick();
    void SetCountNotification(int value, bool animated);
    void ShowNotification(bool animated);
    void HideNotification(bool animated);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::CanvasGroup> _notificationCanvasGroup;
    engine::Ref<engine::Text> _notificationText;
    // Kept apart from _valueSequence so that stopping the fade doesn't stop the number tween, and
    // the reverse.
    engine::Tween _panelSequence;
    engine::Tween _valueSequence;
};

}  // namespace Vantor::Screens::LevelsMap
