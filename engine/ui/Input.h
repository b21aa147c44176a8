#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string_view>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch
{
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None, Escape, Return, Space, Backspace, Tab, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, BackQuote
};
const char* ToString(KeyCode key);
bool TryParse(std::string_view text, KeyCode& out);

// The pointer, touches, wheel and keys as of this frame. The desktop window and the test world
// feed it through the same calls; what they feed between two frames shows in the next one.
// Screen positions are pixels with the origin at the bottom-left.
class Input
{
public:
    // Mouse (on the desktop the mouse acts as the one pointer).
    static Vector3 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    // Touches.
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool TouchSupported();
    static void SetTouchSupported(bool supported);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Keys.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();

    // Feeding (window events, injected input).
    static void FeedMousePosition(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedWheel(Vector2 delta);
    // A touch begins, moves or ends; a second finger is ignored while multi-touch is off.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedKey(KeyCode key, bool down);

    // Starts a frame: what was fed since the last frame becomes current.
    static void BeginFrame();
    // Forgets all state (tests).
    static void Reset();
};

} // namespace engine
