// The weekly phrase's saved letter cell: read once, kept up to date, and none when unreadable.
#include <gtest/gtest.h>

#include "MetaWorld.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/WeeklyPhrasesController.h"
#include "puzzle/SimpleLevelsManager.h"

using namespace Vantor;
using Testing::MetaWorld;

namespace {

void SaveCell(const std::string& json) { PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_letter_cell, json); }

}  // namespace

TEST(WeeklyPhrasesTest, TheSavedLetterCellIsReadOnceAndKeptUpToDate) {
    MetaWorld world;
    ApplicationController::SimpleLevelsManager()->Initialize(false, nullptr);
    const auto level = ApplicationController::SimpleLevelsManager()->GetLevelItem(1, 2);
    SaveCell(R"({"level_id": "1_2", "language": 2, "word": "CAT", "letter_id": 1, "open": false, "collect": false, "skipped": false})");
    auto* phrases = WeeklyPhrasesController::Instance();
    const auto cell = phrases->WeeklyPhraseLetterCell();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->InLevel(level.get()));
    EXPECT_FALSE(phrases->IsActive());  // the fixtures hold no phrases: no phrase is current
    EXPECT_FALSE(phrases->CheckActivateLetterCell(level));
    EXPECT_FALSE(phrases->IsLetterCell(U"CAT", 1));
    EXPECT_FALSE(phrases->AddCompleteLetter(U'A', true, true));
    // With checkComplete the record is marked open and collected whatever the result.
    const auto saved = nlohmann::json::parse(PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_letter_cell));
    EXPECT_TRUE(saved["open"].get<bool>());
    EXPECT_TRUE(saved["collect"].get<bool>());
    EXPECT_EQ(saved["word"], "CAT");
    SaveCell("{}");
    EXPECT_EQ(phrases->WeeklyPhraseLetterCell(), cell);  // read once
}

TEST(WeeklyPhrasesTest, AnUnreadableRecordIsNone) {
    MetaWorld world;
    SaveCell("{not json");
    auto* phrases = WeeklyPhrasesController::Instance();
    EXPECT_FALSE(phrases->WeeklyPhraseLetterCell());
    phrases->SetWeeklyPhraseLetterCellAsOpen(true);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::weekly_phrases_letter_cell), "{not json");
    EXPECT_TRUE(WeeklyPhrasesController::IsTimeIsUp());
    EXPECT_FALSE(phrases->InitializeNewPhrase());
}
