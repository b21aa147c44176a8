/*
 * Runs a full-screen test ad as a three-phase state machine on unscaled frame time. Play resets
 * it, Update advances the fade in, the countdown and the fade out, and Close jumps to the fade out
 * from either earlier phase. The closed callback runs only after the fade out.
 */
#include "sdk/ads/TestAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace sdk::ads {

namespace {
// Waits in the engine compare with a small tolerance; so do the phases of the advertisement.
constexpr float Tolerance = 1e-4f;
}  // namespace

void TestAdOverlay::Play(float seconds, ClosedCallback onClosed) {
    _remaining = seconds;
    _onClosed = std::move(onClosed);
    _phase = Phase::FadingIn;
    _fade = 0;
    SetAlpha(0);
    ShowRemaining();
}

void TestAdOverlay::Update() {
    const float step = engine::Time::UnscaledDeltaTime();
    switch (_phase) {
        case Phase::FadingIn:
            _fade += step;
            SetAlpha(_fade / FadeSeconds);
            if (_fade + Tolerance >= FadeSeconds) _phase = Phase::Playing;
            break;
        case Phase::Playing:
            _remaining -= step;
            ShowRemaining();
            if (_remaining <= Tolerance) Close(true);
            break;
        case Phase::FadingOut:
            _fade -= step;
            SetAlpha(_fade / FadeSeconds);
            if (_fade > Tolerance) break;
            engine::Object::Destroy(GetGameObject());
            if (auto callback = std::move(_onClosed)) callback(_finished);
            break;
    }
}

void TestAdOverlay::SetAlpha(float alpha) {
    if (_group) _group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void TestAdOverlay::ShowRemaining() {
    // Rounds up, so 2.4 seconds left shows 3, while the tolerance keeps 2.00005 from showing 3 as
    // well.
    if (_countdown)
        _countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(_remaining, 0.0f) - Tolerance))));
}

void TestAdOverlay::Close(bool finished) {
    // A skip during the fade out must not overwrite the result already decided.
    if (_phase == Phase::FadingOut) return;
    _finished = finished;
    _phase = Phase::FadingOut;
    // Skipped at a fade of 0.1, the ad fades out from that opacity in 0.1 seconds; the cap removes
    // any overshoot past 0.3.
    _fade = std::min(_fade, FadeSeconds);
}

}  // namespace sdk::ads
