// The gameplay screen: level set-up after the curtain, the first level's tutorial, the idle alarm,
// wins, losses, replays, continuing and the requests it opens.
#include <set>

#include "ScreenWorld.h"
#include "engine/core/SceneManager.h"
#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainerPrefab.h"
#include "gameplay/wheel/TutorialFingerPrefab.h"
#include "gameplay/screen/GameplayUIManager.h"
#include "services/ERemoteConfigKey.h"
#include "shell/CrossSceneController.h"
#include "shell/ScenesController.h"
#include "puzzle/FreeGameLevelsManager.h"
#include "gameplay/popups/PendingChests.h"
#include "engine/platform/MemoryPrefsStore.h"
#include "foundation/TutorialData.h"
#include "services/AnalyticsController.h"

using namespace Vantor;
using namespace Vantor::Words;
using RemoteConfigs::ERemoteConfigKey;

namespace {

using ScreenTesting::FakeHub;

// The fixture replaces the GameplayLinks callbacks with recorders, so a test sees what the screen
// asks for without a real letters table, ads or popups. Callbacks that end something later, such
// as the letters' fly-in and the continue action, are kept in members and run by the test itself.
// StartScreen makes a new hub, tutorial panel and screen and overwrites the three pointers;
// StartLevel calls it and carries on until play has begun.
class GameplayScreenTest : public ScreenTesting::ScreenTest {
protected:
    // The links are in place before a screen exists, because StartScreen enables the screen at
    // once. The sleeping delay of 10 is the number of seconds the idle test counts with, and the
    // tests about the notification request set their own level over the one given here.
    GameplayScreenTest() {
        SetRemote(ERemoteConfigKey::hint_free_sleeping_delay, "10");
        SetRemote(ERemoteConfigKey::notification_request_level, "");
        GameplayLinks::initializeLevel = [this](const LevelItemPtr& level) { initialized.push_back(level); };
        GameplayLinks::animateLettersTable = [this](GameplayLinks::Action done) { lettersDone = std::move(done); };
        GameplayLinks::checkGameModeOnGameField = [this](const LevelItemPtr&) { ++gameModes; };
        GameplayLinks::initializeAds = [this] { ++adsStarts; };
        GameplayLinks::mistakesCount = [] { return 2; };
        GameplayLinks::isWordCompleted = [this](const std::u32string& word) { return solved.count(word) > 0; };
        // The finish screen is only noted down. Its continue action is held back, so that a test
        // can check the win first and then decide when the player moves on.
        GameplayLinks::showFinishScreen = [this](const LevelItemPtr& level, bool isComplete,
                                                 GameplayLinks::Action onContinue) {
            finished.push_back({level, isComplete});
            continueAction = std::move(onContinue);
        };
        GameplayLinks::showFailedPopup = [this](const std::string& text) { failures.push_back(text); };
    }

    // The menu scene, counted when it is built.
    void RegisterMenu() {
        engine::SceneManager::Register("L1_Empty", 1, [](engine::Scene) {});
        // The count goes up when the scene is built, so it proves that the menu was really loaded
        // and not merely asked for.
        engine::SceneManager::Register("L10_Menu", 10, [this](engine::Scene) { ++menuBuilds; });
    }

    // Returns with the screen already enabled. When step is false no frame has run since then,
    // which lets a test look at what enabling alone has done. The pointers do not own their
    // objects and must not be used once those are destroyed.
    GameplayUIManager* StartScreen(TutorialFingerLettersController* finger = nullptr, bool step = true) {
        hub = engine::GameObject::Create("Hub")->AddComponent<FakeHub>();
        auto* root = engine::GameObject::CreateUI("Gameplay", MakeCanvas());
        // The root stays inactive while the component is added, so SetTutorial has delivered the
        // panel and the finger before the screen is enabled.
        root->SetActive(false);
        tutorPanel = engine::GameObject::CreateUI("TutorPanel", root->GetTransform());
        screen = root->AddComponent<GameplayUIManager>();
        screen->SetTutorial(tutorPanel, finger);
        root->SetActive(true);
        if (step) world.Step();
        return screen;
    }

