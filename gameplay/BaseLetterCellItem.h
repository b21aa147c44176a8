#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "gameplay/ECellItemId.h"

namespace Vantor::Words {

// An item shown over a closed grid cell (a bee, food); it flies off when the cell opens.
class BaseLetterCellItem : public engine::Behaviour {
public:
    using Callback = std::function<void(BaseLetterCellItem*)>;

    virtual ECellItemId SpecialItemId() const = 0;
    // Moves the item under `parent` keeping its place on screen.
    virtual void SetParent(engine::RectTransform* parent, bool withSize) = 0;
    // Flies to the target's place in `time` seconds, then `callback(item)`.
    virtual void FlyTo(engine::Transform* targetTransform, float time, Callback callback) = 0;
};

}  // namespace Vantor::Words
