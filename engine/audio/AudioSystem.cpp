#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"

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
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioSystem::CloseDevice()
{
    if (!device_)
        return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::EnforceLimit(AudioMixerGroup* group, const void* newOwner)
{
    if (!group || group->MaxSources() <= 0)
        return;
    // Sources playing in the group, each by its oldest voice.
    std::vector<std::pair<std::uint64_t, const void*>> owners;
    for (const auto& v : voices_) {
        if (!v->playing || v->group != group || v->owner == newOwner)
            continue;
        auto it = std::find_if(owners.begin(), owners.end(), [&](const auto& o) { return o.second == v->owner; });
        if (it == owners.end())
            owners.emplace_back(v->started, v->owner);
        else
            it->first = std::min(it->first, v->started);
    }
    std::sort(owners.begin(), owners.end());
    const std::size_t limit = static_cast<std::size_t>(group->MaxSources());
    for (std::size_t i = 0; owners.size() - i >= limit && i < owners.size(); ++i)
        for (const auto& v : voices_)
            if (v->owner == owners[i].second)
                v->playing = false;
}

std::shared_ptr<AudioVoice> AudioSystem::Start(std::shared_ptr<AudioVoice> voice)
{
    {
        std::lock_guard lock(mutex_);
        EnforceLimit(voice->group, voice->owner);
        voice->playing = voice->clip && voice->clip->Frames() > 0;
        voice->paused = false;
        voice->started = nextStart_++;
        if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end())
            voices_.push_back(voice);
        std::erase_if(voices_, [](const auto& v) { return !v->playing; });
    }
    if (voice->playing)
        onVoiceStarted.Invoke(*voice);
    return voice;
}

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

bool AudioSystem::OwnerPlaying(const void* owner) const
{
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& v) { return v->owner == owner && v->playing && !v->paused; });
}

void AudioSystem::Advance(AudioVoice& voice, double frames)
{
    const double length = static_cast<double>(voice.clip->Frames());
    voice.position += frames * voice.pitch;
    if (voice.position < length)
        return;
    if (voice.loop && length > 0)
        voice.position = std::fmod(voice.position, length);
    else
        voice.playing = false;
}

void AudioSystem::Mix(float* out, int frames)
{
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioClip::kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_)
        return;
    for (const auto& v : voices_) {
        if (!v->playing || v->paused)
            continue;
        const std::vector<float>& samples = v->clip->Samples();
        const std::size_t length = v->clip->Frames();
        const float gain = v->mute ? 0.0f : v->volume * masterVolume_ * (v->group ? v->group->EffectiveVolume() : 1.0f);
        double at = v->position;
        for (int i = 0; i < frames && v->playing; ++i) {
            const std::size_t frame = static_cast<std::size_t>(at);
            if (frame >= length) {
                if (!v->loop)
                    break;
                at = std::fmod(at, static_cast<double>(length));
                continue;
            }
            out[i * 2] += samples[frame * 2] * gain;
            out[i * 2 + 1] += samples[frame * 2 + 1] * gain;
            at += v->pitch;
        }
        Advance(*v, frames);
    }
    for (int i = 0; i < frames * AudioClip::kChannels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::Update(float unscaledDelta)
{
    for (AudioMixer* mixer : std::vector<AudioMixer*>(mixers_))
        mixer->Update(unscaledDelta);
    std::lock_guard lock(mutex_);
    if (!device_ && !paused_) {
        const double frames = static_cast<double>(unscaledDelta) * AudioClip::kSampleRate;
        for (const auto& v : voices_)
            if (v->playing && !v->paused)
                Advance(*v, frames);
    }
    std::erase_if(voices_, [](const auto& v) { return !v->playing; });
}

void AudioSystem::AddMixer(AudioMixer* mixer)
{
    if (std::find(mixers_.begin(), mixers_.end(), mixer) == mixers_.end())
        mixers_.push_back(mixer);
}

void AudioSystem::RemoveMixer(AudioMixer* mixer) { std::erase(mixers_, mixer); }

void AudioSystem::Reset()
{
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