    // Through the three frames, the curtain and the letters' fly-in.
    void StartLevel(TutorialFingerLettersController* finger = nullptr) {
        StartScreen(finger);
        // StartScreen has run one frame and these are four more. The level is set up in the fourth
        // frame overall, so by the fifth the letters' callback must have arrived. Calling it plays
        // the end of the fly-in, and the last frame lets the screen act on it.
        world.Step(4);
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // line. A test that starts a second level clears lettersDone first, or the callback of the
        // earlier level would satisfy this check.
        ASSERT_TRUE(lettersDone);
        lettersDone();
        world.Step();
    }

    // Plays the level to a win; its continue loads the menu and opens no level.
    void WinAndExpectTheMenu(const LevelItemPtr& level) {
        StartLevel();
        bool opened = false;
        ApplicationController::onLoadLevel.Add([&opened](const LevelItemPtr&) { opened = true; });
        hub->onLevelEnd.Invoke(level, true);
        // The finish screen opens half a second after the win and brings continueAction with it,
        // so without this wait the assertion below would fail.
        world.Advance(0.5);
        ASSERT_TRUE(continueAction);
        RegisterMenu();
        continueAction();
        // Ten frames leave room for the scene change. The count of exactly one then also rules out
        // a second load of the menu.
        world.Step(10);
        EXPECT_FALSE(opened);
        EXPECT_EQ(menuBuilds, 1);
    }

    int SleepEnables() const { return actions.Count(EGameAction::Game_Sleep_Enable); }
    int SleepDisables() const { return actions.Count(EGameAction::Game_Sleep_Disable); }
    // Reads the stored seconds, not the ones the screen is counting. Tests call it after a win or
    // after Hide to see what was written back.
    static int SavedTime() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::current_level_time, 0, true); }

    FakeHub* hub = nullptr;
    GameplayUIManager* screen = nullptr;
    engine::GameObject* tutorPanel = nullptr;
    std::vector<LevelItemPtr> initialized;
    GameplayLinks::Action lettersDone;
    int gameModes = 0, adsStarts = 0, menuBuilds = 0;
    std::set<std::u32string> solved;
    std::vector<std::pair<LevelItemPtr, bool>> finished;
    GameplayLinks::Action continueAction;
    std::vector<std::string> failures;
};

}  // namespace

TEST_F(GameplayScreenTest, TheLevelIsSetUpThreeFramesAfterShowAndStartsOnceTheCurtainIsGone) {
    const LevelItemPtr level = OpenLevel("1_3");
    // IsLoading plays the curtain. It is raised before the screen starts, so the test can tell
    // apart the set-up, which happens behind the curtain, and the level start, which waits for it
    // to go.
    GameStateController::Instance().IsLoading.SetValue(true, true);
    StartScreen();
    EXPECT_EQ(actions.Count(EGameAction::GamePlayEnable), 1);
    EXPECT_EQ(actions.LastData<LevelItemPtr>(EGameAction::Level_Init), level);
    EXPECT_EQ(screen->ScreenState(), UI::EScreenState::OPEN);
    // StartScreen ran frame one and these are frames two and three, with nothing set up yet. The
    // single step after them is the fourth, where the level arrives.
    world.Step(2);
    EXPECT_TRUE(initialized.empty());
    world.Step();
    ASSERT_EQ(initialized.size(), 1u);
    EXPECT_EQ(initialized[0], level);

    world.Advance(3);  // the curtain is still down
    EXPECT_EQ(actions.Count(EGameAction::Level_Start), 0);
    GameStateController::Instance().IsLoading.SetValue(false, true);
    world.Advance(0.5);
    world.Step();
    EXPECT_EQ(actions.LastData<LevelItemPtr>(EGameAction::Level_Start), level);
    ASSERT_TRUE(lettersDone);
    EXPECT_EQ(gameModes, 0);  // the game mode waits for the letters

    // Until this call the game mode check has not run, although the level has already started.
    // Game mode, ads and the idle alarm all follow from the letters being in place.
    lettersDone();
    world.Step();
    EXPECT_EQ(gameModes, 1);
    EXPECT_EQ(adsStarts, 1);
    EXPECT_TRUE(screen->HasSleepingAlarm());
}

