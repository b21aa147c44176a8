// The ghost hint: granted seconds arming and running, banked time, grants outside a level or story
// locations, its tutorial and panel.
#include "ModeWorld.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/TutorialData.h"
#include "puzzle/TovinHintManager.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words::testing {
namespace {

// The using-declaration makes the manager's static reset callable from the fixture; the class adds
// no behaviour of its own.
class TovinAccess : public TovinHintManager {
public:
    using TovinHintManager::ResetStaticsForTests;
};

// Each test gets a gameplay state, a Simple location and a two-word board. The manager itself is
// not made in SetUp, so a test can grant seconds or write saved times before StartLevel creates
// it.
class TovinHint : public ModeWorld {
protected:
    void SetUp() override {
        ModeWorld::SetUp();
        // Static data of the manager outlives a test within one process, so it is cleared here;
        // otherwise a grant in one test could change the next.
        TovinAccess::ResetStaticsForTests();
        GameStateController::ResetForTests();
        GameStateController::Instance().InGamePlay.SetValue(true, true);
        UseLocation(ELocationType::Simple);
        MakeBoard({U"ABC", U"DEF"});
    }
    // The application keeps a raw pointer to the fixture's _levels, which dies with the fixture,
    // so the pointer is cleared first.
    void TearDown() override { ApplicationController::SetCurrentLevelsManager(nullptr); }

    // Call this before StartLevel when a test needs another location type: it replaces the Simple
    // level that SetUp put in place.
    void UseLocation(ELocationType type) {
        _levels.CurrentLevel = MakeLevel(ELevelType::Cross, {}, {U"ABC", U"DEF"}, type);
        ApplicationController::SetCurrentLevelsManager(&_levels);
    }

    // The helper of a gameplay scene, started, with the level begun.
    TovinHintManager* StartLevel() {
        auto* go = engine::GameObject::Create("Tovin");
        figure = engine::GameObject::Create("Figure");
        timer = engine::GameObject::CreateUI("Timer")->AddComponent<engine::Text>();
        auto* manager = go->AddComponent<TovinHintManager>();
        // The figure and the timer text are wired by hand before the first step, so they are in
        // place when the component starts. Level_Start is sent after that step, once the component
        // is there to hear it.
        manager->_tovnItem = figure;
        manager->_timerText = timer;
        world.Step(1);
        GameEventsManager::LogActionHandler(EGameAction::Level_Start);
        return manager;
    }

    // Measured against the engine's clock, which world.Advance moves, not against the machine's
    // time.
    static double SecondsLeft(const TovinHintManager& manager) {
        return (manager.DieTime() - engine::Clock::Now()).TotalSeconds();
    }
    static int Banked() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::tovin_has_time); }

    engine::GameObject* figure = nullptr;
    engine::Text* timer = nullptr;

private:
    FakeLevelsManager _levels;
};

TEST_F(TovinHint, GrantedSecondsArmForThirtySecondsThenRun) {
    auto* manager = StartLevel();
    TovinHintManager::AddTovinHint(60);
    EXPECT_TRUE(manager->IsArming());
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_EQ(Banked(), 60);
    // 29 seconds stay inside the 30-second arming time and 2 more pass it. At 31 seconds the
    // period is about 1 second old, so some 59 seconds are left, within the 1.5 allowed around 60.
    world.Advance(29.0);
    EXPECT_FALSE(manager->IsActive());
    world.Advance(2.0);
    ASSERT_TRUE(manager->IsActive());
    EXPECT_EQ(Banked(), 0);
    EXPECT_NEAR(SecondsLeft(*manager), 60.0, 1.5);
    world.Advance(20.0);
    // The label shows whole seconds, rounded and not cut off; 51 seconds after the grant that is
    // about 39.
    EXPECT_EQ(timer->GetText(), std::to_string(static_cast<int>(std::round(SecondsLeft(*manager)))));
    EXPECT_FALSE(hub->pulsed.empty());

    // This brings the time since the grant to 92 seconds, past the 30 of arming plus 60 of
    // running. The end must also remove the saved die time, or a later level would find a period
    // to resume.
    world.Advance(41.0);
    EXPECT_FALSE(manager->IsActive());
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::tovin_die_time));
    EXPECT_FALSE(figure->ActiveSelf());
}

TEST_F(TovinHint, TheButtonStartsBankedTimeAtOnce) {
    auto* manager = StartLevel();
    TovinHintManager::AddTovinHint(60);
    world.Advance(10.0);
    // Only 10 of the 30 arming seconds have passed, so the running state seen next comes from the
    // button and not from the wait.
    manager->OnActivateButtonClick();
    world.Step(1);
    ASSERT_TRUE(manager->IsActive());
    EXPECT_FALSE(manager->IsArming());
    EXPECT_NEAR(SecondsLeft(*manager), 60.0, 0.5);
}

