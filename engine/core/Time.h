#pragma once

namespace engine {

// Frame time. Game time is scaled by TimeScale(); unscaled and real time are not.
class Time {
public:
    static float DeltaTime() { return static_cast<float>(delta_); }
    static float UnscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    // Scaled seconds since the engine started (the frame's start).
    static float GameTime() { return static_cast<float>(time_); }
    static float UnscaledTime() { return static_cast<float>(unscaledTime_); }
    static double GameTimeExact() { return time_; }
    // Seconds since start-up by the clock, also between frames.
    static float RealtimeSinceStartup() { return static_cast<float>(RealtimeExact()); }
    static double RealtimeExact();
    static float TimeScale() { return static_cast<float>(timeScale_); }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0 : scale; }
    static long long FrameCount() { return frameCount_; }
    // Largest delta time one frame may get (a long stall counts as this much game time).
    static float MaximumDeltaTime() { return static_cast<float>(maxDelta_); }
    static void SetMaximumDeltaTime(float seconds) { maxDelta_ = seconds; }

    // Engine internals.
    static void BeginFrame(double unscaledDelta);
    static void Reset();

private:
    static inline double delta_ = 0.0;
    static inline double unscaledDelta_ = 0.0;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double timeScale_ = 1.0;
    static inline double maxDelta_ = 1.0 / 3.0;
    static inline long long frameCount_ = 0;
};

} // namespace engine
