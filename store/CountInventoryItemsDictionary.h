#pragma once
// The labels that show an offer's reward counts, by inventory item.
#include <map>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor::Store {

class CountInventoryItemsDictionary : public std::map<Words::EInventoryItem, engine::Ref<engine::Text>> {};

}  // namespace Vantor::Store
