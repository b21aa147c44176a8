// The sounds config: variant rotation, volume fallbacks, and the packed asset.
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "foundation/SoundsConfigs.h"

using namespace Vantor;

namespace {

// Checks how the sounds config picks records, volumes and source limits, first on configs filled
// in memory and then on the packed asset. Where variants are used, Initialize runs after the
// records and lists are in place and before the first lookup. The rotation is state kept in the
// config: a GetSoundItem call with true moves it on, so the order of calls in a test matters.
// Problems found while reading the asset are checked through the world's log.
std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    return engine::AudioClip::FromMono("clip", std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1000);
}

// A volume of 0 counts as not set, so an item made with the default takes its group's volume.
std::shared_ptr<SoundItem> Item(ESound id, ESoundGroup group = ESoundGroup::NONE, float volume = 0) {
    return std::make_shared<SoundItem>(id, Clip(0.1f), group, SoundConfig(volume, nullptr, nullptr), 0);
}

}  // namespace

TEST(SoundsConfigsTest, VariantsRotateAndAnIdWithoutARecordLeavesTheRotation) {
    SoundsConfigs configs;
    // word_success3 gets no record here although the list below names it, so it is the one that
    // drops out.
    for (ESound id : {ESound::word_success, ESound::word_success1, ESound::word_success2, ESound::word_success4})
        configs.SetSound(Item(id));
    configs.SetVariants(ESound::word_success,
                        {ESound::word_success1, ESound::word_success2, ESound::word_success3, ESound::word_success4});
    configs.Initialize();

    std::vector<ESound> played;
    // The rotation holds 1, 2 and 4, so the fourth request wraps round to 1.
    for (int i = 0; i < 4; ++i) played.push_back(configs.GetSoundItem(ESound::word_success, true)->SoundId());
    EXPECT_EQ(played, (std::vector<ESound>{ESound::word_success1, ESound::word_success2, ESound::word_success4,
                                           ESound::word_success1}));
    // With false the record of the id itself is returned and the rotation stays where it was.
    EXPECT_EQ(configs.GetSoundItem(ESound::word_success, false)->SoundId(), ESound::word_success);
    // The music queue lists the variants in their current order without moving them on.
    auto queue = configs.GetVariantSoundItems(ESound::word_success);
    // After four turns the order is 2, 4, 1. Listing it leaves 2 in front, so the next rotating
    // request still gets 2.
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.front()->SoundId(), ESound::word_success2);
    EXPECT_EQ(configs.GetSoundItem(ESound::word_success, true)->SoundId(), ESound::word_success2);
}

TEST(SoundsConfigsTest, VolumesFallBackFromItemToGroupToOne) {
    SoundsConfigs configs;
    // This entry sets a limit but no volume. It serves groups without an entry of their own, such
    // as POPUPS below.
    configs.SetSoundGroup(ESoundGroup::NONE, SoundGroup(3, SoundConfig()));
    configs.SetSoundGroup(ESoundGroup::WORDS, SoundGroup(2, SoundConfig(0.4f, nullptr, nullptr)));
    configs.SetSoundGroup(ESoundGroup::WHEEL, SoundGroup(0, SoundConfig()));
    struct Case {
        float itemVolume;
        ESoundGroup group;
        float expected;
    };
    // The item's 0.6 wins over the group's 0.4, and an item with 0 takes the 0.4. When neither
    // sets a volume the result is 1, and a negative item volume counts as unset too.
    for (const Case& c : {Case{0.6f, ESoundGroup::WORDS, 0.6f}, Case{0, ESoundGroup::WORDS, 0.4f},
                          Case{0, ESoundGroup::WHEEL, 1.0f}, Case{-1, ESoundGroup::POPUPS, 1.0f}})
        EXPECT_FLOAT_EQ(configs.GetVolume(*Item(ESound::word_error, c.group, c.itemVolume)), c.expected);
    // The general limit replaces only a group limit of 0: WHEEL gets 5, while WORDS keeps its own
    // 2.
    configs.SetLimitSources(5);
    EXPECT_EQ(configs.GetLimitSources(ESoundGroup::WORDS), 2);
    EXPECT_EQ(configs.GetLimitSources(ESoundGroup::WHEEL), 5);
    EXPECT_EQ(configs.GetLimitSources(ESoundGroup::POPUPS), 3);  // falls back to the NONE entry
}

TEST(SoundsConfigsTest, ThePackedAssetIsReadWithItsClipsMixerAndGroups) {
    // The world has to exist before the asset is loaded, so that warnings and errors from reading
    // it are caught for the checks at the end.
    Testing::UiWorld world;
    auto configs = SoundsConfigs::Load();
    ASSERT_NE(configs, nullptr);
    configs->Initialize();
    // The expected values here and below are those stored in the asset, so a change to it has to
    // be repeated in this test.
    EXPECT_FLOAT_EQ(configs->GlobalSoundsVolume(), 0.9f);
    EXPECT_FLOAT_EQ(configs->GlobalMusicsVolume(), 0.6f);

    auto click = configs->GetSoundItem(ESound::button_click, true);
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->HasClip());
    // The length is already known although no samples are loaded yet, as it comes from the clip's
    // header.
    EXPECT_NEAR(click->Length(), 0.1f, 0.01f);
    // Only the header is read until the clip plays.
    EXPECT_FALSE(click->AudioClip()->Loaded());
    EXPECT_FALSE(click->AudioClip()->Streamed());
    EXPECT_EQ(click->SoundGroup(), ESoundGroup::BUTTONS);
    EXPECT_FLOAT_EQ(click->Delay(), 0.25f);
    ASSERT_NE(configs->GetAudioMixerGroup(*click), nullptr);
    EXPECT_EQ(configs->GetAudioMixerGroup(*click)->Name(), "Sounds");
    EXPECT_EQ(configs->GetLimitSources(ESoundGroup::BUTTONS), 4);

    auto music = configs->GetSoundItem(ESound::menu_music, true);
    EXPECT_EQ(music->SoundGroup(), ESoundGroup::MUSIC_MENU);
    // The music is streamed, in contrast to the short click above.
    EXPECT_TRUE(music->AudioClip()->Streamed());
    ASSERT_NE(configs->GetAudioMixerSnapshot(*music), nullptr);
    // The activated snapshot is recognised by the name it writes to the log.
    configs->ActivateSnapshot(*music);
    EXPECT_TRUE(world.HasLog("ActivateSnapshot: Menu"));

    // A record whose clip file is missing or broken stays, without a clip: a missing file is a
    // warning, a broken one an error naming the file. The variant list keeps only ids with records.
    EXPECT_FALSE(configs->GetSoundItem(ESound::word_success1, false)->HasClip());
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "clip not found: 'Sounds/missing'"));
    EXPECT_FALSE(configs->GetSoundItem(ESound::chest_open, false)->HasClip());
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "Sounds/broken.wav': no data chunk"));
    EXPECT_EQ(configs->GetVariantSoundItems(ESound::word_success).size(), 1u);
}
