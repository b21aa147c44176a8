// The word input, the word check and the level end of the level-play hub.
#include "HubFixtures.h"

#include "engine/core/Engine.h"
#include "foundation/GameEventsManager.h"
#include "puzzle/ExtraWordsManager.h"
#include "services/EAnalyticsEvent.h"
#include "services/ERemoteConfigKey.h"

namespace Vantor::Words::testing {
namespace {

using Analytics::EAnalyticsEvent;

// Keeps the sounds with enum values from 200 to 299, in the order played, so letter and interface
// sounds do not disturb the exact lists the tests compare. A word sound numbered outside that
// range would be dropped here unnoticed.
std::vector<ESound> WordSounds(const std::vector<ESound>& played) {
    std::vector<ESound> words;
    for (ESound s : played)
        if (static_cast<int>(s) >= 200 && static_cast<int>(s) < 300) words.push_back(s);
    return words;
}

// Collects the value of each combo report in order. any_cast throws if the data is not an int, so
// a change of the payload type fails the tests instead of being passed over.
std::vector<int> Combos(const Testing::GameActionsRecorder& actions) {
    std::vector<int> combos;
    for (const auto& entry : actions.entries)
        if (entry.action == EGameAction::Word_Combo) combos.push_back(std::any_cast<int>(entry.data));
    return combos;
}

TEST_F(HubTest, LettersBuildTheWordAndOnlyTheLastCanBeTakenBack) {
    Play(MakeLevel({U"CAT", U"ACT"}));
    // The line events carry pointers to these objects, so the letters have to outlive the whole
    // drag.
    FakeLetter c(U'C'), a(U'A'), t(U'T');
    line->onLineStartSelected.Invoke();
    for (FakeLetter* letter : {&c, &a, &t}) line->onNewLetterSelected.Invoke(letter);
    EXPECT_EQ(hub->CurrentWord(), (std::vector<char32_t>{U'C', U'A', U'T'}));
    EXPECT_EQ(actions.Count(EGameAction::LetterSelected), 3);
    // The T is last, so taking back the A is ignored; accepting it would leave "CT", a word that
    // was never drawn.
    line->onLetterRemoved.Invoke(&a);  // not the last letter
    EXPECT_EQ(hub->CurrentWord().size(), 3u);
    line->onLetterRemoved.Invoke(&t);
    EXPECT_EQ(hub->CurrentWord(), (std::vector<char32_t>{U'C', U'A'}));
    // Four texts for five events: the ignored removal does not refresh the panel.
    EXPECT_EQ(panel->shown, (std::vector<std::u32string>{U"C", U"CA", U"CAT", U"CA"}));
}

TEST_F(HubTest, TooShortWordsAreDroppedBeforeTheCheck) {
    Play(MakeLevel({U"CAT", U"ACT"}));
    // Cleared after Play, so that what set-up reports and plays is not counted.
    actions.Clear();
    sounds->played.clear();

    Type(U"C");  // one letter: silently dropped
    EXPECT_TRUE(hub->CurrentWord().empty());
    EXPECT_FALSE(panel->visible);
    EXPECT_FALSE(messageStrip->ActiveSelf());

    Type(U"CA");  // shorter than every word of the level: the length message
    EXPECT_TRUE(messageStrip->ActiveSelf());
    // The text must hold a number, and the check after it makes sure that the placeholder is not
    // shown to the player.
    EXPECT_NE(messageText->GetText().find('2'), std::string::npos) << messageText->GetText();
    EXPECT_EQ(messageText->GetText().find("{COUNT}"), std::string::npos);
    EXPECT_TRUE(hub->CurrentWord().empty());
    EXPECT_FALSE(panel->visible);

    EXPECT_EQ(actions.Count(EGameAction::Word), 0);
    EXPECT_TRUE(WordSounds(sounds->played).empty());
    // A word that is too short is not a wrong guess: no word action, no sound, no mistake.
    EXPECT_EQ(hub->MistakesCount(), 0);

    // The next letter of a new drag clears the message.
    FakeLetter t(U'T');
    // Sent without a line start, so it is the letter itself that clears the message.
    line->onNewLetterSelected.Invoke(&t);
    EXPECT_FALSE(messageStrip->ActiveSelf());
}

// The word is saved in the frame that pays its coin; only the completion check waits for the cells.
TEST_F(HubTest, ANewWordIsSavedAtOnceAndTheCompletionCheckWaitsForItsCells) {
    const auto level = MakeLevel({U"CAT", U"ACT"});
    FakeGrid* grid = Play(level);
    // The item says what solved the word; NONE stands for typing, as opposed to a hint such as
    // WORD_NEXT.
    std::vector<std::pair<std::u32string, EInventoryItem>> solved;
    hub->onWordSolved.Add([&](const std::u32string& w, EInventoryItem item) { solved.emplace_back(w, item); });
    int checks = 0, allSolved = 0;
    hub->onCheckToCompleteLevel.Add([&] { ++checks; });
    hub->onWordsSolved.Add([&] { ++allSolved; });
    std::vector<bool> ends;
    hub->onLevelEnd.Add([&](const LevelItemPtr& l, bool win) {
        EXPECT_EQ(l, level);
        ends.push_back(win);
    });

    // Type leaves the cells to open in later frames, while TypeAndOpen runs them through. The
    // lines up to the first step therefore see the time between the two.
    Type(U"CAT");
    EXPECT_EQ(solved, (std::vector<std::pair<std::u32string, EInventoryItem>>{{U"CAT", EInventoryItem::NONE}}));
    EXPECT_EQ(grid->wordsSet, std::vector<std::u32string>{U"CAT"});
    EXPECT_EQ(actions.Count(EGameAction::WordSolved), 1);
    EXPECT_EQ(checks, 0) << "the check waits for the cells";
    // Read before any frame has passed: leaving the game now must not lose a word that is already
    // paid for.
    EXPECT_NE(PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level_state, "", true).find("\"CurrentState\":\"CAT\""),
              std::string::npos);
    // The cells open during these steps, and the check follows them.
    world.Step(2);
    EXPECT_EQ(checks, 1);
    ASSERT_NE(analytics.Last(EAnalyticsEvent::WordComplete), nullptr);

