/*
 * Runs a timed helper from three saved values: the start of arming, the banked seconds and the end
 * of the period. AddTovinHint either extends a running period or fills the bank. After the arming
 * delay, or a click, ForceActivateTovin empties the bank into a TovinHintEnable event, and
 * handling that event starts RunTovin. OnLevelStart picks up either stage from the saved values,
 * while Level_End stops the routines and leaves those values alone. The two coroutine handles tell
 * the stages apart, so a handle has to be cleared before the next stage begins.
 */
#include "puzzle/TovinHintManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TutorialData.h"
#include "foundation/VibrationManager.h"
#include "meta/NarrativeController.h"
#include "puzzle/HubLinks.h"
#include "puzzle/LevelManagers.h"
#include "puzzle/LevelsManager.h"
#include "services/RemoteConfigValues.h"

namespace Vantor::Words {

namespace {

// When arming began; the alarm is this time plus the activation delay.
constexpr auto kGetTime = EPlayerPrefsKey::tovin_get_time;
// Seconds granted but not yet running.
constexpr auto kHasTime = EPlayerPrefsKey::tovin_has_time;
// End of the running period, kept as a point in time so that it goes on counting down with no
// manager alive.
constexpr auto kDieTime = EPlayerPrefsKey::tovin_die_time;
// The alarm is polled at this step, so a period may start about a second after arming ends.
constexpr float kArmingCheckSeconds = 1.0f;

engine::DateTime None() { return engine::DateTime::MinValue(); }

engine::DateTime Saved(EPlayerPrefsKey key) { return PlayerPrefsManager::GetDateTime(key, None()); }

// The minimum date-time is "none" and is stored as no entry.
void Save(EPlayerPrefsKey key, engine::DateTime value) {
    if (value == None())
        PlayerPrefsManager::DeleteKey(key);
    else
        PlayerPrefsManager::SetDateTime(key, value);
}

int BankedSeconds() { return PlayerPrefsManager::GetInt(kHasTime, 0); }
void SetBankedSeconds(int seconds) { PlayerPrefsManager::SetInt(kHasTime, seconds); }

}  // namespace

engine::DateTime TovinHintManager::Now() { return engine::Clock::Now(); }

// Without a levels manager the answer is false, which makes Start and OnLevelStart switch the
// component off.
bool TovinHintManager::IsHelperLocation() {
    auto* levels = LevelManagers::CurrentLevelsManager();
    if (!levels) return false;
    const ELocationType type = levels->CurrentLocationType();
    return type == ELocationType::Simple || type == ELocationType::FreeGame;
}

void TovinHintManager::AddTovinHint(int seconds) {
    const engine::DateTime now = Now();
    LastTovinRewardTime = now;
    TovinHintManager* manager = Instance();
    if (!manager || !manager->IsActiveAndEnabled()) {
        // With no live manager a saved period is extended directly and absorbs the bank: with 10 s
        // left, 20 s banked and 60 s granted, it ends 90 s from now.
        if (Saved(kDieTime) > now) {
            Save(kDieTime, Saved(kDieTime).AddSeconds(seconds + BankedSeconds()));
            SetBankedSeconds(0);
            Save(kGetTime, None());
        } else {
            // Only the first grant into an empty bank sets the arming start, so later grants add
            // seconds without delaying the alarm. The check has to come before the bank is raised.
            if (BankedSeconds() == 0) Save(kGetTime, now);
            SetBankedSeconds(BankedSeconds() + seconds);
            Save(kDieTime, None());
        }
    } else {
        manager->AddTovinTime(seconds);
    }
    // The step is marked done before the scene is shown, so later grants skip it.
    if (!TutorialData::IsDoneTutorialStep(ETutorialStep::Tovin_First)) {
        TutorialData::FinishTutorialStep(ETutorialStep::Tovin_First);
        NarrativeController::ShowTutorialFirstTovin(nullptr);
    }
}

bool TovinHintManager::IsActive() const { return _tovinCoroutine.IsRunning(); }

bool TovinHintManager::IsArming() const { return _tovinWaitForActiveCoroutine.IsRunning(); }

void TovinHintManager::Start() {
    SetShown(false);
    if (_activateButton) {
        _activateButton->onClick.Add(this, &TovinHintManager::OnActivateButtonClick);
        _activateButton->GetGameObject()->SetActive(false);
    }
    if (!IsHelperLocation()) {
        // Grants made meanwhile go to the saved bank instead of a helper that never shows.
        SetEnabled(false);
        return;
    }
    // Subscribed only in helper locations; elsewhere Start has already returned and no game event
    // reaches this object.
    GameEventsManager::onHappenedAction.Add(this, &TovinHintManager::OnGameEventHandler);
}

void TovinHintManager::OnDestroy() {
    MonoBehaviourSingleton::OnDestroy();
    GameEventsManager::onHappenedAction.Remove(this, &TovinHintManager::OnGameEventHandler);
    StopRoutines();
}

void TovinHintManager::OnGameEventHandler(EGameAction action, const std::any& data) {
    switch (action) {
    case EGameAction::Level_Start: OnLevelStart(); break;
    // The saved end time is not touched here, so an unfinished period can resume at the next level
    // start. Disabling the component sends later grants down the saved path of AddTovinHint.
    case EGameAction::Level_End:
        OnTovinHintDisable();
        SetEnabled(false);
        break;
    case EGameAction::TovinHintEnable:
        // The payload has to be exactly an int; with any other type the cast gives null and the
        // event is ignored.
        if (const int* seconds = std::any_cast<int>(&data)) OnTovinHintEnable(*seconds);
        break;
    case EGameAction::TovinHintDisable: OnTovinHintDisable(); break;
    default: break;
    }
}

void TovinHintManager::AddTovinTime(int seconds) {
    // A running period grows at its end, and the field and the saved value are kept equal.
    // Otherwise the seconds are banked, and an alarm already being waited for keeps its time.
    if (_dieTime > Now()) {
        _dieTime = Saved(kDieTime).AddSeconds(seconds);
        Save(kDieTime, _dieTime);
        return;
    }
    SetBankedSeconds(BankedSeconds() + seconds);
    if (IsArming()) return;
    if (Saved(kGetTime) == None()) Save(kGetTime, Now());
    StartWaitingActivate();
}

void TovinHintManager::StartWaitingActivate() {
    if (IsArming()) return;
    SetShown(true);
    if (_activateButton) _activateButton->GetGameObject()->SetActive(true);
    if (_timerCanvasGroup) _timerCanvasGroup->SetAlpha(0.0f);
    // The alarm comes from the saved start, not from now, so arming that began earlier waits only
    // for the rest: 20 s into a 30 s delay leaves 10 s.
    _tovinWaitForActiveCoroutine = CoroutineExecutor::LocalExecute(
        WaitForActivate(Saved(kGetTime).AddSeconds(_delayBeforeActivateTime)), GetGameObject());
}

engine::Routine TovinHintManager::WaitForActivate(engine::DateTime alarm) {
    while (Now() < alarm) co_await engine::WaitForSeconds(kArmingCheckSeconds);
    // The handle is cleared first because OnTovinHintEnable banks the seconds while IsArming is
    // true, and the period would not start.
    _tovinWaitForActiveCoroutine = {};
    ForceActivateTovin();
}

void TovinHintManager::OnActivateButtonClick() {
    if (IsActive()) return;
    // The waiting routine is stopped and its handle dropped before activation, so it cannot fire a
    // second time and the seconds are not put back into the bank.
    CoroutineExecutor::Stop(_tovinWaitForActiveCoroutine);
    _tovinWaitForActiveCoroutine = {};
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Medium);
    ForceActivateTovin();
}

