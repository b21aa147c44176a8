#pragma once
#include "engine/ui/Text.h"
#include "gameplay/screen/UIBaseGameHelpButton.h"

namespace Vantor::Words {

// Opens screenshot sharing with the game and interface cameras; shows the coins it pays.
class UISharingButton : public UIBaseGameHelpButton {
public:
    void OnButtonClick() override;
    void SetupSharing(engine::RectTransform* coinsPanel, engine::Text* coinsText);

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _coinsPanel;
    engine::Ref<engine::Text> _coinsText;
};

}  // namespace Vantor::Words
