// Level and location files: enum forms, file order, broken files, balance and language fallbacks,
// the config asset and sheet rows.
#include <gtest/gtest.h>
#include "PuzzleWorld.h"
#include "foundation/DictionaryWithSpecialEnumKeyConverter.h"
#include "puzzle/LocationsConfigsModel.h"
#include "puzzle/LocationsContainer.h"

using namespace Vantor;
using namespace Vantor::Words;

namespace {
// Describes a file by its path, without opening it. The folder can differ from the balance that
// the file is filed under: File("DEFAULT", 1, ELanguage::English, "B") points to
// Locations/English/B/1 but is filed under DEFAULT.
LocationStreamingItem File(const std::string& balance, int index, ELanguage language = ELanguage::English,
                           const std::string& folder = "") {
    LocationStreamingItem item;
    item.File = "Locations/" + ToString(language) + "/" + (folder.empty() ? balance : folder) + "/" + std::to_string(index);
    item.Balance = balance;
    item.Language = language;
    item.LocationIndex = index;
    return item;
}

// Initialize runs after the last file is added, so errors about empty or absent files are already
// logged when a test gets its container. The contents are parsed later, when locations are first
// asked for. The world must exist before this is called.
LocationsContainer Container(std::initializer_list<LocationStreamingItem> files) {
    LocationsContainer container;
    for (const auto& file : files) container.AddLocationFile(file);
    container.Initialize();
    return container;
}
}  // namespace

TEST(LevelFilesTest, EnumsReadAsNumbersOrNamesAndMissingKeysKeepDefaults) {
    PuzzleWorld world;
    LocationsContainer container = Container({File("B", 1)});
    const auto location = container.GetLocation(1);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->Language(), ELanguage::English);
    EXPECT_EQ(location->LocationType(), ELocationType::Simple);
    EXPECT_EQ(location->Balance(), "B");
    ASSERT_EQ(location->LevelsCount(), 2);

    const auto& first = *location->GetLevelItem(0, false);
    EXPECT_EQ(first.TableStyle, ELevelType::Cross);
    EXPECT_EQ(first.Letters, (std::vector<char32_t>{U'О', U'К', U'Т'}));
    EXPECT_EQ(first.Words, std::vector<std::u32string>{U"КОТ"});
    EXPECT_EQ(first.Seed, 42);
    EXPECT_EQ(first.RewardId, "chest_1");
    EXPECT_EQ(first.Params, std::vector<std::string>{"items:3"});
    // A level points back to the very location that the container returned, not to a copy.
    EXPECT_EQ(first.LevelLocation(), location);

    // The second level leaves out the optional keys. Its seed stays unset instead of becoming 0,
    // so a level without a seed can be told from one with seed 0. It has no words and no table
    // style, and it does not count as valid.
    const auto& bare = *location->GetLevelItem(1, false);
    EXPECT_EQ(bare.TableStyle, ELevelType::None);
    EXPECT_EQ(bare.Gold, 0);
    EXPECT_FALSE(bare.Seed.has_value());
    EXPECT_TRUE(bare.Words.empty());
    EXPECT_FALSE(bare.IsValid());
    EXPECT_TRUE(first.IsValid());
}

TEST(LevelFilesTest, TableStyleFormsReadAlike) {
    // Names are matched without regard to case, and with or without an underscore between the
    // words. An empty text and null both read as None instead of failing.
    const struct {
        nlohmann::json value;
        ELevelType expected;
    } cases[] = {
        {2, ELevelType::Cross},          {"CROSS", ELevelType::Cross},       {"cross", ELevelType::Cross},
        {"SPECIAL_FOOD", ELevelType::SpecialFood}, {"SpecialItems", ELevelType::SpecialItems},
        {"", ELevelType::None},          {nullptr, ELevelType::None},
    };
    for (const auto& c : cases) {
        const auto level = LevelItem::FromJson({{"table_style", c.value}});
        EXPECT_EQ(level->TableStyle, c.expected) << c.value.dump();
    }
    // An unknown name, a text where a number belongs and a two-character letter are errors. They
    // throw, so a damaged level cannot pass with default values.
    EXPECT_THROW(LevelItem::FromJson({{"table_style", "ROUND"}}), Vantor::JsonReadError);
    EXPECT_THROW(LevelItem::FromJson({{"gold", "ten"}}), Vantor::JsonReadError);
    EXPECT_THROW(LevelItem::FromJson({{"letters", {"AB"}}}), Vantor::JsonReadError);
}