TEST_F(GameplayScreenTest, NoLevelToPlayDisablesTheScreenAndGoesToTheMenu) {
    RegisterMenu();
    manager->CurrentLevel = nullptr;
    // A Ref turns false when its object is destroyed, which the last check relies on; a plain
    // pointer could not show that. The step is left out so that Enabled is read before the menu
    // replaces the scene.
    engine::Ref<GameplayUIManager> created = StartScreen(nullptr, false);
    EXPECT_FALSE(created->Enabled());
    world.Step(10);
    EXPECT_EQ(actions.Count(EGameAction::Level_Init), 0);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_FALSE(created);  // gone with the scene it was in
}

TEST_F(GameplayScreenTest, TheFirstLevelTracesEachUnsolvedWordInTurnAndStartsNoAdsOrAlarm) {
    const LevelItemPtr level = manager->CurrentLevel;
    ASSERT_EQ(LevelItemExtensions::LevelIndexString(*level), "1_1");
    manager->SetCurrentLevel(level);
    // The positions matter below: word 0 is traced first, word 1 is solved beforehand and word 2
    // comes last, so the level must have exactly three words.
    ASSERT_EQ(level->Words.size(), 3u);
    engine::Transform* canvas = MakeCanvas();
    UISelectableLettersContainerPrefab::Build(canvas)->Initialize(level);
    TutorialFingerLettersController* finger = TutorialFingerPrefab::BuildLettersFinger(canvas);
    solved.insert(level->Words[1]);  // already solved: skipped, but it still costs its 4 s
    StartLevel(finger);
    EXPECT_EQ(adsStarts, 0);
    EXPECT_FALSE(screen->HasSleepingAlarm());
    EXPECT_FALSE(tutorPanel->ActiveSelf());
    EXPECT_FALSE(finger->IsActive());

    // The tutorial does not appear with the letters but within the next second, which is why panel
    // and finger were both still off just above.
    world.Advance(1.0);
    EXPECT_TRUE(tutorPanel->ActiveSelf());
    EXPECT_TRUE(finger->IsActive());
    world.Advance(5);  // waits for the word however long it takes
    EXPECT_TRUE(finger->IsActive());

    // Solving the word is not announced to the screen by an action; it is found through the
    // isWordCompleted link. The 0.7 s give the screen time to notice it and take the finger away.
    solved.insert(level->Words[0]);
    world.Advance(0.7);
    EXPECT_FALSE(finger->IsActive());
    // Two waits of 4 s, for word 0 and for the skipped word 1, make 8 s. At this point 0.7 + 7 =
    // 7.7 s have passed since the word was solved, so the finger is still off; the 0.6 s below
    // make it 8.3 s and the third word is due.
    world.Advance(7);  // word 0's wait, then word 1 (solved) and most of its wait
    EXPECT_FALSE(finger->IsActive());
    world.Advance(0.6);
    EXPECT_TRUE(finger->IsActive());  // the third word

    // Completion is reported in two ways, word by word through the link and for the whole level by
    // the hub, so both are set together to describe one finished level.
    for (const auto& word : level->Words) solved.insert(word);
    hub->allCompleted = true;
    world.Advance(0.7);
    EXPECT_FALSE(tutorPanel->ActiveSelf());
    EXPECT_FALSE(finger->IsActive());
    world.Advance(10);
    EXPECT_FALSE(finger->IsActive());
    EXPECT_EQ(SleepEnables(), 0);
}

TEST_F(GameplayScreenTest, TheIdleAlarmFiresOncePerIdleStretchAndHonoursLaterResets) {
    OpenLevel("1_3");
    StartLevel();
    world.Advance(5);
    GameEventsManager::LogActionHandler(EGameAction::Word);  // moves the alarm to 15 s
    // This reaches 10.5 s, past the first alarm time of 10 s. Silence here proves that the word
    // moved the alarm; the next 5 s reach 15.5 s and pass the new time of 15 s.
    world.Advance(5.5);
    EXPECT_EQ(SleepEnables(), 0);
    EXPECT_EQ(SleepDisables(), 0);
    world.Advance(5);
    EXPECT_EQ(SleepEnables(), 1);
    EXPECT_TRUE(screen->IsSleep());
    world.Advance(25);  // re-armed while idle, but published once
    EXPECT_EQ(SleepEnables(), 1);

    // An opening popup counts as activity and ends the sleep. Its closing comes when the screen is
    // already awake, so no second disable is published, and the alarm needs a full 10 s again.
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
    EXPECT_EQ(SleepDisables(), 1);
    EXPECT_FALSE(screen->IsSleep());
    GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    EXPECT_EQ(SleepDisables(), 1);
    world.Advance(10.1);
    EXPECT_EQ(SleepEnables(), 2);

    GameEventsManager::LogActionHandler(EGameAction::Level_End, 0);
    EXPECT_FALSE(screen->HasSleepingAlarm());
    // After the level has ended, activity must not arm the alarm again. Thirty seconds would be
    // long enough for it to fire if it did.
    GameEventsManager::LogActionHandler(EGameAction::Word);
    world.Advance(30);
    EXPECT_EQ(SleepEnables(), 2);
}

