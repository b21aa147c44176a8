#pragma once
// One look of a chest: a picture per chest part (and, for chests drawn with shapes, a colour).
#include <map>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "meta/EChestPartItem.h"
#include "meta/RewardModel.h"

namespace Vantor {

class BaseChestStyleItem {
public:
    virtual ~BaseChestStyleItem() = default;

    // The part's sprite, or none.
    std::shared_ptr<engine::Sprite> GetStyleItem(EChestPartItem part) const;
    // The part's colour, or none.
    const engine::Color* GetStyleColor(EChestPartItem part) const;

    // The distance of this look from a row; smaller fits better.
    virtual int CheckState(const RewardModel& row) const = 0;

    std::map<EChestPartItem, std::shared_ptr<engine::Sprite>> _sprites;
    std::map<EChestPartItem, engine::Color> _colors;
};

}  // namespace Vantor
