#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "gameplay/ECellItemId.h"

namespace engine {
class CanvasGroup;
}

namespace Vantor::Words {

// An item shown over a closed grid cell (a bee, food, a present); when the cell opens the grid
// lifts it onto its item layer and the game mode flies it to its counter.
class BaseLetterCellItem : public engine::Behaviour {
public:
    using Callback = std::function<void(BaseLetterCellItem*)>;

    // The item's fade group, wired by its prefab, and the kind the template makes.
    void Setup(engine::CanvasGroup* canvasGroup, ECellItemId specialItemId);

    virtual ECellItemId SpecialItemId() const { return _specialItemId; }
    // Moves the item under `parent` keeping its place on screen, then ResetSize(withSize);
    // nothing when the place cannot be re-expressed for the parent.
    virtual void SetParent(engine::RectTransform* parent, bool withSize);
    // fit: fills its parent; otherwise keeps its current size, centred anchors, scale 1.
    virtual void ResetSize(bool fit);
    virtual void Show(bool animated);
    // Fades out (when animated and visible), turns off, then `callback(item)`.
    virtual void Hide(bool animated, Callback callback);
    // Flies to the target's place in `time` seconds, then `callback(item)`; at once without a flight
    // when the target's place cannot be re-expressed for this item.
    virtual void FlyTo(engine::Transform* targetTransform, float time, Callback callback);
    virtual void FlyToLocal(engine::Vector3 targetPosition, float time, Callback callback);
    virtual void BeforeFly() {}
    virtual void AfterFly() {}

    // The world position of `positionTransform` re-expressed for `targetTransform`'s canvas: through
    // the screen when their root canvases differ and both have a camera. False (and a zero point
    // for a missing transform) when either transform or either canvas is missing.
    static bool TryGetPositionForTargetTransform(engine::Transform* positionTransform,
                                                 engine::Transform* targetTransform, engine::Vector3& position);

protected:
    engine::RectTransform* ItemRect() const { return GetGameObject()->GetRectTransform(); }
    // The jump of every flight: height 0.1, one jump, ease in-out sine.
    void StartFlight(engine::Sequence flight, Callback callback);
    // Turns to face the target before a flight; the bumblebee does.
    virtual void FaceTarget(bool right) { (void)right; }

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    ECellItemId _specialItemId = ECellItemId::PRESENT_BOX;
    engine::Sequence _canvasSequence;
    engine::Sequence _flySequence;
};

}  // namespace Vantor::Words
