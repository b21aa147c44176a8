#include "puzzle/OpenRandomLetterInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool OpenRandomLetterInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    return hub->SetAndOpenRandomLetterCell(item, [callback](UILetterCell*) {
        if (callback) callback();
    });
}

}  // namespace Vantor::Words
