// The weekly letter cell against the level-play hub: chosen from the level's words state at the
// level start, skipped when only one closed letter or one word is left.
#include <gtest/gtest.h>

#include "PhrasesWorld.h"
#include "engine/core/GameObject.h"
#include "foundation/GameEventsManager.h"
#include "foundation/UnicodeText.h"
#include "gameplay/SelectorLettersController.h"

using namespace Vantor;
using Testing::PhrasesWorld;

namespace {

// A hub whose unsolved words and closed letters are given by the test.
class ScriptedHub : public Words::SelectorLettersController {
public:
    WordsStatus unsolved;
    std::vector<char32_t> closed;
    // The controller works with the hub through its base type, so these two overrides decide what
    // it sees as left to solve. Tests fill the fields directly.
    WordsStatus GetNonCompletedWordsStatus() const override { return unsolved; }
    std::vector<char32_t> GetNonCompletedLetters() const override { return closed; }
};

}  // namespace

TEST(WeeklyPhrasesLevelTest, TheLevelStartPicksTheCellFromTheHubsWordsState) {
    PhrasesWorld world;
    const auto level = PhrasesWorld::Level(1, 1);
    ASSERT_TRUE(level);
    std::u32string letters;
    for (const auto& word : level->Words) letters += word;
    // The phrase is a single letter taken from the level's own words, so a level just started is
    // sure to have a closed cell for it.
    PhrasesWorld::UsePhrases({UnicodeText::ToUtf8(letters.substr(0, 1))});
    auto* phrases = PhrasesWorld::Phrases();
    phrases->InitializeNewPhrase();
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<Words::SelectorLettersController>();
    hub->Initialize(level);
    ASSERT_TRUE(phrases->CheckCurrentLetterCell(level, ELanguage::English, *hub));
    const auto cell = phrases->WeeklyPhraseLetterCell();
    // The letter may occur in several words, so the test checks the letter under the cell, not the
    // word. LetterId counts letters, not bytes, so the UTF-8 word is converted before it is
    // indexed.
    EXPECT_EQ(UnicodeText::ToU32(cell->Word)[cell->LetterId], letters[0]);
}

TEST(WeeklyPhrasesLevelTest, TheCellIsSkippedWhenTheLevelIsAboutToEnd) {
    struct Case {
        std::vector<char32_t> closed;
        Words::SelectorLettersController::WordsStatus unsolved;
        bool skipped;
    };
    // Either limit alone is enough to skip: the second case still has two words, the third still
    // has two closed letters.
    const Case cases[] = {
        {{U'A', U'T'}, {{U"CAT", U"C**"}, {U"ACT", U"**T"}}, false},
        {{U'A'}, {{U"CAT", U"C*T"}, {U"ACT", U"*CT"}}, true},  // one closed letter left
        {{U'A', U'T'}, {{U"CAT", U"C**"}}, true},              // one word left
    };
    for (const auto& c : cases) {
        PhrasesWorld world;
        PhrasesWorld::UsePhrases({"CAT"});
        auto* phrases = PhrasesWorld::Phrases();
        phrases->InitializeNewPhrase();
        // The cell is chosen first, because skipping marks an existing cell and does not remove
        // it.
        ASSERT_TRUE(phrases->CheckCurrentLetterCell(PhrasesWorld::Level(1, 1), ELanguage::English, {U"CAT"},
                                                    {{U"CAT", U"***"}}));
        auto* hub = engine::GameObject::Create("Hub")->AddComponent<ScriptedHub>();
        // The hub is filled before the action is logged, since that is when its state is judged.
        hub->closed = c.closed;
        hub->unsolved = c.unsolved;
        GameEventsManager::LogActionHandler(EGameAction::Game_CheckToCompleteLevel);
        EXPECT_EQ(phrases->WeeklyPhraseLetterCell()->Skipped, c.skipped) << c.closed.size();
        // This text search relies on the JSON being saved without spaces. It checks that the skip
        // is stored as well as held in memory.
        EXPECT_EQ(PhrasesWorld::Saved(EPlayerPrefsKey::weekly_phrases_letter_cell).find("\"skipped\":true") !=
                      std::string::npos,
                  c.skipped);
    }
}
