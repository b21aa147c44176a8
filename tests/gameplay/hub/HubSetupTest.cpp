// Level set-up, game mode choice and saved progress of the level-play hub.
#include "HubFixtures.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/SelectorLettersControllerPrefab.h"
#include "gameplay/UISelectableLettersContainerPrefab.h"
#include "gameplay/popups/UIExtraWordsProgressController.h"
#include "gameplay/popups/UIExtraWordsProgressControllerPrefab.h"
#include "gameplay/wheel/UIFlyingLettersController.h"
#include "puzzle/modes/SpecialItemsGameModeController.h"
#include "services/AdsManager.h"
#include "shell/ScenesController.h"
#include "foundation/GameConstants.h"
#include "engine/core/SceneManager.h"

namespace Vantor::Words::testing {
namespace {

// Flies every letter at once: start and finish of each letter in turn.
class InstantFlights : public UIFlyingLettersController {
public:
    // Grows with every PlayFly call and is never cleared, so a size of 3 at the end of a test
    // means a single three-letter word has flown in all.
    std::vector<char32_t> letters;
    EFlyingLetterType type = EFlyingLetterType::SWEET;
    engine::Vector3 target;

    void PlayFly(const std::vector<ILetterObject*>& flown, bool, EFlyingLetterType kind, engine::Vector3 to, float,
                 bool, Callback start, Callback finish) override {
        // The kind and the target are overwritten by each call, so a test sees those of the last
        // flight.
        type = kind;
        target = to;
        for (ILetterObject* letter : flown) {
            letters.push_back(letter->Letter());
            // Both callbacks run inside PlayFly, before it returns, so whatever the caller does on
            // a landing has happened by the next line of the test. An empty callback is skipped.
            if (start) start();
            if (finish) finish();
        }
    }
};

class HubSetupTest : public HubTest {
protected:
    // The default "-" tells an absent key from a stored value. The last argument is true here, as
    // in the writes of the last-level keys below; the free-game entry is written with false and is
    // therefore read directly in the tests.
    static std::string Saved(EPlayerPrefsKey key) { return PlayerPrefsManager::GetString(key, "-", true); }
};

TEST_F(HubSetupTest, LeftLevelResumesWithItsSolvedWords) {
    const auto level = MakeLevel({U"CAT", U"DOG", U"COD"});
    Play(level);
    EXPECT_EQ(Saved(EPlayerPrefsKey::last_saved_level), "2_1");  // stored at set-up
    // Two of the three words are solved, so the level is still in progress when it is left and has
    // to come back that way.
    TypeAndOpen(U"CAT");
    TypeAndOpen(U"DOG");

    Reopen();
    FakeGrid* grid = Play(level);
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
    EXPECT_TRUE(hub->IsWordCompleted(U"DOG"));
    EXPECT_FALSE(hub->IsWordCompleted(U"COD"));
    // The grid gets a state string for each restored word. For a solved word it equals the word
    // itself; at() throws, and so fails the test, if DOG was not restored.
    EXPECT_EQ(grid->restored.at(U"DOG"), U"DOG");
    EXPECT_TRUE(grid->IsOpen(U"CAT", 2));
    // Cell 0 of COD is a C, a letter already found in CAT. It stays closed because cells are
    // restored by word, not by letter.
    EXPECT_FALSE(grid->IsOpen(U"COD", 0));
    EXPECT_TRUE(hub->IsGame());
}

TEST_F(HubSetupTest, FreeGameEntryFollowsTheLocationType) {
    // Each row gives the key that must receive the level and the value the free-game entry must
    // hold afterwards. A "-" there is the read default, meaning that the entry is gone.
    const struct {
        ELocationType type;
        EPlayerPrefsKey lastSaved;
        std::string freeGame;
    } cases[] = {
        {ELocationType::Simple, EPlayerPrefsKey::last_saved_level, "-"},
        {ELocationType::FreeGame, EPlayerPrefsKey::freegame_levels_last_saved_level, "2_2"},
    };
    for (const auto& c : cases) {
        // The entry is seeded again for each case with a value that neither case expects. If the
        // hub left it alone, "3_3" would remain and both rows would fail.
        PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level_free_game, "3_3", false, true);
        Reopen();
        Play(MakeLevel({U"CAT", U"DOG"}, ELevelType::Plain, {}, 2, 3, c.type));
        TypeAndOpen(U"CAT");
        EXPECT_EQ(Saved(c.lastSaved), "2_2") << ToString(c.type);
        // Read with false, matching the seed above; Saved() would ask with true.
        EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::current_level_free_game, "-", false), c.freeGame);
    }
}

