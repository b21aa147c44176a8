#pragma once

#include "engine/audio/WavFile.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound: 16-bit samples, one or two channels, at its own rate; the mixer converts them to its
// own rate (44100 Hz, stereo) while it plays. A clip read from a WAV file knows its length from
// the header and reads its samples when first played, or, when streamed, a window at a time
// while it plays, never holding them all.
class AudioClip
{
public:
    static constexpr int kSampleRate = 44100; // the mixer's
    static constexpr int kChannels = 2;

    // Samples in memory: `channels` (1 or 2) interleaved, at `sampleRate`.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);
    // Float samples, stereo at the mixer's rate.
    AudioClip(std::string name, const std::vector<float>& interleavedStereo);

    // Reads a WAV file's header; null when the file cannot be opened or its header does not fit
    // the file or cannot be played, with an error in the log naming the file.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, bool streamed = false);
    // A whole WAV file in memory; null with the reason in `error` when it cannot be played.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> file, std::string& error);
    // Mono samples at any rate.
    static std::shared_ptr<AudioClip> FromMono(std::string name, const std::vector<float>& mono, int sampleRate);

    const std::string& Name() const { return name_; }
    // Length in seconds.
    float Length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    // Frames at its own rate.
    std::size_t Frames() const { return frames_; }
    int Frequency() const { return sampleRate_; }
    int Channels() const { return channels_; }

    // Played from its file while it plays; `Path` and `Format` tell where.
    bool Streamed() const { return streamed_; }
    const std::string& Path() const { return path_; }
    const WavFormat& Format() const { return format_; }

    // Reads the samples of a clip from a file that is not streamed, once; false, with an error in
    // the log naming the file, when they cannot be read. True for a clip made in memory.
    bool Load();
    bool Loaded() const { return loaded_; }
    // Interleaved samples; empty for a streamed clip and before Load.
    const std::vector<std::int16_t>& Samples() const { return samples_; }

private:
    AudioClip() = default;

    std::string name_;
    std::string path_;
    WavFormat format_;
    std::vector<std::int16_t> samples_;
    std::size_t frames_ = 0;
    int channels_ = 1;
    int sampleRate_ = kSampleRate;
    bool streamed_ = false;
    bool loaded_ = false;
    bool failed_ = false; // Load could not read the samples; it does not try again
};

} // namespace engine
