/*
 * Looks up a chest part in the style's maps and returns null when the part has no entry.
 */
#include "meta/BaseChestStyleItem.h"

namespace Vantor {

std::shared_ptr<engine::Sprite> BaseChestStyleItem::GetStyleItem(EChestPartItem part) const {
    const auto it = _sprites.find(part);
    return it == _sprites.end() ? nullptr : it->second;
}

// The pointer leads into _colors, so it must not outlive that entry or this object.
const engine::Color* BaseChestStyleItem::GetStyleColor(EChestPartItem part) const {
    const auto it = _colors.find(part);
    return it == _colors.end() ? nullptr : &it->second;
}

}  // namespace Vantor
