// WAV files: headers checked against the file before anything is read, the sample formats the
// game can play, samples read when a clip first plays or streamed from the file, and the mixer
// converting clips of any rate and channel count to its own.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::World;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV files require on any machine. Bits above the sixteenth are dropped, so
// callers can pass wider values: 0xFFFE becomes FE FF.
void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The low half goes first, so 0x12345678 becomes 78 56 34 12.
void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// One chunk for Riff to write. `claimed` lets the size field disagree with the body without
// changing the body, which is how the tests build headers that lie. The constructor is implicit so
// that cases can be written as brace lists.
struct Chunk
{
    Chunk(std::string id, Bytes body, std::optional<std::uint32_t> claimed = {})
        : id(std::move(id)), body(std::move(body)), claimed(claimed)
    {
    }
    // Written as it is, without padding, so it must have four characters; "fmt " needs its
    // trailing space.
    std::string id;
    Bytes body;
    std::optional<std::uint32_t> claimed; // the size written, when not the body's
};

// Builds the 16-byte format body. A negative `blockAlign` means work it out: stereo at 16 bits
// gives 2 * 16 / 8 = 4. The formula rounds down for odd widths, 12 bits giving 1 and 4 bits giving
// 0, so those cases pass their own value.
Bytes Fmt(int tag, int channels, int rate, int bits, int blockAlign = -1)
{
    Bytes body;
    Put16(body, static_cast<std::uint32_t>(tag));
    Put16(body, static_cast<std::uint32_t>(channels));
    Put32(body, static_cast<std::uint32_t>(rate));
    const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    Put32(body, static_cast<std::uint32_t>(rate * align));
    Put16(body, static_cast<std::uint32_t>(align));
    Put16(body, static_cast<std::uint32_t>(bits));
    return body;
}

// An extensible fmt chunk whose sub-format is `tag`.
Bytes Extensible(int tag, int channels, int rate, int bits)
{
    Bytes body = Fmt(0xFFFE, channels, rate, bits);
    // 22 is the number of bytes that follow: two for the valid bits, four for the speaker mask,
    // and sixteen for the sub-format, whose first two bytes are the real tag.
    Put16(body, 22);
    Put16(body, static_cast<std::uint32_t>(bits));
    Put32(body, 0);
    Put16(body, static_cast<std::uint32_t>(tag));
    const std::uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), guidRest, guidRest + 14);
    return body;
}

