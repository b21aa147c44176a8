/*
 * Finds the samples of a WAV file and turns them into 16-bit ones. ReadFormat walks the RIFF
 * chunks through a reader callback, so only headers and format fields are read, not the samples.
 * It checks each size before relying on it and returns at the first data chunk, which must follow
 * a fmt chunk. The format it returns then tells Decode how wide the samples are and how to convert
 * them. Failures come back as an empty result with the reason in the error string.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>

namespace engine {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
// This tag says that the real one lies further on in the chunk.
constexpr std::uint16_t kExtensible = 0xFFFE;
// The limit also keeps the 32-bit unsigned rate within an int.
constexpr int kMaxSampleRate = 768000;

// Builds the value byte by byte, so it works for any alignment and host byte order: 0x44, 0xAC
// gives 0xAC44, which is 44100.
std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t U32(const std::uint8_t* p)
{
    // Each byte is widened before the shift; as an int, a top byte of 0x80 or more would not fit
    // after moving up 24 bits.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A chunk's name for error messages, with unprintable bytes shown as question marks so that a
// damaged file cannot garble the log.
std::string ChunkId(const std::uint8_t* p)
{
    std::string id(reinterpret_cast<const char*>(p), 4);
    for (char& c : id)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            c = '?';
    return id;
}

// The fmt chunk's fields; false with the reason when the samples cannot be played.
bool ReadFmt(const std::uint8_t* body, std::uint32_t size, WavFormat& format, std::string& error)
{
    // The fields read below end at byte 16, so a shorter chunk would not hold them all.
    if (size < 16) {
        error = fmt::format("fmt chunk of {} bytes is shorter than 16", size);
        return false;
    }
    std::uint16_t tag = U16(body);
    const int channels = U16(body + 2);
    const std::uint32_t rate = U32(body + 4);
    const int blockAlign = U16(body + 12);
    const int bits = U16(body + 14);
    if (tag == kExtensible) {
        if (size < 40) {
            error = fmt::format("extensible fmt chunk of {} bytes is shorter than 40", size);
            return false;
        }
        tag = U16(body + 24); // the sub-format's first two bytes
    }
    if (tag != kPcm && tag != kFloat) {
        error = fmt::format("sample format {} is not PCM or float", tag);
        return false;
    }
    const bool bitsOk = tag == kPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
    if (!bitsOk) {
        error = fmt::format("{} bits per sample are not supported", bits);
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = fmt::format("{} channels are not supported", channels);
        return false;
    }
    if (rate == 0 || rate > kMaxSampleRate) {
        error = fmt::format("sample rate {} is out of range", rate);
        return false;
    }
    format.sampleRate = static_cast<int>(rate);
    format.channels = channels;
    format.bitsPerSample = bits;
    format.isFloat = tag == kFloat;
    // Decode steps by the sample's own width, so frames must be tightly packed: 24-bit stereo
    // needs blocks of 6 bytes, and samples padded to 4 bytes (blocks of 8) are refused.
    if (blockAlign != format.BlockAlign()) {
        error = fmt::format("block size {} does not match {} channels of {} bits", blockAlign, channels, bits);
        return false;
    }
    return true;
}

} // namespace

std::optional<WavFormat> WavFile::ReadFormat(std::uint64_t fileSize, const Reader& read, std::string& error)
{
    std::uint8_t header[12];
    if (fileSize < sizeof(header)) {
        error = fmt::format("{} bytes are too few for a WAV header", fileSize);
        return std::nullopt;
    }
    if (!read(0, header, sizeof(header))) {
        error = "the header cannot be read";
        return std::nullopt;
    }
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    // The size field leaves out the 8 bytes of tag and size before it: a value of 36 means the
    // RIFF chunk ends at byte 44.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(U32(header + 4));
    if (riffEnd > fileSize) {
        error = fmt::format("the RIFF chunk claims {} bytes but the file has {}", riffEnd, fileSize);
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false;
    // Fewer than 8 bytes left cannot hold a chunk header and are ignored, as is anything after the
    // RIFF chunk's end.
    for (std::uint64_t offset = sizeof(header); offset + 8 <= riffEnd;) {
        std::uint8_t chunk[8];
        if (!read(offset, chunk, sizeof(chunk))) {
            error = fmt::format("the chunk at byte {} cannot be read", offset);
            return std::nullopt;
        }
        const std::uint32_t size = U32(chunk + 4);
        const std::uint64_t body = offset + 8;
        // Compared by subtraction, which cannot wrap: the loop condition ensures body is at most
        // riffEnd.
        if (size > riffEnd - body) {
            error = fmt::format("chunk '{}' at byte {} claims {} bytes, past the end of the file ({} bytes)",
                                ChunkId(chunk), offset, size, fileSize);
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::uint8_t fields[40] = {};
            // Reads no more than the buffer holds, while ReadFmt gets the chunk's true size to
            // check; the fields it uses all lie within these 40 bytes.
            if (!read(body, fields, std::min<std::size_t>(size, sizeof(fields)))) {
                error = "the fmt chunk cannot be read";
                return std::nullopt;
            }
            if (!ReadFmt(fields, size, format, error))
                return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame count below needs the block size, which is zero until a fmt chunk has been
            // accepted.
            if (!haveFormat) {
                error = "the data chunk comes before the fmt chunk";
                return std::nullopt;
            }
            format.dataOffset = body;
            // A partial frame at the end is dropped: 10 bytes in blocks of 4 are 2 frames.
            format.frames = size / static_cast<std::uint64_t>(format.BlockAlign());
            return format;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: after 5
        // bytes the next chunk is 6 further on.
        offset = body + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

std::optional<WavFormat> WavFile::ReadFormat(std::span<const std::uint8_t> file, std::string& error)
{
    return ReadFormat(
        file.size(),
        [file](std::uint64_t offset, void* out, std::size_t size) {
            // Testing the offset first keeps the subtraction from wrapping. A read is done in full
            // or refused.
            if (offset > file.size() || size > file.size() - offset)
                return false;
            std::memcpy(out, file.data() + offset, size);
            return true;
        },
        error);
}

// The caller must supply frames * BlockAlign() bytes at data and room for frames * channels
// samples at out.
void WavFile::Decode(const WavFormat& format, const std::uint8_t* data, std::size_t frames, std::int16_t* out)
{
    const std::size_t samples = frames * static_cast<std::size_t>(format.channels);
    const int bytes = format.bitsPerSample / 8;
    for (std::size_t i = 0; i < samples; ++i, data += bytes) {
        if (format.isFloat) {
            double value;
            if (bytes == 4) {
                float f;
                // Copied rather than cast, since the bytes may not be aligned for a float.
                std::memcpy(&f, data, 4);
                value = f;
            } else {
                std::memcpy(&value, data, 8);
            }
            // Limited before the conversion, because casting a double that does not fit a 16-bit
            // integer is undefined. Full scale becomes 32767 or -32767.
            value = value != value ? 0.0 : std::clamp(value, -1.0, 1.0); // NaN is silence
            out[i] = static_cast<std::int16_t>(value * 32767.0);
        } else if (bytes == 1) {
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            out[i] = static_cast<std::int16_t>((data[0] - 128) * 256);
        } else {
            // The two most significant bytes of a little-endian sample.
            out[i] = static_cast<std::int16_t>(data[bytes - 2] | data[bytes - 1] << 8);
        }
    }
}

} // namespace engine