    // The last word: the check after its cells raises onWordsSolved once and the classic mode wins.
    TypeAndOpen(U"ACT");
    // The first word also ran a check, but onWordsSolved stayed silent then because ACT was still
    // missing.
    EXPECT_EQ(allSolved, 1);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(hub->IsGame());
    EXPECT_TRUE(hub->IsPaused());
    EXPECT_TRUE(line->IsPaused());
    EXPECT_EQ(grid->hideSweeps, 1);
    EXPECT_EQ(grid->deactivations, 1);
    // The level is no longer in play, so this call returns without effect; otherwise a win could
    // be followed by a loss and the grid hidden twice.
    hub->LevelEnd(false);  // a second end does nothing
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(grid->hideSweeps, 1);
}

TEST_F(HubTest, AWordTheGridCannotSetIsStillSavedAndChecked) {
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"ACT"}));
    // The grid now turns words down, so no cell animation exists whose end could start the check.
    // Without the direct path the level could never be completed.
    grid->refusesWords = true;
    int checks = 0;
    hub->onCheckToCompleteLevel.Add([&] { ++checks; });
    Type(U"CAT");
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
    EXPECT_TRUE(grid->wordsSet.empty());
    EXPECT_EQ(checks, 1) << "the check runs at once when the grid sets nothing";
    EXPECT_NE(PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level_state, "", true).find("CAT"),
              std::string::npos);
    world.Step(3);
    // Later frames must not run the check a second time.
    EXPECT_EQ(checks, 1);
}

