/*
 * Slides a score panel in and out by moving its anchors and counts the number in its text toward a
 * new value. AddScore and SubtractScore go through PlayScoreSequence, which lays the slide, the
 * count and the optional hide on one timeline; ShowPanel and HidePanel run a bare slide. A new
 * score animation first kills both sequences, so an older slide doesn't compete with it.
 */
#include "meta/UICognitionPanel.h"

#include <charconv>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/CamerasController.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/CognitionController.h"

namespace Vantor::Pellow::Cognition {

namespace {
// Anchors 0 to 1 fill the parent; adding 1 to both x values moves the panel right by exactly one
// parent width without resizing it, 300 units in a slot 300 wide.
const engine::Vector2 ShownMin{0, 0}, ShownMax{1, 1};
const engine::Vector2 HiddenMin{1, 0}, HiddenMax{2, 1};
}  // namespace

void UICognitionPanel::Awake() {
    MonoBehaviourSingleton<UICognitionPanel>::Awake();
    // A component that is not the registered instance leaves its panel and text untouched.
    if (!IsInstance()) return;
    HidePanel(false);
    SetShownValue(CognitionController::CurrentCount());
}

void UICognitionPanel::OnDestroy() {
    KillAnimations();
    MonoBehaviourSingleton<UICognitionPanel>::OnDestroy();
}

void UICognitionPanel::KillAnimations() {
    UI::SequenceExtensions::SafeKill(_scoreSequence);
    UI::SequenceExtensions::SafeKill(_panelSequence);
}

int UICognitionPanel::ShownValue() const {
    if (!_valueText) return 0;
    const std::string& text = _valueText->GetText();
    int value = 0;
    // from_chars leaves value untouched when the text has no leading number, so a non-numeric
    // label reads as 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void UICognitionPanel::SetShownValue(int value) {
    if (_valueText) _valueText->SetText(std::to_string(value));
}

engine::Sequence UICognitionPanel::SlideTo(bool shown) {
    engine::Sequence slide = engine::Sequence::Create();
    if (!_rectTransform) return slide;
    slide.Append(engine::Tweens::AnchorMin(_rectTransform.Get(), shown ? ShownMin : HiddenMin, SlideSeconds)
                     .SetEase(engine::Ease::Linear));
    slide.Join(engine::Tweens::AnchorMax(_rectTransform.Get(), shown ? ShownMax : HiddenMax, SlideSeconds)
                   .SetEase(engine::Ease::Linear));
    return slide;
}

void UICognitionPanel::ShowPanel(bool anim) {
    UI::SequenceExtensions::SafeKill(_panelSequence);
    if (_gameObject) _gameObject->SetActive(true);
    if (!anim) {
        if (_rectTransform) {
            _rectTransform->SetAnchorMin(ShownMin);
            _rectTransform->SetAnchorMax(ShownMax);
        }
        return;
    }
    _panelSequence = SlideTo(true).SetTarget(this);
}

void UICognitionPanel::HidePanel(bool anim) {
    UI::SequenceExtensions::SafeKill(_panelSequence);
    if (!anim) {
        if (_rectTransform) {
            _rectTransform->SetAnchorMin(HiddenMin);
            _rectTransform->SetAnchorMax(HiddenMax);
        }
        if (_gameObject) _gameObject->SetActive(false);
        return;
    }
    // The callback holds its own reference to the panel object, so it doesn't need this component
    // when the slide ends.
    engine::Ref<engine::GameObject> panel = _gameObject;
    _panelSequence = SlideTo(false).OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
    _panelSequence.SetTarget(this);
}

void UICognitionPanel::PlayScoreSequence(int value, float countAt, bool autoHide, std::function<void()> atStart) {
    KillAnimations();
    if (_gameObject) _gameObject->SetActive(true);
    _scoreSequence = engine::Sequence::Create();
    _scoreSequence.Insert(0, SlideTo(true));
    if (atStart) _scoreSequence.InsertCallback(0, std::move(atStart));
    // Starting from the number on screen lets an interrupted count go on from where it stopped:
    // killed at 12 on the way to 20, the next count to 25 runs from 12.
    if (_valueText)
        _scoreSequence.Insert(countAt, engine::UITweens::Number(_valueText.Get(), ShownValue(), value, CountSeconds)
                                           .SetEase(engine::Ease::Linear));
    if (autoHide) {
        _scoreSequence.Insert(AutoHideDelay, SlideTo(false));
        engine::Ref<engine::GameObject> panel = _gameObject;
        _scoreSequence.InsertCallback(AutoHideDelay + SlideSeconds, [panel] {
            if (panel) panel->SetActive(false);
        });
    }
    _scoreSequence.SetTarget(this);
}

void UICognitionPanel::AddScore(int value, bool autoHide) {
    const int current = CognitionController::CurrentCount();
    engine::Ref<UICognitionPanel> self = this;
    // The label counts to the controller's current total; value only sets how many particles fly.
    // Without a camera the count still runs.
    PlayScoreSequence(current, CountDelay, autoHide, [self, value] {
        if (!self || !self->_flyingParticles || !self->_targetTransform) return;
        auto* cameras = CamerasController::Instance();
        engine::Camera* camera = cameras ? cameras->GetGameCamera() : nullptr;
        if (!camera) return;
        self->_flyingParticles->ShowFlyAnimation(camera->GetTransform()->Position(), self->_targetTransform.Get(),
                                                 value, 0.0f, 0.0f, nullptr);
    });
}

// The count starts at 1.0 + 0.5 = 1.5 s and ends at 2.0 s, before the automatic hide at 3 s.
void UICognitionPanel::SubtractScore(int value, bool autoHide) {
    PlayScoreSequence(value, CountDelay + SlideSeconds, autoHide, nullptr);
}

// Flies the opposite way to AddScore; when a reference is missing, callback isn't run.
void UICognitionPanel::FlyParticles(int count, engine::Transform* targetTransform, float delay, float,
                                    std::function<void()> callback) {
    if (!_flyingParticles || !_targetTransform || !targetTransform) return;
    _flyingParticles->ShowFlyAnimation(_targetTransform->Position(), targetTransform, count, delay, 0.0f,
                                       std::move(callback));
}

}  // namespace Vantor::Pellow::Cognition
