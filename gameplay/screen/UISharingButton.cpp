/*
 * Keeps the sharing button and its coin badge in step with the sharing popup's state, and opens
 * sharing on a tap. Two static events feed it: an unlock change refreshes the button and then the
 * badge, a reward change the badge alone. SetupSharing has to come before Start, which writes the
 * coin amount once.
 */
#include "gameplay/screen/UISharingButton.h"

#include "foundation/CamerasController.h"
#include "gameplay/popups/ScreenSharingUI.h"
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
    ScreenSharingUI::onChangeShownState.Add(this, &UISharingButton::OnChangeShownState);
    ScreenSharingUI::onChangeRewardState.Add(this, &UISharingButton::OnChangeRewardState);
    // The events report only later changes, so the present state is read here once, after
    // subscribing.
    UpdateState();
    OnChangeRewardState(ScreenSharingUI::CanReward());
}

void UISharingButton::OnDestroy() {
    // Both events are static and outlive the button, so each Add in Start needs its Remove here.
    ScreenSharingUI::onChangeShownState.Remove(this, &UISharingButton::OnChangeShownState);
    ScreenSharingUI::onChangeRewardState.Remove(this, &UISharingButton::OnChangeRewardState);
    UIBaseGameHelpButton::OnDestroy();
}

bool UISharingButton::IsCanUse(const LevelItemPtr&) { return ScreenSharingUI::CanShown(); }

void UISharingButton::OnChangeShownState(bool shown) {
    UpdateState(shown);
    // The badge depends on the unlock as well as on the reward, so an unlock change must recompute
    // it too.
    OnChangeRewardState(ScreenSharingUI::CanReward());
}

void UISharingButton::OnChangeRewardState(bool canReward) {
    // The badge promises coins only when a share now could be made and would pay some.
    const bool pays =
        canReward && ScreenSharingUI::CanShown() && RemoteConfigs::RemoteConfigValues::coins_for_share_screen() > 0;
    if (_coinsPanel) _coinsPanel->GetGameObject()->SetActive(pays);
}

void UISharingButton::OnButtonClick() {
    if (!ScreenSharingUI::CanShown()) return;  // locked until the first finished shuffle
    TapFeedback::Play();
    std::vector<engine::Camera*> cameras;
    // Without a camera controller the list stays empty and sharing is still opened.
    if (CamerasController* controller = CamerasController::Instance())
        cameras = {controller->GetGameCamera(), controller->GetUICamera()};
    GameplayLinks::showSharing(cameras);
}

}  // namespace Vantor::Words
