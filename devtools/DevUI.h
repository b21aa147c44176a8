#pragma once
// The hidden developer overlay. The overlay's windows are not built yet; here are the
// developer-mode switch that other parts read and the start-up that wires the developer actions.
namespace Vantor {

class DevUI {
public:
    static bool IsActive() { return _isActive; }
    static void SetActive(bool active) { _isActive = active; }

    // Once per process: hands the data-folder clearing to the application and switches developer
    // mode on when the developer-mode marker file exists.
    static void Initialize();

private:
    static void ResetStatics();

    static inline bool _isActive = false;
    static inline bool _initialized = false;
};

}  // namespace Vantor