TEST_F(HubSetupTest, OnlyTheLastSavedLevelIsRestored) {
    const auto first = MakeLevel({U"CAT", U"DOG"}, ELevelType::Plain, {}, 1);
    // GetLevelItem counts from zero: index 1 is the second level of the location, stored as "2_2",
    // while MakeLevel was given 1 for the first.
    const auto second = first->LevelLocation()->GetLevelItem(1, true);
    ASSERT_TRUE(second);
    Play(first);
    TypeAndOpen(U"CAT");
    Reopen();
    // Playing the second level takes over the one saved state, so the CAT found in the first level
    // is lost although that level was never finished.
    Play(second);
    TypeAndOpen(U"DOG");
    Reopen();
    Play(first);
    EXPECT_FALSE(hub->IsWordCompleted(U"CAT"));
    // Both words are back in the unsolved list, so no trace of the first visit is left in the
    // words state either.
    EXPECT_EQ(hub->GetNonCompletedWordsStatus().size(), 2u);
}

TEST_F(HubSetupTest, CompletedLevelPlayedAgainStartsClosedAndLeavesTheLevelInPlayAlone) {
    const auto replay = MakeLevel({U"CAT", U"DOG"}, ELevelType::Plain, {}, 1);
    const auto current = replay->LevelLocation()->GetLevelItem(1, true);
    Play(replay);
    // A word is found before the level is marked Completed, so there is progress that the replay
    // could wrongly bring back.
    TypeAndOpen(U"CAT");
    Reopen();
    replay->SetState(ELevelState::Completed, false);
    // The level in play (2_2) has a word found; the free-game entry is set.
    Play(current);
    TypeAndOpen(U"DOG");
    // Kept as raw text and compared whole after the replay, so that a single changed word state
    // would show.
    const std::string progress = Saved(EPlayerPrefsKey::last_saved_level_state);
    PlayerPrefsManager::SetString(EPlayerPrefsKey::current_level_free_game, "3_3", false, true);

    Reopen();
    Play(replay);
    EXPECT_FALSE(hub->IsWordCompleted(U"CAT")) << "its saved state is dropped";
    // Both words are typed to take the replay through its winning end, since set-up, each solved
    // word and the level end are separate chances to overwrite the progress of 2_2.
    TypeAndOpen(U"CAT");
    TypeAndOpen(U"DOG");  // the replay is won: the level end saves nothing either
    EXPECT_EQ(Saved(EPlayerPrefsKey::last_saved_level), "2_2");
    EXPECT_EQ(Saved(EPlayerPrefsKey::last_saved_level_state), progress);
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::current_level_free_game, "-", false), "3_3");

    // Back in the level in play, its word is still found.
    Reopen();
    // Proves that the kept text is still usable: DOG comes back from it, and the CAT typed in the
    // replay has not leaked in.
    Play(current);
    EXPECT_TRUE(hub->IsWordCompleted(U"DOG"));
    EXPECT_FALSE(hub->IsWordCompleted(U"CAT"));

    const auto level = replay;
    // A completed level is not stored as the last level at set-up.
    Reopen();
    // Neither level is called "1_1", so the value can only survive if set-up writes nothing to
    // this key.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::last_saved_level, "1_1", true, true);
    Play(level);
    EXPECT_EQ(Saved(EPlayerPrefsKey::last_saved_level), "1_1");

    // The last level of a location not yet completed keeps its state when played again.
    const auto last = level->LevelLocation()->GetLastLevelItem();
    Reopen();
    Play(last);
    TypeAndOpen(U"CAT");
    // Marked Completed after its word was saved, the same order as for the first level above. Here
    // the word survives, because this level is the last of its location.
    last->SetState(ELevelState::Completed, false);
    Reopen();
    Play(last);
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
}

