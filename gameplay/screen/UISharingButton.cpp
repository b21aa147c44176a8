#include "gameplay/screen/UISharingButton.h"

#include "foundation/CamerasController.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "services/RemoteConfigValues.h"

namespace Vantor::Words {

void UISharingButton::SetupSharing(engine::RectTransform* coinsPanel, engine::Text* coinsText) {
    _coinsPanel = coinsPanel;
    _coinsText = coinsText;
}

void UISharingButton::Start() {
    UIBaseGameHelpButton::Start();
    if (_coinsText) _coinsText->SetText(std::to_string(RemoteConfigs::RemoteConfigValues::coins_for_share_screen()));
}

void UISharingButton::OnButtonClick() {
    TapFeedback::Play();
    std::vector<engine::Camera*> cameras;
    if (CamerasController* controller = CamerasController::Instance())
        cameras = {controller->GetGameCamera(), controller->GetUICamera()};
    GameplayLinks::showSharing(cameras);
}

}  // namespace Vantor::Words