TEST(LevelFilesTest, LocationEnumsReadAsNumbersOrNames) {
    // The rows come in pairs: the numbers 1 and 3 must give the same result as the names Russian
    // and FreeGame, and 2 and 1 the same as English and Simple.
    const struct {
        nlohmann::json language, type;
        ELanguage expectedLanguage;
        ELocationType expectedType;
    } cases[] = {
        {1, 3, ELanguage::Russian, ELocationType::FreeGame},
        {"Russian", "FreeGame", ELanguage::Russian, ELocationType::FreeGame},
        {2, 1, ELanguage::English, ELocationType::Simple},
        {"English", "Simple", ELanguage::English, ELocationType::Simple},
        {0, nullptr, ELanguage::None, ELocationType::Simple},
    };
    for (const auto& c : cases) {
        nlohmann::json file = {{"location_index", 4}, {"language", c.language}, {"levels", nlohmann::json::array()}};
        // A null type in the table means that the key is left out of the file, so the last row
        // checks that a location without a type reads as Simple.
        if (!c.type.is_null()) file["location_type"] = c.type;
        const auto location = LocationItem::FromJson(file);
        EXPECT_EQ(location->Language(), c.expectedLanguage) << file.dump();
        EXPECT_EQ(location->LocationType(), c.expectedType) << file.dump();
        EXPECT_EQ(location->LevelsCount(), 0);
    }
}

TEST(LevelFilesTest, LevelsKeepFileOrder) {
    PuzzleWorld world;
    LocationsContainer container = Container({File("C", 1)});
    // The balance is set by hand, so the result does not rest on the fallback from the remote
    // balance.
    container.SetCurrentBalance("C");
    const auto location = container.GetLocation(1);
    ASSERT_TRUE(location);
    // First and last go by position in the file, which lists level index 2 before 1.
    // GetLevelItemByIndex searches by the stored index instead.
    EXPECT_EQ(location->GetFirstLevelItem()->LevelIndex, 2);
    EXPECT_EQ(location->GetLastLevelItem()->LevelIndex, 1);
    EXPECT_EQ(location->GetLevelItemByIndex(1)->TableStyle, ELevelType::Plain);
}

TEST(LevelFilesTest, BrokenFilesAreReportedOnceAndLeftOut) {
    PuzzleWorld world;
    // A whole DEFAULT file is loaded beside the broken ones. The list still comes back empty
    // below, so a chosen balance whose files all fail does not fall back to DEFAULT.
    LocationsContainer container = Container({File("BROKEN", 1), File("BROKEN", 2), File("BROKEN", 3), File("DEFAULT", 1),
                                              File("BROKEN", 9)});
    container.SetCurrentBalance("BROKEN");
    auto& w = world.World();
    // 1 is cut short, 2 has a text uid, 3 is empty (never loaded), 9 does not exist. The last two
    // are named when the files load.
    EXPECT_TRUE(w.HasLog(engine::LogType::Error, "level file 'Locations/English/BROKEN/3' is empty"));
    EXPECT_TRUE(w.HasLog(engine::LogType::Error, "level file 'Locations/English/BROKEN/9' is missing"));
    EXPECT_EQ(container.MissingFiles(), (std::vector<std::string>{"Locations/English/BROKEN/3", "Locations/English/BROKEN/9"}));
    // The load errors are cleared here, so the checks that follow see only what parsing reports.
    w.ClearLogs();
    // The first request for locations parses files 1 and 2, and each failure is logged with the
    // file's name.
    EXPECT_TRUE(container.GetLocations().empty());
    EXPECT_TRUE(w.HasLog(engine::LogType::Error, "LocationsContainer -> DeserializeLocation -> fileItem.FileName = 1.json"));
    EXPECT_TRUE(w.HasLog(engine::LogType::Error, "LocationsContainer -> DeserializeLocation -> fileItem.FileName = 2.json"));
    EXPECT_TRUE(w.HasLog(", file 1.json"));
    EXPECT_TRUE(w.HasLog(", file 2.json"));
    EXPECT_FALSE(w.HasLog("FileName = 3.json"));
    // Kept for the end of the test, where a fresh parse must log the same number of errors.
    const int errors = w.CountLogs(engine::LogType::Error);
    w.ClearLogs();
    // This reset leaves the parse results in place, so the list is built again without reading the
    // broken files or reporting them a second time.
    container.ResetRuntimeLocations();
    EXPECT_TRUE(container.GetLocations().empty());
    EXPECT_TRUE(container.GetLocations().empty());
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), 0);
    // Parsed again only when asked to.
    container.ResetBalancesLocations();
    // With the balances reset as well, the next request parses the files afresh and repeats the
    // errors.
    container.ResetRuntimeLocations();
    container.GetLocations();
    EXPECT_EQ(w.CountLogs(engine::LogType::Error), errors);
}

