/*
 * Moves a popup panel between its hidden and shown poses and reports each phase as a state. Show
 * and Hide follow one path: check the state, stop the running sequence, write the passing state,
 * then either tween through the points or place the panel at once. Both branches end in the same
 * finish closure, so the final state is written before the caller's callback runs. The single
 * _sequence is shared by both directions, so a new move replaces the one in progress.
 */
#include "foundation/ui/ScreenTweener.h"

#include "engine/tween/Tweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void ScreenTweener::Setup(engine::RectTransform* panel, std::vector<Point> pointsShow, std::vector<Point> pointsHide) {
    _rectTransform = panel;
    // An empty list keeps the present one, so each list holds at least one point, which points[0]
    // in DoTween and back() in RestPosition rely on.
    if (!pointsShow.empty()) _pointsShow = std::move(pointsShow);
    if (!pointsHide.empty()) _pointsHide = std::move(pointsHide);
}

void ScreenTweener::SetScreenState(EScreenState state) {
    _screenState = state;
    onScreenStateChange.Invoke(state);
}

void ScreenTweener::Show(bool animated, bool force, std::function<void()> callback) {
    if (!CanShow() && !force) return;
    SequenceExtensions::SafeKill(_sequence);
    SetScreenState(EScreenState::OPENING);
    auto finish = [this, callback = std::move(callback)] {
        SetScreenState(EScreenState::OPEN);
        if (callback) callback();
    };
    if (animated) {
        DoTween(_pointsShow, std::move(finish));
    } else {
        PlacePanel(engine::Vector2(), engine::Vector3::One());
        finish();
    }
}

void ScreenTweener::Hide(bool animated, bool force, std::function<void()> callback) {
    if (!CanHide() && !force) return;
    SequenceExtensions::SafeKill(_sequence);
    SetScreenState(EScreenState::CLOSING);
    auto finish = [this, callback = std::move(callback)] {
        SetScreenState(EScreenState::CLOSE);
        if (callback) callback();
    };
    if (animated) {
        DoTween(_pointsHide, std::move(finish));
    } else {
        PlacePanel(RestPosition(), engine::Vector3::One());
        finish();
    }
}

void ScreenTweener::ForceClose() {
    SequenceExtensions::SafeKill(_sequence);
    PlacePanel(RestPosition(), engine::Vector3::One());
    if (_screenState != EScreenState::CLOSE) SetScreenState(EScreenState::CLOSE);
}

void ScreenTweener::Awake() {
    // Set directly, without the event; the forced Hide then raises CLOSING and CLOSE and puts the
    // panel at its rest position.
    _screenState = EScreenState::OPEN;
    Hide(false, true, nullptr);
}

void ScreenTweener::OnDestroy() { SequenceExtensions::SafeKill(_sequence); }

void ScreenTweener::DoTween(const std::vector<Point>& points, std::function<void()> callback) {
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    // The first point is the starting pose, so its Delay and eases are not used. Points with
    // delays 0, 0.3 and 0.2 give a sequence of 0.5 seconds, with move and scale joined in each
    // step. A single point leaves only the callback.
    PlacePanel(points[0].AnchoredPosition, points[0].Scale);
    engine::RectTransform* panel = _rectTransform.Get();
    for (size_t i = 1; panel && i < points.size(); ++i) {
        const Point& p = points[i];
        _sequence.Append(engine::Tweens::AnchorPos(panel, p.AnchoredPosition, p.Delay).SetEase(p.AnchoredPositionEase));
        _sequence.Join(engine::Tweens::Scale(panel, p.Scale, p.Delay).SetEase(p.ScaleEase));
    }
    if (callback) _sequence.AppendCallback(std::move(callback));
}

void ScreenTweener::PlacePanel(engine::Vector2 position, engine::Vector3 scale) {
    if (engine::RectTransform* panel = _rectTransform.Get()) {
        panel->SetAnchoredPosition(position);
        panel->SetLocalScale(scale);
    }
}

engine::Vector2 ScreenTweener::RestPosition() const { return _pointsHide.back().AnchoredPosition; }

}  // namespace Vantor::UI
