// WAV clips, sources that play, pause and loop, and the mixer's source limits and snapshot
// transitions.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

// The length follows from the sample count at 8000 per second: 0.5 seconds is 4000 samples. The
// level is constant, since these tests look at timing and not at sound.
std::shared_ptr<AudioClip> Tone(float seconds, const char* name = "tone")
{
    std::vector<float> mono(static_cast<std::size_t>(seconds * 8000), 0.25f);
    return AudioClip::FromMono(name, mono, 8000);
}

AudioSource* Source(const char* name, AudioMixerGroup* group = nullptr)
{
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->SetOutputAudioMixerGroup(group);
    return source;
}

// Writes a plain 16-bit PCM file with a 44-byte header. The numbers go out in the machine's byte
// order, which must be little-endian to match the format. A failed assert here leaves only this
// function, not the calling test.
void WriteWav(const std::filesystem::path& path, int rate, int channels, int frames)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    const std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36, plus the samples. For 11025
    // mono frames that is 36 + 22050.
    u32(36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    // The format chunk has 16 bytes: tag 1 for PCM, channels, rate, bytes per second, bytes per
    // frame, and bits per sample.
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data);
    for (int i = 0; i < frames * channels; ++i)
        u16(static_cast<std::uint16_t>(i % 2 ? 1000 : -1000));
    std::fclose(f);
}

} // namespace

TEST(AudioClip, WavFilesOfAnyRateLoadWithTheirLength)
{
    engine::testing::World world;
    struct Case
    {
        int rate, channels, frames;
        float seconds;
    };
    // The length is frames divided by rate, whatever the channel count: 11025 / 22050 = 0.5 and
    // 2000 / 8000 = 0.25. All cases reuse one path, so each load has to read the file anew.
    for (const Case c : {Case{22050, 1, 11025, 0.5f}, Case{44100, 2, 44100, 1.0f}, Case{8000, 1, 2000, 0.25f}}) {
        const auto path = world.DataPath() / "clip.wav";
        WriteWav(path, c.rate, c.channels, c.frames);
        auto clip = AudioClip::LoadWav(path.string());
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), c.seconds, 0.01f);
        EXPECT_EQ(clip->Name(), "clip");
    }
    EXPECT_EQ(AudioClip::LoadWav((world.DataPath() / "missing.wav").string()), nullptr);
}

TEST(AudioSource, PlaysForTheClipLengthPausesAndLoops)
{
    engine::testing::World world;
    auto* source = Source("Music");
    source->SetClip(Tone(0.5f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    world.Advance(0.25);
    EXPECT_NEAR(source->Time(), 0.25f, 0.02f);
    // Half of the clip has played. The paused second must not use up the rest, so after UnPause it
    // still plays, and 0.3 seconds then runs past the remaining 0.25.
    source->Pause();
    world.Advance(1.0);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    world.Advance(0.3);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // 1.2 seconds is more than two rounds of the half-second clip, so only looping keeps it
    // playing.
    world.Advance(1.2);
    EXPECT_TRUE(source->IsPlaying());
    AudioListener::SetPause(true);
    const float at = source->Time();
    world.Advance(0.2);
    EXPECT_EQ(source->Time(), at);  // all audio paused
    AudioListener::SetPause(false);
    // The two Play calls count as sounds; resuming from pause and coming round in a loop do not.
    ASSERT_EQ(world.PlayedSounds().size(), 2u);
    EXPECT_EQ(world.PlayedSounds()[0].clip, "tone");
}

TEST(AudioMixer, GroupWithASourceLimitStopsItsOldestSource)
{
    engine::testing::World world;
    AudioMixer mixer("Main");
    auto* sounds = mixer.AddGroup("Sounds");
    sounds->SetMaxSources(3);
    // Two seconds is far longer than the few steps below, so a source that has stopped was stopped
    // by the limit and did not simply end.
    auto clip = Tone(2.0f);
    std::vector<AudioSource*> sources;
    for (const char* name : {"A", "B", "C", "D"}) {
        sources.push_back(Source(name, sounds));
        sources.back()->PlayOneShot(clip);
        // A step between the starts gives each source a different age, which makes A clearly the
        // oldest.
        world.Step();
    }
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->IsPlaying());
    EXPECT_TRUE(sources[2]->IsPlaying());
    EXPECT_TRUE(sources[3]->IsPlaying());
    // Playing an already playing source again does not count twice.
    sources[3]->PlayOneShot(clip);
    EXPECT_TRUE(sources[1]->IsPlaying());
    // Another group is not limited by this one.
    auto* other = Source("Other", mixer.AddGroup("Music"));
    other->PlayOneShot(clip);
    EXPECT_TRUE(sources[1]->IsPlaying());
}

TEST(AudioMixer, SnapshotTransitionReachesItsVolumesAtItsEnd)
{
    engine::testing::World world;
    AudioMixer mixer("Main");
    auto* music = mixer.AddGroup("Music");
    auto* sounds = mixer.AddGroup("Sounds");
    auto* game = mixer.AddSnapshot("Game");
    game->SetVolume(music, 0.2f);
    auto* menu = mixer.AddSnapshot("Menu");
    menu->SetVolume(music, 1.0f);
    game->TransitionTo(1.0f);
    // The music goes in a straight line from 1.0 to 0.2, so halfway it is 1.0 - 0.8 * 0.5 = 0.6.
    world.Advance(0.5);
    EXPECT_NEAR(music->Volume(), 0.6f, 0.03f);
    EXPECT_EQ(sounds->Volume(), 1.0f);  // not in the snapshot
    // 1.05 seconds in total is past the end, where the volume must be exactly the snapshot's, with
    // no rounding left from the blend.
    world.Advance(0.55);
    EXPECT_EQ(music->Volume(), 0.2f);
    EXPECT_EQ(mixer.CurrentSnapshot(), game);
    // A transition of zero length takes effect within the call; no step follows before the check.
    menu->TransitionTo(0);
    EXPECT_EQ(music->Volume(), 1.0f);
}
