#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Screens::LevelsMap {

// The chest badge on a level point whose level carries a chest and is not completed yet.
class UILevelPointChestItem : public engine::Behaviour {
public:
    void Setup(engine::Image* chestImage) { _chestImage = chestImage; }

    virtual void SetLevelItem(const Words::LevelItemPtr& levelItem);
    static bool NeedShow(const Words::LevelItemPtr& levelItem);

private:
    engine::Ref<engine::Image> _chestImage;
};

}  // namespace Vantor::Screens::LevelsMap
