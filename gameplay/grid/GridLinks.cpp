/*
 * Forwards the words grid's calls to the weekly phrase and the hint effects, choosing the target
 * anew at each call. An override that is set takes the call alone: its answer stands even when it
 * is false or null. With neither an override nor a phrases controller, the phrase queries answer
 * false or null and the phrase commands do nothing. The overrides are static, so one set anywhere
 * holds for the whole program until it is replaced or Reset() runs.
 */
#include "gameplay/grid/GridLinks.h"

#include "engine/core/GameObject.h"
#include "gameplay/effects/HintCellEffectController.h"
#include "gameplay/effects/HintWordEffectController.h"
#include "meta/NarrativeController.h"
#include "meta/WeeklyPhrasesController.h"

namespace Vantor::Words {

namespace {

// May be null, so each caller tests it before use.
WeeklyPhrasesController* Phrases() { return WeeklyPhrasesController::Instance(); }

}  // namespace

bool GridLinks::IsPhraseActive() {
    if (isPhraseActive) return isPhraseActive();
    return Phrases() && Phrases()->IsActive();
}

bool GridLinks::IsLetterCell(const std::u32string& word, int letterIndex) {
    if (isLetterCell) return isLetterCell(word, letterIndex);
    return Phrases() && Phrases()->IsLetterCell(word, letterIndex);
}

GridLinks::Record GridLinks::LetterRecord() {
    if (letterRecord) return letterRecord();
    return Phrases() ? Phrases()->WeeklyPhraseLetterCell() : nullptr;
}

void GridLinks::SetLetterCellOpen() {
    if (setLetterCellOpen)
        setLetterCellOpen();
    else if (Phrases())
        Phrases()->SetWeeklyPhraseLetterCellAsOpen(true);
}

void GridLinks::AddCompleteLetter(char32_t letter) {
    if (addCompleteLetter)
        addCompleteLetter(letter);
    else if (Phrases())
        Phrases()->AddCompleteLetter(letter, true, true);
}

void GridLinks::ShowFirstLetterTutorial() {
    if (showFirstLetterTutorial)
        showFirstLetterTutorial();
    else
        NarrativeController::ShowTutorialWeeklyPhraseFirstLetter(nullptr);
}

bool GridLinks::PlayCellEffect(UILetterCell* cell, EInventoryItem item, Action reached, Action finished) {
    if (playCellEffect) return playCellEffect(cell, item, std::move(reached), std::move(finished));
    auto* effects = engine::Object::FindObjectOfType<HintCellEffectController>();
    // Without a controller in the scene this returns false and drops both callbacks unrun, so the
    // caller must not wait for them.
    return effects && effects->Play(cell, item, std::move(reached), std::move(finished));
}

bool GridLinks::PlayWordEffect(const std::vector<UILetterCell*>& cells, const std::u32string& word,
                               EWordDirection direction, EInventoryItem item, CellLetterCallback reached,
                               Action finished) {
    if (playWordEffect) return playWordEffect(cells, word, direction, item, std::move(reached), std::move(finished));
    auto* effects = engine::Object::FindObjectOfType<HintWordEffectController>();
    return effects && effects->Play(cells, word, direction, item, std::move(reached), std::move(finished));
}

// Clears each override by hand; a new one has to be added here too, or it outlives the reset.
void GridLinks::Reset() {
    isPhraseActive = nullptr;
    isLetterCell = nullptr;
    letterRecord = nullptr;
    setLetterCellOpen = nullptr;
    addCompleteLetter = nullptr;
    showFirstLetterTutorial = nullptr;
    playCellEffect = nullptr;
    playWordEffect = nullptr;
}

}  // namespace Vantor::Words
