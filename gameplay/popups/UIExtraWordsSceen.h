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
    // The current chest's row; without one, a row drawn from the remote fallback reward id. The
    // drawn row's uid is saved and answered again until the chest is claimed, so the picture, the
    // chest popup and the grant show one row, also after a restart.
    static RewardModelPtr GetRewardItem();
    void InitializeReward(bool open);
    // Enough extra words for the current chest: the chest is due until it is claimed.
    static bool IsChestDue();
    // Opens the chest popup for the current chest's row (once, while it is on screen or waiting);
    // false when there is nothing to open. Its claim, after the grant, counts the chest, clears
    // the found words and reports the fill with the count of the chest just opened.
    static bool OnClaimRewardClick();
    static void OpenChest();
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

    static void OnChestClaimed(const std::string& uid, int count);
};

}  // namespace Vantor::Words
