// The packed sounds: every sound id has a record in the sounds config whose clip is a
// readable, unclipped 16-bit mono WAV, and the config's cross references hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ESound.h"
#include "foundation/ESoundGroup.h"
#include "tests/content/texts/ContentAssets.h"

using namespace Vantor;
using nlohmann::json;

namespace {

struct Wav {
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    int format = 0;
    std::vector<int16_t> samples;

    // 44100 mono samples at 22050 Hz last 2 seconds. A rate of 0 gives 0 instead of a division by
    // zero.
    double Seconds() const { return sampleRate > 0 ? double(samples.size()) / (sampleRate * channels) : 0.0; }
};

// Lowest byte first: 44 AC 00 00 reads as 0xAC44, which is 44100. The uint8_t cast keeps a byte of
// 0x80 or more from being sign-extended where char is signed. The caller makes sure that four
// bytes are there.
uint32_t ReadU32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t ReadU16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

// RIFF/WAVE with a "fmt " and a "data" chunk; none when the file is not one.
std::optional<Wav> ReadWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return {};
    Wav wav;
    bool hasFormat = false;
    // Walks the chunks after the 12-byte header, each with a 4-letter id and a 4-byte size ahead
    // of its body. Unknown chunks are stepped over, and one that claims to reach past the end
    // makes the file invalid.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) return {};
        if (id == "fmt " && size >= 16) {
            wav.format = ReadU16(bytes, body);
            wav.channels = ReadU16(bytes, body + 2);
            wav.sampleRate = int(ReadU32(bytes, body + 4));
            wav.bitsPerSample = ReadU16(bytes, body + 14);
            hasFormat = true;
        } else if (id == "data" && hasFormat && wav.bitsPerSample == 16) {
            // Reached only after a format chunk announcing 16 bits; with another depth the data is
            // skipped and the result is none. The division drops an odd last byte.
            wav.samples.resize(size / 2);
            // Copies the file's little-endian samples as they lie, which gives the right values on
            // a little-endian machine.
            std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * 2);
            return wav;
        }
        // Chunk bodies are padded to an even length that size leaves out: a body at 20 with size 5
        // puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return {};
}

double PeakDb(const Wav& wav) {
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
    // Decibels relative to full scale: 32767 gives 0, half of it about -6. Silence gives minus
    // infinity, so it fails the loudness check and log10 is not taken of 0.
    return peak > 0 ? 20.0 * std::log10(peak / 32767.0) : -INFINITY;
}

const json& Config() {
    static const json config = content_test::ReadJsonAsset("Configs/SoundsConfigs");
    return config;
}

bool IsMusic(const std::string& group) { return group == "MUSIC" || group == "MUSIC_MENU" || group == "MUSIC_GAME"; }

}  // namespace

TEST(SoundAssets, EverySoundIdHasAClipThatIsAReadableWav) {
    ASSERT_TRUE(Config().is_object()) << "Configs/SoundsConfigs is missing or not JSON";
    const json& sounds = Config().at("sounds");
    const auto check = [&sounds](const std::string& id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(sounds.contains(id)) << "no sound record";
        const json& record = sounds.at(id);
        const std::string clip = record.value("audioClip", "");
        ASSERT_FALSE(clip.empty());
        const auto file = content_test::ResourcesDir() / (clip + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const auto wav = ReadWav(content_test::ReadText(file));
        ASSERT_TRUE(wav.has_value()) << file << " is not a WAV file";
        EXPECT_EQ(wav->format, 1) << "PCM";
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100) << wav->sampleRate;
        // front() and back() below are undefined on an empty vector, so the check of this clip
        // must stop here.
        ASSERT_FALSE(wav->samples.empty());

        // Audible, but clear of clipping; both ends faded so that no click starts or ends it.
        const double peak = PeakDb(*wav);
        // Together the two limits keep the peak between roughly 3277 and 30900 of 32767.
        EXPECT_LT(peak, -0.5) << "clips";
        EXPECT_GT(peak, -20.0) << "nearly silent";
        // 330 is about 1% of full scale.
        EXPECT_LE(std::abs(int(wav->samples.front())), 330);
        EXPECT_LE(std::abs(int(wav->samples.back())), 330);

        // Music loops 30 to 60 s; effects stay short.
        if (IsMusic(record.value("soundGroup", "NONE"))) {
            EXPECT_GE(wav->Seconds(), 30.0);
            EXPECT_LE(wav->Seconds(), 60.0);
        } else {
            EXPECT_LE(wav->Seconds(), 3.0);
        }
    };
    for (const auto& entry : EnumTable(ESound{}).Entries()) check(std::string(entry.name));
}

TEST(SoundAssets, GroupsVariantsAndMixerNamesResolve) {
    ASSERT_TRUE(Config().is_object());
    const json& sounds = Config().at("sounds");
    const json& groups = Config().at("soundGroupsConfigs");
    EXPECT_TRUE(groups.contains("NONE")) << "the NONE group is every lookup's fallback";
    for (const auto& [name, group] : groups.items()) {
        ESoundGroup parsed{};
        EXPECT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_GT(group.value("limitSources", 0), 0) << name;
    }

    // Groups are collected before the snapshots because each snapshot's volumes are checked
    // against them; the sound records then use both sets.
    std::set<std::string> mixerGroups, snapshots;
    for (const auto& g : Config().at("mixer").at("groups")) mixerGroups.insert(g.at("name").get<std::string>());
    for (const auto& s : Config().at("mixer").at("snapshots")) {
        snapshots.insert(s.at("name").get<std::string>());
        for (const auto& [group, volume] : s.at("volumes").items()) EXPECT_TRUE(mixerGroups.count(group)) << group;
    }

    for (const auto& [id, record] : sounds.items()) {
        SCOPED_TRACE(id);
        ESound sound{};
        EXPECT_TRUE(TryParse(id, sound));
        ESoundGroup group{};
        EXPECT_TRUE(TryParse(record.value("soundGroup", "NONE"), group));
        // The mixer settings are optional: a record without them yields empty names, which are not
        // looked up.
        const json config = record.value("soundConfig", json::object());
        const std::string mixerGroup = config.value("mixerGroup", "");
        const std::string snapshot = config.value("mixerSnapshot", "");
        if (!mixerGroup.empty()) {
            EXPECT_TRUE(mixerGroups.count(mixerGroup)) << mixerGroup;
        }
        if (!snapshot.empty()) {
            EXPECT_TRUE(snapshots.count(snapshot)) << snapshot;
        }
        // Both music channels play at once: each music record must pick its channel by snapshot.
        if (IsMusic(record.value("soundGroup", "NONE"))) {
            EXPECT_FALSE(snapshot.empty());
        }
    }

    for (const auto& [id, variants] : Config().at("variantSounds").items()) {
        ESound sound{};
        EXPECT_TRUE(TryParse(id, sound)) << id;
        ASSERT_FALSE(variants.at("items").empty()) << id;
        // Finding a record is enough: the loop above requires each record's id to be in the enum,
        // and the other test checks the clip of each enum entry.
        for (const auto& item : variants.at("items"))
            EXPECT_TRUE(sounds.contains(item.get<std::string>())) << id << " -> " << item;
    }
}