TEST_F(HubTest, ADragCutOffByAPauseOrALeaveIsNeverChecked) {
    using Pause = std::function<void(SelectorLettersController&)>;
    // Each cut ends with the hub able to take input again. A later line end is then not stopped by
    // a pause, and the word stays unchecked only because its letters were dropped.
    const std::vector<std::pair<const char*, Pause>> cuts = {
        {"shuffle",
         [](SelectorLettersController&) {
             GameEventsManager::LogActionHandler(EGameAction::Shuffle_Start);
             GameEventsManager::LogActionHandler(EGameAction::Shuffle_Finish);
         }},
        {"hint",
         [](SelectorLettersController& h) {
             h.SetIsPaused(true);
             h.SetIsPaused(false);
         }},
        {"scene left",
         [](SelectorLettersController& h) {
             // Switching the object off drops the drag, and switching it on again must not bring
             // the letters back.
             h.GetGameObject()->SetActive(false);
             h.GetGameObject()->SetActive(true);
         }},
    };
    for (const auto& [name, cut] : cuts) {
        Reopen();
        Play(MakeLevel({U"CAT", U"TAC"}));
        actions.Clear();
        // The line holds raw pointers. Each letter has its own allocation, so a growing vector
        // moves the owners but not the letters.
        std::vector<std::unique_ptr<FakeLetter>> letters;
        // The drag is started but never ended here; Type would end it and have the word checked
        // before the cut.
        line->onLineStartSelected.Invoke();
        for (char32_t c : std::u32string(U"CAT")) {
            letters.push_back(std::make_unique<FakeLetter>(c));
            line->onNewLetterSelected.Invoke(letters.back().get());
        }
        // Without this, the hidden panel expected after the cut would prove nothing.
        ASSERT_TRUE(panel->visible);
        cut(*hub);
        EXPECT_TRUE(hub->CurrentWord().empty()) << name;
        EXPECT_FALSE(panel->visible) << name;
        // The application goes to the background and comes back: the line reports an end.
        engine::Engine::SendApplicationPause(true);
        engine::Engine::SendApplicationPause(false);
        // Leaves time for a delayed check to show up before the word is looked at.
        world.Step(3);
        EXPECT_FALSE(hub->IsWordCompleted(U"CAT")) << name;
        EXPECT_EQ(actions.Count(EGameAction::Word), 0) << name;
    }

    // A drag still in progress when the application pauses is checked as if released.
    Reopen();
    Play(MakeLevel({U"CAT", U"TAC"}));
    std::vector<std::unique_ptr<FakeLetter>> letters;
    line->onLineStartSelected.Invoke();
    for (char32_t c : std::u32string(U"CAT")) {
        letters.push_back(std::make_unique<FakeLetter>(c));
        line->onNewLetterSelected.Invoke(letters.back().get());
    }
    // The same pause as in the loop, but with no cut before it: the letters are still held, so the
    // end reported by the line has a word to check.
    engine::Engine::SendApplicationPause(true);
    world.Step(3);
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
}

