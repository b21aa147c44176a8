// A WAV file as the game reads a sound: the header checked against the file, then the samples
// decoded whole in memory, read from the file when the clip first plays, and streamed from it.
#include "FuzzWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unistd.h>

namespace {

// The input as a file of its own in TMPDIR, written again for every input.
const std::string& ClipPath() {
    // The process id keeps fuzzers running side by side from writing over each other's file. Built
    // once, so every input in this process reuses the same path.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_wav_" + std::to_string(getpid()) + ".wav")).string();
    return path;
}

// The first and last frames of a clip: the stream must give the whole clip's samples.
void CheckStream(const engine::AudioClip& clip, const engine::AudioClip& whole) {
    std::unique_ptr<engine::AudioStream> stream = engine::AudioStream::Open(clip);
    pellow_fuzz::Check(stream != nullptr, "a streamed clip's file cannot be opened");
    const std::size_t frames = whole.Frames();
    const std::size_t head = std::min<std::size_t>(frames, 64);
    // Starts the tail after the head, so no frame is compared twice. With 200 frames the head is 0
    // to 63 and the tail starts at 136; with 100 it starts at 64, right where the head ends; with
    // 10 the tail is empty.
    const std::size_t tail = frames - std::min<std::size_t>(frames - head, 64);
    // Samples() is interleaved by channel: in stereo, frame 3 of channel 1 is at index 3 * 2 + 1 =
    // 7.
    auto compare = [&](std::size_t from, std::size_t to) {
        for (std::size_t frame = from; frame < to; ++frame)
            for (int channel = 0; channel < whole.Channels(); ++channel)
                pellow_fuzz::Check(
                    stream->Sample(frame, channel) == whole.Samples()[frame * whole.Channels() + channel],
                    "a streamed sample differs from the decoded one");
    };
    compare(0, head);
    // On a clip longer than 128 frames this skips the middle, so the stream is also checked after
    // a jump forward.
    compare(tail, frames);
    pellow_fuzz::Check(stream->Sample(frames, 0) == 0, "a stream plays past the clip's end");
    // Asked last, so it covers the reads above, the one past the end included.
    pellow_fuzz::Check(!stream->TakeFailure(), "a stream of a whole file fails");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The initialiser of a static runs once, so the console is silenced before the first input is
    // parsed.
    static const bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
    (void)quiet;
    const std::span<const std::uint8_t> file(data, size);

    std::string error;
    const std::optional<engine::WavFormat> format = engine::WavFile::ReadFormat(file, error);
    std::string wholeError;
    const std::shared_ptr<engine::AudioClip> whole = engine::AudioClip::FromWav("fuzz", file, wholeError);
    pellow_fuzz::Check(format.has_value() == (whole != nullptr), "the header and the decoder disagree");
    if (!format) {
        pellow_fuzz::Check(!error.empty() && !wholeError.empty(), "a refused file gives no reason");
    } else {
        pellow_fuzz::Check(format->channels == 1 || format->channels == 2, "a header gives channels it cannot play");
        // Reaching exactly the end is allowed: 10 frames of 4 bytes from offset 44 need a size of
        // at least 84.
        pellow_fuzz::Check(format->dataOffset + format->frames * format->BlockAlign() <= size,
                           "the samples reach past the end of the file");
        pellow_fuzz::Check(whole->Frames() == format->frames && whole->Channels() == format->channels &&
                               whole->Frequency() == format->sampleRate,
                           "a decoded clip differs from its header");
    }

    {
        // The block closes the file, and so flushes it, before LoadWav opens it below; trunc drops
        // the rest of a longer earlier input.
        std::ofstream out(ClipPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::shared_ptr<engine::AudioClip> loaded = engine::AudioClip::LoadWav(ClipPath());
    pellow_fuzz::Check((loaded != nullptr) == format.has_value(), "the file and the memory readers disagree");
    // Past here the checks above also guarantee that `whole` is not null.
    if (!loaded) return 0;
    // Opening the file must give the frame count from the header alone, with the samples left
    // unread until Load().
    pellow_fuzz::Check(loaded->Frames() == whole->Frames() && !loaded->Loaded(), "a loaded clip's header differs");
    pellow_fuzz::Check(loaded->Load() && loaded->Samples() == whole->Samples(),
                       "the samples read at first play differ from the decoded ones");

    const std::shared_ptr<engine::AudioClip> streamed = engine::AudioClip::LoadWav(ClipPath(), true);
    pellow_fuzz::Check(streamed != nullptr && streamed->Streamed(), "a streamed clip cannot be opened");
    CheckStream(*streamed, *whole);
    return 0;
}
