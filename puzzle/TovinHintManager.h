#pragma once
#include <any>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/ui/EScreenState.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Vantor::Words {

class UILetterCell;

// The ghost helper Tovin: granted seconds are banked, arm for 30 s (or start with the button),
// then open a random closed letter every few seconds while the period lasts. The period runs on
// the local clock, across levels and while the game is closed.
class TovinHintManager : public MonoBehaviourSingleton<TovinHintManager> {
public:
    // Scene references.
    engine::Ref<engine::Canvas> _mainCanvas;                // enabled while the helper shows
    engine::Ref<engine::RectTransform> _mainRectTransform;  // moved by MoveTo
    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;      // faded out while a hinted letter shows
    engine::Ref<engine::Text> _timerText;                   // seconds left
    engine::Ref<engine::CanvasGroup> _timerCanvasGroup;     // the countdown; hidden while arming
    engine::Ref<engine::Button> _activateButton;            // starts banked time at once
    engine::Ref<engine::GameObject> _tovnItem;              // the ghost figure
    engine::Vector2 _defaultPosition;
    engine::Vector2 _bottomPosition;

    static constexpr float kTickSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kMoveSeconds = 0.5f;

    // When the last seconds were granted; the minimum date-time until then.
    static inline engine::DateTime LastTovinRewardTime = engine::DateTime::MinValue();

    // Grants seconds: to the live manager of a level, else to the saved bank or period.
    static void AddTovinHint(int seconds);

    // A running period's routine exists.
    bool IsActive() const;
    bool IsArming() const;

    void AddTovinTime(int seconds);
    // Turns the bank into running time now.
    void ForceActivateTovin();
    void OnActivateButtonClick();
    // While running, pushes the next hint back by the interval.
    void OnOtherAction(const std::any& data);
    virtual void MoveTo(bool animated, bool defaultPosition);
    virtual void OnChangeEasyProgressState(UI::EScreenState state);
    void SetNextHintTime();

    engine::DateTime DieTime() const { return _dieTime; }
    int DelayTime() const { return _delayTime; }
    bool LastPositionIsDefault() const { return _lastPositionIsDefault; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static bool IsHelperLocation();
    static engine::DateTime Now();

    void OnGameEventHandler(EGameAction action, const std::any& data);
    void OnLevelStart();
    void OnTovinHintEnable(int seconds);
    void OnTovinHintDisable();
    void StartWaitingActivate();
    void StopRoutines();
    void SetShown(bool shown);
    void FadeMainGroup(float alpha);
    void WriteTimer(engine::DateTime now);

    engine::Routine WaitForActivate(engine::DateTime alarm);
    engine::Routine RunTovin();

    int _delayTime = 5;
    int _delayBeforeActivateTime = 30;
    engine::DateTime _dieTime = engine::DateTime::MinValue();
    engine::DateTime _hintTime = engine::DateTime::MinValue();
    engine::Coroutine _tovinCoroutine;
    engine::Coroutine _tovinWaitForActiveCoroutine;
    bool _lastPositionIsDefault = true;
    int _shownMilliseconds = -1;
    int _shownSeconds = 0;
    engine::Tween _moveTween;
    engine::Tween _fadeTween;
};

}  // namespace Vantor::Words
