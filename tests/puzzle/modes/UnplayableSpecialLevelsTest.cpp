// Special levels that cannot be played are refused with an error and played classic; progress
// ratios stay within the bar.
#include "ModeWorld.h"
#include "puzzle/modes/SpecialFoodGameModeController.h"
#include "puzzle/modes/SpecialItemsGameModeController.h"
#include "puzzle/modes/SpecialScoreGameModeController.h"

namespace Vantor::Words::testing {
namespace {

using UnplayableSpecialLevels = ModeWorld;

// Asks a freshly made mode to take the level; answers whether it did and whether its panel shows.
template <typename Mode>
std::pair<bool, bool> Offer(Mode* mode, const LevelItemPtr& level) {
    // The panel is fetched before the offer, so its visibility can be read afterwards whether the
    // mode took the level or refused it.
    auto* panel = mode->_gameObject.Get();
    const bool taken = mode->CheckEnableMode(level, ELevelType::Cross);
    return {taken, panel->ActiveSelf()};
}

// Each row spoils one thing in a level's parameters. A refusal must log an error, leave no trace
// on the board or the hub, and let the classic mode play the same level to its end.
TEST_F(UnplayableSpecialLevels, AreRefusedWithAnErrorAndPlayedInTheClassicMode) {
    struct Case {
        const char* what;
        ELevelType style;
        std::vector<std::string> params;
    };
    // Item levels give turns, item count and bees, in that order; food levels give food, bad food
    // and a word. Apart from the two short rows, each row has the full three values with a single
    // bad one, so the refusal can be traced to that value.
    const Case cases[] = {
        {"items: too few values", ELevelType::SpecialItems, {"30", "8"}},
        {"items: no turns", ELevelType::SpecialItems, {"0", "8", "4"}},
        {"items: unreadable item count", ELevelType::SpecialItems, {"30", "some", "4"}},
        {"items: negative item count", ELevelType::SpecialItems, {"30", "-2", "4"}},
        {"items: no bees on the board", ELevelType::SpecialItems, {"30", "8", "0"}},
        {"food: too few values", ELevelType::SpecialFood, {"2", "1"}},
        {"food: no food", ELevelType::SpecialFood, {"0", "1", "CAT"}},
        {"food: unreadable food", ELevelType::SpecialFood, {"many", "1", "CAT"}},
        {"food: negative bad food", ELevelType::SpecialFood, {"2", "-1", "CAT"}},
    };
    const std::vector<std::u32string> words{U"ABCDE", U"FGHIJ", U"KLMNO", U"PQRST"};
    for (const auto& c : cases) {
        // Logs are cleared for each row, or the error of an earlier row would satisfy the log
        // check of a later one.
        world.ClearLogs();
        MakeBoard(words);
        const auto level = MakeLevel(c.style, c.params);
        // Both branches give the same pair type, so one conditional can serve two mode classes.
        // The mode is newly made for each row and carries nothing over from the last.
        const auto [taken, shown] =
            c.style == ELevelType::SpecialItems
                ? Offer(MakeMode<SpecialItemsGameModeController>(), level)
                : Offer(MakeMode<SpecialFoodGameModeController>(), level);
        EXPECT_FALSE(taken) << c.what;
        EXPECT_FALSE(shown) << c.what;
        EXPECT_TRUE(world.HasLog(engine::LogType::Error, "level '2_7'")) << c.what;
        // Nothing of the mode is left on the board or listening to the hub.
        for (auto kind : {ECellItemId::BUMBLEBEE, ECellItemId::FOOD, ECellItemId::FOOD_BAD})
            EXPECT_TRUE(grid->ItemCells(kind).empty()) << c.what;
        // A refused mode must not have opened letters in advance either.
        for (const auto& [word, cells] : grid->CurrentWords())
            for (auto* cell : cells) EXPECT_FALSE(cell->IsOpened()) << c.what;
        // Handler counts cannot be negative, so a sum of zero means that none of the five events
        // has a listener. The classic mode is enabled only afterwards, since its own listeners
        // would be counted here.
        EXPECT_EQ(hub->onWordSolved.Count() + hub->onWordsSolved.Count() + hub->onWordLetterOpen.Count() +
                      hub->onCheckToCompleteLevel.Count() + hub->onLeftGame.Count(),
                  0)
            << c.what;

        // The very level just refused goes to the classic mode. Solving the four words must then
        // end it once, as a win.
        EXPECT_TRUE(ClassicGameModeController::Instance()->CheckEnableMode(level, ELevelType::Cross)) << c.what;
        for (const auto& word : words) hub->Solve(word);
        EXPECT_EQ(hub->levelEnds, (std::vector<bool>{true})) << c.what;
        EndScene();
    }
}

// Exposes the counters' progress ratio.
struct ProgressProbe : SpecialScoreGameModeController {
    using SpecialScoreGameModeController::Progress;
};

// The ratio is clamped at both ends: 6 of 4 would be 1.5 and becomes 1, -1 of 4 becomes 0. A need
// of zero or less gives 1 without dividing, since 0/0 has no value and 3/-2 would be negative.
TEST(SpecialModeProgress, RatiosStayWithinTheBarAndANoTargetCountsAsReached) {
    const struct {
        int got, need;
        float ratio;
    } cases[] = {
        {0, 4, 0.0f}, {1, 4, 0.25f}, {4, 4, 1.0f}, {6, 4, 1.0f}, {-1, 4, 0.0f}, {0, 0, 1.0f}, {3, -2, 1.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ProgressProbe::Progress(c.got, c.need), c.ratio) << c.got << "/" << c.need;
}

}  // namespace
}  // namespace Vantor::Words::testing
