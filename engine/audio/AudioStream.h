#pragma once

#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The samples of a streamed clip, read from its file a window at a time as the mixer asks for
// them. Each playing voice has its own.
class AudioStream
{
public:
    // Null, with an error in the log naming the file, when the file cannot be opened.
    static std::unique_ptr<AudioStream> Open(const AudioClip& clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // A sample of a frame of the clip; silence when the file stops giving samples.
    std::int16_t Sample(std::size_t frame, int channel)
    {
        if (frame < start_ || frame >= start_ + count_)
            Fill(frame);
        return frame - start_ < count_ ? window_[(frame - start_) * format_.channels + channel] : 0;
    }

    // The file stopped giving samples: true once, for the main thread to log (the mixer's thread
    // does not log).
    bool TakeFailure()
    {
        const bool report = failed_ && !reported_;
        reported_ = reported_ || failed_;
        return report;
    }
    const std::string& Path() const { return path_; }

private:
    AudioStream(std::FILE* file, const WavFormat& format, std::string path);
    void Fill(std::size_t frame);

    std::FILE* file_;
    WavFormat format_;
    std::string path_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::int16_t> window_;
    std::size_t start_ = 0; // the window's first frame
    std::size_t count_ = 0; // and its number of frames
    bool failed_ = false;
    bool reported_ = false;
};

} // namespace engine