TEST(LevelFilesTest, BalanceChoiceFallsBackToDefaultThenToTheFirstBalance) {
    PuzzleWorld world;
    {
        // The remote balance "B" is loaded: it is used.
        LocationsContainer container = Container({File("DEFAULT", 1), File("B", 1)});
        EXPECT_EQ(container.GetLocation(1)->Balance(), "B");
        EXPECT_EQ(container.CurrentBalance(), "B");
    }
    {
        // B is not loaded, so DEFAULT is used and a warning names the balance that was wanted.
        // CurrentBalance then reports the one in use.
        LocationsContainer container = Container({File("DEFAULT", 1), File("DEFAULT", 2)});
        EXPECT_EQ(container.GetLocations().size(), 2u);
        EXPECT_EQ(container.CurrentBalance(), "DEFAULT");
        EXPECT_TRUE(world.World().HasLog(engine::LogType::Warning, "LocationsContainer -> GetLocations -> balanceId = B"));
    }
    {
        // Neither B nor DEFAULT is loaded, so the first balance present, C, is taken.
        LocationsContainer container = Container({File("C", 1)});
        EXPECT_EQ(container.GetLocation(1)->Balance(), "C");
        EXPECT_EQ(container.CurrentBalance(), "C");
        EXPECT_EQ(container.GetBalancesKeys(), std::vector<std::string>{"C"});
    }
}

TEST(LevelFilesTest, LanguagesAreFiledApartAndFallBackToTheFirstLoaded) {
    PuzzleWorld world;
    LocationsContainer container = Container({File("DEFAULT", 1), File("DEFAULT", 1, ELanguage::Russian)});
    // Both files have balance DEFAULT and index 1. They count as two because the language keeps
    // them apart.
    EXPECT_EQ(container.CountLocations(), 2);
    const auto russian = container.GetLocation(1, ELanguage::Russian);
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->GetFirstLevelItem()->Words.front(), U"КОТ");
    EXPECT_EQ(container.GetLocation(1, ELanguage::English)->LevelsCount(), 3);

    LocationsContainer englishOnly = Container({File("DEFAULT", 1)});
    // The fallback hands out the English location itself, so the two results compare equal as
    // pointers.
    EXPECT_EQ(englishOnly.GetLocation(1, ELanguage::Russian), englishOnly.GetLocation(1, ELanguage::English));

    // A container without files must give an empty list and a null last location, not fail.
    LocationsContainer none = Container({});
    EXPECT_FALSE(none.HasLocations());
    EXPECT_TRUE(none.GetLocations().empty());
    EXPECT_FALSE(none.GetLastLocation());
}

