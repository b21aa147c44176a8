#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "meta/BaseChestStyleItem.h"

namespace Vantor {

// One image of a chest, dressed by the chest's look.
class UIChestPartItem : public engine::Behaviour {
public:
    EChestPartItem _part = EChestPartItem::NONE;
    engine::Ref<engine::Image> _image;

    // Takes the look's sprite of this part (none when it has none) and its colour when it has one.
    void SetStyleItem(const BaseChestStyleItem& look);
};

}  // namespace Vantor
