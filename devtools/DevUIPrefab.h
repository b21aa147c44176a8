#pragma once
// The children of the overlay object "_DevUI": the blocker canvas "DevCanvasUI" with its
// "BlockerUI" (the left seven eighths of the screen, on while the panel is open) and the panel
// canvas "DevPanelUI" with the small open button, the dark scrollable panel, the hidden corner
// buttons of the activator and the keyboard code prompt.
namespace Vantor {

class DevUI;

class DevUIPrefab {
public:
    // Size of each hidden corner button of the activator (canvas units of the 1080x1920 reference).
    static constexpr float CornerSize = 60;
    // The longest pause between two corner taps.
    static constexpr float CornerTimer = 1.0f;

    static void BuildParts(DevUI& ui);
};

}  // namespace Vantor
