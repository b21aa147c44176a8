#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/popups/UIFinishScreenBaseItem.h"

namespace Vantor {
class ChestController;
}

namespace Vantor::Words {

// The progress towards the next levels chest on a first completion, and on a chest level the
// chest itself, opened in the chest popup.
class UIFinishScreenLevelsChestsItem : public UIFinishScreenBaseItem {
public:
    static constexpr float StepTime = 0.5f;

    // isActive is not used: the item decides by itself.
    void ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) override;
    void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) override;

    void Setup(engine::Text* progressText, engine::Slider* progressSlide, ChestController* chestController);

private:
    // The label shows total - offset of total, the slider the same share.
    void SetProgress(int total, int offset);
    engine::Sequence ProgressTween(int total, int offset);
    void ShowChest(const LevelItemPtr& chestLevel);

    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Slider> _progressSlide;
    engine::Ref<ChestController> _chestController;
};

}  // namespace Vantor::Words
