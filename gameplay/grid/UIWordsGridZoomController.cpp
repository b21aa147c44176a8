/*
 * Turns pointer presses, touches and wheel steps into changes of the grid's scale and of the
 * scroll view's normalized position. OnPointerDown opens a press and spots double taps, Update
 * then follows the press frame by frame, and ResetStatus or Update closes it and tells the
 * listeners. Zooming rests on pivots: a pivot is put on a world point, the grid is scaled, and the
 * grid is shifted by the distance the pivot drifted, which works because the pivot is carried
 * along by the grid. Setup has to supply the objects before Awake for the back button to be hooked
 * up, and the zoom limits feed both the clamps and the pan speed.
 */
#include "gameplay/grid/UIWordsGridZoomController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/CamerasController.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/ESound.h"
#include "foundation/SoundManager.h"

namespace Vantor::Words {

namespace {

// Testing x alone is enough because EmptyPosition fills both axes. The exact float comparison
// holds since the marker is only assigned, never computed.
bool IsEmpty(engine::Vector2 position) { return position.x == UIWordsGridZoomController::EmptyDistance; }

// Averages two opposite corners, so the result is the true middle wherever the rect's own pivot
// lies.
engine::Vector3 RectMiddle(const engine::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void UIWordsGridZoomController::Setup(engine::ScrollRect* scrollRect, engine::RectTransform* gridTransform,
                                      engine::RectTransform* centerPivot, engine::RectTransform* zoomingPivot,
                                      engine::Button* backButton) {
    _scrollRect = scrollRect;
    _gridTransform = gridTransform;
    _centerPivot = centerPivot;
    _zoomingPivot = zoomingPivot;
    _backButton = backButton;
}

void UIWordsGridZoomController::SetTimes(float autoTranslateTime, float autoZoomTime) {
    _autoTranslateTime = autoTranslateTime;
    _autoZoomTime = autoZoomTime;
}

// Needs minZoom <= maxZoom, as std::clamp is undefined otherwise, and a minZoom other than zero,
// because Update divides the pan speed by it. The current scale is left alone until the next zoom.
void UIWordsGridZoomController::SetMinMax(float minZoom, float maxZoom) {
    _minZoom = minZoom;
    _maxZoom = maxZoom;
}

float UIWordsGridZoomController::CurrentZoom() const {
    return _gridTransform ? _gridTransform->LocalScale().x : 1.0f;
}

bool UIWordsGridZoomController::CanTouch() const {
    return engine::Input::TouchSupported() && engine::Input::MultiTouchEnabled();
}

// With limits 1 and 5, a scale of 3.5 is 1.5 from the top and 2.5 from the bottom, so this is
// true. At exactly 3 the distances tie and it is false, so a double tap there zooms in.
bool UIWordsGridZoomController::CurrentZooming() const {
    const float scale = CurrentZoom();
    return std::fabs(scale - _maxZoom) < std::fabs(scale - _minZoom);
}

engine::Vector3 UIWordsGridZoomController::ViewportPosition() const {
    if (_scrollRect && _scrollRect->Viewport()) return RectMiddle(_scrollRect->Viewport());
    return RectMiddle(GetGameObject()->GetRectTransform());
}

// Without a game camera the screen coordinates are used as world coordinates unchanged.
engine::Vector3 UIWordsGridZoomController::ScreenToWorld(engine::Vector2 screen) const {
    if (_gameCamera) return _gameCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

// Follows the first finger while one is down, so a pinch is anchored at that finger and not
// between the two.
engine::Vector2 UIWordsGridZoomController::PointerPosition() const {
    if (CanTouch() && engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).position;
    const engine::Vector3 mouse = engine::Input::MousePosition();
    return {mouse.x, mouse.y};
}

void UIWordsGridZoomController::MoveGridBy(engine::Vector3 delta) {
    _gridTransform->SetPosition(_gridTransform->Position() + delta);
}

void UIWordsGridZoomController::Awake() {
    if (_backButton) _backButton->onClick.Add(this, &UIWordsGridZoomController::OnBackButtonClick);
}

// The event is static and outlives this object, so OnDisable must remove what is added here. The
// camera is looked up again on each enable.
void UIWordsGridZoomController::OnEnable() {
    onChangeAutoZooming.Add(this, &UIWordsGridZoomController::OnChangeAutoZooming);
    _gameCamera = CamerasController::Instance() ? CamerasController::Instance()->GetGameCamera() : nullptr;
    ResetStatus(false);
}

void UIWordsGridZoomController::OnDisable() {
    onChangeAutoZooming.Remove(this, &UIWordsGridZoomController::OnChangeAutoZooming);
    ResetStatus(false);
}

// Runs on pause and on resume alike, so a press that was open when the application left the
// foreground is not carried over.
void UIWordsGridZoomController::OnApplicationPause(bool paused) {
    (void)paused;
    ResetStatus(false);
}

void UIWordsGridZoomController::OnChangeAutoZooming(bool status) {
    engine::Debug::LogFormat("OnChangeAutoZooming: {0}", status ? "True" : "False");
}

// Ends the current press and forgets the last position, distance and touch count, so the next
// gesture starts without a jump. The grid keeps its zoom unless `force` is set, which puts the
// scale back to 1.
void UIWordsGridZoomController::ResetStatus(bool force) {
    // Sent before the flag is cleared, and only if a press was open, so OnPointer() still returns
    // true inside the listeners.
    if (_onPointer) onUseZooming.Invoke(false);
    _onPointer = false;
    _currentPointer = false;
    _lastDistance = EmptyDistance;
    _lastTouchesCount = 0;
    _lastPosition = EmptyPosition();
    if (_centerPivot) _centerPivot->SetLocalPosition(engine::Vector3::Zero());
    if (force && _gridTransform) _gridTransform->SetLocalScale(engine::Vector3::One());
}

void UIWordsGridZoomController::OnPointerDown(engine::PointerEventData& eventData) {
    // A second finger landing during a press is ignored here, so the start of a pinch does not
    // count as a double tap.
    if (!Enabled() || _onPointer) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    if ((now - _lastClickTime).TotalMilliseconds() < DoubleTapMilliseconds) {
        if (_centerPivot) _centerPivot->SetLocalPosition(engine::Vector3::Zero());
        if (CurrentZooming())
            ZoomToPoint(_gridTransform ? _gridTransform->Position() : engine::Vector3::Zero(), _minZoom, true, nullptr);
        else
            ZoomToPoint(ScreenToWorld(eventData.position), _maxZoom, true, nullptr);
        // Clearing the time stops a third tap from pairing with the second: with taps at 0, 200
        // and 400 ms the second one zooms and the third starts a new pair.
        _lastClickTime = engine::DateTime::MinValue();
    } else {
        _lastClickTime = now;
    }
    _onPointer = true;
    _lastPosition = eventData.position;
}

void UIWordsGridZoomController::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!Enabled() || !_onPointer) return;
    // While fingers remain, the press stays open and CheckMultitouch closes it once the touch
    // count reaches zero.
    if (CanTouch() && engine::Input::TouchCount() > 0) return;
    ResetStatus(false);
}

// Sends onUseZooming(true) on the first frame of a press, then picks the mouse or the touch path.
// If that path finds the button or the fingers gone, it clears _onPointer and the last line sends
// false. A press already closed by ResetStatus has downAtStart false here, so the release is not
// reported twice.
void UIWordsGridZoomController::Update() {
    const bool downAtStart = _onPointer;
    if (_onPointer && !_currentPointer) onUseZooming.Invoke(true);
    _currentPointer = _onPointer;
    if (!CanTouch()) {
        CheckMouseZoom();
        if (_onPointer && engine::Input::GetMouseButton(0)) {
            // CheckTranslate later divides by the sum of the squared scales, so the net pan speed
            // falls as the grid grows. With _minZoom 1, zoom 1 gives 1/2 of the set speed and zoom
            // 4 gives 4/32, or 1/8.
            CheckTranslate(_speeds.translateMouse * CurrentZoom() / _minZoom);
            return;
        }
        _onPointer = false;
        _lastPosition = EmptyPosition();
    } else if (_onPointer) {
        CheckMultitouch();
        if (_onPointer) return;
    }
    if (downAtStart && !_onPointer) onUseZooming.Invoke(false);
}

void UIWordsGridZoomController::CheckMultitouch() {
    const int touches = engine::Input::TouchCount();
    if (touches > 0) {
        // When a finger is added or lifted, touch 0 may become another finger. Dropping the old
        // samples makes this frame only record new ones, instead of panning or zooming by the gap
        // between two fingers.
        if (touches != _lastTouchesCount) {
            _lastPosition = EmptyPosition();
            _lastDistance = EmptyDistance;
        }
        CheckPinch();
        CheckTranslate(_speeds.translateTouch * CurrentZoom() / _minZoom);
    } else {
        _onPointer = false;
        _lastPosition = EmptyPosition();
        _lastDistance = EmptyDistance;
    }
    _lastTouchesCount = touches;
}

void UIWordsGridZoomController::CheckPinch() {
    if (engine::Input::TouchCount() != 2) return;
    const float distance = (engine::Input::GetTouch(0).position - engine::Input::GetTouch(1).position).Magnitude();
    // The first frame of a pinch has no earlier distance and only stores one. After that the scale
    // changes by the difference: going from 200 to 230 at a zoomTouch of 0.01 adds 0.3.
    if (_lastDistance != EmptyDistance) SetZoom(distance - _lastDistance, _speeds.zoomTouch, true);
    _lastDistance = distance;
}

void UIWordsGridZoomController::CheckMouseZoom() {
    const engine::Vector2 wheel = engine::Input::MouseScrollDelta();
    if (wheel.y != 0) SetZoom(wheel.y, _speeds.zoomMouse, true);
}

void UIWordsGridZoomController::CheckTranslate(float speed) {
    const engine::Vector2 position = PointerPosition();
    if (!IsEmpty(_lastPosition) && _gridTransform) {
        const engine::Vector3 scale = _gridTransform->LocalScale();
        // The grid's scale keeps depth 1 here; the pan divides by the squared zoom on x and y.
        const float squared = scale.x * scale.x + scale.y * scale.y;
        // Old minus new position: a drag to the right gives a negative x and lowers the normalized
        // position.
        SetOffset(_lastPosition - position, squared > 0 ? speed / squared : speed);
    }
    _lastPosition = position;
}

// Adds delta * speed to the scale while keeping the point under the pointer in place. At a limit
// the clamp leaves the scale as it was, the pivot does not drift and the grid stays put.
void UIWordsGridZoomController::SetZoom(float delta, float speed, bool savePosition) {
    if (!_gridTransform) return;
    engine::Vector3 point = ScreenToWorld(PointerPosition());
    // Taking the grid's own depth keeps the correcting move below within the grid's plane.
    point.z = _gridTransform->Position().z;
    if (savePosition && _centerPivot) _centerPivot->SetPosition(point);
    const engine::Vector3 scale = _gridTransform->LocalScale();
    const float x = std::clamp(scale.x + delta * speed, _minZoom, _maxZoom);
    const float y = std::clamp(scale.y + delta * speed, _minZoom, _maxZoom);
    _gridTransform->SetLocalScale({x, y, scale.z});
    if (savePosition && _centerPivot) MoveGridBy(point - _centerPivot->Position());
}

void UIWordsGridZoomController::SetOffset(engine::Vector2 delta, float speed) {
    if (_scrollRect) _scrollRect->SetNormalizedPosition(_scrollRect->NormalizedPosition() + delta * speed);
}

void UIWordsGridZoomController::TranslateToTarget(engine::RectTransform* target, bool animated, Callback callback) {
    if (!target) return;
    TranslateToTarget(target->Position(), animated, std::move(callback));
}

void UIWordsGridZoomController::TranslateToTarget(engine::Vector3 targetPosition, bool animated, Callback callback) {
    TranslateToPosition(targetPosition, animated ? _autoTranslateTime : 0.0f, std::move(callback));
}

// Shifts the grid by the offset from the target to the middle of the view: with the middle at x 0,
// the grid at 100 and the target at 160, the grid goes to -60 and the target lands on 0. A time of
// zero or less jumps there and calls back before returning. Without a grid the callback is not
// called.
void UIWordsGridZoomController::TranslateToPosition(engine::Vector3 targetPosition, float time, Callback callback) {
    if (!_gridTransform) return;
    engine::Vector3 destination = ViewportPosition() + _gridTransform->Position() - targetPosition;
    destination.z = _gridTransform->Position().z;
    if (time > 0) {
        engine::Tweens::Move(_gridTransform.Get(), destination, time)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([callback = std::move(callback)] {
                if (callback) callback();
            });
        return;
    }
    _gridTransform->SetPosition(destination);
    if (callback) callback();
}

// Unlike TranslateToPosition, finishPosition is where the grid itself ends up, depth included, not
// a point to bring to the middle.
engine::Routine UIWordsGridZoomController::TranslateToPositionCoroutine(engine::Vector3 finishPosition, float time,
                                                                        Callback callback) {
    engine::Ref<UIWordsGridZoomController> self = this;
    if (!_gridTransform) co_return;
    const engine::Vector3 start = _gridTransform->Position();
    float t = 0;
    while (t <= 1.0f) {
        t += engine::Time::DeltaTime() / time;
        _gridTransform->SetPosition(engine::Vector3::Lerp(start, finishPosition, std::min(t, 1.0f)));
        co_await engine::NextFrame();
        // The controller or the grid may be destroyed during the wait, so both are checked before
        // members are touched again.
        if (!self || !_gridTransform) co_return;
    }
    _gridTransform->SetPosition(finishPosition);
    _translateToPositionCoroutine = {};
    if (callback) callback();
}

void UIWordsGridZoomController::ZoomToPoint(engine::Vector3 targetPosition, bool zooming, bool animated,
                                            Callback callback) {
    ZoomToPoint(targetPosition, zooming ? _maxZoom : _minZoom, animated, std::move(callback));
}

void UIWordsGridZoomController::ZoomToPoint(engine::Vector3 targetPosition, float zoomValue, bool animated,
                                            Callback callback) {
    ZoomToPoint(targetPosition, zoomValue, animated ? _autoZoomTime : 0.0f, std::move(callback));
}

// The other overloads end here. A running zoom is stopped first so that two of them do not write
// the scale and position in turn. A time of zero applies the result at once, anything else starts
// the coroutine.
void UIWordsGridZoomController::ZoomToPoint(engine::Vector3 targetPosition, float zoomValue, float time,
                                            Callback callback) {
    CoroutineExecutor::Stop(_zoomToPointCoroutine);
    _zoomToPointCoroutine = {};
    if (!_gridTransform) return;
    const float value = std::clamp(zoomValue, _minZoom, _maxZoom);
    if (_centerPivot) _centerPivot->SetLocalPosition(engine::Vector3::Zero());
    targetPosition.z = _gridTransform->Position().z;
    if (time != 0) {
        _zoomToPointCoroutine =
            CoroutineExecutor::LocalExecute(ZoomToPointCoroutine(targetPosition, value, time, std::move(callback)),
                                            GetGameObject());
        return;
    }
    const engine::Vector3 scale = _gridTransform->LocalScale();
    if (_zoomingPivot) _zoomingPivot->SetPosition(targetPosition);
    _gridTransform->SetLocalScale({value, value, scale.z});
    // Scaling has moved the pivot away from the target's old place; this shift brings it, and so
    // the target, to the middle of the view.
    if (_zoomingPivot) MoveGridBy(ViewportPosition() - _zoomingPivot->Position());
    if (callback) callback();
}

engine::Routine UIWordsGridZoomController::ZoomToPointCoroutine(engine::Vector3 finishPosition, float finishZoomValue,
                                                                float time, Callback callback) {
    engine::Ref<UIWordsGridZoomController> self = this;
    if (!_gridTransform || !_zoomingPivot) co_return;
    const engine::Vector3 startScale = _gridTransform->LocalScale();
    const engine::Vector3 finishScale{finishZoomValue, finishZoomValue, startScale.z};
    // An unchanged scale also takes the zoom-out sound.
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(finishScale.x > startScale.x ? ESound::game_field_zoomin : ESound::game_field_zoomout);
    const engine::Vector3 startPosition = ViewportPosition();
    // Both points are read as local positions of the pivot before the scale changes, since local
    // coordinates stay fixed to the grid while world ones move with it.
    _zoomingPivot->SetPosition(finishPosition);
    const engine::Vector3 finishLocal = _zoomingPivot->LocalPosition();
    _zoomingPivot->SetPosition(startPosition);
    const engine::Vector3 startLocal = _zoomingPivot->LocalPosition();
    // Blends the pivot and the scale by the same t, then shifts the grid so the pivot sits where
    // the middle of the view was at the start. Going from scale 1 to 3 with the target at local x
    // 100 and the view at 0, t 0.5 puts local x 50 in the middle at scale 2.
    const auto apply = [this, startLocal, finishLocal, startScale, finishScale, startPosition](float t) {
        _zoomingPivot->SetLocalPosition(engine::Vector3::Lerp(startLocal, finishLocal, t));
        _gridTransform->SetLocalScale(engine::Vector3::Lerp(startScale, finishScale, t));
        MoveGridBy(startPosition - _zoomingPivot->Position());
    };
    float t = 0;
    // With a time of 0.5 and frames of 0.2, t runs 0.4, 0.8, 1.2; the min turns the last into 1,
    // so the zoom does not overshoot.
    while (t <= 1.0f) {
        t += engine::Time::DeltaTime() / time;
        apply(std::min(t, 1.0f));
        co_await engine::NextFrame();
        if (!self || !_gridTransform || !_zoomingPivot) co_return;
    }
    // Sets the exact end state again after the last wait and lets one more frame pass with it
    // before the callback runs.
    apply(1.0f);
    co_await engine::NextFrame();
    if (!self) co_return;
    // Cleared before the callback, which may start another zoom: ZoomToPoint would otherwise stop
    // this routine while it is still running.
    _zoomToPointCoroutine = {};
    if (callback) callback();
}

}  // namespace Vantor::Words
