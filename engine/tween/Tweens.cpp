/*
 * Builds ready-made tweens from getter and setter lambdas and returns them. Tweens towards an end
 * value go through Tween::To, mostly by way of Bound. Rotations, punches, shakes and jumps use
 * Tween::Custom, where a first callback stores the start and a second writes the value for the
 * current progress. State that must outlive the call, such as the start or the shake points, sits
 * in a shared_ptr held by the lambdas. Lambdas that write a target hold its raw pointer, which is
 * why those tweens are also given the target with SetTarget.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <memory>
#include <vector>

namespace engine {

namespace {
// Shared by the plain property tweens. The explicit std::function types fix the value type as T,
// so the lambdas at the call sites need no casts. No ease is set here, so these tweens keep the
// default one.
template <class T, class Get, class Set>
Tween Bound(const Object* target, Get get, Set set, T end, float duration)
{
    return Tween::To(std::function<T()>(get), std::function<void(T)>(set), end, duration).SetTarget(target);
}

// A tween that offsets a value from its start by offset(t) and puts it back at the end.
template <class T, class Get, class Set, class Offset>
Tween Around(const Object* target, Get get, Set set, float duration, Offset offset)
{
    // The two lambdas are stored separately, so the start lives in shared memory: the first writes
    // it and the second reads it. Captured by value, each would have its own copy.
    auto start = std::make_shared<T>();
    // The start is read in the first callback, not when the tween is built, so a target moved in
    // between is offset from its newer value. At t >= 1 the stored start itself is written, which
    // leaves no rounding error behind. The ease is linear because the offset curves shape their
    // own fade and expect t to be plain progress.
    return Tween::Custom([start, get] { *start = get(); },
                         [start, set, offset](float t) { set(t >= 1.0f ? *start : *start + offset(t)); }, duration)
        .SetEase(Ease::Linear)
        .SetTarget(target);
}

// Oscillation that decays to 0 at t = 1; swings to the other side are scaled by elasticity.
float PunchCurve(float t, int vibrato, float elasticity)
{
    // Vibrato counts half waves, so the sine is 0 at both ends; 0 or less counts as 1. With
    // vibrato 2 and elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 gives -1 * 0.5 *
    // 0.25 = -0.125. Elasticity 0 removes the swings to the negative side.
    const float s = std::sin(t * Mathf::PI * static_cast<float>(std::max(1, vibrato)));
    return (s < 0.0f ? s * Mathf::Clamp01(elasticity) : s) * (1.0f - t);
}

// Random points within `strength`, fading out, joined linearly; the last is zero.
std::shared_ptr<std::vector<Vector3>> ShakePoints(Vector3 strength, int vibrato)
{
    // Shared so that copies of the tween's lambda read one list. The points are drawn once, when
    // the tween is built, and not while it runs.
    auto points = std::make_shared<std::vector<Vector3>>();
    // The leading zero makes the shake leave from the start value without a jump.
    points->push_back(Vector3::Zero());
    const int n = std::max(1, vibrato);
    for (int i = 0; i < n; ++i) {
        // The first random point has full strength and the later ones fall evenly: with vibrato 4
        // the factors are 1, 0.75, 0.5 and 0.25, and the list holds 6 points with both zeros.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        points->push_back(Vector3{Random::Range(-1.0f, 1.0f) * strength.x, Random::Range(-1.0f, 1.0f) * strength.y,
                                  Random::Range(-1.0f, 1.0f) * strength.z} * fade);
    }
    points->push_back(Vector3::Zero());
    return points;
}

// Needs at least two points, since size() - 2 is unsigned, and t from 0 up; ShakePoints returns
// three or more.
Vector3 ShakeAt(const std::vector<Vector3>& points, float t)
{
    // The points are spread evenly over t. With 6 points, t = 0.5 gives x = 2.5, halfway between
    // points 2 and 3.
    const float x = t * static_cast<float>(points.size() - 1);
    // At t = 1, x is the last index and has no point after it. Capping i one lower makes the blend
    // factor 1, which gives the last point.
    const size_t i = std::min(points.size() - 2, static_cast<size_t>(x));
    return Vector3::LerpUnclamped(points[i], points[i + 1], x - static_cast<float>(i));
}

// Builds a straight move from the start to the end value with parabolic hops added along up. T is
// the position type, and up must be a vector that can be scaled and added to it.
template <class T, class Get, class Set, class ToT>
Sequence JumpWith(const Object* target, Get get, Set set, T to, float power, int jumps, float duration, ToT up)
{
    auto start = std::make_shared<T>();
    // Zero or negative jumps count as one, so there is one arc at least.
    const int n = std::max(1, jumps);
    Tween arc = Tween::Custom([start, get] { *start = get(); },
                              [start, set, to, power, n, up](float t) {
                                  // u counts the hops done and f is the progress within the
                                  // current one. With 2 jumps, t = 0.25 gives u = 0.5 and f = 0.5,
                                  // the top of the first hop; t = 0.5 gives f = 0, the landing
                                  // between the two.
                                  const float u = t * static_cast<float>(n);
                                  const float f = u - std::floor(u);
                                  // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle, so
                                  // the peak height equals power. From t = 1 on the height is 0,
                                  // so the move ends on the target value.
                                  const float height = t >= 1.0f ? 0.0f : 4.0f * power * f * (1.0f - f);
                                  set(*start + (to - *start) * t + up * height);
                              },
                              duration)
                    .SetEase(Ease::Linear);
    // The arc is wrapped because callers get a Sequence. The target is set on the sequence, not on
    // the arc inside it.
    Sequence s = Sequence::Create();
    s.Append(arc).SetTarget(target);
    return s;
}
} // namespace

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> set)
{
    // The getter and the setter share this value, so a read gives back what was last written,
    // starting with from.
    auto value = std::make_shared<float>(from);
    return Tween::To([value] { return *value; },
                     [value, set = std::move(set)](float v) {
                         *value = v;
                         // An empty callback is allowed; the tween then only counts.
                         if (set)
                             set(v);
                     },
                     to, duration);
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> set)
{
    auto value = std::make_shared<int>(from);
    return Tween::To([value] { return *value; },
                     [value, set = std::move(set)](int v) {
                         *value = v;
                         if (set)
                             set(v);
                     },
                     to, duration);
}

// Counts with Int and turns each value it is given into text, so the label sees whole numbers
// only.
Tween Tweens::NumberText(int from, int to, float duration, std::function<void(const std::string&)> setText)
{
    return Int(from, to, duration, [setText = std::move(setText)](int v) {
        if (setText)
            setText(std::to_string(v));
    });
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale)
{
    // A tween of zero length with no callbacks for start or progress: the delay does the waiting
    // and the completion runs the callback.
    return Tween::Custom(nullptr, nullptr, 0.0f)
        .SetDelay(delay)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

Tween Tweens::Move(Transform* t, Vector3 to, float d)
{
    return Bound<Vector3>(t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, d);
}
Tween Tweens::LocalMove(Transform* t, Vector3 to, float d)
{
    return Bound<Vector3>(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, d);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float d)
{
    // The setter reads the position again and replaces only x, so a LocalMoveY or other code can
    // change y and z while this runs. Writing a position stored at the start would undo those
    // changes.
    return Bound<float>(t, [t] { return t->LocalPosition().x; },
                        [t](float v) { auto p = t->LocalPosition(); p.x = v; t->SetLocalPosition(p); }, to, d);
}
Tween Tweens::LocalMoveY(Transform* t, float to, float d)
{
    return Bound<float>(t, [t] { return t->LocalPosition().y; },
                        [t](float v) { auto p = t->LocalPosition(); p.y = v; t->SetLocalPosition(p); }, to, d);
}
Tween Tweens::Scale(Transform* t, Vector3 to, float d)
{
    return Bound<Vector3>(t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, d);
}
// Sets all three axes, z included, to the same value.
Tween Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }
Tween Tweens::LocalRotate(Transform* t, Vector3 eulerTo, float d)
{
    // Holds the start angles, filled in by the first callback below and read by the second.
    auto from = std::make_shared<Vector3>();
    return Tween::Custom([t, from] { *from = t->LocalEulerAngles(); },
                         [t, from, eulerTo](float e) {
                             // Blends the three Euler angles one by one instead of taking the
                             // shortest turn: going from 350 to 10 passes through 180. This also
                             // lets a target angle ask for more than a full turn. The blend is
                             // unclamped, so an eased value outside 0..1 goes past the ends.
                             t->SetLocalRotation(Quaternion::Euler(Vector3::LerpUnclamped(*from, eulerTo, e)));
                         },
                         d)
        .SetTarget(t);
}
Tween Tweens::Rotate(Transform* t, Vector3 eulerTo, float d)
{
    auto from = std::make_shared<Vector3>();
    return Tween::Custom([t, from] { *from = t->EulerAngles(); },
                         [t, from, eulerTo](float e) {
                             // Blends angles the same way as LocalRotate, but reads and writes the
                             // world rotation.
                             t->SetRotation(Quaternion::Euler(Vector3::LerpUnclamped(*from, eulerTo, e)));
                         },
                         d)
        .SetTarget(t);
}

Tween Tweens::AnchorPos(RectTransform* t, Vector2 to, float d)
{
    return Bound<Vector2>(t, [t] { return t->AnchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, to, d);
}
Tween Tweens::AnchorPosX(RectTransform* t, float to, float d)
{
    // As in LocalMoveX, the other coordinate is read afresh on each write, so X and Y tweens can
    // run on one target together.
    return Bound<float>(t, [t] { return t->AnchoredPosition().x; },
                        [t](float v) { t->SetAnchoredPosition({v, t->AnchoredPosition().y}); }, to, d);
}
Tween Tweens::AnchorPosY(RectTransform* t, float to, float d)
{
    return Bound<float>(t, [t] { return t->AnchoredPosition().y; },
                        [t](float v) { t->SetAnchoredPosition({t->AnchoredPosition().x, v}); }, to, d);
}
Tween Tweens::SizeDelta(RectTransform* t, Vector2 to, float d)
{
    return Bound<Vector2>(t, [t] { return t->SizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, to, d);
}
Tween Tweens::AnchorMin(RectTransform* t, Vector2 to, float d)
{
    return Bound<Vector2>(t, [t] { return t->AnchorMin(); }, [t](Vector2 v) { t->SetAnchorMin(v); }, to, d);
}
Tween Tweens::AnchorMax(RectTransform* t, Vector2 to, float d)
{
    return Bound<Vector2>(t, [t] { return t->AnchorMax(); }, [t](Vector2 v) { t->SetAnchorMax(v); }, to, d);
}

Tween Tweens::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity)
{
    return Around<Vector3>(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, d,
                           [=](float x) { return punch * PunchCurve(x, vibrato, elasticity); });
}
Tween Tweens::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity)
{
    return Around<Vector3>(t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, d,
                           [=](float x) { return punch * PunchCurve(x, vibrato, elasticity); });
}
Tween Tweens::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity)
{
    // The punch is added to the Euler angles, so each component swings around its own start angle.
    return Around<Vector3>(t, [t] { return t->LocalEulerAngles(); },
                           [t](Vector3 v) { t->SetLocalEulerAngles(v); }, d,
                           [=](float x) { return punch * PunchCurve(x, vibrato, elasticity); });
}
Tween Tweens::PunchAnchorPos(RectTransform* t, Vector2 punch, float d, int vibrato, float elasticity)
{
    return Around<Vector2>(t, [t] { return t->AnchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, d,
                           [=](float x) { return punch * PunchCurve(x, vibrato, elasticity); });
}

Tween Tweens::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato)
{
    auto points = ShakePoints(strength, vibrato);
    return Around<Vector3>(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, d,
                           [points](float x) { return ShakeAt(*points, x); });
}
Tween Tweens::ShakeScale(Transform* t, float d, Vector3 strength, int vibrato)
{
    auto points = ShakePoints(strength, vibrato);
    return Around<Vector3>(t, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, d,
                           [points](float x) { return ShakeAt(*points, x); });
}
Tween Tweens::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato)
{
    auto points = ShakePoints(strength, vibrato);
    return Around<Vector3>(t, [t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, d,
                           [points](float x) { return ShakeAt(*points, x); });
}
Tween Tweens::ShakeAnchorPos(RectTransform* t, float d, Vector2 strength, int vibrato)
{
    // The points are three-dimensional; z gets no strength and is dropped again by XY() below.
    auto points = ShakePoints(Vector3{strength.x, strength.y, 0.0f}, vibrato);
    return Around<Vector2>(t, [t] { return t->AnchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, d,
                           [points](float x) { return ShakeAt(*points, x).XY(); });
}

// The hops rise along the world's up axis, while LocalJump adds them in the parent's space.
Sequence Tweens::Jump(Transform* t, Vector3 to, float power, int jumps, float d)
{
    return JumpWith<Vector3>(t, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, power, jumps,
                             d, Vector3::Up());
}
Sequence Tweens::LocalJump(Transform* t, Vector3 to, float power, int jumps, float d)
{
    return JumpWith<Vector3>(t, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
                             power, jumps, d, Vector3::Up());
}
Sequence Tweens::JumpAnchorPos(RectTransform* t, Vector2 to, float power, int jumps, float d)
{
    return JumpWith<Vector2>(t, [t] { return t->AnchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); },
                             to, power, jumps, d, Vector2::Up());
}

int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Kill(target, complete); }
bool Tweens::IsTweening(const Object* target) { return TweenManager::IsTweening(target); }

} // namespace engine
