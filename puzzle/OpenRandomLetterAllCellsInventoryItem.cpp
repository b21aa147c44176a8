#include "puzzle/OpenRandomLetterAllCellsInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool OpenRandomLetterAllCellsInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    return hub->SetAndOpenRandomLetterCells(true, item, [callback](const std::vector<UILetterCell*>&) {
        if (callback) callback();
    });
}

}  // namespace Vantor::Words
