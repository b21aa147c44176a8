/*
 * Runs a repeating wait on the button and wiggles its animated panel each time the wait ends.
 * Level start begins the loop, level end stops it, and a word or a change of sleep mode restarts
 * it. The loop and the wiggle are separate: stopping the loop lets a running wiggle finish, and
 * OnDestroy ends both.
 */
#include "gameplay/screen/UIHintNextLetterButton.h"

#include "engine/tween/Tweens.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

void UIHintNextLetterButton::OnGameEventHandler(EGameAction action, const std::any& data) {
    // Calls past UIHintButton's handler to the one above it. That handler also refreshes on
    // ChangeCoins, which the switch below already does, so going through it would refresh twice.
    UIBaseGameHelpButton::OnGameEventHandler(action, data);
    switch (action) {
        case EGameAction::Level_Start:
            StartIdle();
            break;
        case EGameAction::Level_End:
            StopIdle();
            break;
        case EGameAction::Word:
            ResetIdleTimer();
            break;
        case EGameAction::Game_Sleep_Enable:
            ResetIdleTimer();
            _isSleep = true;
            break;
        case EGameAction::Game_Sleep_Disable:
            ResetIdleTimer();
            _isSleep = false;
            break;
        case EGameAction::ChangeCoins:
            UpdateState();
            break;
        default:
            break;
    }
}

void UIHintNextLetterButton::StartIdle() {
    // Stops the old loop first, so no more than one runs at a time.
    StopIdle();
    _idleCoroutine = CoroutineExecutor::LocalExecute(IdleCoroutine(this), GetGameObject());
}

void UIHintNextLetterButton::StopIdle() {
    CoroutineExecutor::Stop(_idleCoroutine);
    _idleCoroutine = {};
}

void UIHintNextLetterButton::ResetIdleTimer() {
    StopIdle();
    StartIdle();
}

engine::Routine UIHintNextLetterButton::IdleCoroutine(engine::Ref<UIHintNextLetterButton> self) {
    while (self) {
        // The delay is taken when the wait begins.
        co_await engine::WaitForSeconds(self->_isSleep ? self->_animationSleepDelay : self->_animationHelpDelay);
        // The button may have been destroyed during the wait, so the reference is tested again
        // before use.
        if (!self) co_return;
        self->DragAnim(false);
    }
}

bool UIHintNextLetterButton::IsWiggling() const { return UI::SequenceExtensions::IfSafeActive(_animSequence); }

void UIHintNextLetterButton::DragAnim(bool force) {
    if (!force && IsWiggling()) return;
    // One second of swinging by up to 25 degrees about the z axis.
    DragAnim(1.0f, engine::Vector3(0, 0, 25), 10, 1.0f);
}

void UIHintNextLetterButton::DragAnim(float duration, engine::Vector3 strength, int vibrato, float elasticity) {
    // The old wiggle is killed first, so two never turn the same panel at once.
    UI::SequenceExtensions::SafeKill(_animSequence);
    if (!_animPanel) return;
    _animSequence = engine::Sequence::Create();
    _animSequence.Append(engine::Tweens::PunchRotation(_animPanel.Get(), strength, duration, vibrato, elasticity));
    _animSequence.SetTarget(this);
}

void UIHintNextLetterButton::OnDestroy() {
    StopIdle();
    UI::SequenceExtensions::SafeKill(_animSequence);
    UIHintButton::OnDestroy();
}

}  // namespace Vantor::Words
