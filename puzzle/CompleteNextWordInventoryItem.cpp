#include "puzzle/CompleteNextWordInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool CompleteNextWordInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    return hub->CompleteNextWord(false, item, std::move(callback));
}

}  // namespace Vantor::Words
