// Location progress: stored progress applied and saved, the first available level, offered levels,
// positions, coins flags and distances.
#include <gtest/gtest.h>
#include "PuzzleWorld.h"
#include "foundation/PlayerPrefsManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LocationItem.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {
// A location of `count` levels, uids from `firstUid`, read as a level file is.
LocationItemPtr Location(int index, int count, int firstUid = 1) {
    // The location is built through FromJson, so these tests use the same reading path as real
    // level data, including the links from levels to their location.
    nlohmann::json levels = nlohmann::json::array();
    // Level indexes start at 1 and uids run on from firstUid: Location(2, 3, 4) holds uids 4, 5
    // and 6. Gold is 10, 20, 30 and so on, so a sum of coins shows which levels were counted.
    for (int i = 1; i <= count; ++i)
        levels.push_back({{"location_index", index}, {"level_uid", firstUid + i - 1}, {"level_index", i}, {"gold", 10 * i},
                          {"letters", {"A"}}, {"words", {"A"}}});
    return LocationItem::FromJson({{"location_index", index}, {"levels", levels}});
}

std::vector<ELevelState> States(const LocationItem& location) {
    std::vector<ELevelState> states;
    for (const auto& level : location.Levels()) states.push_back(level->State());
    return states;
}

constexpr auto L = ELevelState::Locked;
constexpr auto C = ELevelState::Completed;
constexpr auto Cur = ELevelState::Current;
}  // namespace

// The last column tells whether the read itself stored something. Text that is missing, empty or
// not JSON locks everything and saves that reset. Readable text is applied without writing back,
// even when its map is absent or names unknown levels.
TEST(LocationProgressTest, StoredProgressIsAppliedOrReset) {
    const struct {
        const char* name;
        std::optional<std::string> text;
        ELevelState location;
        std::vector<ELevelState> levels;
        bool resetSaved;
    } cases[] = {
        {"saved map", R"({"LocationState":2,"LevelStates":{"1":3,"2":2}})", Cur, {C, Cur, L}, false},
        {"completed wins over the map", R"({"LocationState":3,"LevelStates":{"1":0,"2":2}})", C, {C, C, C}, false},
        {"unknown levels ignored", R"({"LocationState":2,"LevelStates":{"7":3}})", Cur, {L, L, L}, false},
        {"no level map", R"({"LocationState":2})", Cur, {L, L, L}, false},
        {"not JSON", "{oops", L, {L, L, L}, true},
        {"empty", "", L, {L, L, L}, true},
        {"nothing stored", std::nullopt, L, {L, L, L}, true},
    };
    for (const auto& c : cases) {
        // The world and the location are made anew for each case, so states set by one row do not
        // carry over to the next.
        PuzzleWorld world;
        const auto location = Location(2, 3);
        // The text is handed over directly and not stored first. Progress found afterwards can
        // therefore come from a reset alone.
        location->ReadLocationState(c.text);
        EXPECT_EQ(location->LocationState(), c.location) << c.name;
        EXPECT_EQ(States(*location), c.levels) << c.name;
        EXPECT_EQ(location->LoadProgress().has_value(), c.resetSaved) << c.name;
    }
}

TEST(LocationProgressTest, SavedProgressRoundTripsInListOrder) {
    PuzzleWorld world;
    const auto location = Location(3, 3);
    location->GetLevelItem(0, false)->SetState(C, false);
    // Saving writes the whole location, not just this level, so the unsaved change to level 1
    // above appears in the text as well.
    location->GetLevelItem(1, false)->SetState(Cur, true);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::locations, "3", "", true),
              R"({"LocationState":0,"LevelStates":{"1":3,"2":2,"3":0}})");
    EXPECT_TRUE(world.World().HasLog("LocationItem -> SaveProgress -> LocationIndex = 3"));
    const auto reread = Location(3, 3);
    // The loaded value stays optional on its way in, so a location with nothing stored takes the
    // reset path.
    reread->ReadLocationState(reread->LoadProgress());
    EXPECT_EQ(States(*reread), States(*location));
    // One completed level of three gives 1/3. Coins are counted for completed levels, so the 20 of
    // the Current level is not added to the 10.
    EXPECT_NEAR(reread->GetProgress(), 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(reread->GetEarnedCoins(), 10);
}

TEST(LocationProgressTest, FirstAvailableLevelDependsOnTheLocationState) {
    PuzzleWorld world;
    const auto location = Location(1, 2);
    // With nothing completed the first level is offered, although it is still Locked.
    EXPECT_EQ(location->GetFirstAvailableLevelItem(), location->GetFirstLevelItem());
    location->GetLevelItem(0, false)->SetState(C, false);
    EXPECT_EQ(location->GetFirstAvailableLevelItem(), location->GetLastLevelItem());
    location->GetLevelItem(1, false)->SetState(C, false);
    // Both levels are now completed but the location is not. The last level is offered then, so a
    // location in progress still has something to open.
    location->SetState(Cur, false);
    EXPECT_EQ(location->GetFirstAvailableLevelItem(), location->GetLastLevelItem());
    location->SetState(C, false);
    // Once the location itself is Completed there is no available level. Callers have to expect
    // none here and move on to the next location.
    EXPECT_FALSE(location->GetFirstAvailableLevelItem());
    EXPECT_TRUE(world.World().HasLog("LocationItem -> SetState -> LocationIndex = '1' state = 'Completed'"));
}