TEST_F(HubTest, StreakSoundsAndComboFollowTypedWords) {
    // Makes the third streak sound unavailable; the hub then has to play the plain success sound
    // in its place.
    sounds->missing = {ESound::word_success3};
    Play(MakeLevel({U"CAT", U"ACT", U"TAC", U"CTA", U"ATC", U"TCA"}));
    sounds->played.clear();
    actions.Clear();
    // CAT, ACT and TAC raise the streak to 1, 2 and 3, XYZ is wrong and sets it to 0, and CTA
    // starts again at 1. The sounds follow the same count, with the plain one for the missing
    // third.
    for (const char32_t* word : {U"CAT", U"ACT", U"TAC", U"XYZ", U"CTA"}) TypeAndOpen(word);
    EXPECT_EQ(WordSounds(sounds->played),
              (std::vector<ESound>{ESound::word_success1, ESound::word_success2, ESound::word_success,
                                   ESound::word_error, ESound::word_success1}));
    EXPECT_EQ(Combos(actions), (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(hub->MistakesCount(), 1);
    EXPECT_EQ(actions.LastData<std::string>(EGameAction::WordWrong), std::optional<std::string>("XYZ"));

    // Past the fourth word of a streak the plain success sound plays.
    sounds->missing.clear();
    for (const char32_t* word : {U"ATC", U"TCA"}) TypeAndOpen(word);
    // CTA left the streak at 1, so ATC and TCA bring it to 3.
    EXPECT_EQ(hub->StreakWords(), 3);
}

TEST_F(HubTest, FifthWordInARowPlaysThePlainSuccess) {
    Play(MakeLevel({U"CAT", U"ACT", U"TAC", U"CTA", U"ATC", U"TCA"}));
    sounds->played.clear();
    // Five of the six words are typed, so the level is still in play at the fifth and no level end
    // mixes its sounds in.
    for (const char32_t* word : {U"CAT", U"ACT", U"TAC", U"CTA", U"ATC"}) TypeAndOpen(word);
    EXPECT_EQ(WordSounds(sounds->played),
              (std::vector<ESound>{ESound::word_success1, ESound::word_success2, ESound::word_success3,
                                   ESound::word_success4, ESound::word_success}));
}

TEST_F(HubTest, CoinsAndStreakOnlyForTypedWordsOfALevelInProgress) {
    // Set before the level starts, and given as text like other remote values. With 5 coins a
    // word, the wallet must go from start to start + 5.
    RemoteConfigs::RemoteConfig::Instance()->SetValue(RemoteConfigs::ERemoteConfigKey::coins_for_solve_word, "5");
    auto& wallet = ApplicationController::PlayerDataManager();
    const int start = wallet.CoinsCount();
    Play(MakeLevel({U"CAT", U"ACT", U"TAC"}));
    TypeAndOpen(U"CAT");
    EXPECT_EQ(wallet.CoinsCount(), start + 5);
    EXPECT_EQ(hub->StreakWords(), 1);

    // A word solved by a hint: no coins, no streak change, no success sound from the hub.
    sounds->played.clear();
    // Solves the next open word, ACT, which leaves TAC to be typed below.
    ASSERT_TRUE(hub->CompleteNextWord(false, EInventoryItem::WORD_NEXT, {}));
    world.Step(2);
    EXPECT_EQ(wallet.CoinsCount(), start + 5);
    EXPECT_EQ(hub->StreakWords(), 1);
    EXPECT_TRUE(WordSounds(sounds->played).empty());
    EXPECT_EQ(Grid()->wordItems.back(), EInventoryItem::WORD_NEXT);

    // A level played again: solved and shown, but nothing is earned.
    hub->CurrentLevel()->SetState(ELevelState::Completed, false);
    // The level was marked Completed while in play, so the hub has to look at its state when a
    // word is solved and not just at set-up.
    TypeAndOpen(U"TAC");
    EXPECT_TRUE(hub->IsWordCompleted(U"TAC"));
    EXPECT_EQ(wallet.CoinsCount(), start + 5);
    EXPECT_EQ(hub->StreakWords(), 1);
}

TEST_F(HubTest, RepeatedWordsShakeAndReportADuplicate) {
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"TAC"}, ELevelType::Plain, {U"ACT"}));
    TypeAndOpen(U"CAT");
    // Kept for comparison: a repeated word must neither lengthen the streak nor break it.
    const int streak = hub->StreakWords();
    sounds->played.clear();
    actions.Clear();
    TypeAndOpen(U"CAT");
    EXPECT_EQ(WordSounds(sounds->played), std::vector<ESound>{ESound::word_repeat});
    EXPECT_EQ(panel->shakes, 1);
    // The grid points at the word's own cells, which is possible because CAT is a word of the
    // level.
    EXPECT_EQ(grid->alreadyShown, std::vector<std::u32string>{U"CAT"});
    // Despite its name, WordCompleted is the report of a word found before; the first solve is
    // reported as WordSolved.
    EXPECT_EQ(actions.Count(EGameAction::WordCompleted), 1);
    EXPECT_EQ(hub->StreakWords(), streak);
    const auto* tried = analytics.Last(EAnalyticsEvent::WordTry);
    ASSERT_NE(tried, nullptr);
    EXPECT_EQ(*Testing::AnalyticsRecorder::Param(*tried, "is_dublicate"), AnyValue(true));
    EXPECT_EQ(*Testing::AnalyticsRecorder::Param(*tried, "tries_count"), AnyValue(0));

    // An extra word counts once; typed again it is a repeated word without the grid's show.
    auto& extra = ApplicationController::ExtraWordsManager();
    // Progress is compared with its earlier value, since it belongs to the application's manager
    // and not to this level.
    const int progress = extra.ExtraWordsProgress();
    TypeAndOpen(U"ACT");
    EXPECT_EQ(actions.Count(EGameAction::WordExtra), 1);
    EXPECT_EQ(extra.ExtraWordsProgress(), progress + 1);
    // Extra words are saved with the level state, so they are still known as found after a return.
    EXPECT_NE(PlayerPrefsManager::GetString(EPlayerPrefsKey::last_saved_level_state, "", true).find("ACT"),
              std::string::npos);
    TypeAndOpen(U"ACT");
    EXPECT_EQ(actions.Count(EGameAction::WordExtra), 1);
    EXPECT_EQ(actions.Count(EGameAction::WordCompleted), 2);
    // Still the one entry from CAT, because an extra word has no cells to show.
    EXPECT_EQ(grid->alreadyShown, std::vector<std::u32string>{U"CAT"});
    EXPECT_EQ(extra.ExtraWordsProgress(), progress + 1);
    EXPECT_EQ(*Testing::AnalyticsRecorder::Param(*analytics.Last(EAnalyticsEvent::WordTry), "tries_count"),
              AnyValue(1));
}

TEST_F(HubTest, ExtraWordOfACompletedLevelIsAWrongWord) {
    const auto level = MakeLevel({U"CAT", U"TAC"}, ELevelType::Plain, {U"ACT"});
    // Completed before Play, so the extra word is refused from the start; a replay must not fill
    // the extra-words progress again.
    level->SetState(ELevelState::Completed, false);
    Play(level);
    TypeAndOpen(U"ACT");
    EXPECT_EQ(actions.Count(EGameAction::WordExtra), 0);
    EXPECT_EQ(actions.Count(EGameAction::WordWrong), 1);
    EXPECT_EQ(hub->MistakesCount(), 1);
}

