#pragma once
#include <string>

#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/modes/IGameModeController.h"

namespace Vantor::Words {

class SelectorLettersController;
class UILetterCell;
class WordsCrossUIManager;

// The mode of every level no special mode takes: won when all main words are solved, never lost.
// On a crossword it also pans to hinted letters and zooms to solved words.
class ClassicGameModeController : public MonoBehaviourCreatedSingleton<ClassicGameModeController>,
                                  public IGameModeController {
public:
    // Listens to the level's hub; takes every level.
    bool CheckEnableMode(const LevelItemPtr& level, ELevelType levelType) override;
    bool CanUseHint(const std::u32string& word) override;
    bool CanUseHint(const std::u32string& word, int letterIndex) override;
    bool CanUseHint(char32_t letter);

    void OnLetterOpen(UILetterCell* cell, const std::u32string& word, int charIndex);
    void CheckTranslate(const std::u32string& word, int charIndex);
    void OnWordSolved(const std::u32string& word, EInventoryItem item);
    void CheckZooming(const std::u32string& word);
    void OnWordsSolved();
    // Blinks the last unsolved word, once while the controller lives.
    void OnCheckToCompleteLevel();

    bool Blinked() const { return _blinked; }

private:
    static constexpr float kBlinkTime = 1.0f;
    static constexpr float kBlinkScale = 1.25f;

    WordsCrossUIManager* CrossGrid(const SelectorLettersController& hub) const;

    bool _blinked = false;
};

}  // namespace Vantor::Words
