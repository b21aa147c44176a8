#pragma once
// Turns developer mode on without any visible control: tapping every one of a few hidden buttons
// in quick succession (any order, each pause at most `_timer` seconds of game time) activates the
// developer overlay for the rest of the run. Each button counts once per attempt. Only a developer
// build counts the taps.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
}

namespace Vantor {

class DevUIActivator : public engine::Behaviour {
public:
    // Listens to the buttons' taps, each remembering its position.
    void SetButtons(const std::vector<engine::Button*>& buttons);
    // Passive buttons take no touches: the activator watches the presses itself and counts one that
    // lands on a button, while the touch still reaches whatever lies below (the overlay's corner
    // buttons never hide the game's own controls).
    void SetPassive(bool passive);
    void SetTimer(float seconds) { _timer = seconds; }
    float Timer() const { return _timer; }
    int CurrentCount() const { return _currentCount; }
    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return _buttons; }

protected:
    void Update() override;

private:
    void OnPress(engine::Vector2 screenPoint);
    void OnButtonClick(size_t index);
    void ResetAttempt();
    engine::Routine WaitRoutine(float seconds);

    std::vector<engine::Ref<engine::Button>> _buttons;
    float _timer = 1.0f;
    int _currentCount = 0;
    engine::Coroutine _wait;
    bool _passive = false;
};

}  // namespace Vantor
