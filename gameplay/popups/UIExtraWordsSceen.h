#pragma once
// The extra-words popup: the extra words found so far, the count towards the current chest and
// the chest itself, which opens by itself when the popup shows with enough words.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "meta/RewardModel.h"

namespace Vantor {
class ChestController;
}

namespace Vantor::Words {

class UIExtraWordsSceen : public UI::IResourcesPopupScreen<UIExtraWordsSceen> {
public:
    void SetExtraWordsText();
    void SetProgress();
    // The current chest's row; without one, a row drawn from the remote fallback reward id (its
    // uid is saved). Every read draws anew.
    static RewardModelPtr GetRewardItem();
    void InitializeReward(bool open);
    // Opens the chest popup for the current chest's row; false when there is nothing to open.
    bool OnClaimRewardClick();
    void OpenChest();
    void OnCloseClick() override;

    void Setup(engine::Button* backButton, engine::Text* wordsText, engine::Text* countExtraWordsText,
               engine::Slider* progressBarSlider, ChestController* chestController);

    bool FullExtraWords() const { return _fullExtraWords; }

protected:
    void Start() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

private:
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Text> _wordsText;
    engine::Ref<engine::Text> _countExtraWordsText;
    engine::Ref<engine::Slider> _progressBarSlider;
    engine::Ref<ChestController> _chestController;
    bool _fullExtraWords = false;
};

}  // namespace Vantor::Words
