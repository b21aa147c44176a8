/*
 * Answers the hub's events on an ordinary level. CheckEnableMode subscribes the handlers, and from
 * then on the hub drives them: an opened letter pans the grid, a solved word zooms it, and solving
 * the last word ends the level as won. Completion is asked from the hub when an event arrives, so
 * the only state kept here is whether the blink was used.
 */
#include "puzzle/modes/ClassicGameModeController.h"

#include "gameplay/SelectorLettersController.h"
#include "gameplay/WordsCrossUIManager.h"

namespace Vantor::Words {

bool ClassicGameModeController::CheckEnableMode(const LevelItemPtr& level, ELevelType levelType) {
    (void)level;
    (void)levelType;
    if (auto* hub = SelectorLettersController::Instance()) {
        // A repeated choice on the same hub must not listen twice.
        hub->onWordLetterOpen.Remove(this, &ClassicGameModeController::OnLetterOpen);
        hub->onWordLetterOpen.Add(this, &ClassicGameModeController::OnLetterOpen);
        hub->onWordSolved.Remove(this, &ClassicGameModeController::OnWordSolved);
        hub->onWordSolved.Add(this, &ClassicGameModeController::OnWordSolved);
        hub->onWordsSolved.Remove(this, &ClassicGameModeController::OnWordsSolved);
        hub->onWordsSolved.Add(this, &ClassicGameModeController::OnWordsSolved);
        hub->onCheckToCompleteLevel.Remove(this, &ClassicGameModeController::OnCheckToCompleteLevel);
        hub->onCheckToCompleteLevel.Add(this, &ClassicGameModeController::OnCheckToCompleteLevel);
    }
    return true;
}

bool ClassicGameModeController::CanUseHint(const std::u32string& word) {
    (void)word;
    return true;
}

bool ClassicGameModeController::CanUseHint(const std::u32string& word, int letterIndex) {
    (void)word;
    (void)letterIndex;
    return true;
}

bool ClassicGameModeController::CanUseHint(char32_t letter) {
    (void)letter;
    return true;
}

// Null for other table styles and for a missing grid; callers then simply leave the view alone.
WordsCrossUIManager* ClassicGameModeController::CrossGrid(const SelectorLettersController& hub) const {
    if (hub.GetTableStyle() != ELevelType::Cross) return nullptr;
    return dynamic_cast<WordsCrossUIManager*>(hub.CurrentWordsGrid());
}

void ClassicGameModeController::OnLetterOpen(UILetterCell* cell, const std::u32string& word, int charIndex) {
    (void)cell;
    CheckTranslate(word, charIndex);
}

void ClassicGameModeController::CheckTranslate(const std::u32string& word, int charIndex) {
    auto* hub = SelectorLettersController::Instance();
    // After the last word the view belongs to the zoom-out in CheckZooming, so no pan is started.
    if (!hub || hub->IsAllCompleted()) return;
    if (auto* grid = CrossGrid(*hub)) grid->TranslateToLetter(word, charIndex, true);
}

void ClassicGameModeController::OnWordSolved(const std::u32string& word, EInventoryItem item) {
    (void)item;
    CheckZooming(word);
}

void ClassicGameModeController::CheckZooming(const std::u32string& word) {
    auto* hub = SelectorLettersController::Instance();
    auto* grid = hub ? CrossGrid(*hub) : nullptr;
    if (!grid) return;
    // With the last word solved there is no next word to look for, so the whole grid is shown
    // instead of a close-up.
    if (hub->IsAllCompleted())
        grid->ZoomOut(true, {});
    else
        grid->ZoomToWord(word, true, {});
}

void ClassicGameModeController::OnWordsSolved() {
    auto* hub = SelectorLettersController::Instance();
    if (hub && hub->IsAllCompleted()) hub->LevelEnd(true);
}

void ClassicGameModeController::OnCheckToCompleteLevel() {
    if (_blinked) return;
    auto* hub = SelectorLettersController::Instance();
    if (!hub) return;
    const auto left = hub->GetNonCompletedWordsStatus();
    // The flag is set only past this test, so calls with two or more words left do not use up the
    // single blink.
    if (left.size() != 1) return;
    _blinked = true;
    if (auto* grid = hub->CurrentWordsGrid()) grid->BlinkWord(left.front().first, kBlinkTime, kBlinkScale);
}

}  // namespace Vantor::Words
