/*
 * Builds clips of 16-bit samples, either complete in memory or from a WAV file of which only the
 * header is read at first. LoadWav leaves a clip with its format and length but no samples; Load
 * later reads and decodes them unless the clip is streamed. The other factories and the public
 * constructors yield clips that are already loaded, so Load returns at once for them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

std::int16_t ToSample(float value)
{
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
}

// The file name without folder and extension.
std::string ClipName(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}

// Lets a unique_ptr close the file on every return path; a null pointer never reaches it.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ReadAt(std::FILE* file, std::uint64_t offset, void* out, std::size_t size)
{
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 && std::fread(out, 1, size, file) == size;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(std::clamp(channels, 1, 2)),
      sampleRate_(std::max(sampleRate, 1)), loaded_(true)
{
    // Pads an incomplete last frame with silence: 5 samples in stereo become 6, which is 3 frames.
    // The channel count is already clamped to 1 or 2, so the modulo cannot divide by zero.
    if (samples_.size() % channels_)
        samples_.push_back(0);
    frames_ = samples_.size() / channels_;
}

AudioClip::AudioClip(std::string name, const std::vector<float>& interleavedStereo)
    : AudioClip(std::move(name), {}, kChannels, kSampleRate)
{
    samples_.reserve(interleavedStereo.size() + 1);
    for (float value : interleavedStereo)
        samples_.push_back(ToSample(value));
    if (samples_.size() % kChannels)
        samples_.push_back(0);
    frames_ = samples_.size() / kChannels;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, bool streamed)
{
    // With an error code file_size does not throw; its failure leaves `file` null, so a missing
    // file and one that cannot be opened share one message.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    File file(ec ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) {
        Debug::LogErrorFormat("AudioClip -> LoadWav -> '{}': the file cannot be opened", path);
        return nullptr;
    }
    std::string error;
    const auto format = WavFile::ReadFormat(
        size, [&](std::uint64_t offset, void* out, std::size_t count) { return ReadAt(file.get(), offset, out, count); },
        error);
    if (!format) {
        Debug::LogErrorFormat("AudioClip -> LoadWav -> '{}': {}", path, error);
        return nullptr;
    }
    // The default constructor is private, so make_shared cannot reach it. `loaded_` stays false,
    // which is what makes Load read the samples later.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = ClipName(path);
    clip->path_ = path;
    clip->format_ = *format;
    clip->frames_ = static_cast<std::size_t>(format->frames);
    clip->channels_ = format->channels;
    clip->sampleRate_ = format->sampleRate;
    clip->streamed_ = streamed;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> file, std::string& error)
{
    const auto format = WavFile::ReadFormat(file, error);
    if (!format)
        return nullptr;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(format->frames) * format->channels);
    WavFile::Decode(*format, file.data() + format->dataOffset, static_cast<std::size_t>(format->frames), samples.data());
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), format->channels, format->sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, const std::vector<float>& mono, int sampleRate)
{
    if (sampleRate <= 0)
        return nullptr;
    std::vector<std::int16_t> samples(mono.size());
    std::transform(mono.begin(), mono.end(), samples.begin(), ToSample);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), 1, sampleRate);
}

bool AudioClip::Load()
{
    if (loaded_)
        return true;
    // After one failed read, later calls return here without opening the file or logging again.
    if (streamed_ || path_.empty() || failed_)
        return false;
    // Sized in file bytes, not samples: 1000 frames with a 4-byte block need 4000 bytes.
    const std::size_t bytes = frames_ * static_cast<std::size_t>(format_.BlockAlign());
    std::vector<std::uint8_t> data(bytes);
    File file(std::fopen(path_.c_str(), "rb"));
    if (!file || !ReadAt(file.get(), format_.dataOffset, data.data(), bytes)) {
        Debug::LogErrorFormat("AudioClip -> Load -> '{}': the samples cannot be read", path_);
        failed_ = true;
        return false;
    }
    samples_.resize(frames_ * channels_);
    WavFile::Decode(format_, data.data(), frames_, samples_.data());
    loaded_ = true;
    return true;
}

} // namespace engine
