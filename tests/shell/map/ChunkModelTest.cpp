// The chunk walk of the levels map, its per-level lookup, and the levels of a chunk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "puzzle/LocationItem.h"
#include "shell/CrossSceneController.h"
#include "shell/LevelsMapConfigs.h"
#include "tests/shell/map/MapWorld.h"

using namespace Vantor;
using namespace Vantor::Screens::LevelsMap;
using Vantor::Words::LevelPosition;

namespace {

// Chunk configs with these slot counts, 1000 units tall each.
LevelsMapConfigs Configs(const std::vector<int>& slots) {
    nlohmann::json items = nlohmann::json::array();
    for (int count : slots) {
        nlohmann::json points = nlohmann::json::array();
        // Points rise from -450 in steps of 10, so a chunk with 12 slots has its last one at -340.
        for (int i = 0; i < count; ++i) points.push_back({0, -450 + i * 10});
        // The key carries the slot count, so configs with different counts get different art keys.
        items.push_back({{"MapItemPrefabReference", "Art/" + std::to_string(count)},
                         {"LevelsMapPoints", {{"PointItemsPositions", points}}},
                         {"ItemSize", {1080, 1000}}});
    }
    LevelsMapConfigs configs;
    from_json(nlohmann::json{{"levelsMapItemConfigs", items}}, configs);
    return configs;
}

// Locations 1, 2, ... with these level counts.
std::vector<Words::LocationItemPtr> Locations(const std::vector<int>& counts) {
    std::vector<Words::LocationItemPtr> locations;
    // Runs on across locations: with counts {15, 20}, level 1 of location 2 gets UID 16.
    int uid = 1;
    for (size_t l = 0; l < counts.size(); ++l) {
        auto location = std::make_shared<Words::LocationItem>();
        std::vector<Words::LevelItemPtr> levels;
        for (int i = 1; i <= counts[l]; ++i) {
            auto level = std::make_shared<Words::LevelItem>();
            // The vector counts from 0 but locations count from 1, hence the + 1 here and below.
            level->LocationIndex = static_cast<int>(l) + 1;
            level->LevelIndex = i;
            level->LevelUID = uid++;
            levels.push_back(level);
        }
        location->SetLocationItem(ELanguage::English, "DEFAULT", static_cast<int>(l) + 1, levels, Words::ELocationType::Simple);
        // The levels are made first because the location takes the whole list; only then can each
        // one be pointed back at it.
        for (const auto& level : levels) level->SetLocation(location);
        locations.push_back(location);
    }
    return locations;
}

// The parts of a chunk that the walk decides, flattened so that a whole map can be written as a
// table and compared in one check.
struct ChunkRow {
    int startIndex;
    LevelPosition first;
    LevelPosition last;
    int points;
    int slots;  // identifies the config
};

std::vector<ChunkRow> Rows(const std::vector<LevelsMapItemDataPtr>& items) {
    std::vector<ChunkRow> rows;
    for (const auto& item : items)
        rows.push_back({item->StartIndex, item->FirstLevel, item->LastLevel, item->PointsCount, item->MaxCount()});
    return rows;
}

// Comparing two vectors of rows in EXPECT_EQ needs this operator.
bool operator==(const ChunkRow& a, const ChunkRow& b) {
    return a.startIndex == b.startIndex && a.first == b.first && a.last == b.last && a.points == b.points && a.slots == b.slots;
}

// GoogleTest finds this by its name and prints a failed row in readable form, such as {10
// (1,11)-(2,7) 12/12}, instead of raw bytes.
void PrintTo(const ChunkRow& r, std::ostream* os) {
    *os << "{" << r.startIndex << " (" << r.first.first << "," << r.first.second << ")-(" << r.last.first << ","
        << r.last.second << ") " << r.points << "/" << r.slots << "}";
}

// Turns levels into "location_level" strings such as "2_7", so that a failed list check shows
// which levels differ.
std::vector<std::string> Ids(const std::vector<Words::LevelItemPtr>& levels) {
    std::vector<std::string> ids;
    for (const auto& level : levels) ids.push_back(Words::LevelItemExtensions::LevelIndexString(*level));
    return ids;
}

}  // namespace

