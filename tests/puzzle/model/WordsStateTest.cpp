// A level's words state: next closed letters, letter filters, completion, saved states and their
// checks, and Cyrillic letters.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "puzzle/LevelWordsStateController.h"

using namespace Vantor::Words;

namespace {
// Only the word lists are filled, because the states are built from them; there is no location or
// uid to rely on here.
LevelItemPtr Level(std::vector<std::u32string> words, std::vector<std::u32string> extra = {}) {
    auto level = std::make_shared<LevelItem>();
    level->Words = std::move(words);
    level->ExtraWords = std::move(extra);
    return level;
}

// Collects the completed words in event order, so a test can check both which words were announced
// and how often.
struct Recorder {
    std::vector<std::u32string> completed;
    void OnComplete(const std::u32string& word) { completed.push_back(word); }
};
}  // namespace

// The scan goes by position first and by word second: C, D, A, O for CAT and DOG. A word is not
// finished before the next one gets its turn.
TEST(WordsStateTest, NextClosedLetterScansFirstLettersOfAllWordsFirst) {
    LevelWordsStateController state(Level({U"CAT", U"DOG"}));
    std::u32string current, word;
    int index = -1;
    const std::vector<ClosedLetter> expected = {{U"CAT", 0}, {U"DOG", 0}, {U"CAT", 1}, {U"DOG", 1}};
    for (const auto& step : expected) {
        // No letter filter is given here. The word and index come back through the last arguments,
        // and the call returns true when it opened a letter.
        ASSERT_TRUE(state.OpenFirstClosedLetter(std::nullopt, false, current, word, index));
        EXPECT_EQ(word, step.first);
        EXPECT_EQ(index, step.second);
    }
    // Four opened letters leave CA* and DO*, with a star for each closed letter.
    EXPECT_EQ(state.GetWordState(U"CAT")->CurrentState(), U"CA*");
    // The one O is already open, so nothing is found: the answer is an empty word with index -1. G
    // is still closed at index 2 of DOG.
    EXPECT_EQ(state.GetNextClosedLetter(U'O', false), (ClosedLetter{std::u32string(), -1}));
    EXPECT_EQ(state.GetNextClosedLetter(U'G', false), (ClosedLetter{U"DOG", 2}));
}

TEST(WordsStateTest, LetterFilterSkipsPositionsHoldingOtherLetters) {
    LevelWordsStateController state(Level({U"CAT", U"DOG"}));
    // Positions are passed over until the letter matches: C, D and A do not, O at index 1 of DOG
    // does. Looking does not open anything, unlike the call in the test above.
    EXPECT_EQ(state.GetNextClosedLetter(U'O', false), (ClosedLetter{U"DOG", 1}));
    EXPECT_EQ(state.GetNextClosedLetter(U'Z', false), (ClosedLetter{std::u32string(), -1}));
}

TEST(WordsStateTest, WordCompletesOnceWhenItsLastLetterOpens) {
    LevelWordsStateController state(Level({U"CAT", U"DOG"}));
    Recorder recorder;
    state.onWordComplete.Add(&recorder, &Recorder::OnComplete);
    EXPECT_TRUE(state.OpenClosedLetter(U"CAT", 0));
    // Two calls open three letters, but the event comes once, when the last star is gone.
    EXPECT_TRUE(state.OpenClosedLetters(U"CAT", {1, 2}));
    EXPECT_EQ(recorder.completed, std::vector<std::u32string>{U"CAT"});
    // An open letter of a solved word reopens without a second event; nothing changed is false.
    EXPECT_TRUE(state.OpenClosedLetter(U"CAT", 2));
    // The call for several letters returns false when nothing changed, while the single-letter
    // call above returns true for an open letter. Callers must not treat the two answers alike.
    EXPECT_FALSE(state.OpenClosedLetters(U"CAT", {0}));
    EXPECT_EQ(recorder.completed.size(), 1u);
    // Index 3 is just past the three letters of CAT, and BAT is not a word of this level. Both are
    // refused with false.
    EXPECT_FALSE(state.OpenClosedLetter(U"CAT", 3));
    EXPECT_FALSE(state.OpenClosedLetter(U"BAT", 0));
    EXPECT_TRUE(state.IsWordCompleted(U"CAT"));
    EXPECT_FALSE(state.AllWordsCompleted());
}

TEST(WordsStateTest, OpeningByLetterAnswersWhetherALetterOpened) {
    LevelWordsStateController state(Level({U"TOOT", U"OTTO", U"CAT"}));
    WordLetterPositions opened;
    ASSERT_TRUE(state.OpenClosedLetterByLetter(U'O', opened));
    // One call opens the letter in each word that holds it: indexes 1 and 2 of TOOT, 0 and 3 of
    // OTTO. CAT has no O and gets no entry.
    EXPECT_EQ(opened, (WordLetterPositions{{U"TOOT", {1, 2}}, {U"OTTO", {0, 3}}}));
    EXPECT_EQ(state.GetWordState(U"TOOT")->CurrentState(), U"*OO*");
    // Every O is open now: the words still get entries, but nothing opens.
    EXPECT_FALSE(state.OpenClosedLetterByLetter(U'O', opened));
    EXPECT_EQ(opened, (WordLetterPositions{{U"TOOT", {}}, {U"OTTO", {}}}));
    // The result is cleared on each call. Without that, the entries for O would still be there
    // after a search for X.
    EXPECT_FALSE(state.OpenClosedLetterByLetter(U'X', opened));
    EXPECT_TRUE(opened.empty());
}