TEST_F(GameplayScreenTest, AWinReportsTheLevelTimeCountsTheLevelAndOpensTheFinishScreenHalfASecondLater) {
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    const LevelItemPtr level = OpenLevel("1_3");
    // The stored time has to be there before the screen starts, as the screen adds its own seconds
    // to it: 40 + 12.7 = 52.7, reported as whole seconds, 52.
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 40, true, true);
    StartLevel();
    world.Advance(12.7);
    hub->onLevelEnd.Invoke(level, true);
    ASSERT_NE(analytics.Last(Analytics::EAnalyticsEvent::LevelComplete), nullptr);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*analytics.Last(Analytics::EAnalyticsEvent::LevelComplete),
                                                        "level_time")),
              "52");
    EXPECT_EQ(SavedTime(), 0) << "the next level starts from zero";
    EXPECT_EQ(screen->RunningSessionTime(), 0.0f);
    // The data of Level_End is the number of mistakes, here the 2 that the fixture's mistakesCount
    // returns.
    EXPECT_EQ(actions.LastData<int>(EGameAction::Level_End), 2);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::levels_completed_number), 1);
    EXPECT_TRUE(level->IsCompleted());
    EXPECT_TRUE(screen->LevelCompleted());
    EXPECT_TRUE(finished.empty());
    world.Advance(0.5);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, level);
    EXPECT_TRUE(finished[0].second);

    world.Advance(5);  // the time stops once the level is won
    // Once the level is won, further ends are ignored, whether they report a win or a loss.
    // Without that the finish screen would open twice, or a failure popup would appear over a won
    // level.
    hub->onLevelEnd.Invoke(level, true);
    hub->onLevelEnd.Invoke(level, false);
    world.Advance(1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(actions.Count(EGameAction::Level_End), 1);
    // Hide normally stores the time played. After a win it has to leave the zero alone, or the
    // next level would begin with the seconds of this one.
    screen->Hide(false, false);
    EXPECT_EQ(SavedTime(), 0);
}

TEST_F(GameplayScreenTest, TheFirstWinOfAChestLevelSavesItsChestAsDueAtOnce) {
    const LevelItemPtr level = OpenLevel("1_5");
    ASSERT_FALSE(level->RewardId.empty());
    StartLevel();
    hub->onLevelEnd.Invoke(level, true);
    // No time is advanced between the win and this read. The chest must not depend on the finish
    // screen, which opens only half a second later.
    const auto due = PendingChests::LevelChests();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].level, "1_5");
    EXPECT_EQ(due[0].rewardId, level->RewardId);
    EXPECT_TRUE(world.Prefs().Committed().count("en_levels_chests_current_id")) << "saved, not only pending";

    // Won again later, the level brings no second chest.
    engine::Object::DestroyImmediate(screen->GetGameObject());
    // StartLevel builds another hub and screen, so the old pair goes first and cannot answer the
    // second win as well.
    engine::Object::DestroyImmediate(hub->GetGameObject());
    lettersDone = nullptr;
    ASSERT_TRUE(level->IsCompleted());
    // The completed level is handed over explicitly as the one to play, the way a replay is
    // chosen.
    CrossSceneController::SetLevelItem(level);
    StartLevel();
    hub->onLevelEnd.Invoke(level, true);
    EXPECT_EQ(PendingChests::LevelChests().size(), 1u);
}

