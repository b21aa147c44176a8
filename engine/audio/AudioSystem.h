#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioStream;

// One clip playing on behalf of a source.
struct AudioVoice
{
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioStream> stream;  // a streamed clip's file, read by the mixer
    const void* owner = nullptr;  // the source
    AudioMixerGroup* group = nullptr;
    double position = 0;  // in frames of the clip
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    bool mute = false;
    std::uint64_t started = 0;  // start order, for stealing the oldest
};

// The mixer of all voices. A device pulls mixed samples from it (the SDL backend from its audio
// thread), converting each clip to 44100 Hz stereo as it goes; without one, Update advances the
// voices by the frame's real time so that clips end on time in tests and headless runs. A voice
// that starts reads its clip's samples (once per clip) or opens its stream.
class AudioSystem
{
public:
    static AudioSystem& Instance();

    // Raised on the main thread for every voice that starts (recorders of played sounds).
    Event<const AudioVoice&> onVoiceStarted;

    // Opens the SDL audio device; false (and time kept by frames) when there is none.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const { return device_ != 0; }

    std::shared_ptr<AudioVoice> Start(std::shared_ptr<AudioVoice> voice);
    void Stop(const std::shared_ptr<AudioVoice>& voice);
    void StopOwner(const void* owner);
    bool OwnerPlaying(const void* owner) const;
    // Runs `fn` with the voice list locked (settings changes from the main thread).
    template <class F>
    void Locked(F&& fn)
    {
        std::lock_guard lock(mutex_);
        fn();
    }

    // Mixes `frames` stereo frames into `out` and advances the voices.
    void Mix(float* out, int frames);
    // Main-thread frame: mixers' transitions; without a device, the voices advance by `unscaledDelta`.
    void Update(float unscaledDelta);

    // Mixers whose transitions Update runs (registered on creation).
    void AddMixer(AudioMixer* mixer);
    void RemoveMixer(AudioMixer* mixer);

    bool Paused() const { return paused_; }
    void SetPaused(bool paused)
    {
        std::lock_guard lock(mutex_);
        paused_ = paused;
    }
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume)
    {
        std::lock_guard lock(mutex_);
        masterVolume_ = volume;
    }

    // Stops every voice (tests, shutdown).
    void Reset();
    int PlayingCount() const;

private:
    AudioSystem() = default;
    static double Step(const AudioVoice& voice);
    void Advance(AudioVoice& voice, double frames);
    void EnforceLimit(AudioMixerGroup* group, const void* newOwner);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;
    std::vector<AudioMixer*> mixers_;
    std::uint32_t device_ = 0;
    std::uint64_t nextStart_ = 1;
    bool paused_ = false;
    float masterVolume_ = 1.0f;
    std::vector<float> scratch_;
};

} // namespace engine