TEST(WordsStateTest, CompletedWordsListMainWordsThenExtraWordsFound) {
    LevelWordsStateController state(Level({U"DOG", U"CAT"}, {U"ACT", U"GOD"}));
    // CAT is completed while DOG, which comes before it in the level, stays open, so the list must
    // skip unsolved words.
    state.CompleteWord(U"CAT");
    state.CompleteWord(U"ACT");  // not a main word: nothing
    state.CompleteExtraWord(U"ACT");
    // Finding the same extra word twice must not list it twice.
    state.CompleteExtraWord(U"ACT");
    EXPECT_EQ(state.GetCompletedWords(true, true), (std::vector<std::u32string>{U"CAT", U"ACT"}));
    EXPECT_EQ(state.GetCompletedWords(false, true), (std::vector<std::u32string>{U"ACT"}));
    // Belonging to the extra words and having been found are separate answers: GOD is an extra
    // word but nobody has found it yet.
    EXPECT_TRUE(state.IsExtraWord(U"GOD"));
    EXPECT_FALSE(state.IsExtraWordCompleted(U"GOD"));
}

TEST(WordsStateTest, SavedStateRoundTripsWithoutEvents) {
    LevelWordsStateController played(Level({U"CAT", U"DOG"}, {U"ACT"}));
    played.CompleteWord(U"CAT");
    played.OpenClosedLetter(U"DOG", 1);
    played.CompleteExtraWord(U"ACT");
    const std::string saved = played.SerializeState();
    // Main words are saved even when partly open, and found extra words follow them in full.
    EXPECT_EQ(nlohmann::json::parse(saved), nlohmann::json::parse(R"([
        {"Word":"CAT","CurrentState":"CAT"},{"Word":"DOG","CurrentState":"*O*"},{"Word":"ACT","CurrentState":"ACT"}])"));
    // Parsed objects compare equal whatever their key order, so the order of the keys is checked
    // on the raw text.
    EXPECT_LT(saved.find("\"Word\""), saved.find("\"CurrentState\""));

    LevelWordsStateController restored(Level({U"CAT", U"DOG"}, {U"ACT"}));
    Recorder recorder;
    restored.onWordComplete.Add(&recorder, &Recorder::OnComplete);
    // Restoring solves CAT again but must stay silent, or listeners would react to a word solved
    // in an earlier session.
    restored.DeserializeState(saved);
    EXPECT_EQ(restored.CurrentWordsStates(), played.CurrentWordsStates());
    EXPECT_TRUE(restored.IsExtraWordCompleted(U"ACT"));
    EXPECT_TRUE(recorder.completed.empty());
}

// A saved state has to match its word in length and in each open letter. "C*X" has the right
// length but X stands where T belongs, so the whole state is dropped, not just the wrong letter.
TEST(WordsStateTest, RestoringRejectsStatesThatDoNotFitTheirWord) {
    const struct {
        const char* name;
        const char* text;
        std::u32string catState;
    } cases[] = {
        {"letters of another word", R"([{"Word":"CAT","CurrentState":"DOG"}])", U"***"},
        {"wrong letter among marks", R"([{"Word":"CAT","CurrentState":"C*X"}])", U"***"},
        {"wrong length", R"([{"Word":"CAT","CurrentState":"CA"}])", U"***"},
        {"valid partial state", R"([{"Word":"CAT","CurrentState":"C*T"}])", U"C*T"},
        {"unknown word ignored", R"([{"Word":"BAT","CurrentState":"BAT"}])", U"***"},
        {"not JSON", "[{", U"***"},
        {"not an array", R"({"Word":"CAT"})", U"***"},
        {"empty text", "", U"***"},
    };
    for (const auto& c : cases) {
        LevelWordsStateController state(Level({U"CAT"}));
        // The word is solved first, so "***" proves that reading closes the words before applying
        // anything, even for an empty or unreadable text.
        state.CompleteWord(U"CAT");
        state.DeserializeState(c.text);
        EXPECT_EQ(state.GetWordState(U"CAT")->CurrentState(), c.catState) << c.name;
    }
}

TEST(WordsStateTest, AReadErrorKeepsTheStatesReadBeforeIt) {
    LevelWordsStateController state(Level({U"CAT", U"DOG"}));
    // The text is valid JSON as a whole, but the second element is a number, not a word entry.
    // Reading stops there: CAT stays applied and DOG, which comes later, is not reached.
    state.DeserializeState(R"([{"Word":"CAT","CurrentState":"CAT"}, 5, {"Word":"DOG","CurrentState":"DOG"}])");
    EXPECT_TRUE(state.IsWordCompleted(U"CAT"));
    EXPECT_FALSE(state.IsWordCompleted(U"DOG"));
}

// Words hold one element per letter, while the saved text is a byte string. After the round trip
// the mask must still count letters: one open and three closed, not one star per byte.
TEST(WordsStateTest, CyrillicWordsKeepTheirLetters) {
    LevelWordsStateController state(Level({U"ЁЖИК"}));
    state.OpenClosedLetter(U"ЁЖИК", 0);
    const std::string saved = state.SerializeState();
    LevelWordsStateController restored(Level({U"ЁЖИК"}));
    restored.DeserializeState(saved);
    EXPECT_EQ(restored.GetWordState(U"ЁЖИК")->CurrentState(), U"Ё***");
}
