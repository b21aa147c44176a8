// The score mode: points and moves per word, the target, the loss, its panel, and refused levels
// played classic.
#include "ModeWorld.h"
#include "puzzle/modes/SpecialScoreGameModeController.h"

namespace Vantor::Words::testing {
namespace {

class SpecialScoreMode : public ModeWorld {
protected:
    // A score level of these words with Turns and Score.
    SpecialScoreGameModeController* Start(const std::vector<std::u32string>& words, int turns, int score) {
        // The grid has to have the score style as well, since the mode refuses a score level laid
        // out on another grid.
        MakeBoard(words, ELevelType::SpecialScore);
        auto* mode = MakeMode<SpecialScoreGameModeController>();
        const bool taken = mode->CheckEnableMode(
            MakeLevel(ELevelType::SpecialScore, {std::to_string(turns), std::to_string(score)}), ELevelType::SpecialScore);
        EXPECT_TRUE(taken);
        return mode;
    }
};

TEST_F(SpecialScoreMode, ThreeLongWordsReachTheTargetOnTheLastMove) {
    // Each eight-letter word gives 45 points, so two make 90, short of 100, and the third makes
    // 135. That word also uses the last of three moves, so reaching the target must win over
    // running out of moves. DD stays unsolved, which keeps the solved-board ending out of the
    // test.
    auto* mode = Start({U"AAAAAAAA", U"BBBBBBBB", U"CCCCCCCC", U"DD"}, 3, 100);
    hub->Solve(U"AAAAAAAA");
    hub->Solve(U"BBBBBBBB");
    EXPECT_TRUE(hub->levelEnds.empty());
    hub->Solve(U"CCCCCCCC");
    EXPECT_EQ(mode->SpecialScore(), 135);
    EXPECT_EQ(mode->CurrentMove(), 3);
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true}));
}

TEST_F(SpecialScoreMode, PointsAndMovesPerWord) {
    struct Case {
        std::u32string word;
        EInventoryItem item;
        int points, moves;
    };
    // A word gives 5 points per letter plus 5, so two letters give 15 and five give 30. Nine
    // letters score nothing but still cost a move. WORD_RANDOM scores without costing a move,
    // while SPECIAL_GAME_ITEM does both.
    const Case cases[] = {
        {U"AB", EInventoryItem::NONE, 15, 1},
        {U"ABCDE", EInventoryItem::NONE, 30, 1},
        {U"ABCDEFGHI", EInventoryItem::NONE, 0, 1},
        {U"ABCD", EInventoryItem::WORD_RANDOM, 25, 0},
        {U"ABC", EInventoryItem::SPECIAL_GAME_ITEM, 20, 1},
    };
    for (const auto& c : cases) {
        // Points and moves add up over a level, so each case gets a fresh one. The target of 1000
        // is far out of reach.
        auto* mode = Start({c.word, U"ZZ"}, 5, 1000);
        hub->onWordSolved.Invoke(c.word, c.item);
        EXPECT_EQ(mode->SpecialScore(), c.points);
        EXPECT_EQ(mode->CurrentMove(), c.moves);
        EndScene();
    }
}

TEST_F(SpecialScoreMode, LostWhenMovesRunOutOrEveryWordIsSolvedBelowTheTarget) {
    // Two words of two letters give 30 points and use both moves while EF is still open, so only
    // the moves can cause this loss.
    Start({U"AB", U"CD", U"EF"}, 2, 100);
    hub->Solve(U"AB");
    EXPECT_TRUE(hub->levelEnds.empty());
    hub->Solve(U"CD");
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{false}));

    EndScene();
    // Here eight moves remain, so the loss comes from having no words left at 30 of 100 points.
    Start({U"AB", U"CD"}, 10, 100);
    hub->Solve(U"AB");
    hub->Solve(U"CD");
    EXPECT_EQ(hub->levelEnds, (std::vector<bool>{false}));
    // The level has ended: losing again does nothing.
    hub->CheckToCompleteLevel();
    EXPECT_EQ(hub->levelEnds.size(), 1u);
}

TEST_F(SpecialScoreMode, PanelSlidesInAndTheCounterShowsPointsOfTarget) {
    auto* mode = Start({U"ABCD", U"EF"}, 5, 50);
    EXPECT_TRUE(mode->_gameObject->ActiveSelf());
    // The panel is shown 400 units off its resting place at once, then slides to 0 within the time
    // advanced below.
    EXPECT_FLOAT_EQ(mode->_rectTransform->AnchoredPosition().y, 400.0f);
    world.Advance(0.6);
    EXPECT_FLOAT_EQ(mode->_rectTransform->AnchoredPosition().y, 0.0f);
    // Attached after the start, so the text can only come from the update that follows the solved
    // word.
    auto* label = engine::GameObject::CreateUI("Score")->AddComponent<engine::Text>();
    mode->_scoreCountText = label;
    hub->Solve(U"ABCD");
    world.Advance(0.5);
    // Four letters give 25 points, shown against the target of 50.
    EXPECT_EQ(label->GetText(), "25/50");
}

// The refusals shared by every special mode, shown on the score mode.
TEST_F(SpecialScoreMode, RefusedLevelsGoToTheClassicMode) {
    struct Case {
        const char* what;
        ELevelType levelStyle, gridStyle;
        std::vector<std::string> params;
        bool logged;
    };
    // A level of another type or on another grid is simply not for this mode and is refused
    // silently. A score level with unusable values logs an error; "many" reads as 0, which is not
    // a playable target.
    const Case cases[] = {
        {"not a score level", ELevelType::Cross, ELevelType::SpecialScore, {"3", "100"}, false},
        {"laid out on another grid", ELevelType::SpecialScore, ELevelType::Plain, {"3", "100"}, false},
        {"too few parameters", ELevelType::SpecialScore, ELevelType::SpecialScore, {"3"}, true},
        {"no moves", ELevelType::SpecialScore, ELevelType::SpecialScore, {"0", "100"}, true},
        {"an unreadable target", ELevelType::SpecialScore, ELevelType::SpecialScore, {"3", "many"}, true},
    };
    for (const auto& c : cases) {
        // The world lives through all cases, so an earlier case's error would otherwise be found
        // here.
        world.ClearLogs();
        MakeBoard({U"AB", U"CD"}, c.gridStyle);
        auto* mode = MakeMode<SpecialScoreGameModeController>();
        auto* panel = mode->_gameObject.Get();
        EXPECT_FALSE(mode->CheckEnableMode(MakeLevel(c.levelStyle, c.params), c.gridStyle)) << c.what;
        EXPECT_FALSE(panel->ActiveSelf()) << c.what;
        EXPECT_EQ(world.HasLog(engine::LogType::Error, "level '2_7'"), c.logged) << c.what;
        // With no listeners left on any of the three events, the refused mode cannot affect the
        // game played below.
        EXPECT_EQ(hub->onWordSolved.Count() + hub->onCheckToCompleteLevel.Count() + hub->onLeftGame.Count(), 0)
            << c.what;
        // The classic mode then plays it.
        EXPECT_TRUE(ClassicGameModeController::Instance()->CheckEnableMode(MakeLevel(c.levelStyle, c.params),
                                                                           c.gridStyle));
        hub->Solve(U"AB");
        hub->Solve(U"CD");
        // Winning by solving both words shows that the classic rules apply: under score rules 30
        // points would miss the target of 100.
        EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true})) << c.what;
        EndScene();
    }
}

}  // namespace
}  // namespace Vantor::Words::testing
