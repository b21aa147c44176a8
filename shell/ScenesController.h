#pragma once
// Switches between the game's scenes.
namespace Vantor {

class ScenesController {
public:
    static inline bool EnableLogs = false;

    // Switches to the menu scene "L10_Menu" unless a switch is running.
    static void LoadMenu(bool withFade);
    static bool IsLoading() { return _isLoading; }

private:
    static inline bool _isLoading = false;
};

}  // namespace Vantor
