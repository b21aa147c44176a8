#include "puzzle/CompleteRandomWordInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool CompleteRandomWordInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    return hub->CompleteRandomWord(item, std::move(callback));
}

}  // namespace Vantor::Words
