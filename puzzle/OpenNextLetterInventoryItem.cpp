#include "puzzle/OpenNextLetterInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool OpenNextLetterInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    return hub->SetAndOpenNextLetterCell(item, [callback](UILetterCell*) {
        if (callback) callback();
    });
}

}  // namespace Vantor::Words
