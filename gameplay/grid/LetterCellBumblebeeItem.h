#pragma once
#include "gameplay/BaseLetterCellItem.h"

namespace Vantor::Words {

// The bee of the items mode: flies in from off screen onto its cell and faces where it flies.
class LetterCellBumblebeeItem : public BaseLetterCellItem {
public:
    static constexpr float ArriveTime = 1.0f;
    static constexpr float TurnTime = 0.25f;

    // The bee picture inside the item.
    void SetBumblebee(engine::RectTransform* bumblebee);
    engine::RectTransform* Bumblebee() const { return _bumblebeeRectTransform.Get(); }

    // Also scales the bee picture to the item's size.
    void ResetSize(bool fit) override;
    // Starts one screen away in one of the eight directions and flies onto the cell in 1 s.
    void Show(bool animated) override;
    // Positive scale x facing right, negative facing left.
    void LookToSide(bool right, bool animated);

protected:
    void FaceTarget(bool right) override { LookToSide(right, true); }

private:
    engine::Ref<engine::RectTransform> _bumblebeeRectTransform;
    engine::Tween _turnTween;
};

}  // namespace Vantor::Words