TEST(LocationProgressTest, OfferedLevelUpdatesTheEntryOfItsUidInPlace) {
    PuzzleWorld world;
    const auto location = Location(2, 3, 4);
    // Uids start at 4 here, so index 2 is uid 5. Different numbers keep a lookup by index from
    // passing for one by uid.
    const auto entry = location->GetLevelItemByIndex(2);

    // The JSON round trip gives a separate object with the same uid, as when a level arrives from
    // storage.
    auto offered = LevelItem::FromJson(entry->ToJson());
    offered->SetState(Cur, false);
    ASSERT_TRUE(location->SetLevelItem(offered));
    EXPECT_EQ(location->GetLevelItemByIndex(2), entry);  // the list keeps its own object
    EXPECT_EQ(entry->State(), Cur);

    entry->SetState(C, false);
    // The offered copy still says Current. The call succeeds because the uid is known, yet it must
    // not take back completed progress.
    ASSERT_TRUE(location->SetLevelItem(offered));
    EXPECT_EQ(entry->State(), C);  // a completed level stays completed

    // The location index decides, not the uid; an unknown uid or no level is refused.
    auto elsewhere = LevelItem::FromJson(entry->ToJson());
    elsewhere->LocationIndex = 3;
    EXPECT_FALSE(location->SetLevelItem(elsewhere));
    auto unknown = LevelItem::FromJson(entry->ToJson());
    // The location index still matches here, so the unknown uid alone causes the refusal.
    unknown->LevelUID = 99;
    EXPECT_FALSE(location->SetLevelItem(unknown));
    EXPECT_FALSE(location->SetLevelItem(nullptr));
}

TEST(LocationProgressTest, FirstAndLastInLocationCompareByPosition) {
    PuzzleWorld world;
    const auto location = Location(1, 3);
    // The copy is not in the location's list but has the position 1_3. Comparing pointers would
    // wrongly say that it is not the last level.
    auto copy = LevelItem::FromJson(location->GetLastLevelItem()->ToJson());
    copy->SetLocation(location);
    EXPECT_TRUE(copy->IsTheLastInLocation());
    EXPECT_FALSE(copy->IsTheFirstInLocation());
    EXPECT_TRUE(location->GetFirstLevelItem()->IsTheFirstInLocation());
    // A level that was never given a location has nothing to be last in, so the answer is false
    // and not a crash.
    EXPECT_FALSE(LevelItem().IsTheLastInLocation());
}

TEST(LocationProgressTest, ListPositionsOutsideTheListGiveNone) {
    PuzzleWorld world;
    const auto location = Location(1, 2);
    // Positions count from 0, so 0 and 1 are valid for two levels and 2 is just past the end. The
    // flag must not change the outcome at either edge. Lookup by index counts from 1, which makes
    // 3 the first missing one.
    for (bool safeCheck : {false, true}) {
        EXPECT_FALSE(location->GetLevelItem(-1, safeCheck));
        EXPECT_FALSE(location->GetLevelItem(2, safeCheck));
        EXPECT_EQ(location->GetLevelItem(1, safeCheck), location->GetLastLevelItem());
    }
    EXPECT_FALSE(location->GetLevelItemByIndex(3));
}

TEST(LocationProgressTest, CoinsAndCompletionFlagsKeepOnlyMeaningfulValues) {
    PuzzleWorld world;
    const auto location = Location(4, 1);
    EXPECT_EQ(location->CoinsByLocation(), 0);
    location->SetCoinsByLocation(30);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::coins_by_location, "4", 0, true), 30);
    // A second object for location 4 reads the same amount, so the value comes from the
    // preferences and not from the first object's memory.
    EXPECT_EQ(Location(4, 1)->CoinsByLocation(), 30);
    // Zero removes the key instead of storing a 0, and a missing key reads as 0 again.
    location->SetCoinsByLocation(0);
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::coins_by_location, "4", true));
    EXPECT_EQ(location->CoinsByLocation(), 0);

    location->SetMarkAsCompleted(true);
    EXPECT_TRUE(location->MarkAsCompleted());
    // Saved with true so that the locations key exists; otherwise its absence after the delete
    // would prove nothing.
    location->SetState(C, true);
    // Deleting clears the stored state and the completion mark, and it also locks the object in
    // memory, so the two cannot disagree.
    location->DeleteProgress();
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::completed_location, "4", true));
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::locations, "4", true));
    EXPECT_EQ(location->LocationState(), L);
}

TEST(LocationProgressTest, DistanceCountsLevelStepsAcrossLocations) {
    PuzzleWorld world;
    // Uids run on across the locations: 1 to 10, 11 to 20 and 21 to 30.
    const LevelItemExtensions::Locations locations = {Location(1, 10), Location(2, 10, 11), Location(3, 10, 21)};
    // From 1_4 there are 6 steps to 1_10, 10 more to 2_10 and 2 more to 3_2, which makes 18. The
    // order of the two ids does not matter.
    EXPECT_EQ(LevelItemExtensions::GetDistance(locations, "1_4", "3_2"), 18);
    EXPECT_EQ(LevelItemExtensions::GetDistance(locations, "3_2", "1_4"), 18);
    EXPECT_EQ(LevelItemExtensions::GetDistance(locations, "2_3", "2_7"), 4);
    EXPECT_EQ(LevelItemExtensions::GetDistance(locations, "2_3", "2_3"), 0);
    // An empty id or an unknown location gives 0, the same value as for equal levels. A caller
    // cannot tell these cases apart by the distance alone.
    EXPECT_EQ(LevelItemExtensions::GetDistance(locations, "", "2_3"), 0);
    EXPECT_EQ(LevelItemExtensions::GetDistance(locations, "1_1", "9_1"), 0);
}
