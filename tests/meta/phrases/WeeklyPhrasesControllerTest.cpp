// The phrase of the week: choice and rollover of the phrase and its window, collected letters,
// completion, the level's letter cell.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhrasesWorld.h"
#include "engine/core/Random.h"
#include "foundation/UnicodeText.h"

using namespace Vantor;
using Testing::PhrasesWorld;

namespace {

// Joins the lines with "/" so that one string comparison covers both text and line breaks: {"AB",
// "CD"} becomes "AB/CD". The separator depends on the text gathered so far, so an empty first line
// leaves no slash.
std::string Utf8(const std::vector<std::u32string>& lines) {
    std::string out;
    for (const auto& line : lines) out += (out.empty() ? "" : "/") + UnicodeText::ToUtf8(line);
    return out;
}

}  // namespace

TEST(WeeklyPhrasesControllerTest, ThePackedPhrasesAreReadByLanguageInOrder) {
    PhrasesWorld world;
    using WeeklyPhrases::WeeklyPhrasesConfig;
    ASSERT_GE(WeeklyPhrasesConfig::GetCount(ELanguage::English), 5);
    ASSERT_GE(WeeklyPhrasesConfig::GetCount(ELanguage::Russian), 5);
    for (ELanguage language : {ELanguage::English, ELanguage::Russian}) {
        // Starting from 0 makes the check stricter than plain order: the first index must be at
        // least 1, and a phrase whose id is not a number has index 0 and fails.
        int last = 0;
        for (const auto& phrase : *WeeklyPhrasesConfig::GetPhrases(language)) {
            EXPECT_GT(phrase.Index(), last);
            last = phrase.Index();
            EXPECT_FALSE(phrase.GetLetters().empty());
            // Each packed phrase must name a reward that exists in the balance tables, as a claim
            // without a reward row gives nothing.
            EXPECT_TRUE(BalanceConfigs::Instance()->GetReward(phrase.RewardId, false, true)) << phrase.UID;
        }
    }
    EXPECT_EQ(WeeklyPhrasesConfig::GetPhraseItem(ELanguage::Russian, "ru_1", true)->Language, ELanguage::Russian);
    // A uid is looked up within one language, so a Russian uid is not found among the English
    // phrases.
    EXPECT_FALSE(WeeklyPhrasesConfig::GetPhraseItem(ELanguage::English, "ru_1", true));
}

TEST(WeeklyPhrasesControllerTest, ThePhraseItemSplitsLinesAndLetters) {
    WeeklyPhrases::WeeklyPhraseItem item;
    // The doubled backslashes put the characters \r\n themselves into the text, not control codes.
    // After CheckData they act as a single line break.
    item.Phrase = "Ab, ba!\\r\\nNo-go: ok?";
    item.CheckData();
    ASSERT_EQ(item.GetLines().size(), 2u);
    EXPECT_EQ(item.GetLines()[0], U"Ab, ba!");
    EXPECT_EQ(item.GetLines()[1], U"No-go: ok?");
    // Letters keep their case and order while spaces and punctuation drop out: "Ab, ba!" gives
    // Abba and "No-go: ok?" gives Nogook.
    EXPECT_EQ(item.GetLetters(), U"AbbaNogook");
    item.Id = "12";
    EXPECT_EQ(item.Index(), 12);
    item.Id = "x";
    // An id that is not a number gives index 0 and does not throw.
    EXPECT_EQ(item.Index(), 0);
}

TEST(WeeklyPhrasesControllerTest, ALevelStartTakesAPhraseAndAWindowUntilMonday) {
    PhrasesWorld world;  // Wednesday 2024-05-15 12:00
    auto* phrases = PhrasesWorld::Phrases();
    EXPECT_FALSE(phrases->IsActive());
    ASSERT_TRUE(phrases->InitializeNewPhrase());
    EXPECT_EQ(phrases->WeeklyPhraseItem()->UID, "en_1");
    // The uid is saved as soon as the phrase is taken, since a later controller restores the
    // phrase from it.
    EXPECT_EQ(PhrasesWorld::Saved(EPlayerPrefsKey::weekly_phrases_current_phrase), "en_1");
    EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(),
              engine::DateTime(2024, 5, 20, 9, 0, 0, 0, engine::DateTimeKind::Local));
    EXPECT_FALSE(WeeklyPhrasesController::IsTimeIsUp());
}

