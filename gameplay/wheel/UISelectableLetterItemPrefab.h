#pragma once
#include "engine/core/Transform.h"
#include "gameplay/wheel/UISelectableLetterItem.h"

namespace Vantor::Words {

// The wheel letter template: a bold letter on a cream circle that lights up orange when selected;
// its hit area is the circle.
class UISelectableLetterItemPrefab {
public:
    static UISelectableLetterItem* Build(engine::Transform* parent);
};

}  // namespace Vantor::Words
