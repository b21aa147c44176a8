/*
 * Drives a number label that follows a model value. Start copies the value, then subscribes; later
 * changes arrive at OnChangeValue, which may start a count through UpdateValueCount and CountTo
 * and a separate PlayAnim. _currentValueCount holds the number last shown, so comparisons and new
 * counts start from the screen rather than from the model.
 */
#include "gameplay/screen/ITopBarValueUI.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "foundation/CamerasController.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens::TopBar {

void ITopBarValueUI::Setup(engine::RectTransform* rectTransform, engine::Text* valueText,
                           engine::RectTransform* panelForFly, UI::FlyingParticlesController* flyParticles) {
    _rectTransform = rectTransform;
    _valueText = valueText;
    _panelForFly = panelForFly;
    _sourceFlyParticles = flyParticles;
}

void ITopBarValueUI::Start() {
    UpdateValue();
    SubscribeEvents();
}

void ITopBarValueUI::OnDestroy() {
    // The tween's setter holds a raw this and must not outlive the object.
    UI::SequenceExtensions::SafeKill(_valueSequence);
    UnsubscribeEvents();
}

void ITopBarValueUI::SetShownValue(int value) {
    _currentValueCount = value;
    if (_valueText) _valueText->SetText(std::to_string(value));
}

void ITopBarValueUI::UpdateValue() { SetShownValue(PlayerValueCount()); }

void ITopBarValueUI::OnChangeValue(int value, bool update, bool playAnim) {
    if (value == _currentValueCount) return;
    if (update) UpdateValueCount(value, 0);
    // The amount is relative to the shown number: a change to 130 with 100 shown and no update
    // plays 30.
    if (playAnim) PlayAnim(value - _currentValueCount, 1, 0);
}

void ITopBarValueUI::UpdateValueCount(int value, float delay) {
    if (value == _currentValueCount) return;
    if (!GetGameObject()->ActiveInHierarchy()) {
        SetShownValue(value);
        return;
    }
    // A positive delay acts only as a switch: 3 and 0.1 both become _incrementDefaultDelay, 0.2 s
    // unless changed.
    CountTo(value, delay > 0 ? _incrementDefaultDelay : 0);
}

void ITopBarValueUI::CountTo(int value, float delay) {
    UI::SequenceExtensions::SafeKill(_valueSequence);
    _valueSequence = engine::Sequence::Create();
    if (delay > 0) _valueSequence.AppendInterval(delay);
    // Shared by both lambdas, so it outlives this call and keeps the fraction that the rounded
    // label drops; a count cut off at 150 restarts from 150.
    auto shown = std::make_shared<float>(float(_currentValueCount));
    engine::Tween count = engine::Tween::To([shown] { return *shown; },
                                            [this, shown](float v) {
                                                *shown = v;
                                                SetShownValue(int(std::lround(v)));
                                            },
                                            float(value), _incrementDuration)
                              .SetTarget(this);
    _valueSequence.Append(count).SetTarget(this);
}

void ITopBarValueUI::EmitFlyingEffect(engine::Vector2 screenPosition, int count) {
    if (!_sourceFlyParticles || !_panelForFly) return;
    CamerasController* cameras = CamerasController::Instance();
    engine::Camera* camera = cameras ? cameras->GetUICamera() : nullptr;
    _sourceFlyParticles->ShowFlyAnimation(screenPosition, _panelForFly.Get(), camera, count, 0, 0, nullptr);
}

void ITopBarValueUI::EmitFlyingTest() {
    EmitFlyingEffect({engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f}, 20);
}

}  // namespace Vantor::Screens::TopBar