TEST(WeeklyPhrasesControllerTest, TheWindowEndsAtTheNextMondayNine) {
    struct Case {
        int day;  // of May 2024 (the 20th is a Monday)
        int hour;
        int endDay;
    };
    // The window ends on a later Monday, never on the starting day: Monday the 20th at 08:00
    // already runs to the 27th, although 09:00 that day is still ahead. Sunday the 19th at 23:00
    // gets just ten hours.
    const Case cases[] = {{20, 8, 27}, {20, 10, 27}, {19, 23, 20}, {18, 12, 20}, {14, 9, 20}};
    for (const auto& c : cases) {
        // A new world for each case keeps the window of the case before out of this one.
        PhrasesWorld world;
        world.SetNow(2024, 5, c.day, c.hour);
        WeeklyPhrasesController::SetWeeklyPhraseTime();
        EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(),
                  engine::DateTime(2024, 5, c.endDay, 9, 0, 0, 0, engine::DateTimeKind::Local))
            << c.day << " " << c.hour;
    }
}

TEST(WeeklyPhrasesControllerTest, TheWeekRollsOverToTheNextPhraseWithItsLettersCleared) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"CAT", "DOG", "OWL"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    // One collected letter is needed here, so that the rollover has something saved to clear.
    phrases->AddCompleteLetter(U'C', true, false);
    // The window still runs on Monday 08:59.
    world.SetNow(2024, 5, 20, 8, 59);
    EXPECT_FALSE(WeeklyPhrasesController::IsTimeIsUp());
    // The end itself is outside the window: at 09:00 sharp the time is up.
    world.SetNow(2024, 5, 20, 9, 0);
    ASSERT_TRUE(WeeklyPhrasesController::IsTimeIsUp());
    // With the window over, the same call moves on from p1 to p2, clears the letters and sets a
    // new window one week later.
    ASSERT_TRUE(phrases->InitializeNewPhrase());
    EXPECT_EQ(phrases->WeeklyPhraseItem()->UID, "p2");
    EXPECT_EQ(phrases->GetNonCompletedLetters(), U"DOG");
    // The saved letters are removed as a key, not stored as an empty list.
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::weekly_phrases_current_letters));
    EXPECT_FALSE(WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded());
    EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(),
              engine::DateTime(2024, 5, 27, 9, 0, 0, 0, engine::DateTimeKind::Local));
}

TEST(WeeklyPhrasesControllerTest, TheNextPhraseSkipsCompletedOnesAndComesRound) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"CAT", "DOG", "OWL"});
    auto* phrases = PhrasesWorld::Phrases();
    // The map is written before the controller first needs it, because it is cached once read. The
    // value true stands for a phrase whose reward was taken.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_completed_phrases, R"({"p2": true})");
    // The search starts behind the given index: after 1 comes p2, which is completed, so p3 is
    // taken.
    EXPECT_EQ(phrases->GetNextPhrase(ELanguage::English, "p1", 1)->UID, "p3");
    EXPECT_EQ(phrases->GetNextPhrase(ELanguage::English, "p3", 3)->UID, "p1");  // round to the start
    // With no current phrase, the empty uid and -1 start the search at the first one.
    EXPECT_EQ(phrases->GetNextPhrase(ELanguage::English, "", -1)->UID, "p1");
    PlayerPrefsManager::SetString(EPlayerPrefsKey::weekly_phrases_completed_phrases, "");
    WeeklyPhrasesController::Instance()->TestClearPhrase();  // drops the cached map with the phrase
    PhrasesWorld::UsePhrases({"CAT"});
    EXPECT_EQ(phrases->GetNextPhrase(ELanguage::English, "p1", 1)->UID, "p1");  // a single phrase repeats
    // No Russian phrases are installed, and the search does not fall back to the English ones.
    EXPECT_FALSE(phrases->GetNextPhrase(ELanguage::Russian, "", -1));
}

TEST(WeeklyPhrasesControllerTest, AnotherLanguageTakesItsOwnPhraseAndKeepsTheWindow) {
    PhrasesWorld world;
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    const auto finish = WeeklyPhrasesController::WeeklyPhrasesFinishTime();
    world.SetNow(2024, 5, 16, 12);
    LocalizationManager::SetCurrentLanguage(ELanguage::Russian);
    // The phrase in hand is English, so after the switch it no longer counts as active, even
    // though its window is still running.
    EXPECT_FALSE(phrases->IsActive());
    ASSERT_TRUE(phrases->InitializeNewPhrase());
    EXPECT_EQ(phrases->WeeklyPhraseItem()->UID, "ru_1");
    EXPECT_EQ(WeeklyPhrasesController::WeeklyPhrasesFinishTime(), finish);
}

