/*
 * Keeps a help button's usable state in line with the level and plays its press animation. Level
 * events arrive through the global game event, are narrowed to those carrying a level, and end in
 * UpdateState(bool), the one place that writes the state and switches the fallback panels.
 * Animation runs both ways: PlayAnimState starts a state, and events sent back by the animator
 * either switch it off or move it on to the empty state. SetupBase has to run before Start, which
 * subscribes to the parts it stored.
 */
#include "gameplay/screen/UIBaseGameHelpButton.h"

#include "engine/core/GameObject.h"
#include "foundation/GameEventsManager.h"
#include "puzzle/LevelsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

void UIBaseGameHelpButton::SetupBase(const BaseParts& parts) {
    _mainPanel = parts.mainPanel;
    _button = parts.button;
    _animPanel = parts.animPanel;
    _buttonAnimator = parts.animator;
    _buttonAnimatorEventReceiver = parts.animatorEvents;
    _fallbackPanels = ToPanels(parts.fallbackPanels);
}

UIBaseGameHelpButton::Panels UIBaseGameHelpButton::ToPanels(const std::vector<engine::RectTransform*>& rects) {
    return Panels(rects.begin(), rects.end());
}

void UIBaseGameHelpButton::Awake() {
    _gameObject = GetGameObject();
    // The global event is joined in Awake, before Start, and must be left in OnDestroy because it
    // outlives this button.
    GameEventsManager::onHappenedAction.Add(this, &UIBaseGameHelpButton::OnGameEventHandler);
}

void UIBaseGameHelpButton::Start() {
    if (_button) _button->onClick.Add(this, &UIBaseGameHelpButton::OnButtonClick);
    if (_buttonAnimatorEventReceiver)
        _buttonAnimatorEventReceiver->onEvent.Add(this, &UIBaseGameHelpButton::OnAnimationEventHandler);
}

void UIBaseGameHelpButton::OnDestroy() {
    GameEventsManager::onHappenedAction.Remove(this, &UIBaseGameHelpButton::OnGameEventHandler);
}

void UIBaseGameHelpButton::OnGameEventHandler(EGameAction action, const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the event carries another
    // type, so events without a level are dropped here.
    const LevelItemPtr* level = std::any_cast<LevelItemPtr>(&data);
    if (!level) return;
    if (action == EGameAction::Level_Init) OnLevelInit(*level);
    if (action == EGameAction::Level_Start) OnLevelStart(*level);
}

void UIBaseGameHelpButton::OnLevelInit(const LevelItemPtr& level) { UpdateState(level); }

LevelItemPtr UIBaseGameHelpButton::CurrentLevel() {
    LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    // Null when there is no levels manager, so an IsCanUse(level) override must cope with a null
    // level.
    return manager ? manager->CurrentLevel : nullptr;
}

bool UIBaseGameHelpButton::IsCanUse() { return IsCanUse(CurrentLevel()); }

bool UIBaseGameHelpButton::IsCanUse(const LevelItemPtr& level) {
    (void)level;
    return true;
}

void UIBaseGameHelpButton::UpdateState() { UpdateState(CurrentLevel()); }

// Both the event path and the parameterless call pass through here, so overriding IsCanUse(level)
// is enough to change the outcome of either.
void UIBaseGameHelpButton::UpdateState(const LevelItemPtr& level) { UpdateState(IsCanUse(level)); }

void UIBaseGameHelpButton::UpdateState(bool canUse) {
    SetPanelsStates(_fallbackPanels, !canUse);
    _hintState = canUse ? EHintState::CAN_USE : EHintState::CANNOT_USE;
}

void UIBaseGameHelpButton::SetPanelsStates(const Panels& panels, bool state) {
    for (const auto& panel : panels)
        if (panel) panel->GetGameObject()->SetActive(state);
}

void UIBaseGameHelpButton::OnPress() { PlayAnimState(_animationPressKey); }

void UIBaseGameHelpButton::PlayAnimState(const std::string& state) {
    if (!_buttonAnimator || !_buttonAnimator->HasState(state)) return;
    // The "finish" event leaves the animator disabled, so it has to be enabled again before a
    // state can play.
    _buttonAnimator->SetEnabled(true);
    _buttonAnimator->Play(state, 0, 0);
}

void UIBaseGameHelpButton::OnAnimationEventHandler(const std::string& param) {
    // "finish" stops the animator from running on while nothing moves; "complete" enables it again
    // through PlayAnimState if the empty state exists.
    if (param == "finish" && _buttonAnimator) _buttonAnimator->SetEnabled(false);
    if (param == "complete") PlayAnimState(_animationEmptyKey);
}

}  // namespace Vantor::Words