TEST_F(GameplayScreenTest, ALossOpensTheFailurePopupAndALaterWinIsStillHandled) {
    const LevelItemPtr level = OpenLevel("1_3");
    StartLevel();
    hub->onLevelEnd.Invoke(level, false);
    EXPECT_EQ(failures, std::vector<std::string>{""});
    EXPECT_FALSE(screen->LevelCompleted());
    EXPECT_EQ(actions.Count(EGameAction::Level_End), 0);
    // A loss does not close the level: the same hub can still report a win, and that win is the
    // one that marks the level as completed.
    hub->onLevelEnd.Invoke(level, true);
    EXPECT_TRUE(screen->LevelCompleted());
}

TEST_F(GameplayScreenTest, AReplayedLevelLeavesTheTimeOfTheLevelInPlayAndIsNotCountedAgain) {
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "left");
        OpenLevel("1_3");
        const LevelItemPtr replay = manager->GetLevelItem("1_2");
        ASSERT_TRUE(replay->IsCompleted());
        CrossSceneController::SetLevelItem(replay);
        // These 30 seconds belong to 1_3, the level in play, while the screen is about to show
        // 1_2. They must be neither added to the replay nor overwritten by it.
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 30, true, true);
        finished.clear();
        StartLevel();
        world.Advance(7.2);
        EXPECT_EQ(screen->CurrentLevelSessionTime(), 7);  // only this visit's seconds
        if (win) {
            hub->onLevelEnd.Invoke(replay, true);
            world.Advance(0.5);
            // A replay reports 7 and not 37, since the stored seconds are left out of its time.
            EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(
                          *analytics.Last(Analytics::EAnalyticsEvent::LevelComplete), "level_time")),
                      "7");
            EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::levels_completed_number), 0);
            ASSERT_EQ(finished.size(), 1u);
            // The second value is the isComplete flag given to the finish screen. It is true for a
            // first win and false here, because the level had been completed before.
            EXPECT_FALSE(finished[0].second);
        }
        screen->Hide(false, false);
        EXPECT_EQ(SavedTime(), 30) << "the seconds of 1_3 are kept";
        engine::Object::DestroyImmediate(screen->GetGameObject());
        engine::Object::DestroyImmediate(hub->GetGameObject());
        lettersDone = nullptr;
    }
}

TEST_F(GameplayScreenTest, LeavingWithoutAWinKeepsTheTimeForTheNextVisit) {
    OpenLevel("1_3");
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::current_level_time, 40, true, true);
    StartLevel();
    world.Advance(3.5);
    screen->Hide(false, false);
    // 40 stored seconds and 3.5 played ones make 43.5, and the fraction is dropped when the time
    // is written.
    EXPECT_EQ(SavedTime(), 43);
    EXPECT_EQ(actions.Count(EGameAction::GameDisable), 1);
}

TEST_F(GameplayScreenTest, ContinueOpensTheNextLevelOrTheMenuAfterTheLastLevelOfTheGame) {
    const LevelItemPtr level = OpenLevel("1_3");
    StartLevel();
    LevelItemPtr opened;
    ApplicationController::onLoadLevel.Add([&opened](const LevelItemPtr& next) { opened = next; });
    hub->onLevelEnd.Invoke(level, true);
    world.Advance(0.5);
    ASSERT_TRUE(continueAction);
    continueAction();
    ASSERT_NE(opened, nullptr);
    // The levels are compared by their index string, so the check asks for the right place in the
    // order and not for the same object.
    EXPECT_EQ(LevelItemExtensions::LevelIndexString(*opened),
              LevelItemExtensions::LevelIndexString(*manager->GetNextLevelItem(level)));
}

TEST_F(GameplayScreenTest, TheLastLevelOfTheGameContinuesToTheMenu) {
    const LevelItemPtr last = manager->GetLastGameLevelItem();
    OpenLevel(LevelItemExtensions::LevelIndexString(*last));
    WinAndExpectTheMenu(last);
}

