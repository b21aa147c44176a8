#include "puzzle/OpenRandomLettersAllWordsInventoryItem.h"
#include "gameplay/SelectorLettersController.h"

namespace Vantor::Words {

bool OpenRandomLettersAllWordsInventoryItem::Execute(EInventoryItem item, Callback callback) {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub) return false;
    return hub->SetAndOpenRandomLettersWords(true, item, [callback](const std::vector<UILetterCell*>&) {
        if (callback) callback();
    });
}

}  // namespace Vantor::Words
