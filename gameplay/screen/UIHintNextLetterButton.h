#pragma once
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "gameplay/screen/UIHintButton.h"

namespace Vantor::Words {

// The next-letter hint: wiggles now and then to draw the eye, faster while the player is idle.
class UIHintNextLetterButton : public UIHintButton {
public:
    void OnGameEventHandler(EGameAction action, const std::any& data) override;
    virtual void StartIdle();
    virtual void StopIdle();
    virtual void ResetIdleTimer();
    // Nothing while a wiggle runs unless forced.
    virtual void DragAnim(bool force);
    virtual void DragAnim(float duration, engine::Vector3 strength, int vibrato, float elasticity);

    bool IsSleep() const { return _isSleep; }
    bool IsWiggling() const;

protected:
    void OnDestroy() override;

private:
    static engine::Routine IdleCoroutine(engine::Ref<UIHintNextLetterButton> self);

    float _animationHelpDelay = 30.0f;
    float _animationSleepDelay = 5.0f;
    engine::Coroutine _idleCoroutine;
    engine::Sequence _animSequence;
    bool _isSleep = false;
};

}  // namespace Vantor::Words