TEST(WeeklyPhrasesControllerTest, LettersAreCollectedOncePerOccurrenceAndShownInTheLines) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"Ab, ba!"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    // The letters to collect are in upper case whatever the phrase uses, and a repeated letter is
    // listed once per occurrence.
    EXPECT_EQ(phrases->GetNonCompletedLetters(), U"ABBA");
    EXPECT_TRUE(phrases->AddCompleteLetter(U'b', true, false));
    // A lower-case b matches too and opens the first closed B from the left. Closed letters show
    // as stars, while the comma, space and "!" stay visible.
    EXPECT_EQ(Utf8(phrases->GetCurrentPhraseLines()), "*B, **!");
    EXPECT_EQ(phrases->GetNonCompletedLetters(), U"ABA");
    EXPECT_TRUE(phrases->AddCompleteLetter(U'B', true, false));
    EXPECT_FALSE(phrases->AddCompleteLetter(U'B', true, false));  // no third B
    EXPECT_FALSE(phrases->AddCompleteLetter(U'Z', true, false));
    // Both B's are open now, so the two A's remain.
    EXPECT_EQ(phrases->GetCountNonCompletedLetters(), 2);
    // Asking for a language other than the phrase's gives -1, which keeps "no such phrase" apart
    // from 0, "nothing left to collect".
    EXPECT_EQ(phrases->GetCountNonCompletedLetters(ELanguage::Russian), -1);
    // Each opened occurrence is saved as its own upper-case entry. Comparing parsed JSON keeps the
    // test independent of spacing.
    EXPECT_EQ(nlohmann::json::parse(PhrasesWorld::Saved(EPlayerPrefsKey::weekly_phrases_current_letters)),
              nlohmann::json::parse(R"(["B", "B"])"));
}

TEST(WeeklyPhrasesControllerTest, SavedLettersSurviveANewController) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"ЁЖИК"}, ELanguage::Russian);
    // The language is set before the phrase is taken, because the phrase is chosen for the current
    // language and these texts exist in Russian alone.
    LocalizationManager::SetCurrentLanguage(ELanguage::Russian);
    PhrasesWorld::Phrases()->InitializeNewPhrase();
    // The lower-case letter checks that case is matched beyond ASCII as well.
    PhrasesWorld::Phrases()->AddCompleteLetter(U'ж', true, false);
    // The controller is destroyed at once, so the next Instance() call has to build a new one, and
    // that one can know the phrase and its letters just from the saved values.
    engine::Object::DestroyImmediate(PhrasesWorld::Phrases()->GetGameObject());
    auto* fresh = PhrasesWorld::Phrases();
    EXPECT_EQ(fresh->WeeklyPhraseItem()->UID, "p1");
    EXPECT_EQ(UnicodeText::ToUtf8(fresh->GetNonCompletedLetters()), "ЁИК");
    EXPECT_EQ(Utf8(fresh->GetCurrentPhraseLines()), "*Ж**");
}

