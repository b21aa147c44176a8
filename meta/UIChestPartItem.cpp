/*
 * Applies a look's sprite, then its colour if present; without one the old tint stays.
 */
#include "meta/UIChestPartItem.h"

namespace Vantor {

void UIChestPartItem::SetStyleItem(const BaseChestStyleItem& look) {
    if (!_image) return;
    _image->SetSprite(look.GetStyleItem(_part));
    if (const engine::Color* color = look.GetStyleColor(_part)) _image->SetColor(*color);
}

}  // namespace Vantor