TEST_F(HubSetupTest, GridFallsBackToPlain) {
    // The second argument of GridPath gives a grid whose layout fails. The Cross template can thus
    // be found, and the fallback is reached through a failed set-up; the case of no template at
    // all follows further down.
    hub->SetGridsDictionary({{ELevelType::Plain, GridPath(ELevelType::Plain)},
                             {ELevelType::Cross, GridPath(ELevelType::Cross, true)}});
    const auto cross = MakeLevel({U"CAT", U"DOG"}, ELevelType::Cross);
    Play(cross);
    EXPECT_EQ(hub->GetTableStyle(), ELevelType::Plain);
    // The count waits for a step, as the failed grid need not be gone in the same frame in which
    // Play replaced it.
    world.Step();
    // The crossword that failed its layout has left the scene; only the plain grid is there.
    EXPECT_EQ(hub->RootWordsGrid()->GetGameObject()->GetComponentsInChildren<FakeGrid>().size(), 1u);
    // The fallback changes the style the hub reports, not the level's own data, so the two differ
    // from here on.
    EXPECT_EQ(cross->TableStyle, ELevelType::Cross);
    EXPECT_EQ(hub->GameModeController(), ClassicGameModeController::Instance());

    // A style without a template takes the plain grid too.
    Reopen();
    hub->SetGridsDictionary({{ELevelType::Plain, GridPath(ELevelType::Plain)}});
    Play(MakeLevel({U"CAT", U"DOG"}, ELevelType::SpecialFood));
    EXPECT_EQ(hub->GetTableStyle(), ELevelType::Plain);
}

TEST_F(HubSetupTest, WithoutAPlainGridTheLevelIsLeftForTheMenu) {
    // Leaving the level loads scenes by name. Both are registered with builders that do nothing,
    // so the change of scene can complete inside the test.
    for (EScene scene : {EScene::EMPTY, EScene::MENU})
        engine::SceneManager::Register(ScenesController::GetSceneName(scene), static_cast<int>(scene),
                                       [](engine::Scene) {});
    hub->SetGridsDictionary({{ELevelType::Cross, GridPath(ELevelType::Cross, true)}});
    const auto level = MakeLevel({U"CAT", U"DOG"}, ELevelType::Cross);
    Play(level);
    EXPECT_EQ(hub->CurrentWordsGrid(), nullptr);
    // Exactly one error: the fallback must not report again for the plain grid or on the way out.
    EXPECT_EQ(world.CountLogs(engine::LogType::Error), 1);
    EXPECT_FALSE(hub->IsGame());
    EXPECT_TRUE(hub->IsPaused()) << "no word can be typed on the way out";
    // Typed before any step, while the hub still exists and the change of scene is pending.
    Type(U"CAT");
    EXPECT_FALSE(hub->IsWordCompleted(U"CAT"));
    // The way out takes more than one frame, so the active scene is checked after several.
    world.Step(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), GameConstants::Scene_Menu);
}

TEST_F(HubSetupTest, CellsHideBeforeTheAppearExceptOnScoreGrids) {
    hub->SetGridsDictionary({{ELevelType::Plain, GridPath(ELevelType::Plain)},
                             {ELevelType::SpecialScore, GridPath(ELevelType::SpecialScore)}});
    // Initialize is called directly instead of Play, so that the grid can be looked at between
    // set-up and the appear animation.
    hub->Initialize(MakeLevel({U"CAT", U"DOG"}, ELevelType::SpecialScore));
    EXPECT_EQ(Grid()->GetTableStyle(), ELevelType::SpecialScore);
    EXPECT_EQ(Grid()->hidesAtOnce, 0);
    Reopen();
    hub->Initialize(MakeLevel({U"CAT", U"DOG"}));
    EXPECT_EQ(Grid()->hidesAtOnce, 1);
    // Set-up hides the cells but starts no show sweep; that belongs to AnimateLettersTable, called
    // next. Hiding any later would blank cells already on their way in.
    EXPECT_EQ(Grid()->showSweeps, 0);
    hub->AnimateLettersTable({});
    EXPECT_EQ(Grid()->showSweeps, 1);
}

