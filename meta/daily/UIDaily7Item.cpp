/*
 * Turns the flags of one day into the look of its card and runs the chest popup that pays the day
 * out. SetDayInfo writes the label and the ribbon, then hands on to SetState, which derives a
 * single state that picks the text and gradient colours. Setup has to run first, since null parts
 * are skipped and the card would stay unpainted. OpenChest does not consult the state: it pays the
 * reward it is given whatever the card shows.
 */
#include "meta/daily/UIDaily7Item.h"

#include "foundation/LocalizationManager.h"
#include "meta/RewardsController.h"
#include "meta/UIChestOpenScreen.h"
#include "services/AnalyticsController.h"
#include "services/EAnalyticsFlags.h"

namespace Vantor::Screens::DailyRewards {

namespace {

engine::Color Pick(const UIDaily7Item::StateColors& colors, UIDaily7Item::EState state) {
    switch (state) {
        case UIDaily7Item::EState::Completed: return colors.CompletedColor;
        case UIDaily7Item::EState::Active: return colors.ActiveColor;
        case UIDaily7Item::EState::Tomorrow: return colors.TomorrowColor;
        default: return colors.InactiveColor;
    }
}

}  // namespace

void UIDaily7Item::Setup(const Parts& parts) {
    _dayText = parts.dayText;
    _dayTexts.assign(parts.dayTexts.begin(), parts.dayTexts.end());
    _completedPanel = parts.completedPanel;
    _dayGradientTop = parts.dayGradientTop;
    _dayGradientBottom = parts.dayGradientBottom;
    _tomorrowRectTransform = parts.tomorrowRectTransform;
    _textColors = parts.textColors;
    _gradientTopColors = parts.gradientTopColors;
    _gradientBottomColors = parts.gradientBottomColors;
}

void UIDaily7Item::SetDayInfo(int id, bool active, bool completed, bool canOpen) {
    // Ids count from 0, so id 0 is shown as day 1.
    if (_dayText) _dayText->SetText(LocalizationManager::GetLocalization("Daily7_DayN") + " " + std::to_string(id + 1));
    // SetState does not touch the ribbon, so calling it by itself changes the colours and leaves
    // the ribbon as it was.
    if (_tomorrowRectTransform) _tomorrowRectTransform->GetGameObject()->SetActive(active && !canOpen);
    SetState(active, completed, canOpen);
}

void UIDaily7Item::SetState(bool active, bool completed, bool canOpen) {
    if (_completedPanel) _completedPanel->SetActive(completed);
    // The active flag outranks completed: a day that is active and completed but cannot be opened
    // gets the Tomorrow colours, while its completed panel stays shown.
    _state = active && canOpen ? EState::Active : active ? EState::Tomorrow : completed ? EState::Completed : EState::Inactive;
    for (const auto& text : _dayTexts)
        if (text) text->SetColor(Pick(_textColors, _state));
    if (_dayGradientTop) _dayGradientTop->SetColor(Pick(_gradientTopColors, _state));
    if (_dayGradientBottom) _dayGradientBottom->SetColor(Pick(_gradientBottomColors, _state));
}

void UIDaily7Item::OpenChest(const RewardModelPtr& rewardItem, std::function<void()> onTaken,
                             std::function<void()> callback) {
    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    if (!chest) {
        RewardsController::AddReward(rewardItem, true, ERewardsReason::APP_DAILY7_CHEST, 1);
        if (onTaken) onTaken();
        if (callback) callback();
        return;
    }
    chest->Show(rewardItem, true, ERewardsReason::APP_DAILY7_CHEST, true, false);
    // The two popup callbacks share this flag through a shared_ptr because they can run after this
    // call has returned; a bool copied into each would hide the claim from the hide callback.
    auto claimed = std::make_shared<bool>(false);
    chest->OnChestOpen([claimed, rewardItem, onTaken] {
        *claimed = true;
        if (onTaken) onTaken();
        Analytics::AnalyticsController::TrackChestOpening(UI::EScreenId::Daily7, rewardItem->UID(),
                                                          Analytics::EAnalyticsFlags::AppMetrica);
    });
    // Closed without its claim (the popup goes with its scene), the chest is still granted, once.
    chest->OnHide([claimed, rewardItem, onTaken, callback = std::move(callback)] {
        if (!*claimed) {
            RewardsController::AddReward(rewardItem, true, ERewardsReason::APP_DAILY7_CHEST, 1);
            if (onTaken) onTaken();
        }
        if (callback) callback();
    });
}

}  // namespace Vantor::Screens::DailyRewards
