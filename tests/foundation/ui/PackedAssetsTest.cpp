// The packed assets: a clip for every record of the sounds config, and letter sprites found through
// the sprite data config.
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/SoundsConfigs.h"
#include "foundation/SpriteDataConfigs.h"

using namespace Vantor;

// The game's own sound and sprite configs read in the shape their readers expect.
TEST(PackedAssetsTest, TheSoundsConfigHasAClipForEveryRecord) {
    engine::testing::World world;  // the packed assets
    auto configs = SoundsConfigs::Load();
    ASSERT_NE(configs, nullptr);
    configs->Initialize();
    int records = 0;
    for (const auto& entry : EnumTable(ESound{}).Entries()) {
        auto item = configs->GetSoundItem(entry.value, false);
        if (!item) continue;
        ++records;
        EXPECT_TRUE(item->HasClip()) << entry.name;
    }
    EXPECT_GT(records, 0);
    EXPECT_FALSE(world.HasLog(engine::LogType::Warning, "SoundsConfigs -> LoadClip"));
    EXPECT_FALSE(configs->GetVariantSoundItems(ESound::menu_music).empty());
}

TEST(PackedAssetsTest, TheSpriteDataConfigFindsLetterSprites) {
    engine::testing::World world;
    SpriteDataConfigs* configs = SpriteDataConfigs::Instance();
    ASSERT_NE(configs, nullptr);
    for (char32_t letter : {U'A', U'\u0416', U'\u0401', U'\u0419'}) {
        EXPECT_NE(configs->GetLetterSprite(letter, false), nullptr) << SpriteDataConfigs::LetterSpriteName(letter);
    }
    SpriteDataConfigs::ResetInstance();
}
