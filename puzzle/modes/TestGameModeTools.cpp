/*
 * Triggers level events by hand for testing, working on the current SelectorLettersController and
 * doing nothing when there is none. The extra-word shortcuts borrow a random word from the level's
 * own list, so they need no real extra word.
 */
#include "puzzle/modes/TestGameModeTools.h"

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "foundation/GameEventsManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "puzzle/ExtraWordsManager.h"
#include "puzzle/LevelManagers.h"

namespace Vantor::Words {

namespace {

std::optional<std::u32string> RandomLevelWord(const SelectorLettersController& hub) {
    const auto& words = hub.GetSortedWords();
    // An empty list has no index to draw, so callers get no word and stop.
    if (words.empty()) return std::nullopt;
    return words[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
}

void FlyWord(SelectorLettersController& hub, const std::u32string& word) {
    auto* wheel = UISelectableLettersContainer::Instance();
    // Without a letter wheel the flight is still requested, with no letters to animate.
    hub.FlyExtraWord(wheel ? wheel->GetAnimForCurrentLetters(word) : std::vector<ILetterObject*>{});
}

}  // namespace

void TestGameModeTools::TestCompleteLevel() {
    if (auto* hub = SelectorLettersController::Instance()) hub->LevelEnd(true);
}

void TestGameModeTools::TestAnimExtraWord() {
    auto* hub = SelectorLettersController::Instance();
    if (!hub) return;
    if (const auto word = RandomLevelWord(*hub)) FlyWord(*hub, *word);
}

void TestGameModeTools::TestSolveExtraWord() {
    auto* hub = SelectorLettersController::Instance();
    if (!hub) return;
    const auto word = RandomLevelWord(*hub);
    if (!word) return;
    // Progress is raised before the flight starts and the action is logged last; TestAnimExtraWord
    // does the flight alone and leaves progress untouched.
    LevelManagers::ExtraWordsManager().TEST_IncreaseExtraWordsProgress(*word);
    FlyWord(*hub, *word);
    GameEventsManager::LogActionHandler(EGameAction::WordExtra);
}

}  // namespace Vantor::Words
