/*
 * Buffers input events between frames and turns them into a per-frame snapshot. The Feed functions
 * write only the fed half of one shared state. BeginFrame copies that half into the current half,
 * and the mouse, key and touch queries read only the latter, so an event shows up after the next
 * BeginFrame and not before. Presses and releases are counted as they arrive, which lets a click
 * shorter than a frame still be seen.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr int kButtons = 3;
// Relies on BackQuote being the last enumerator; a key added after it would fall outside the
// arrays sized by this.
constexpr int kKeys = static_cast<int>(KeyCode::BackQuote) + 1;

// Indexed by KeyCode value, so the order must match the enum. A missing name would shift the later
// ones and leave a null at the end.
constexpr const char* kKeyNames[kKeys] = {
    "None", "Escape", "Return", "Space", "Backspace", "Tab", "Delete",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "BackQuote"};

struct PendingTouch
{
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

struct InputState
{
    // Fed since the last frame.
    Vector2 fedMouse;
    std::array<bool, kButtons> fedButtons{};
    // Counts of up-to-down changes, kept apart from the held state because that state alone would
    // hide a press already released again.
    std::array<int, kButtons> fedPresses{};
    std::array<int, kButtons> fedReleases{};
    Vector2 fedWheel;
    std::array<bool, kKeys> fedKeys{};
    std::array<int, kKeys> fedKeyPresses{};
    std::array<int, kKeys> fedKeyReleases{};
    std::vector<PendingTouch> fedTouches;

    // This frame.
    Vector2 mouse;
    std::array<bool, kButtons> buttons{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    Vector2 wheel;
    std::array<bool, kKeys> keys{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};
    std::vector<Touch> touches;

    bool touchSupported = false;
    bool multiTouch = true;
};

InputState& S()
{
    static InputState state;
    return state;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }

} // namespace

const char* ToString(KeyCode key)
{
    const int i = static_cast<int>(key);
    // A value outside the table reads as "None" instead of indexing past its end.
    return i >= 0 && i < kKeys ? kKeyNames[i] : "None";
}

bool TryParse(std::string_view text, KeyCode& out)
{
    // The match is exact and case-sensitive; on failure `out` keeps its old value.
    for (int i = 0; i < kKeys; ++i) {
        if (text == kKeyNames[i]) {
            out = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

Vector3 Input::MousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Vector2 Input::MouseScrollDelta() { return S().wheel; }
bool Input::MousePresent() { return true; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index)
{
    const auto& t = S().touches;
    // An index out of range gives a default Touch, whose finger 0 and phase Began look like a real
    // one, so bound the index by TouchCount.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}
bool Input::TouchSupported() { return S().touchSupported; }
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

bool Input::GetKey(KeyCode key) { return S().keys[static_cast<int>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().keyDown[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[static_cast<int>(key)]; }
bool Input::AnyKeyDown()
{
    const auto& s = S();
    // Mouse buttons count as keys here; touches do not.
    return std::any_of(s.keyDown.begin(), s.keyDown.end(), [](bool b) { return b; }) ||
           std::any_of(s.down.begin(), s.down.end(), [](bool b) { return b; });
}

void Input::FeedMousePosition(Vector2 position) { S().fedMouse = position; }

void Input::FeedMouseButton(int button, bool down)
{
    if (!ValidButton(button))
        return;
    auto& s = S();
    // Only a change of state counts: feeding down twice without a release between them gives one
    // press.
    if (down && !s.fedButtons[button])
        ++s.fedPresses[button];
    if (!down && s.fedButtons[button])
        ++s.fedReleases[button];
    s.fedButtons[button] = down;
}

void Input::FeedWheel(Vector2 delta) { S().fedWheel += delta; }

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    S().fedTouches.push_back({fingerId, phase, position});
}

void Input::FeedKey(KeyCode key, bool down)
{
    auto& s = S();
    const int k = static_cast<int>(key);
    if (down && !s.fedKeys[k])
        ++s.fedKeyPresses[k];
    if (!down && s.fedKeys[k])
        ++s.fedKeyReleases[k];
    s.fedKeys[k] = down;
}

void Input::BeginFrame()
{
    auto& s = S();
    s.mouse = s.fedMouse;
    for (int b = 0; b < kButtons; ++b) {
        // A press and release fed between the same two frames give down and up both true while the
        // held state is false.
        s.down[b] = s.fedPresses[b] > 0;
        s.up[b] = s.fedReleases[b] > 0;
        s.buttons[b] = s.fedButtons[b];
        // The counts restart, so a press is reported in one frame only; the fed held state stays,
        // since a held button sends no further change.
        s.fedPresses[b] = s.fedReleases[b] = 0;
    }
    s.wheel = s.fedWheel;
    s.fedWheel = {};
    for (int k = 0; k < kKeys; ++k) {
        s.keyDown[k] = s.fedKeyPresses[k] > 0;
        s.keyUp[k] = s.fedKeyReleases[k] > 0;
        s.keys[k] = s.fedKeys[k];
        s.fedKeyPresses[k] = s.fedKeyReleases[k] = 0;
    }
    // Touches that ended last frame are gone; the rest stay until they change.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Touches that get no event this frame stay in the list as Stationary with no movement; the
    // loop below overrides this for the others.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (const PendingTouch& p : s.fedTouches) {
        // Searched afresh for each event, because an earlier one may have added the touch or moved
        // the vector's storage.
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
        if (p.phase == TouchPhase::Began) {
            if (it != s.touches.end() || (!s.multiTouch && !s.touches.empty()))
                continue;
            s.touches.push_back({p.fingerId, p.position, {}, TouchPhase::Began, 1});
            continue;
        }
        // Events of a finger that is not tracked are dropped, which also covers the later events
        // of a touch whose Began was refused above.
        if (it == s.touches.end())
            continue;
        // Movement adds up over the frame's events: from x 10, moves to 14 and then 20 give 4 + 6
        // = 10.
        it->deltaPosition += p.position - it->position;
        it->position = p.position;
        if (p.phase == TouchPhase::Moved && it->phase == TouchPhase::Began)
            continue;  // a touch that began this frame stays Began
        // A Stationary event updates the position but keeps the phase, while Ended and Canceled
        // replace even a Began of this frame.
        it->phase = p.phase == TouchPhase::Stationary ? it->phase : p.phase;
    }
    s.fedTouches.clear();
}

void Input::Reset() { S() = InputState{}; }

} // namespace engine
