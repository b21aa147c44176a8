/*
 * Fills the puzzle's function slots with lambdas that forward to the level-play hub, so puzzle
 * code can open words and letters without knowing the hub's class. Each lambda looks the hub up
 * when it runs, not when it is installed, so the links need no update when the hub goes away.
 * Without a hub the opening and hint links return false and their callbacks are never run.
 */
#include "gameplay/PuzzleHubLinks.h"

#include "gameplay/SelectorLettersController.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

namespace {

SelectorLettersController* Hub() { return SelectorLettersController::Instance(); }

// Calling an empty std::function throws, so a caller that passes no action is let through here.
void Done(const HubLinks::Action& done) {
    if (done) done();
}

}  // namespace

void LinkPuzzleToHub() {
    using Action = HubLinks::Action;
    HubLinks::hasHub = [] { return Hub() != nullptr; };
    HubLinks::completeNextWord = [](bool canUsePlane, EInventoryItem item, Action done) {
        auto* hub = Hub();
        // A missing hub ends the expression at false before `done` is moved.
        return hub && hub->CompleteNextWord(canUsePlane, item, std::move(done));
    };
    HubLinks::completeRandomWord = [](EInventoryItem item, Action done) {
        auto* hub = Hub();
        return hub && hub->CompleteRandomWord(item, std::move(done));
    };
    HubLinks::openNextLetterCell = [](EInventoryItem item, Action done) {
        auto* hub = Hub();
        // The hub hands over the opened cell, but the puzzle's action takes no arguments, so the
        // cell is dropped here. `done` is captured by copy because the hub may call back after
        // this link has returned.
        return hub && hub->SetAndOpenNextLetterCell(item, [done](UILetterCell*) { Done(done); });
    };
    HubLinks::openRandomLetterCell = [](EInventoryItem item, Action done) {
        auto* hub = Hub();
        return hub && hub->SetAndOpenRandomLetterCell(item, [done](UILetterCell*) { Done(done); });
    };
    HubLinks::openLetterCellsByLetter = [](char32_t letter, EInventoryItem item, Action done) {
        auto* hub = Hub();
        return hub && hub->SetAndOpenLetterCellsByLetter(letter, item,
                                                         [done](const std::vector<UILetterCell*>&) { Done(done); });
    };
    HubLinks::openRandomLetterCells = [](bool allCells, EInventoryItem item, Action done) {
        auto* hub = Hub();
        return hub && hub->SetAndOpenRandomLetterCells(allCells, item,
                                                       [done](const std::vector<UILetterCell*>&) { Done(done); });
    };
    HubLinks::openRandomLettersWords = [](bool allWords, EInventoryItem item, Action done) {
        auto* hub = Hub();
        return hub && hub->SetAndOpenRandomLettersWords(allWords, item,
                                                        [done](const std::vector<UILetterCell*>&) { Done(done); });
    };
    HubLinks::nonCompletedLetters = [] {
        auto* hub = Hub();
        return hub ? hub->GetNonCompletedLetters() : std::vector<char32_t>{};
    };
    HubLinks::syncWithWordsGridStated = [](bool saveProgress, bool checkCompleted) {
        if (auto* hub = Hub()) hub->SyncWithWordsGridStated(saveProgress, checkCompleted);
    };
    HubLinks::hintRandomClosedLetter = [](Action hinted, Action finished) {
        auto* hub = Hub();
        // Only the first callback carries a cell and needs wrapping; `finished` already has the
        // plain form and is passed straight on.
        return hub && hub->HintRandomClosedLetter([hinted](UILetterCell*) { Done(hinted); }, std::move(finished));
    };
}

}  // namespace Vantor::Words
