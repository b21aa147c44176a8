#include "puzzle/OpenNextLetterAllCellsInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool OpenNextLetterAllCellsInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    const auto letters = hub->GetNonCompletedLetters();
    if (letters.empty()) return false;
    return hub->SetAndOpenLetterCellsByLetter(letters.front(), item, [callback](const std::vector<UILetterCell*>&) {
        if (callback) callback();
    });
}

}  // namespace Vantor::Words