TEST_F(TovinHint, AGrantWhileRunningExtendsThePeriod) {
    // The die time is saved before the manager exists, so StartLevel has to resume it. The grant
    // then adds to what is left: 20 + 60 = 80.
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::tovin_die_time, engine::Clock::Now().AddSeconds(20));
    auto* manager = StartLevel();
    ASSERT_TRUE(manager->IsActive());
    TovinHintManager::AddTovinHint(60);
    EXPECT_NEAR(SecondsLeft(*manager), 80.0, 1.5);  // a resumed period counts whole seconds
}

TEST_F(TovinHint, GrantsOutsideALevelWaitInTheSavedData) {
    TovinHintManager::AddTovinHint(60);
    EXPECT_EQ(Banked(), 60);
    // Longer than the arming time, yet the banked seconds must not shrink or start without a
    // level. StartLevel then runs them at once, with no arming, so the full 60 are left and the
    // bank is empty.
    world.Advance(40.0);
    auto* manager = StartLevel();
    ASSERT_TRUE(manager->IsActive());
    EXPECT_NEAR(SecondsLeft(*manager), 60.0, 0.5);
    EXPECT_EQ(Banked(), 0);
}

TEST_F(TovinHint, APeriodRunsOnWhileTheLevelIsLeft) {
    auto* manager = StartLevel();
    TovinHintManager::AddTovinHint(100);
    manager->OnActivateButtonClick();
    world.Advance(30.0);
    GameEventsManager::LogActionHandler(EGameAction::Level_End);
    EXPECT_FALSE(manager->Enabled());
    // A grant after the level's end goes to the saved period.
    TovinHintManager::AddTovinHint(10);
    EndScene();
    // The old manager is destroyed at once, so the second StartLevel works with a new one that
    // knows the period only from saved data.
    engine::Object::DestroyImmediate(manager->GetGameObject());

    world.Advance(50.0);
    manager = StartLevel();
    ASSERT_TRUE(manager->IsActive());
    // The period goes on while no level is open: 100 - 30 = 70 left at the level's end, 80 after
    // the grant of 10, and 30 after 50 more seconds.
    EXPECT_NEAR(SecondsLeft(*manager), 30.0, 2.0);
}

TEST_F(TovinHint, OutsideTheStoryLocationsGrantsOnlyChangeSavedData) {
    for (auto type : {ELocationType::None}) {
        UseLocation(type);
        auto* manager = StartLevel();
        EXPECT_FALSE(manager->Enabled());
        TovinHintManager::AddTovinHint(60);
        EXPECT_EQ(Banked(), 60);
        EXPECT_FALSE(manager->IsArming());
        EXPECT_FALSE(figure->ActiveSelf());
        // 40 seconds would be enough to finish arming, so a manager still inactive here shows that
        // the grant never armed it.
        world.Advance(40.0);
        EXPECT_FALSE(manager->IsActive());
    }
}

TEST_F(TovinHint, TheFirstGrantEverShowsTheGhostTutorialOnce) {
    TovinHintManager::AddTovinHint(10);
    TovinHintManager::AddTovinHint(10);
    EXPECT_TRUE(TutorialData::IsDoneTutorialStep(ETutorialStep::Tovin_First));
    int shown = 0;
    // Each comparison adds 1 or 0, so shown counts the matching log lines; two grants must give
    // exactly one.
    for (const auto& line : world.Logs()) shown += line.message == "NarrativeController -> ShowTutorialFirstTovin";
    EXPECT_EQ(shown, 1);
    // Exact equality holds because nothing advances the world between the second grant and this
    // check.
    EXPECT_EQ(TovinHintManager::LastTovinRewardTime, engine::Clock::Now());
}

TEST_F(TovinHint, PanelPositionFollowsTheScreenState) {
    auto* manager = StartLevel();
    struct Case {
        UI::EScreenState state;
        bool atDefault;
    };
    // The rows run in order on one manager. The last OPEN follows CLOSING, so the panel must also
    // leave its default position again, not just reach it.
    const Case cases[] = {{UI::EScreenState::OPENING, false},
                          {UI::EScreenState::OPEN, false},
                          {UI::EScreenState::CLOSE, true},
                          {UI::EScreenState::CLOSING, true},
                          {UI::EScreenState::OPEN, false}};
    for (const auto& c : cases) {
        manager->OnChangeEasyProgressState(c.state);
        EXPECT_EQ(manager->LastPositionIsDefault(), c.atDefault);
    }
}

}  // namespace
}  // namespace Vantor::Words::testing