void TovinHintManager::ForceActivateTovin() {
    if (IsActive()) return;
    Save(kGetTime, None());
    // The amount is read before the bank is emptied and then travels only in the event, so the
    // same seconds are not counted twice.
    const int seconds = BankedSeconds();
    SetBankedSeconds(0);
    GameEventsManager::LogActionHandler(EGameAction::TovinHintEnable, seconds);
    if (_activateButton) _activateButton->GetGameObject()->SetActive(false);
    if (_timerCanvasGroup) {
        // The tween callbacks hold their own reference and test it, since the group may be gone
        // before the fade ends.
        engine::Ref<engine::CanvasGroup> group = _timerCanvasGroup;
        engine::Tween::To([group] { return group ? group->Alpha() : 1.0f; },
                          [group](float alpha) {
                              if (group) group->SetAlpha(alpha);
                          },
                          1.0f, kFadeSeconds)
            .SetTarget(group.Get());
    }
}

void TovinHintManager::OnLevelStart() {
    if (!IsHelperLocation()) {
        SetShown(false);
        SetEnabled(false);
        return;
    }
    const engine::DateTime now = Now();
    const engine::DateTime armed = Saved(kGetTime).AddSeconds(_delayBeforeActivateTime);
    // Arming ran out with no period started, so the whole bank begins now, not at the alarm:
    // arming from 12:00:00 with 60 s banked and a level start at 12:05:00 gives an end at
    // 12:06:00.
    if (armed <= now && BankedSeconds() > 0) {
        Save(kDieTime, now.AddSeconds(BankedSeconds()));
        Save(kGetTime, None());
        SetBankedSeconds(0);
    }
    if (Saved(kDieTime) > now) {
        Save(kGetTime, None());
        SetBankedSeconds(0);
        // The fraction is cut off, and OnTovinHintEnable counts from its own now, so a resumed
        // period can lose up to about a second.
        const int left = static_cast<int>((Saved(kDieTime) - now).TotalSeconds());
        GameEventsManager::LogActionHandler(EGameAction::TovinHintEnable, left);
        return;
    }
    // Arming is still under way, so the wait is taken up again with the same alarm.
    if (armed > now && BankedSeconds() > 0) StartWaitingActivate();
}

