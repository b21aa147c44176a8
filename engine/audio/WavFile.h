#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The samples of a WAV file: integer PCM of 8, 16, 24 or 32 bits or float of 32 or 64 bits, one
// or two channels, and where they lie in the file.
struct WavFormat
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    bool isFloat = false;
    std::uint64_t dataOffset = 0;
    std::uint64_t frames = 0;

    int BlockAlign() const { return channels * (bitsPerSample / 8); }
};

// Reads WAV headers and converts their samples to 16-bit ones.
class WavFile
{
public:
    // Reads `size` bytes at `offset` of the file into `out`; false when it cannot.
    using Reader = std::function<bool(std::uint64_t offset, void* out, std::size_t size)>;

    // Walks the chunks of a file of `fileSize` bytes to its format and samples. Every size the
    // header gives must stay inside the file; otherwise, and for a format it cannot play, none,
    // with the reason in `error`.
    static std::optional<WavFormat> ReadFormat(std::uint64_t fileSize, const Reader& read, std::string& error);
    static std::optional<WavFormat> ReadFormat(std::span<const std::uint8_t> file, std::string& error);

    // `frames` frames of the format's samples at `data` to 16-bit samples, interleaved, at `out`.
    static void Decode(const WavFormat& format, const std::uint8_t* data, std::size_t frames, std::int16_t* out);
};

} // namespace engine
