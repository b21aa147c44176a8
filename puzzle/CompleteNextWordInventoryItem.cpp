/*
 * Forwards the booster to the completeNextWord link, returning false with the callback untouched
 * when no link is set.
 */
#include "puzzle/CompleteNextWordInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool CompleteNextWordInventoryItem::Execute(EInventoryItem item, Callback callback) {
    return HubLinks::completeNextWord && HubLinks::completeNextWord(false, item, std::move(callback));
}

}  // namespace Vantor::Words
