/*
 * Reuses the item button's display for the lucky wheel but replaces its click.
 */
#include "gameplay/screen/UILuckyWheelButton.h"

#include "foundation/GameStateController.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

void UILuckyWheelButton::Start() {
    UIHintButton::Start();
    // On the map the first available level is passed to OnLevelInit, so the panels have a level to
    // judge by.
    if (GameStateController::Instance().InMap.Value()) CheckLevelInfo();
}

void UILuckyWheelButton::CheckLevelInfo() {
    OnLevelInit(ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem());
}

void UILuckyWheelButton::OnButtonClick() {
    // CanButtonClick is not asked, so the wheel opens whatever the state.
    TapFeedback::Play(ESound::button_use_hint_click);
    GameplayLinks::showLuckyWheel();
}

}  // namespace Vantor::Words