TEST(LevelFilesTest, TheFirstOfTwoFilesWithOneIndexIsFound) {
    PuzzleWorld world;
    // The file of balance B, filed under DEFAULT, also holds location 1.
    LocationsContainer container = Container({File("DEFAULT", 2), File("DEFAULT", 1), File("DEFAULT", 1, ELanguage::English, "B")});
    // The repeated index is not removed from the list. Location 2 was added first, so position 1
    // holds the first file with index 1, and that is the one a search finds.
    ASSERT_EQ(container.GetLocations().size(), 3u);
    EXPECT_EQ(container.GetLocation(1), container.GetLocations()[1]);
    EXPECT_EQ(container.GetLocation(1)->LevelsCount(), 3);
    // Last means the end of the list. The location reports B because its balance comes from the
    // file's contents and not from the DEFAULT it is filed under.
    EXPECT_EQ(container.GetLastLocation()->Balance(), "B");
    // Location 2 stands first in the list, yet it has a previous location: the search goes by
    // index, from 2 to 1, and not by position.
    EXPECT_EQ(container.GetPreviousLocation(2), container.GetLocation(1));
}

TEST(LevelFilesTest, ConfigAssetListsTheFilesOfEachType) {
    PuzzleWorld world;
    LocationsConfigs* configs = LocationsConfigs::Instance();
    ASSERT_TRUE(configs);
    // A type without a container gives null, so a caller has to check before using the result.
    EXPECT_FALSE(configs->GetLocationContainer(ELocationType::FreeGame));
    LocationsContainer* simple = configs->GetLocationContainer(ELocationType::Simple);
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->LocationStreamingItems().size(), 4u);
    configs->Initialize();
    // Four files are listed but three locations come back, so the two counts must not be taken as
    // equal.
    EXPECT_EQ(simple->GetLocations().size(), 3u);
    // This drops the loaded files, which is what HasLocations reports on.
    configs->Deinitialize();
    EXPECT_FALSE(simple->HasLocations());
    // The parsed list stays until the next Initialize.
    EXPECT_EQ(simple->GetLocations().size(), 3u);
}

TEST(LevelFilesTest, SheetRowsBecomeLevelsWithSortedWords) {
    // The row has word columns 1, 2 and 4 but no 3, and PARAM_1 and PARAM_3 but no PARAM_2. Such
    // gaps are skipped and leave no empty entries in the level.
    const auto sheets = nlohmann::json::parse(R"({"game_modes": {"1": {"DEFAULT": [
        {"LOCATION": 2, "LEVEL": 14, "LEVEL_INDEX": 9, "REWARD": "chest", "TABLE": "SPECIAL_ITEMS",
         "LETTER": "тко", "BONUS": " ток, ,", "1": "cat, dog", "2": "at,bee", "4": "ant",
         "PARAM_1": "items", "PARAM_3": "3", "Seed": 7}]},
        "FreeGame": {}}})");
    const auto model = sheets.get<LocationsConfigsModel>();
    // A game mode can be keyed by number or by name: "1" is read as Simple, beside "FreeGame".
    ASSERT_EQ(model.GameModes.size(), 2u);
    const LevelItemModel& row = model.GameModes.at(ELocationType::Simple).at("DEFAULT").front();
    // The index passed here wins over the row's LEVEL_INDEX of 9, while the row's LEVEL of 14
    // becomes the level's UID.
    const LevelItem level(4, row);
    EXPECT_EQ(level.LevelIndex, 4);
    EXPECT_EQ(level.LocationIndex, 2);
    EXPECT_EQ(level.LevelUID, 14);
    EXPECT_EQ(level.Gold, 0);
    EXPECT_EQ(level.TableStyle, ELevelType::SpecialItems);
    // Letters are put in upper case but keep the order of the sheet; only the words are sorted.
    EXPECT_EQ(level.Letters, (std::vector<char32_t>{U'Т', U'К', U'О'}));
    // The cell " ток, ," is split at its commas, trimmed and put in upper case. The blank pieces
    // are dropped, which leaves one word.
    EXPECT_EQ(level.ExtraWords, std::vector<std::u32string>{U"ТОК"});
    // Shorter words come first, and words of equal length follow the alphabet: AT stands before
    // ANT, which plain alphabetical order would put first.
    EXPECT_EQ(level.Words, (std::vector<std::u32string>{U"AT", U"ANT", U"BEE", U"CAT", U"DOG"}));
    EXPECT_EQ(level.Params, (std::vector<std::string>{"items", "3"}));
    EXPECT_EQ(level.Seed, 7);
    EXPECT_TRUE(model.GameModes.at(ELocationType::FreeGame).empty());
}
