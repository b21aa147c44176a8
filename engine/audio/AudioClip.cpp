#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> interleavedStereo)
    : name_(std::move(name)), samples_(std::move(interleavedStereo))
{
    if (samples_.size() % kChannels)
        samples_.push_back(0.0f);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path)
{
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length))
        return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kSampleRate) < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::copy_n(buffer, length, work.data());
    SDL_FreeWAV(buffer);
    cvt.len = static_cast<int>(length);
    cvt.buf = work.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return nullptr;
    const int bytes = cvt.needed ? cvt.len_cvt : cvt.len;
    std::vector<float> samples(static_cast<std::size_t>(bytes) / sizeof(float));
    std::copy_n(reinterpret_cast<const float*>(work.data()), samples.size(), samples.data());
    std::string name = path;
    if (auto slash = name.find_last_of('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos)
        name = name.substr(0, dot);
    return std::make_shared<AudioClip>(name, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono, int sampleRate)
{
    if (sampleRate <= 0)
        return nullptr;
    const std::size_t frames = static_cast<std::size_t>(static_cast<double>(mono.size()) * kSampleRate / sampleRate);
    std::vector<float> samples(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        // Linear resampling.
        const double at = static_cast<double>(i) * sampleRate / kSampleRate;
        const std::size_t j = static_cast<std::size_t>(at);
        const float a = j < mono.size() ? mono[j] : 0.0f;
        const float b = j + 1 < mono.size() ? mono[j + 1] : a;
        const float v = a + (b - a) * static_cast<float>(at - static_cast<double>(j));
        samples[i * 2] = samples[i * 2 + 1] = v;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

} // namespace engine
