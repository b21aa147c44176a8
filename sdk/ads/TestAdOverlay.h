#pragma once
// The full-screen test advertisement: fades in, counts down in real time (game time may stand
// still meanwhile), and fades out at the end or earlier by its skip button; then it reports.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace sdk::ads {

class TestAdOverlay : public engine::Behaviour {
public:
    // Real seconds of the fade in and of the fade out.
    static constexpr float FadeSeconds = 0.3f;

    // `finished`: it ran to its end rather than being skipped.
    using ClosedCallback = std::function<void(bool finished)>;

    void SetParts(engine::CanvasGroup* group, engine::Text* countdown) {
        _group = group;
        _countdown = countdown;
    }
    void Play(float seconds, ClosedCallback onClosed);
    float RemainingSeconds() const { return _remaining; }
    void Skip() { Close(false); }

protected:
    void Update() override;

private:
    enum class Phase { FadingIn, Playing, FadingOut };

    void Close(bool finished);
    void ShowRemaining();
    void SetAlpha(float alpha);

    Phase _phase = Phase::FadingIn;
    float _fade = 0;
    float _remaining = 0;
    bool _finished = false;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Text> _countdown;
    ClosedCallback _onClosed;
};

}  // namespace sdk::ads