// What the seconds do depends on the stage: they extend a running period, join the bank while
// arming, or start a new period when neither routine runs.
void TovinHintManager::OnTovinHintEnable(int seconds) {
    if (IsActive()) {
        _dieTime = _dieTime.AddSeconds(seconds);
        Save(kDieTime, _dieTime);
        return;
    }
    if (IsArming()) {
        SetBankedSeconds(BankedSeconds() + seconds);
        return;
    }
    _delayTime = RemoteConfigs::RemoteConfigValues::hint_tovin_idle_delay();
    SetShown(true);
    _dieTime = Now().AddSeconds(seconds);
    Save(kDieTime, _dieTime);
    SetNextHintTime();
    if (_timerText) _timerText->SetEnabled(true);
    // A value that no positive remainder has, so the first WriteTimer works out the seconds
    // afresh.
    _shownMilliseconds = -1;
    _tovinCoroutine = CoroutineExecutor::LocalExecute(RunTovin(), GetGameObject());
}

engine::Routine TovinHintManager::RunTovin() {
    // The end time is read again on every tick, so seconds added while the loop runs prolong it
    // without a restart.
    while (_dieTime > Now()) {
        if (_hintTime <= Now()) {
            if (HubLinks::HasHub() && GameStateController::Instance().InGamePlay.IsActive()) {
                // The callbacks may run after this object is destroyed, so they test a reference
                // instead of using this directly.
                engine::Ref<TovinHintManager> self = this;
                HubLinks::hintRandomClosedLetter(
                    [self] {
                        VibrationManager::Play(EVibrationMode::Light);
                        if (self) self->FadeMainGroup(0.0f);
                    },
                    [self] {
                        if (self) self->FadeMainGroup(1.0f);
                    });
            }
            // The next hint is scheduled even when this one was skipped because play was not
            // active, so missed hints do not pile up.
            SetNextHintTime();
        }
        WriteTimer(Now());
        co_await engine::WaitForSeconds(kTickSeconds);
    }
    if (_timerText) _timerText->SetEnabled(false);
    // Cleared before the disable event, whose handler calls StopRoutines; that call then has no
    // handle to this routine, which is still executing.
    _tovinCoroutine = {};
    if (_dieTime < Now()) {
        PlayerPrefsManager::DeleteKey(kDieTime);
        GameEventsManager::LogActionHandler(EGameAction::TovinHintDisable);
    }
}

