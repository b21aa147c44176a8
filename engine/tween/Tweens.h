#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine {

class Object;
class Transform;
class RectTransform;

// Shortcut tweens for common targets. Each is bound to its target (dies with it).
// UI targets (canvas-group alpha, graphic colour, image fill, slider, text) have their helpers
// in engine/ui, built on Tween::To(...).SetTarget(component) the same way.
class Tweens {
public:
    // A plain value from `from` to `to`; `set` gets each value.
    static Tween Float(float from, float to, float duration, std::function<void(float)> set);
    static Tween Int(int from, int to, float duration, std::function<void(int)> set);
    // `callback` runs once after `delay` seconds (scaled unless ignoreTimeScale).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    static Tween Move(Transform* t, Vector3 to, float duration);
    static Tween LocalMove(Transform* t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    static Tween LocalRotate(Transform* t, Vector3 eulerTo, float duration);
    static Tween Rotate(Transform* t, Vector3 eulerTo, float duration);

    static Tween AnchorPos(RectTransform* t, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform* t, float to, float duration);
    static Tween AnchorPosY(RectTransform* t, float to, float duration);
    static Tween SizeDelta(RectTransform* t, Vector2 to, float duration);
    static Tween AnchorMin(RectTransform* t, Vector2 to, float duration);
    static Tween AnchorMax(RectTransform* t, Vector2 to, float duration);

    // Oscillates around the start value by up to `punch`, `vibrato` times, and settles back;
    // elasticity 0..1 is how far it swings past the start on the way back.
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchAnchorPos(RectTransform* t, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Random offsets up to `strength` that fade out, ending at the start value.
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10);
    static Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10);
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10);
    static Tween ShakeAnchorPos(RectTransform* t, float duration, Vector2 strength, int vibrato = 10);
    // Moves to `to` in `jumps` arcs of height `power` (world / anchored position).
    static Sequence Jump(Transform* t, Vector3 to, float power, int jumps, float duration);
    static Sequence LocalJump(Transform* t, Vector3 to, float power, int jumps, float duration);
    static Sequence JumpAnchorPos(RectTransform* t, Vector2 to, float power, int jumps, float duration);

    // Writes the counted value's plain decimal text through `setText` (a label's setter).
    static Tween NumberText(int from, int to, float duration, std::function<void(const std::string&)> setText);

    // Kills the tweens bound to a target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);
};

} // namespace engine