TEST_F(HubTest, PanelHidesAfterTheCheckUnlessANewDragStarts) {
    Play(MakeLevel({U"CAT", U"TAC"}));
    TypeAndOpen(U"XYZ");
    EXPECT_TRUE(panel->visible);
    // The hide is due 0.2 s after the check, so 0.25 s is just past it.
    world.Advance(0.25);
    EXPECT_FALSE(panel->visible);

    // A new drag within 0.2 s hides the old word at once and cancels the pending hide.
    Type(U"ZYX");
    EXPECT_TRUE(panel->visible);
    // Half of the 0.2 s has gone, so the hide of ZYX is still pending when the new drag starts.
    world.Advance(0.1);
    line->onLineStartSelected.Invoke();
    EXPECT_FALSE(panel->visible);
    FakeLetter c(U'C');
    line->onNewLetterSelected.Invoke(&c);
    // Goes beyond the moment when the old hide was due, 0.1 s from here, so a hide that was not
    // cancelled would show.
    world.Advance(0.3);
    EXPECT_TRUE(panel->visible) << "the cancelled hide must not hide the new word";

    // A repeated word stays for 1 s.
    line->onLineEndSelected.Invoke();
    TypeAndOpen(U"CAT");
    // The first CAT solves the word, the second is the repeat that has the longer hide time.
    TypeAndOpen(U"CAT");
    // Well past the 0.2 s of an ordinary word but short of 1 s; the next advance makes it 1.1 s.
    world.Advance(0.5);
    EXPECT_TRUE(panel->visible);
    world.Advance(0.6);
    EXPECT_FALSE(panel->visible);
}

TEST_F(HubTest, PausedInputChecksNothing) {
    Play(MakeLevel({U"CAT", U"TAC"}));
    // The hub is paused by the game event alone, without a call from the wheel, and has to pass
    // the pause on to the line.
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Start);
    EXPECT_TRUE(hub->IsPaused());
    EXPECT_TRUE(line->IsPaused());
    actions.Clear();
    // The fake line sends its events even while paused, so it is the hub's own guard that is
    // tested.
    Type(U"CAT");
    EXPECT_EQ(actions.Count(EGameAction::Word), 0);
    EXPECT_FALSE(hub->IsWordCompleted(U"CAT"));
    GameEventsManager::LogActionHandler(EGameAction::Shuffle_Finish);
    EXPECT_FALSE(hub->IsPaused());
    EXPECT_FALSE(line->IsPaused());

    // The next drag does not carry the letters of the paused one.
    TypeAndOpen(U"CAT");
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
}

TEST_F(HubTest, QueriesOfTheLevelState) {
    FakeGrid* grid = Play(MakeLevel({U"CAT", U"DOG", U"COD"}));
    // Opens just the O of DOG, which leaves a half-open word for the queries below.
    hub->SetAndOpenLetterCell(U"DOG", 1, EInventoryItem::NONE, true, true, {});
    TypeAndOpen(U"CAT");
    // Unsolved letters in the order of the words, without repeats: DOG gives D and G as its O is
    // open, COD adds C and O. The O is listed because it is still closed in COD, and the D is not
    // added twice.
    EXPECT_EQ(hub->GetNonCompletedLetters(), (std::vector<char32_t>{U'D', U'G', U'C', U'O'}));
    const auto status = hub->GetNonCompletedWordsStatus();
    ASSERT_EQ(status.size(), 2u);
    // Closed cells are written as stars, so DOG with its middle letter open reads "*O*".
    EXPECT_EQ(status[0], (std::pair<std::u32string, std::u32string>{U"DOG", U"*O*"}));
    EXPECT_TRUE(hub->IsWordMainAndNotCompleted(U"COD"));
    EXPECT_FALSE(hub->IsWordMainAndNotCompleted(U"CAT"));
    EXPECT_EQ(hub->GetLetterCell(U"DOG", 1), grid->GetLetterCell(U"DOG", 1));
    ASSERT_TRUE(hub->GetCurrentWordsStatus());
    // All three words, solved CAT included, while the list of unsolved words above has two.
    EXPECT_EQ(hub->GetCurrentWordsStatus()->size(), 3u);

    // Every grid cell open counts as all completed, even before the words state agrees.
    grid->OpenCells(U"DOG", {0, 1, 2});
    // Opened on the grid directly, behind the hub's back, so the words state still holds DOG and
    // COD as unsolved.
    grid->OpenCells(U"COD", {0, 1, 2});
    EXPECT_TRUE(hub->IsAllCompleted());
}

}  // namespace
}  // namespace Vantor::Words::testing
