/*
 * Plays voices: Start puts them in a shared list, and Mix sums the list into the output buffer.
 * With a device open, SDL's audio thread drives Mix through Callback; without one, Update moves
 * the voices by elapsed time instead. The two threads share voices_, which mutex_ guards. Mix only
 * marks a finished voice as not playing; the next Start, StopOwner or Update takes it off the
 * list. Slow or outward-facing work, such as loading samples, raising events and logging, is kept
 * outside the lock so that it does not hold up the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Debug.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem& AudioSystem::Instance()
{
    static AudioSystem system;
    return system;
}

namespace {
// SDL gives the length in bytes, Mix wants frames: with 4-byte floats in stereo, 8192 bytes are
// 1024 frames.
void Callback(void* self, Uint8* stream, int length)
{
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<AudioSystem*>(self)->Mix(out, length / static_cast<int>(sizeof(float) * AudioClip::kChannels));
}
} // namespace

bool AudioSystem::OpenDevice()
{
    if (device_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // With no changes allowed (the last 0), SDL converts to the wanted format itself, so Mix can
    // count on float samples at kSampleRate whatever the hardware uses.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        // Balances the SDL_InitSubSystem above, as the subsystem is reference counted.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; the callbacks begin here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::CloseDevice()
{
    if (!device_)
        return;
    // Closing waits for a running callback, and that callback takes mutex_, so this must not be
    // called with the mutex held.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Makes room for one more source in a limited group by stopping those that have played longest.
// The caller holds mutex_, which is not recursive. A limit of zero or less means no limit.
void AudioSystem::EnforceLimit(AudioMixerGroup* group, const void* newOwner)
{
    if (!group || group->MaxSources() <= 0)
        return;
    // Sources playing in the group, each by its oldest voice.
    std::vector<std::pair<std::uint64_t, const void*>> owners;
    for (const auto& v : voices_) {
        // The new owner's own voices are left out, so a source that plays again does not count
        // against itself.
        if (!v->playing || v->group != group || v->owner == newOwner)
            continue;
        auto it = std::find_if(owners.begin(), owners.end(), [&](const auto& o) { return o.second == v->owner; });
        if (it == owners.end())
            owners.emplace_back(v->started, v->owner);
        else
            it->first = std::min(it->first, v->started);
    }
    // Pairs compare by start number first, so the oldest source comes to the front.
    std::sort(owners.begin(), owners.end());
    const std::size_t limit = static_cast<std::size_t>(group->MaxSources());
    // Stops sources until one place below the limit is free: with 3 owners and a limit of 3, i = 0
    // stops the oldest and i = 1 ends the loop (2 < 3), leaving 2 and the new one.
    for (std::size_t i = 0; owners.size() - i >= limit && i < owners.size(); ++i)
        for (const auto& v : voices_)
            if (v->owner == owners[i].second)
                v->playing = false;
}

std::shared_ptr<AudioVoice> AudioSystem::Start(std::shared_ptr<AudioVoice> voice)
{
    // The samples are read before the mixer sees the voice.
    bool playable = voice->clip && voice->clip->Frames() > 0;
    if (playable && voice->clip->Streamed()) {
        // A voice started again keeps the stream it already has.
        if (!voice->stream)
            voice->stream = AudioStream::Open(*voice->clip);
        playable = voice->stream != nullptr;
    } else if (playable) {
        playable = voice->clip->Load();
    }
    {
        std::lock_guard lock(mutex_);
        EnforceLimit(voice->group, voice->owner);
        voice->playing = playable;
        voice->paused = false;
        voice->started = nextStart_++;
        // A voice that is started again may still be listed; a second entry would be mixed twice.
        if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end())
            voices_.push_back(voice);
        // Drops the voices EnforceLimit stopped, and the new one too when its clip cannot be
        // played. The caller still gets that voice back, with playing false.
        std::erase_if(voices_, [](const auto& v) { return !v->playing; });
    }
    // Raised after the lock is released, so a listener may call back into this class without a
    // deadlock.
    if (voice->playing)
        onVoiceStarted.Invoke(*voice);
    return voice;
}

// Mix holds the mutex for a whole buffer, so once this returns the voice is no longer heard in
// later buffers.
void AudioSystem::Stop(const std::shared_ptr<AudioVoice>& voice)
{
    std::lock_guard lock(mutex_);
    voice->playing = false;
    std::erase(voices_, voice);
}

void AudioSystem::StopOwner(const void* owner)
{
    std::lock_guard lock(mutex_);
    for (const auto& v : voices_)
        if (v->owner == owner)
            v->playing = false;
    std::erase_if(voices_, [](const auto& v) { return !v->playing; });
}

// A paused voice does not count as playing here, though PlayingCount includes it.
bool AudioSystem::OwnerPlaying(const void* owner) const
{
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& v) { return v->owner == owner && v->playing && !v->paused; });
}

// The clip's frames that `frames` frames of the mixer take.
double AudioSystem::Step(const AudioVoice& voice)
{
    // A 22050 Hz clip at pitch 1 moves 0.5 of its frames per output frame at 44100 Hz; at pitch 2
    // it moves 1.
    return static_cast<double>(voice.pitch) * voice.clip->Frequency() / AudioClip::kSampleRate;
}

void AudioSystem::Advance(AudioVoice& voice, double frames)
{
    const double length = static_cast<double>(voice.clip->Frames());
    voice.position += frames * Step(voice);
    if (voice.position < length)
        return;
    // Wrapping keeps the overshoot: position 105 in a looping clip of 100 frames becomes 5. The
    // length test keeps fmod from dividing by zero, which would give NaN.
    if (voice.loop && length > 0)
        voice.position = std::fmod(voice.position, length);
    else
        voice.playing = false;
}

void AudioSystem::Mix(float* out, int frames)
{
    // Silence goes in first because voices add to the buffer, and a paused system returns with
    // just this.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioClip::kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_)
        return;
    for (const auto& v : voices_) {
        if (!v->playing || v->paused)
            continue;
        const AudioClip& clip = *v->clip;
        const std::vector<std::int16_t>& samples = clip.Samples();
        AudioStream* stream = v->stream.get();
        const std::size_t length = clip.Frames();
        const int channels = clip.Channels();
        // Dividing by 32768 brings 16-bit samples into -1 to 1. A muted voice gets gain 0 but
        // still runs, so it keeps its place in the clip.
        const float gain = (v->mute ? 0.0f : v->volume * masterVolume_ * (v->group ? v->group->EffectiveVolume() : 1.0f)) /
                           32768.0f;
        const double step = Step(*v);
        auto sample = [&](std::size_t frame, int channel) -> float {
            // A mono clip gives its single channel to both outputs.
            const int c = channels == 2 ? channel : 0;
            return stream ? stream->Sample(frame, c) : samples[frame * channels + c];
        };
        double at = v->position;
        for (int i = 0; i < frames;) {
            auto frame = static_cast<std::size_t>(at);
            if (frame >= length) {
                if (!v->loop)
                    break;
                // Wraps without counting an output frame; the next pass mixes from the wrapped
                // position.
                at = std::fmod(at, static_cast<double>(length));
                continue;
            }
            // Linear between the frame and the next (the first again when looping).
            const std::size_t next = frame + 1 < length ? frame + 1 : (v->loop ? 0 : frame);
            // The fraction between the two frames: at 2.25, t is 0.25, so samples 100 and 200 give
            // 125.
            const float t = static_cast<float>(at - static_cast<double>(frame));
            for (int channel = 0; channel < AudioClip::kChannels; ++channel) {
                const float a = sample(frame, channel), b = sample(next, channel);
                out[i * 2 + channel] += (a + (b - a) * t) * gain;
            }
            at += step;
            ++i;
        }
        // The loop moved only its local position; this moves the voice itself over the same
        // distance and ends or wraps it.
        Advance(*v, frames);
    }
    // Several voices together can pass full scale, so the sum is limited once all are added.
    for (int i = 0; i < frames * AudioClip::kChannels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::Update(float unscaledDelta)
{
    // Loops over a copy, since a change to mixers_ during a mixer's update would invalidate the
    // iterators.
    for (AudioMixer* mixer : std::vector<AudioMixer*>(mixers_))
        mixer->Update(unscaledDelta);
    std::vector<std::string> failed;
    {
        std::lock_guard lock(mutex_);
        // With a device Mix advances the voices, and doing it here as well would run them at
        // double speed. Half a second is 22050 frames.
        if (!device_ && !paused_) {
            const double frames = static_cast<double>(unscaledDelta) * AudioClip::kSampleRate;
            for (const auto& v : voices_)
                if (v->playing && !v->paused)
                    Advance(*v, frames);
        }
        // Failures are collected before the erase below, or a voice that has just ended would take
        // its report with it.
        for (const auto& v : voices_)
            if (v->stream && v->stream->TakeFailure())
                failed.push_back(v->stream->Path());
        std::erase_if(voices_, [](const auto& v) { return !v->playing; });
    }
    for (const std::string& path : failed)
        Debug::LogErrorFormat("AudioSystem -> Update -> '{}': the samples stopped reading; the rest is silence", path);
}

void AudioSystem::AddMixer(AudioMixer* mixer)
{
    if (std::find(mixers_.begin(), mixers_.end(), mixer) == mixers_.end())
        mixers_.push_back(mixer);
}

void AudioSystem::RemoveMixer(AudioMixer* mixer) { std::erase(mixers_, mixer); }

void AudioSystem::Reset()
{
    // Voices are marked as stopped before the list is cleared because sources may still hold them.
    // The device stays open and start numbers go on counting.
    std::lock_guard lock(mutex_);
    for (const auto& v : voices_)
        v->playing = false;
    voices_.clear();
    mixers_.clear();
    paused_ = false;
    masterVolume_ = 1.0f;
}

int AudioSystem::PlayingCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v->playing; }));
}

} // namespace engine
