#pragma once
// The hidden developer overlay; here only the developer-mode switch that other parts read.
namespace Vantor {

class DevUI {
public:
    static bool IsActive() { return _isActive; }
    static void SetActive(bool active) { _isActive = active; }

private:
    static inline bool _isActive = false;
};

}  // namespace Vantor
