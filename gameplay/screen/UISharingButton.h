#pragma once
#include "engine/ui/Text.h"
#include "gameplay/screen/UIBaseGameHelpButton.h"

namespace Vantor::Words {

// Opens screenshot sharing with the game and interface cameras once sharing is unlocked (the
// first finished shuffle); its coin badge shows while an unlocked share would be rewarded.
class UISharingButton : public UIBaseGameHelpButton {
public:
    void OnButtonClick() override;
    using UIBaseGameHelpButton::IsCanUse;
    bool IsCanUse(const LevelItemPtr& level) override;
    // The sharing popup's unlock and reward changes.
    void OnChangeShownState(bool shown);
    void OnChangeRewardState(bool canReward);
    void SetupSharing(engine::RectTransform* coinsPanel, engine::Text* coinsText);
    engine::RectTransform* CoinsPanel() const { return _coinsPanel.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> _coinsPanel;
    engine::Ref<engine::Text> _coinsText;
};

}  // namespace Vantor::Words