// Lays the chunks out in the order given, even a wrong one, and checks nothing. By default the
// sizes are true; `riffSize` replaces only the outer one.
Bytes Riff(const std::vector<Chunk>& chunks, std::optional<std::uint32_t> riffSize = {})
{
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Chunk& chunk : chunks) {
        body.insert(body.end(), chunk.id.begin(), chunk.id.end());
        Put32(body, chunk.claimed.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        body.insert(body.end(), chunk.body.begin(), chunk.body.end());
        // The padding byte counts towards the RIFF size but not towards the chunk's own, so a
        // reader has to skip it by itself.
        if (chunk.body.size() % 2)
            body.push_back(0);
    }
    Bytes file{'R', 'I', 'F', 'F'};
    // The outer size covers "WAVE" and the chunks, but not the eight bytes before them.
    Put32(file, riffSize.value_or(static_cast<std::uint32_t>(body.size())));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes Samples16(const std::vector<std::int16_t>& samples)
{
    Bytes out;
    // The cast keeps the bit pattern of negative samples: -1000 becomes 0xFC18 and is stored as 18
    // FC.
    for (std::int16_t s : samples)
        Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

Bytes Mono16(int rate, const std::vector<std::int16_t>& samples)
{
    return Riff({{"fmt ", Fmt(1, 1, rate, 16)}, {"data", Samples16(samples)}});
}

std::filesystem::path Write(const std::filesystem::path& path, const Bytes& bytes)
{
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the path is returned. An existing file is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Copies the values as they lie in memory, so the result is valid WAV data only on a little-endian
// machine. T must be a plain number type.
template <class T>
Bytes Raw(const std::vector<T>& values)
{
    Bytes out(values.size() * sizeof(T));
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

AudioSource* Source(const char* name)
{
    return GameObject::Create(name)->AddComponent<AudioSource>();
}

// What the mixer makes of everything playing, `frames` stereo frames.
std::vector<float> Mixed(int frames)
{
    // Left and right alternate, so frame i is at i * 2 and i * 2 + 1. Mixing also moves the
    // playing sources forward, with no need to advance the world.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    AudioSystem::Instance().Mix(out.data(), frames);
    return out;
}

} // namespace

TEST(WavFile, HeadersThatDoNotFitTheFileOrCannotBePlayedAreRefusedWithTheReason)
{
    const Bytes fmt = Fmt(1, 1, 22050, 16);
    const Bytes fourSamples = Samples16({1, 2, 3, 4});
    Bytes tooShort = Riff({{"fmt ", fmt}});
    // Eight bytes leave only "RIFF" and its size; the "WAVE" mark is cut off.
    tooShort.resize(8);
    Bytes notWave = Mono16(22050, {1, 2});
    // Byte 8 is the first letter of "WAVE".
    notWave[8] = 'A';
    Bytes shortFmt = fmt;
    // Fourteen bytes lose the last field, the bits per sample.
    shortFmt.resize(14);
    struct Case
    {
        const char* what;
        Bytes file;
        const char* reason;
    };
    // Every case names part of the message it expects, so a file refused for the wrong reason
    // fails as well. This also fixes the order of checks: the compressed case has both a foreign
    // tag and 4-bit samples, and the tag has to be the one reported.
    const Case cases[] = {
        // 36 bytes: the header and the format, no samples.
        {"a header without samples", Riff({{"fmt ", fmt}}), "no data chunk"},
        {"samples claiming 4 GB", Riff({{"fmt ", fmt}, {"data", fourSamples, 0xFFFFFFF0u}}), "past the end of the file"},
        {"a format chunk past the end", Riff({{"fmt ", fmt, 4000}}), "past the end of the file"},
        {"a RIFF size past the end", Riff({{"fmt ", fmt}, {"data", fourSamples}}, 5000), "RIFF chunk claims"},
        {"fewer bytes than a header", tooShort, "too few"},
        {"another kind of file", notWave, "not a RIFF WAVE"},
        {"samples before the format", Riff({{"data", fourSamples}, {"fmt ", fmt}}), "before the fmt"},
        {"no format", Riff({{"LIST", {1, 2, 3}}}), "no fmt chunk"},
        {"a short format", Riff({{"fmt ", shortFmt}, {"data", fourSamples}}), "shorter than 16"},
        {"compressed samples", Riff({{"fmt ", Fmt(2, 1, 22050, 4, 1)}, {"data", fourSamples}}), "not PCM or float"},
        {"three channels", Riff({{"fmt ", Fmt(1, 3, 22050, 16)}, {"data", fourSamples}}), "3 channels"},
        {"12-bit samples", Riff({{"fmt ", Fmt(1, 1, 22050, 12, 2)}, {"data", fourSamples}}), "12 bits"},
        {"16-bit float", Riff({{"fmt ", Fmt(3, 1, 22050, 16)}, {"data", fourSamples}}), "16 bits"},
        {"no sample rate", Riff({{"fmt ", Fmt(1, 1, 0, 16)}, {"data", fourSamples}}), "sample rate 0"},
        {"a block size of another format", Riff({{"fmt ", Fmt(1, 2, 22050, 16, 2)}, {"data", fourSamples}}),
         "block size 2"},
    };
    // The header reader and the clip loader must both refuse the file. The error is cleared in
    // between, so the last check sees the loader's own message and not the one left by the reader.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::ReadFormat(c.file, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        error.clear();
        EXPECT_EQ(AudioClip::FromWav("broken", c.file, error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // 12 bytes of RIFF header, 8 of chunk header and 16 of format, confirming the size given for
    // the first case.
    EXPECT_EQ(Riff({{"fmt ", fmt}}).size(), 36u);
}

TEST(WavFile, EverySampleFormatComesOutAsSixteenBitSamples)
{
    struct Case
    {
        const char* what;
        Bytes file;
        int rate, channels;
        std::vector<std::int16_t> samples;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 8-bit samples are unsigned around 128, so 255 becomes 127 * 256 = 32512. 24 and 32 bits keep
    // their top sixteen: 0x123456 gives 0x1234. Floats are limited to -1 to 1, multiplied by 32767
    // and cut towards zero: 0.5 gives 16383 and -1.5 gives -32767. Not-a-number becomes silence.
    // In the last case six bytes hold one whole stereo frame of four, so the remaining two are
    // dropped.
    const Case cases[] = {
        {"8-bit", Riff({{"fmt ", Fmt(1, 1, 11025, 8)}, {"data", {0, 128, 255}}}), 11025, 1, {-32768, 0, 32512}},
        {"16-bit stereo", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", Samples16({1000, -1000, 32767, -32768})}}),
         44100, 2, {1000, -1000, 32767, -32768}},
        {"24-bit", Riff({{"fmt ", Fmt(1, 1, 48000, 24)}, {"data", {0x56, 0x34, 0x12, 0x00, 0x00, 0x80}}}), 48000, 1,
         {0x1234, -32768}},
        {"32-bit", Riff({{"fmt ", Fmt(1, 1, 8000, 32)}, {"data", Raw<std::int32_t>({0x12345678, -65536})}}), 8000, 1,
         {0x1234, -1}},
        {"float", Riff({{"fmt ", Fmt(3, 1, 22050, 32)}, {"data", Raw<float>({0.5f, -1.5f, nan})}}), 22050, 1,
         {16383, -32767, 0}},
        {"double", Riff({{"fmt ", Fmt(3, 1, 22050, 64)}, {"data", Raw<double>({0.25, 1.0})}}), 22050, 1, {8191, 32767}},
        {"extensible", Riff({{"fmt ", Extensible(1, 1, 22050, 16)}, {"data", Samples16({7, -7})}}), 22050, 1, {7, -7}},
        // A chunk of odd size is padded to an even one; a last frame cut short is left out.
        {"odd chunks", Riff({{"fmt ", Fmt(1, 2, 22050, 16)}, {"LIST", {1, 2, 3}}, {"data", {1, 0, 2, 0, 3, 0}}}), 22050,
         2, {1, 2}},
    };
    World world;
    for (const Case& c : cases) {
        std::string error;
        const auto fromBytes = AudioClip::FromWav("clip", c.file, error);
        ASSERT_NE(fromBytes, nullptr) << c.what << ": " << error;
        EXPECT_EQ(fromBytes->Frequency(), c.rate) << c.what;
        EXPECT_EQ(fromBytes->Channels(), c.channels) << c.what;
        EXPECT_EQ(fromBytes->Samples(), c.samples) << c.what;
        // The same from a file, read when asked.
        const auto fromFile = AudioClip::LoadWav(Write(world.DataPath() / "clip.wav", c.file).string());
        ASSERT_NE(fromFile, nullptr) << c.what;
        // The frame count is known from the header before any samples are loaded. It counts
        // frames, so stereo has half as many as samples.
        EXPECT_EQ(fromFile->Frames(), c.samples.size() / c.channels) << c.what;
        ASSERT_TRUE(fromFile->Load()) << c.what;
        EXPECT_EQ(fromFile->Samples(), c.samples) << c.what;
    }
}

TEST(AudioClip, ABrokenFileIsAnErrorNamingIt)
{
    World world;
    const Bytes fmt = Fmt(1, 1, 22050, 16);
    const auto header = Write(world.DataPath() / "header_only.wav", Riff({{"fmt ", fmt}}));
    // The claimed size, 0xFFFFFFF0, is the 4294967280 looked for in the log below. It must be
    // refused by comparing it with the file, before memory of that size is asked for.
    const auto huge = Write(world.DataPath() / "huge.wav", Riff({{"fmt ", fmt}, {"data", {0, 0}, 0xFFFFFFF0u}}));
    for (const auto& path : {header, huge}) {
        EXPECT_EQ(AudioClip::LoadWav(path.string()), nullptr);
        // The log has to carry the full path as well as the reason, so that the bad file can be
        // found.
        EXPECT_TRUE(world.HasLog(LogType::Error, path.string())) << path;
    }
    EXPECT_TRUE(world.HasLog(LogType::Error, "no data chunk"));
    EXPECT_TRUE(world.HasLog(LogType::Error, "claims 4294967280 bytes"));
    const auto missing = world.DataPath() / "missing.wav";
    EXPECT_EQ(AudioClip::LoadWav(missing.string()), nullptr);
    EXPECT_TRUE(world.HasLog(LogType::Error, missing.string()));
}

TEST(AudioClip, AClipFromAFileReadsItsSamplesWhenFirstPlayedAndKeepsTimeFromItsHeader)
{
    World world;
    // 11025 frames at 22050 per second last half a second, which can be told from the header
    // alone.
    const auto path = Write(world.DataPath() / "effect.wav", Mono16(22050, std::vector<std::int16_t>(11025, 100)));
    const auto clip = AudioClip::LoadWav(path.string());
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_FALSE(clip->Loaded());
    EXPECT_TRUE(clip->Samples().empty());

    auto* source = Source("Effects");
    source->PlayOneShot(clip);
    // Starting to play is what reads the samples; until then the clip knew only its format and
    // length.
    EXPECT_TRUE(clip->Loaded());
    EXPECT_EQ(clip->Samples().size(), 11025u);
    // 0.4 seconds is inside the clip and 0.6 is past its end.
    world.Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    world.Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());

    // A clip whose file went away after its header was read does not play, and says so once.
    const auto gone = AudioClip::LoadWav(Write(world.DataPath() / "gone.wav", Mono16(22050, {1, 2, 3})).string());
    // The header was read while the file existed, so the clip is valid, and the failure comes only
    // when playing asks for its samples.
    std::filesystem::remove(world.DataPath() / "gone.wav");
    source->PlayOneShot(gone);
    source->PlayOneShot(gone);
    EXPECT_FALSE(source->IsPlaying());
    // Two attempts give one error, so the clip remembers that loading failed. The count covers the
    // whole test, so nothing earlier may have logged an error either.
    EXPECT_EQ(world.CountLogs(LogType::Error), 1);
    EXPECT_TRUE(world.HasLog(LogType::Error, "gone.wav"));
}

TEST(AudioClip, AStreamedClipNeverHoldsItsSamplesAndMixesLikeTheSameClipInMemory)
{
    World world;
    std::vector<std::int16_t> ramp(30000);
    // Neighbouring samples differ, so reading from a wrong place in the stream changes the mix and
    // shows up in the comparison.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>(i % 20000);
    const auto path = Write(world.DataPath() / "music.wav", Mono16(22050, ramp));
    // The second argument asks for streaming. The same file is loaded once more without it to
    // serve as the reference.
    const auto streamed = AudioClip::LoadWav(path.string(), true);
    const auto inMemory = AudioClip::LoadWav(path.string());
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(inMemory, nullptr);
    EXPECT_TRUE(streamed->Streamed());
    EXPECT_NEAR(streamed->Length(), 30000.0f / 22050, 1e-5f);

    // Over a window of the stream and across the loop's end.
    auto* source = Source("Music");
    source->SetLoop(true);
    std::vector<std::vector<float>> mixes;
    for (const auto& clip : {streamed, inMemory}) {
        source->SetClip(clip);
        source->Play();
        // 1.3 seconds is sample 28665 of 30000. At the mixer's 44100, 12000 frames take 6000
        // samples, so the mix passes the end after 1335 samples and goes on from the start.
        source->SetTime(1.3f);
        mixes.push_back(Mixed(12000));
        source->Stop();
    }
    // Still empty after playing: the stream must not leave its samples in the clip.
    EXPECT_TRUE(streamed->Samples().empty());
    // Exact equality is intended. Both clips have to pass through the same conversion, with no gap
    // or repeated sample where the stream reads on or loops.
    EXPECT_EQ(mixes[0], mixes[1]);

    // The null backend keeps the streamed clip's time by its header.
    source->SetLoop(false);
    source->SetClip(streamed);
    source->Play();
    // The clip lasts about 1.36 seconds, so it still plays at 1.3 and has ended by 1.4.
    world.Advance(1.3);
    EXPECT_TRUE(source->IsPlaying());
    world.Advance(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSystem, TheMixerPlaysEveryRateAndChannelCountAtItsOwnStereoRate)
{
    World world;
    auto* source = Source("Effects");
    // Mono at half the mixer's rate: each sample twice as long, the frames between halfway.
    source->SetClip(std::make_shared<AudioClip>("mono", std::vector<std::int16_t>{0, 1000, 2000, 3000}, 1, 22050));
    source->Play();
    const auto mono = Mixed(6);
    // Sixteen-bit samples become floats by dividing by 32768.
    const float unit = 1.0f / 32768;
    // The mixer moves half a sample per frame. Frame 1 lies at 0.5, halfway between 0 and 1000,
    // and frame 5 at 2.5, between 2000 and 3000.
    const float expected[] = {0, 500, 1000, 1500, 2000, 2500};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(mono[i * 2], expected[i] * unit, 1e-6f) << i;
        // A mono clip goes to both sides at the same level.
        EXPECT_EQ(mono[i * 2], mono[i * 2 + 1]) << i;
    }
    // Six frames use only three of the four samples, so the source would still be playing and
    // would continue into the next mix.
    source->Stop();

    // Stereo keeps its sides apart; a clip at twice the rate plays every other frame.
    source->SetClip(
        std::make_shared<AudioClip>("stereo", std::vector<std::int16_t>{100, -100, 200, -200, 300, -300, 400, -400}, 2, 88200));
    source->Play();
    // The position moves two frames at a time: 0, then 2, then 4, which is past the four frames of
    // the clip. That makes the third output frame silent.
    const auto stereo = Mixed(3);
    EXPECT_NEAR(stereo[0], 100 * unit, 1e-6f);
    EXPECT_NEAR(stereo[1], -100 * unit, 1e-6f);
    EXPECT_NEAR(stereo[2], 300 * unit, 1e-6f);
    EXPECT_NEAR(stereo[3], -300 * unit, 1e-6f);
    EXPECT_EQ(stereo[4], 0.0f); // ended
    // Mixing alone brought the source to its end; the world was never advanced.
    EXPECT_FALSE(source->IsPlaying());
}