TEST(WeeklyPhrasesControllerTest, TheLastLetterCompletesThePhraseOnce) {
    PhrasesWorld world;
    // The recorder is set up before any letter is added, so that the completion action is counted.
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    PhrasesWorld::UsePhrases({"OK!"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    int letters = 0, completions = 0;
    phrases->onCompleteLetter.Add([&] { ++letters; });
    phrases->onCompletePhrase.Add([&] { ++completions; });
    phrases->AddCompleteLetter(U'O', true, true);
    EXPECT_FALSE(phrases->CompletedLetter());
    EXPECT_TRUE(phrases->HasNewOpenLetter());
    phrases->AddCompleteLetter(U'K', true, true);
    // The phrase is already complete, so the extra K must fire neither event: two letters and one
    // completion remain. The "!" is not a letter and never has to be collected.
    phrases->AddCompleteLetter(U'K', true, true);
    EXPECT_EQ(letters, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(actions.Count(EGameAction::WeeklyPhrase_Complete), 1);
    EXPECT_TRUE(phrases->CompletedLetter());
    EXPECT_TRUE(phrases->CanGetReward());
    // Completion enters the phrase as false, meaning finished but not yet rewarded;
    // SetCompleteReward turns the value to true.
    EXPECT_EQ(nlohmann::json::parse(PhrasesWorld::Saved(EPlayerPrefsKey::weekly_phrases_completed_phrases)),
              nlohmann::json::parse(R"({"p1": false})"));
    phrases->SetCompleteReward();
    EXPECT_FALSE(phrases->CanGetReward());
    EXPECT_TRUE(WeeklyPhrasesController::WeeklyPhrasesCompletedRewarded());
    EXPECT_EQ(nlohmann::json::parse(PhrasesWorld::Saved(EPlayerPrefsKey::weekly_phrases_completed_phrases)),
              nlohmann::json::parse(R"({"p1": true})"));
}

TEST(WeeklyPhrasesControllerTest, TheRewardIsNotClaimableOnceTheWindowIsOver) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"OK"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    phrases->TestCompletePhrase();
    EXPECT_TRUE(phrases->CanGetReward());
    // At the very end of the window a finished, unclaimed phrase loses its reward; completion
    // alone is not enough.
    world.SetNow(2024, 5, 20, 9, 0);
    EXPECT_FALSE(phrases->CanGetReward());
}

TEST(WeeklyPhrasesControllerTest, TheLetterCellIsAClosedLetterThePhraseMisses) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"TOP"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    phrases->AddCompleteLetter(U'T', true, false);
    const auto level = PhrasesWorld::Level(1, 2);
    const std::vector<std::u32string> words = {U"STOP", U"POTS", U"TOPS"};
    // STOP is solved; in POTS only the closed S and T remain, in TOPS only the O.
    const WeeklyPhrasesController::WordsStatus unsolved = {{U"POTS", U"POT*"}, {U"TOPS", U"T*PS"}};
    // The cell is picked with the random generator, so twenty seeds check that no draw lands on an
    // open or unneeded letter.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // A cell already chosen for this level would be kept, so it is dropped before each round
        // to force a new choice.
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_letter_cell);
        PhrasesWorld::Phrases()->TestNextPhrase();  // a fresh controller state for the cell
        // T is collected again so that each round asks for O and P alone.
        phrases->AddCompleteLetter(U'T', true, false);
        ASSERT_TRUE(phrases->CheckCurrentLetterCell(level, ELanguage::English, words, unsolved));
        const auto cell = phrases->WeeklyPhraseLetterCell();
        EXPECT_EQ(cell->Word, "TOPS");
        EXPECT_EQ(cell->LetterId, 1);
        EXPECT_TRUE(cell->InLevel(level.get()));
    }
    const auto saved = nlohmann::json::parse(PhrasesWorld::Saved(EPlayerPrefsKey::weekly_phrases_letter_cell));
    // The saved id joins location and level: location 1, level 2.
    EXPECT_EQ(saved["level_id"], "1_2");
    EXPECT_TRUE(phrases->IsLetterCell(U"TOPS", 1));
    EXPECT_FALSE(phrases->IsLetterCell(U"TOPS", 0));
    // The same level keeps its cell; another level gets a new one or none.
    EXPECT_TRUE(phrases->CheckCurrentLetterCell(level, ELanguage::English, words, {}));
    // For another level the old cell does not count, and without unsolved words no new one can be
    // found, so both the cell and its saved copy go.
    EXPECT_FALSE(phrases->CheckCurrentLetterCell(PhrasesWorld::Level(1, 3), ELanguage::English, words, {}));
    EXPECT_FALSE(phrases->WeeklyPhraseLetterCell());
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::weekly_phrases_letter_cell));
}

TEST(WeeklyPhrasesControllerTest, ANewPhraseDropsTheOldLetterCell) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({"CAT", "DOG"});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    ASSERT_TRUE(phrases->CheckCurrentLetterCell(PhrasesWorld::Level(1, 1), ELanguage::English, {U"CAT"}, {{U"CAT", U"***"}}));
    // Tuesday the 21st lies past the window's end on Monday the 20th, so the next call takes a new
    // phrase. The cell belonged to a letter of the old one and must go with it.
    world.SetNow(2024, 5, 21, 9);
    phrases->InitializeNewPhrase();
    EXPECT_FALSE(phrases->WeeklyPhraseLetterCell());
}

TEST(WeeklyPhrasesControllerTest, WithoutAPhraseNothingIsMarked) {
    PhrasesWorld world;
    PhrasesWorld::UsePhrases({});
    auto* phrases = PhrasesWorld::Phrases();
    EXPECT_FALSE(phrases->InitializeNewPhrase());
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::weekly_phrases_current_phrase));
    // The word has closed letters to offer, so the missing phrase is the reason why no cell is
    // chosen.
    EXPECT_FALSE(phrases->CheckCurrentLetterCell(PhrasesWorld::Level(1, 1), ELanguage::English, {U"CAT"},
                                                 {{U"CAT", U"***"}}));
    EXPECT_TRUE(phrases->GetCurrentPhraseLines().empty());
    EXPECT_FALSE(phrases->CanGetReward());
}

TEST(WeeklyPhrasesControllerTest, ClearDataDropsTheServiceAndItsCache) {
    PhrasesWorld world;
    PhrasesWorld::Phrases()->InitializeNewPhrase();
    GameEventsManager::LogActionHandler(EGameAction::ClearData);
    // The step gives the dropped service a frame to go away before the next Instance() call.
    world.Step();
    // Without this a new controller could restore the phrase from the saved uid, and the check
    // would say nothing about the cache.
    PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::weekly_phrases_current_phrase);
    EXPECT_FALSE(PhrasesWorld::Phrases()->IsActive());
}
