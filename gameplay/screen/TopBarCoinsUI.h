#pragma once
#include "engine/ui/Button.h"
#include "gameplay/screen/ITopBarValueUI.h"

namespace Vantor::Screens::TopBar {

// The coins counter of the top bar: follows the wallet, floats each gain or loss, opens the shop.
class TopBarCoinsUI : public ITopBarValueUI {
public:
    int PlayerValueCount() override;
    // A rise while shown counts up; a drop, or any change while hidden, shows at once.
    void UpdateValueCount(int value, float delay) override;
    void PlayAnim(int value, float duration, float delay) override;
    virtual void PlayAddCoinsCount(int count, float duration, float delay);
    virtual void PlayAddCoinsTest();
    void OnOpenShopButtonClick();

    engine::Text* AddCoinsText() const { return _addCoinsText.Get(); }
    void SetupCoins(engine::Button* openShopButton, engine::Text* addCoinsText);

protected:
    void Awake() override;
    void OnDestroy() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    engine::Ref<engine::Button> _openShopButton;
    engine::Ref<engine::Text> _addCoinsText;
    engine::Sequence _addCoinsSequence;
};

}  // namespace Vantor::Screens::TopBar
