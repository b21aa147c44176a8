/*
 * Makes a bee item fly in from off screen and keeps its picture sized and turned the right way.
 * Size and facing share one value, the picture's local scale: the sign of x is the facing and the
 * magnitude is the fit to the item. Code that changes one must therefore keep the other.
 */
#include "gameplay/grid/LetterCellBumblebeeItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"

namespace Vantor::Words {

void LetterCellBumblebeeItem::SetBumblebee(engine::RectTransform* bumblebee) { _bumblebeeRectTransform = bumblebee; }

void LetterCellBumblebeeItem::ResetSize(bool fit) {
    BaseLetterCellItem::ResetSize(fit);
    engine::RectTransform* bee = _bumblebeeRectTransform.Get();
    if (!bee) return;
    const engine::Vector2 item = ItemRect()->GetRect().Size();
    const engine::Vector2 picture = bee->GetRect().Size();
    // An empty picture rect would divide by zero below, so the scale is left alone.
    if (picture.x <= 0 || picture.y <= 0) return;
    const float side = bee->LocalScale().x < 0 ? -1.0f : 1.0f;
    // An item 90 wide with a picture 120 wide gives 0.75, or -0.75 while the bee faces left.
    bee->SetLocalScale({side * item.x / picture.x, item.y / picture.y, 1.0f});
}

void LetterCellBumblebeeItem::Show(bool animated) {
    BaseLetterCellItem::Show(animated);
    // One of the eight neighbouring screens: x and y each -1, 0 or 1, not both 0.
    int dx = 0, dy = 0;
    // The upper bound of Range is excluded; a draw of 0, 0 would start the bee on its cell, so it
    // is drawn again.
    while (dx == 0 && dy == 0) {
        dx = engine::Random::Range(-1, 2);
        dy = engine::Random::Range(-1, 2);
    }
    engine::RectTransform* rect = ItemRect();
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              engine::Vector2(static_cast<float>(dx * engine::Screen::Width()),
                                              static_cast<float>(dy * engine::Screen::Height())));
    FlyToLocal(engine::Vector3::Zero(), ArriveTime, nullptr);
}

void LetterCellBumblebeeItem::LookToSide(bool right, bool animated) {
    engine::RectTransform* bee = _bumblebeeRectTransform.Get();
    if (!bee) return;
    engine::Vector3 scale = bee->LocalScale();
    scale.x = right ? std::fabs(scale.x) : -std::fabs(scale.x);
    // A turn still running would go on writing the scale against the new one.
    _turnTween.Kill(false);
    if (animated)
        _turnTween = engine::Tweens::Scale(bee, scale, TurnTime);
    else
        bee->SetLocalScale(scale);
}

}  // namespace Vantor::Words
