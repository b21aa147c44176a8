#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Object;
class TweenCore;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
const char* ToString(LoopType type);
bool TryParse(std::string_view text, LoopType& out);

// Options and controls shared by tweens and sequences. A handle is cheap to copy; a default
// handle is null, and every call on a null or killed handle does nothing.
template <class Self>
class TweenOptions {
public:
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    Self& SetEase(Ease ease, float amplitude, float period);
    // A custom curve: normalized time in, eased progress out (e.g. an animation curve).
    Self& SetEase(std::function<float(float)> curve);
    Self& SetDelay(float seconds);
    // loops: -1 for ever. Each loop takes the full duration.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time (ignores Time::TimeScale).
    Self& SetUpdate(bool ignoreTimeScale);
    // Binds the tween to an engine object: it is killed (no callbacks) when the object dies.
    Self& SetTarget(const Object* target);
    // The end value counts from the start value (end = start + value).
    Self& SetRelative(bool relative = true);
    // false: the tween stays alive (and can be restarted) after it completes.
    Self& SetAutoKill(bool autoKill);

    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // Stops it; with `complete`, first jumps to the end and runs the completion callbacks.
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete, and is killed unless auto-kill is off.
    void Complete();
    void Pause();
    void Play();
    void Restart();
    // Jumps to a position in seconds (loops included, delay excluded).
    void Goto(float position, bool andPlay = false);

    bool IsNull() const { return !core_; }
    // Not null and not killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const std::shared_ptr<TweenCore>& Core() const { return core_; }
    bool operator==(const TweenOptions& o) const { return core_ == o.core_; }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<TweenCore> core_;
};

// A tween of one value through a getter and a setter. It starts in the frame after it is made,
// reads its start value when its delay is over, and by default kills itself when complete.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}

    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Integer values are rounded from the eased progress.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    // Calls `apply` with the eased progress (0 to 1) of each update; the base of custom tweens.
    static Tween Custom(std::function<void()> onStartValues, std::function<void(float)> apply, float duration);
};

// Tweens and callbacks laid out on one timeline and played as one.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // At the same start as the previous Append (or Join/Insert).
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    // At `time` seconds from the start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& Insert(float time, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    operator Tween() const { return Tween(core_); }
};

} // namespace engine