// Configs are used in turn from the bottom and start again after the last, while levels are taken
// in order with no regard to location borders. A chunk's start index is the number of levels below
// it.
TEST(ChunkWalk, FillsChunksAcrossLocationBordersFromTheBottom) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        std::vector<int> levels;
        std::vector<ChunkRow> chunks;  // bottom chunk first
    };
    // In the first case 35 levels meet chunks of 10, 12, 10 and 12 slots. The second chunk takes
    // levels 11 to 15 of location 1 and 1 to 7 of location 2. After three chunks 32 levels are
    // placed, so the top one starts at index 32 with 3 points in 12 slots. A chunk left unfilled
    // has (0, 0) as its last level.
    const std::vector<Case> cases = {
        {"two configs, two locations",
         {10, 12},
         {15, 20},
         {{0, {1, 1}, {1, 10}, 10, 10}, {10, {1, 11}, {2, 7}, 12, 12}, {22, {2, 8}, {2, 17}, 10, 10}, {32, {2, 18}, {0, 0}, 3, 12}}},
        {"an empty location changes nothing",
         {4},
         {3, 0, 3},
         {{0, {1, 1}, {3, 1}, 4, 4}, {4, {3, 2}, {0, 0}, 2, 4}}},
        {"a location that fills the open chunk exactly closes it",
         {5},
         {2, 3, 1},
         {{0, {1, 1}, {2, 3}, 5, 5}, {5, {3, 1}, {0, 0}, 1, 5}}},
        {"three configs repeat from the bottom",
         {1, 2, 3},
         {10},
         {{0, {1, 1}, {1, 1}, 1, 1}, {1, {1, 2}, {1, 3}, 2, 2}, {3, {1, 4}, {1, 6}, 3, 3}, {6, {1, 7}, {1, 7}, 1, 1},
          {7, {1, 8}, {1, 9}, 2, 2}, {9, {1, 10}, {0, 0}, 1, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto configs = Configs(c.slots);
        const auto items = configs.BuildItemsData(Locations(c.levels));
        EXPECT_EQ(Rows(items), c.chunks);
        // Item indexes count from 0 at the bottom, in the order of the list.
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->ItemIndex, static_cast<int>(i));
    }
}

TEST(ChunkWalk, AChunkListsItsLevelsAcrossLocationsAndContainsThem) {
    const auto configs = Configs({10, 12});
    const auto locations = Locations({15, 20});
    const auto items = configs.BuildItemsData(locations);
    // Stops the test here on a wrong count, since items[3] is read below.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Ids(items[1]->GetLevelItems(locations)),
              (std::vector<std::string>{"1_11", "1_12", "1_13", "1_14", "1_15", "2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "2_7"}));
    // The top chunk has more slots than levels.
    EXPECT_EQ(Ids(items[3]->GetLevelItems(locations)), (std::vector<std::string>{"2_18", "2_19", "2_20"}));
    // Built once: later lists of locations do not change it.
    EXPECT_EQ(items[3]->GetLevelItems({}).size(), 3u);

    // The chunk runs from (1, 11) to (2, 7) with both ends included, and the two levels just
    // outside must be refused. Positions compare by location first, so (2, 7) counts as later than
    // (1, 11).
    EXPECT_TRUE(items[1]->ContainsLevel({1, 11}));
    EXPECT_TRUE(items[1]->ContainsLevel({2, 7}));
    EXPECT_FALSE(items[1]->ContainsLevel({2, 8}));
    EXPECT_FALSE(items[1]->ContainsLevel({1, 10}));
    // The unfilled top chunk holds everything from its first level on.
    EXPECT_TRUE(items[3]->ContainsLevel({2, 40}));
    EXPECT_TRUE(items[3]->ContainsLevel({3, 1}));
    EXPECT_FALSE(items[3]->ContainsLevel({2, 17}));
}

TEST(ChunkWalk, ConfigsByIndexAndConfigsWithoutSlots) {
    const auto configs = Configs({10, 0, 12});
    // The config without slots is left out: it could never take a level.
    EXPECT_EQ(configs.Count(), 2);
    // An index outside the list, on either side, gives null and not a wrapped or clamped config.
    EXPECT_EQ(configs.GetItemConfig(-1), nullptr);
    EXPECT_EQ(configs.GetItemConfig(configs.Count()), nullptr);
    // Indexes count only the configs that were kept, so the one with 12 slots moves from place 2
    // to place 1.
    EXPECT_EQ(configs.GetItemConfig(1)->PointsCount(), 12);
    // With no usable config the walk has nowhere to put the five levels and must end with an empty
    // list.
    EXPECT_TRUE(Configs({0}).BuildItemsData(Locations({5})).empty());
}

// Two routes to a level's config must agree: the full walk over all locations, and the static
// lookup that is given only the level.
TEST(ChunkLookup, AgreesWithTheMapForEveryLevelOfThePackedLocations) {
    map_test::MapWorld world;
    const LevelsMapConfigs* configs = LevelsMapConfigs::Instance();
    ASSERT_TRUE(configs);
    // With a single config any lookup would agree with the walk, so at least two are required.
    ASSERT_GE(configs->Count(), 2);
    const auto& locations = world.manager->GetLocations();
    ASSERT_GE(locations.size(), 10u);
    auto items = configs->BuildItemsData(locations);
    int levels = 0;
    for (const auto& item : items)
        for (const auto& level : item->GetLevelItems(locations)) {
            ++levels;
            // Compares pointers: the lookup must return the very config object that the chunk
            // holds, not an equal one.
            ASSERT_EQ(LevelsMapConfigs::GetItemConfig(level), item->LevelsMapItemConfig)
                << Words::LevelItemExtensions::LevelIndexString(*level) << " in chunk " << item->ItemIndex;
        }
    int all = 0;
    for (const auto& location : locations) all += location->LevelsCount();
    // The loop above checks only levels that some chunk lists. Matching the total of all locations
    // shows that the chunks did not leave levels out of the check.
    EXPECT_EQ(levels, all);
    EXPECT_EQ(LevelsMapConfigs::GetItemConfig(world.Level(1, 1)), configs->GetItemConfig(0));
    // A null level gives a null config.
    EXPECT_EQ(LevelsMapConfigs::GetItemConfig(nullptr), nullptr);

    // A level that becomes current carries its chunk's config across scenes.
    const auto level = world.Level(5, 3);
    world.manager->SetCurrentLevel(level);
    EXPECT_EQ(CrossSceneController::LocationConfig(), LevelsMapConfigs::GetItemConfig(level));
}

// Checks the shipped data rather than code, so a change to the packed config or its images can
// fail this test.
TEST(ChunkLookup, ThePackedConfigHasArtBackgroundsAndColours) {
    map_test::MapWorld world;
    const LevelsMapConfigs* configs = LevelsMapConfigs::Instance();
    ASSERT_TRUE(configs);
    for (int i = 0; i < configs->Count(); ++i) {
        const auto config = configs->GetItemConfig(i);
        // Names the chunk by its art key in a failure message, since the loop index alone says
        // little about which entry is wrong.
        SCOPED_TRACE(config->MapItemPrefabReference.RuntimeKey);
        EXPECT_TRUE(engine::Resources::FindFile(config->GameBackgroundSpriteReference.RuntimeKey, {".png"}));
        // A chunk without height would take no room on the map.
        EXPECT_GT(config->ItemSize.y, 0);
        EXPECT_NE(config->MainColor, config->GroundColor);
    }
    // Neighbouring locations must be told apart by colour, shown here on the first two.
    EXPECT_NE(configs->GetLocationColor(1), configs->GetLocationColor(2));
}