TEST_F(GameplayScreenTest, TheLastLevelOfAFreeLocationContinuesToTheMenu) {
    // A free location of two levels with its own levels manager.
    FreeGameLevelsManager freeManager;
    auto location = std::make_shared<LocationItem>();
    std::vector<LevelItemPtr> levels;
    for (int index = 1; index <= 2; ++index) {
        // Each level is a copy of 1_3, so changing its place and state leaves the main game's
        // level as it was. They become 1_1 and 1_2 of the free location, both unfinished.
        auto level = std::make_shared<LevelItem>(*manager->GetLevelItem("1_3"));
        level->LocationIndex = 1;
        level->LevelIndex = index;
        level->SetState(ELevelState::Current, false);
        levels.push_back(level);
    }
    location->SetLocationItem(ELanguage::English, "", 1, levels, ELocationType::FreeGame);
    // The link is needed in both directions: the location lists its levels, and each level has to
    // know its location.
    for (auto& level : levels) level->SetLocation(location);
    const LevelItemPtr last = levels.back();
    freeManager.CurrentLevel = last;
    ApplicationController::SetCurrentLevelsManager(&freeManager);
    CrossSceneController::SetLevelItem(last);

    WinAndExpectTheMenu(last);
    // freeManager lives on this test's stack, so the shared manager is put back before it goes.
    // This line also runs when an assertion inside the helper fails, because that ends only the
    // helper.
    ApplicationController::SetCurrentLevelsManager(manager);
}

TEST_F(GameplayScreenTest, TheNotificationRequestOpensOnceInALifeAndHoldsBackTheOtherChecks) {
    SetRemote(ERemoteConfigKey::notification_request_level, "1_3");
    GameplayLinks::notificationsAllowed = [] { return false; };
    int requests = 0, rateUsAsks = 0, allowed = 0;
    // The stub agrees at once, so the answer is handled while the level is still starting and
    // allowNotifications is expected right after StartLevel.
    GameplayLinks::showNotificationRequest = [&requests](GameplayLinks::Answer answer) {
        ++requests;
        answer(true);
    };
    GameplayLinks::allowNotifications = [&allowed] { ++allowed; };
    GameplayLinks::rateUsCheckShow = [&rateUsAsks] {
        ++rateUsAsks;
        return false;
    };
    OpenLevel("1_3");
    StartLevel();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(allowed, 1);
    EXPECT_EQ(rateUsAsks, 0);
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::request_notification_permission));

    // A second pass on the same level finds the request already marked in the prefs. It is not
    // opened again, and the check for rating, held back the first time, now gets its turn.
    EXPECT_FALSE(screen->ShowNarrativeAfterFade(manager->GetLevelItem("1_3")));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(rateUsAsks, 1);
}

TEST_F(GameplayScreenTest, TheNotificationRequestWaitsForItsLevel) {
    SetRemote(ERemoteConfigKey::notification_request_level, "2_1");
    GameplayLinks::notificationsAllowed = [] { return false; };
    int requests = 0;
    GameplayLinks::showNotificationRequest = [&requests](GameplayLinks::Answer) { ++requests; };
    OpenLevel("1_3");
    StartLevel();
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::request_notification_permission));
}

TEST_F(GameplayScreenTest, TheNoAdsOfferWaitsForAnInterstitialAndComesOnce) {
    int offers = 0, shops = 0;
    GameplayLinks::showShopNoAdsMessage = [&offers](GameplayLinks::Answer answer) {
        ++offers;
        answer(true);
    };
    GameplayLinks::showShop = [&shops] { ++shops; };
    const LevelItemPtr level = OpenLevel("1_3");
    StartLevel();
    EXPECT_EQ(offers, 0);  // no interstitial yet in this session
    EXPECT_FALSE(TutorialData::IsDoneTutorialStep(ETutorialStep::First_Shop_NoAds));

    // The counter is shared by the whole process and not reset by a new screen. The test plays one
    // shown interstitial by raising it, and sets it back to 0 at the end so that later tests begin
    // without one.
    Analytics::AnalyticsController::AdditionallyData().AdsInterNumberPerSession = 1;
    EXPECT_FALSE(screen->ShowNarrativeAfterFade(level));
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(shops, 1);
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::First_Shop_NoAds));
    // The interstitial count is still 1 here, so it is the finished tutorial step that keeps the
    // offer from coming back.
    screen->ShowNarrativeAfterFade(level);
    EXPECT_EQ(offers, 1);
    Analytics::AnalyticsController::AdditionallyData().AdsInterNumberPerSession = 0;
}
