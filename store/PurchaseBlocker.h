#pragma once
// What a purchase window shows while a purchase runs: its block image (swallowing taps) and the
// game's activity indicator dimming the screen.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor::Store {

class PurchaseBlocker {
public:
    void SetBlockImage(engine::GameObject* image) { _blockImage = image; }
    void Activate();
    // Hides the image; the indicator fades out when this blocker had launched it.
    void Deactivate();
    bool IsActive() const { return _blockImage && _blockImage->ActiveSelf(); }

private:
    engine::Ref<engine::GameObject> _blockImage;
    bool _indicatorLaunched = false;
};

}  // namespace Vantor::Store
