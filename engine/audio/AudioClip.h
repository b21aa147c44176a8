#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: interleaved float samples at the mixer's rate (44100 Hz, stereo).
class AudioClip
{
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioClip(std::string name, std::vector<float> interleavedStereo);

    // Reads a WAV file (any rate, 8/16/32-bit, mono or stereo) and converts it; null on failure.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // Mono samples at any rate, converted to the mixer's format.
    static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono, int sampleRate);

    const std::string& Name() const { return name_; }
    // Length in seconds.
    float Length() const { return static_cast<float>(Frames()) / kSampleRate; }
    std::size_t Frames() const { return samples_.size() / kChannels; }
    int Frequency() const { return kSampleRate; }
    int Channels() const { return kChannels; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    std::vector<float> samples_;
};

} // namespace engine