void TovinHintManager::WriteTimer(engine::DateTime now) {
    const engine::TimeSpan left = _dieTime - now;
    if (left.Milliseconds() != _shownMilliseconds) {
        _shownMilliseconds = left.Milliseconds();
        // Rounds to the nearest second: 4.6 s left shows 5 and 4.4 s shows 4.
        _shownSeconds = static_cast<int>(std::round(left.TotalSeconds()));
    }
    if (_timerText) _timerText->SetText(std::to_string(_shownSeconds));
}

void TovinHintManager::OnTovinHintDisable() {
    SetShown(false);
    StopRoutines();
}

void TovinHintManager::StopRoutines() {
    CoroutineExecutor::Stop(_tovinCoroutine);
    CoroutineExecutor::Stop(_tovinWaitForActiveCoroutine);
    // Stopping and clearing go together, because IsActive and IsArming read these handles.
    _tovinCoroutine = {};
    _tovinWaitForActiveCoroutine = {};
}

void TovinHintManager::OnOtherAction(const std::any& data) {
    (void)data;
    if (IsActive()) SetNextHintTime();
}

void TovinHintManager::SetNextHintTime() { _hintTime = Now().AddSeconds(_delayTime); }

void TovinHintManager::SetShown(bool shown) {
    if (_mainCanvas) _mainCanvas->SetEnabled(shown);
    if (_tovnItem) _tovnItem->SetActive(shown);
}

void TovinHintManager::FadeMainGroup(float alpha) {
    if (!_mainCanvasGroup) return;
    engine::Ref<engine::CanvasGroup> group = _mainCanvasGroup;
    // The earlier fade is ended first, so that fading out and fading in do not both write the
    // alpha.
    _fadeTween.Kill();
    _fadeTween = engine::Tween::To([group, alpha] { return group ? group->Alpha() : alpha; },
                                   [group](float value) {
                                       if (group) group->SetAlpha(value);
                                   },
                                   alpha, kFadeSeconds)
                     .SetTarget(group.Get());
}

void TovinHintManager::MoveTo(bool animated, bool defaultPosition) {
    // The flag records the side last asked for, even if a move towards it is still running. CLOSE
    // after CLOSING therefore returns here and lets the animation finish instead of snapping.
    if (_lastPositionIsDefault == defaultPosition) return;
    _lastPositionIsDefault = defaultPosition;
    if (!_mainRectTransform) return;
    const engine::Vector2 target = defaultPosition ? _defaultPosition : _bottomPosition;
    _moveTween.Kill();
    if (animated)
        _moveTween = engine::Tweens::AnchorPos(_mainRectTransform.Get(), target, kMoveSeconds);
    else
        _mainRectTransform->SetAnchoredPosition(target);
}

void TovinHintManager::OnChangeEasyProgressState(UI::EScreenState state) {
    switch (state) {
    case UI::EScreenState::CLOSE: MoveTo(false, true); break;
    case UI::EScreenState::CLOSING: MoveTo(true, true); break;
    case UI::EScreenState::OPEN: MoveTo(false, false); break;
    case UI::EScreenState::OPENING: MoveTo(true, false); break;
    default: break;
    }
}

}  // namespace Vantor::Words
