/*
 * Passes an event name up the hierarchy unchanged; the search starts at the parent, so an item on
 * the handler's own object is not considered.
 */
#include "meta/luckywheel/LuckyWheelAnimationHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "meta/luckywheel/LuckyWheelAnimationItem.h"

namespace Vantor::Screens::LuckyWheel {

void LuckyWheelAnimationHandler::AnimationHandle(const std::string& p) {
    engine::Transform* parent = GetTransform()->Parent();
    if (!parent) return;
    if (auto* item = parent->GetGameObject()->GetComponentInParent<LuckyWheelAnimationItem>(true)) item->AnimationHandle(p);
}

}  // namespace Vantor::Screens::LuckyWheel
