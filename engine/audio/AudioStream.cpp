/*
 * Reads a clip's WAV data from disk one decoded window at a time. Every stream opens its own file
 * handle, so voices sharing a clip keep separate read positions.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t kWindowFrames = 8192;
}

std::unique_ptr<AudioStream> AudioStream::Open(const AudioClip& clip)
{
    std::FILE* file = std::fopen(clip.Path().c_str(), "rb");
    if (!file) {
        Debug::LogErrorFormat("AudioStream -> Open -> '{}': the file cannot be opened", clip.Path());
        return nullptr;
    }
    return std::unique_ptr<AudioStream>(new AudioStream(file, clip.Format(), clip.Path()));
}

AudioStream::AudioStream(std::FILE* file, const WavFormat& format, std::string path)
    : file_(file), format_(format), path_(std::move(path))
{
}

AudioStream::~AudioStream() { std::fclose(file_); }

// Moves the window to start at `frame`. The count is zeroed first and set again only after
// decoding, so past the end or after a failed read the window is empty.
void AudioStream::Fill(std::size_t frame)
{
    start_ = frame;
    count_ = 0;
    if (failed_ || frame >= format_.frames)
        return;
    // The last window is shorter: at frame 8192 of 10000, 1808 frames remain.
    const std::size_t frames = std::min<std::size_t>(kWindowFrames, static_cast<std::size_t>(format_.frames) - frame);
    const std::size_t blockAlign = static_cast<std::size_t>(format_.BlockAlign());
    bytes_.resize(frames * blockAlign);
    const auto offset = static_cast<long>(format_.dataOffset + frame * blockAlign);
    if (std::fseek(file_, offset, SEEK_SET) != 0 || std::fread(bytes_.data(), 1, bytes_.size(), file_) != bytes_.size()) {
        failed_ = true; // the rest of the clip is silence

        return;
    }
    window_.resize(frames * format_.channels);
    WavFile::Decode(format_, bytes_.data(), frames, window_.data());
    count_ = frames;
}

} // namespace engine