TEST_F(HubSetupTest, RefusedSpecialLevelIsPlayedClassic) {
    // The controller is in the scene before Play, so ending up with the classic mode means this
    // one was passed over, not that there was none to choose.
    auto* mode = engine::GameObject::Create("Mode")->AddComponent<SpecialItemsGameModeController>();
    Play(MakeLevel({U"CAT", U"DOG"}, ELevelType::SpecialItems));  // no parameters: refused
    EXPECT_NE(hub->GameModeController(), static_cast<IGameModeController*>(mode));
    EXPECT_EQ(hub->GameModeController(), ClassicGameModeController::Instance());
}

TEST_F(HubSetupTest, LevelRestoredSolvedEndsOnceTheModeIsChosen) {
    const auto level = MakeLevel({U"CAT", U"DOG"});
    Play(level);
    // Solving CAT in the normal way makes this level the one with saved progress. The text written
    // next then replaces that progress with both words solved.
    TypeAndOpen(U"CAT");
    // The second word's cells were open when the level was left.
    PlayerPrefsManager::SetString(EPlayerPrefsKey::last_saved_level_state,
                                  R"([{"Word":"CAT","CurrentState":"CAT"},{"Word":"DOG","CurrentState":"DOG"}])", true,
                                  true);
    Reopen();
    std::vector<bool> ends;
    // Added after the reopen, to the hub that will restore the level, and before Initialize, so
    // that an end raised too early would be recorded.
    hub->onLevelEnd.Add([&](const LevelItemPtr&, bool win) { ends.push_back(win); });
    hub->Initialize(level);
    hub->AnimateLettersTable({});
    EXPECT_TRUE(ends.empty()) << "no mode listens before the choice";
    // The solved state has been there since Initialize, but the end is raised in this call, when a
    // game mode is there to decide on a win. It must come once.
    hub->CheckGameModeOnGameField(level);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(HubSetupTest, BannerRelayoutsPlainAndScoreGridsOnly) {
    Play(MakeLevel({U"CAT", U"DOG"}));
    // The event is static and reaches the hub without a direct call. It is raised with true here
    // and with false below, so showing and hiding are both covered.
    AdsManager::onBannerShow.Invoke(true);
    EXPECT_EQ(Grid()->updateViews, 1);
    Reopen();
    Play(MakeLevel({U"CAT", U"DOG"}, ELevelType::Cross));
    // Stops the test if the crossword fell back to the plain grid, as the zero expected below
    // would then be about the wrong style.
    ASSERT_EQ(hub->GetTableStyle(), ELevelType::Cross);
    AdsManager::onBannerShow.Invoke(false);
    EXPECT_EQ(Grid()->updateViews, 0);
}

TEST_F(HubSetupTest, LineIsWiredAndPausedUntilTheLettersArrive) {
    int strayEnds = 0;
    // Added before Initialize on purpose: it stands for a listener left over from an earlier
    // level.
    line->onLineEndSelected.Add([&] { ++strayEnds; });
    int initialized = 0;
    hub->onInitialized.Add([&] { ++initialized; });
    const auto level = MakeLevel({U"CAT", U"DOG"});
    hub->Initialize(level);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(hub->IsGame());
    // Both words have three letters, and the minimum comes from the shortest word of the level.
    EXPECT_EQ(hub->MinWordLength(), 3);
    line->onLineEndSelected.Invoke();
    EXPECT_EQ(strayEnds, 0) << "set-up clears the line's old listeners";

    bool arrived = false;
    // The callback runs inside the call here. With a real wheel it comes after the shuffle time,
    // as the test of the dragged word shows.
    hub->AnimateLettersTable([&] { arrived = true; });
    EXPECT_TRUE(arrived);  // no wheel in this scene: the letters are there at once
    EXPECT_FALSE(hub->IsPaused());
    // Pausing the hub must pause the line too, or letters could still be selected while the hub
    // ignores them.
    hub->SetIsPaused(true);
    EXPECT_TRUE(line->IsPaused());
    hub->SetIsPaused(false);
    EXPECT_FALSE(line->IsPaused());
}

TEST_F(HubSetupTest, LeavingTheSceneTellsWhetherALevelWasInPlay) {
    Play(MakeLevel({U"CAT", U"DOG"}));
    std::vector<bool> left;
    hub->onLeftGame.Add([&](bool playing) { left.push_back(playing); });
    // Switching the object off counts as leaving the scene. Switching it on again reports nothing,
    // which is why the list holds two entries after two leaves.
    hub->GetGameObject()->SetActive(false);
    hub->GetGameObject()->SetActive(true);
    // Ends the level first, so the second leave reports false.
    hub->LevelEnd(true);
    hub->GetGameObject()->SetActive(false);
    EXPECT_EQ(left, (std::vector<bool>{true, false}));
}

TEST_F(HubSetupTest, WordDraggedOverTheRealWheelIsSolved) {
    auto* canvasObject = engine::GameObject::CreateUI("Canvas");
    canvasObject->GetRectTransform()->SetSizeDelta({1080, 1920});
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    auto* wheel = UISelectableLettersContainerPrefab::Build(canvasObject->GetTransform());
    line = UISelectableLettersContainerPrefab::Connection(wheel);
    // Destroyed at once, so the fixture's hub and the new one never react to the same game events
    // side by side. The hub pointer is invalid until the assignment that follows.
    engine::Object::DestroyImmediate(hub->GetGameObject());
    hub = SelectorLettersControllerPrefab::Build(canvasObject->GetTransform(),
                                                 engine::GameObject::CreateUI("Grids")->GetTransform(), line,
                                                 {{ELevelType::Plain, GridPath(ELevelType::Plain)}});
    world.Step();

    auto* flights = engine::GameObject::Create("Flights")->AddComponent<InstantFlights>();
    engine::GameObject* button = UIExtraWordsProgressControllerPrefab::Build(canvasObject->GetTransform());
    // CAT, TAC and the extra word ACT use the same three letters, so each letter has one place on
    // the wheel and a lookup by letter is unambiguous.
    const auto level = MakeLevel({U"CAT", U"TAC"}, ELevelType::Plain, {U"ACT"});
    hub->Initialize(level);
    bool arrived = false;
    hub->AnimateLettersTable([&] { arrived = true; });
    // With a wheel in the scene, input stays shut until its letters have arrived; a drag before
    // that would be lost.
    EXPECT_TRUE(hub->IsPaused());
    EXPECT_TRUE(line->IsPaused());
    // Advances by the wheel's own shuffle time rather than a fixed number, so the test holds if
    // that time is changed. The step after it lets the arrival callback run.
    world.Advance(wheel->TimeShuffle());
    world.Step();
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(hub->IsPaused());
    hub->CheckGameModeOnGameField(level);

    // Looks the position up at each call, since a shuffle can move the letters. A letter that is
    // not on the wheel gives the origin, so the drag misses and the word check fails.
    auto at = [wheel](char32_t letter) {
        for (UISelectableLetterItem* item : wheel->LettersItems())
            if (item->Letter() == letter) {
                const engine::Vector3 p = item->GetTransform()->Position();
                return engine::Vector2{p.x, p.y};
            }
        return engine::Vector2{};
    };
    world.Drag({at(U'C'), at(U'A'), at(U'T')});
    world.Step(2);
    EXPECT_TRUE(hub->IsWordCompleted(U"CAT"));
    EXPECT_EQ(panel->shown.back(), U"CAT");
    EXPECT_TRUE(line->LineRenderer()->Points().empty()) << "the checked word clears the line";
    EXPECT_TRUE(hub->CurrentWord().empty());

    // An extra word's wheel letters fly into the extra-words button, which takes one step each.
    sounds->played.clear();
    world.Drag({at(U'A'), at(U'C'), at(U'T')});
    world.Step(2);
    // Three letters in all, although two words were dragged: CAT, a word of the level, sent
    // nothing through this controller.
    EXPECT_EQ(flights->letters.size(), 3u);
    EXPECT_EQ(flights->type, EFlyingLetterType::EXTRA);
    EXPECT_EQ(flights->target, button->GetTransform()->Position());
    // The queue is already empty because the flights landed inside PlayFly. The fill is animated
    // over time, which is why the clock is advanced before it is read.
    EXPECT_EQ(UIExtraWordsProgressController::Instance()->QueuedSteps(), 0u);
    world.Advance(1);
    EXPECT_GT(UIExtraWordsProgressController::Instance()->Fill(), 0.0f);
    // One sound for each of the three landed letters, and a single one for the word.
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), ESound::word_extra_letter), 3);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), ESound::word_extra), 1);
}

}  // namespace
}  // namespace Vantor::Words::testing
