/*
 * Drives one chest popup from request to claim and queues requests that come while it is busy.
 * Open stores the request and starts the base show; OnBeforeShow resets the view, OnAfterShow
 * opens the chest, and the chest's callback lists the rewards and brings in the buttons. The
 * advertisement only raises _rewardFactor; the grant itself happens in the claim handler, which
 * then plays the effects and hides. OnAfterHide clears the row and schedules the next waiting
 * request.
 */
#include "meta/UIChestOpenScreen.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITweens.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/RewardsController.h"
#include "meta/UIChestOpenScreenPrefab.h"
#include "services/AdsManager.h"

namespace Vantor {

namespace {

void SetVisible(const engine::Ref<engine::RectTransform>& rect, bool visible) {
    if (rect) rect->GetGameObject()->SetActive(visible);
}

void SetScale(const engine::Ref<engine::RectTransform>& rect, float scale) {
    if (rect) rect->SetLocalScale({scale, scale, 1});
}

// The rect must be set: unlike SetScale this does not check it, so the callers do.
engine::Tween ScaleTo(const engine::Ref<engine::RectTransform>& rect, float scale) {
    return engine::Tweens::Scale(rect.Get(), engine::Vector3(scale, scale, 1), UIChestOpenScreen::ButtonSeconds)
        .SetEase(engine::Ease::Linear);
}

void PlayTap() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
}

}  // namespace

UIChestOpenScreen* UIChestOpenScreen::Instance() {
    if (UIChestOpenScreen* popup = PopupScreenSingleton<UIChestOpenScreen>::Instance()) return popup;
    // No new popup is built while the engine is stopping, so callers must expect null.
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UIChestOpenScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UIChestOpenScreen>() : nullptr;
}

void UIChestOpenScreen::Start() {
    IResourcesPopupScreen<UIChestOpenScreen>::Start();
    if (IsResourcesWrapper()) return;
    if (_claimButton) _claimButton->onClick.Add(this, &UIChestOpenScreen::OnClaimButtonClick);
    if (_x2Button) _x2Button->onClick.Add(this, &UIChestOpenScreen::OnAdsButtonClick);
}

void UIChestOpenScreen::OnDestroy() {
    KillAnimations();
    IResourcesPopupScreen<UIChestOpenScreen>::OnDestroy();
}

void UIChestOpenScreen::KillAnimations() {
    UI::SequenceExtensions::SafeKill(_buttonsSequence);
    UI::SequenceExtensions::SafeKill(_rewardsPanelTween);
    UI::SequenceExtensions::SafeKill(_effectsPanelTween);
}

void UIChestOpenScreen::ClearEvents() {
    if (_lastShowWaits) {
        _waiting.back().onChestOpen = nullptr;
        _waiting.back().onOpenFinish = nullptr;
        return;
    }
    onChestOpen = nullptr;
    onOpenFinish = nullptr;
}

void UIChestOpenScreen::OnChestOpen(Callback callback) {
    (_lastShowWaits ? _waiting.back().onChestOpen : onChestOpen) = std::move(callback);
}

void UIChestOpenScreen::OnOpenFinish(Callback callback) {
    (_lastShowWaits ? _waiting.back().onOpenFinish : onOpenFinish) = std::move(callback);
}

// The base keeps the hide callback of the chest on screen; a waiting chest carries its own until
// ShowNextWaiting hands it over.
void UIChestOpenScreen::OnHide(Callback callback) {
    if (_lastShowWaits)
        _waiting.back().onHide = std::move(callback);
    else
        IResourcesPopupScreen<UIChestOpenScreen>::OnHide(std::move(callback));
}

// A set _row keeps the popup busy even where the screen state already reads CLOSE, until
// OnAfterHide has cleared it.
bool UIChestOpenScreen::IsBusy() const { return _row || ScreenState() != UI::EScreenState::CLOSE; }

void UIChestOpenScreen::Show(const RewardModelPtr& row, bool canDouble, ERewardsReason reason, bool animated,
                             bool force) {
    if (IsResourcesWrapper()) {
        if (UIChestOpenScreen* window = LoadedWindow()) window->Show(row, canDouble, reason, animated, force);
        return;
    }
    // A chest on screen keeps its row, reason and factor until it is claimed; this one waits.
    if (IsBusy()) {
        _waiting.push_back(Showing{row, canDouble, reason, animated, force, nullptr, nullptr, nullptr});
        _lastShowWaits = true;
        return;
    }
    _lastShowWaits = false;
    Open(row, canDouble, reason, animated, force);
}

void UIChestOpenScreen::Open(const RewardModelPtr& row, bool canDouble, ERewardsReason reason, bool animated,
                             bool force) {
    _row = row;
    _reason = reason;
    _canDouble = canDouble;
    // A doubling won for the previous chest must not carry over.
    _rewardFactor = 1;
    ++_showingId;
    IResourcesPopupScreen<UIChestOpenScreen>::Show(animated, force);
}

void UIChestOpenScreen::ShowNextWaiting() {
    // A direct Show may have taken the popup since this call was scheduled; the queue then stays
    // as it is until that chest hides.
    if (_waiting.empty() || IsBusy()) return;
    Showing next = std::move(_waiting.front());
    _waiting.pop_front();
    if (_waiting.empty()) _lastShowWaits = false;
    Open(next.row, next.canDouble, next.reason, next.animated, next.force);
    // Set after Open, since OnBeforeShow runs ClearEvents and could empty them.
    onChestOpen = std::move(next.onChestOpen);
    onOpenFinish = std::move(next.onOpenFinish);
    IResourcesPopupScreen<UIChestOpenScreen>::OnHide(std::move(next.onHide));
}

void UIChestOpenScreen::SetButtonsInteractable(bool value) {
    if (_claimButton) _claimButton->SetInteractable(value);
    if (_x2Button) _x2Button->SetInteractable(value);
}

void UIChestOpenScreen::OnBeforeShow() {
    IResourcesPopupScreen<UIChestOpenScreen>::OnBeforeShow();
    ClearEvents();
    KillAnimations();
    if (_chestController) _chestController->Initialize(EChestState::CLOSE, _row, true);
    SetButtonsInteractable(false);
    SetVisible(_claimButtonRect, false);
    SetVisible(_x2ButtonRect, false);
    // Both panels start hidden at alpha 0, so the later fades begin from nothing.
    if (_rewardsPanel) _rewardsPanel->SetActive(false);
    if (_rewardsPanelGroup) _rewardsPanelGroup->SetAlpha(0);
    if (_effectsPanel) _effectsPanel->SetActive(false);
    if (_effectsPanelGroup) _effectsPanelGroup->SetAlpha(0);
}

void UIChestOpenScreen::OnAfterShow() {
    IResourcesPopupScreen<UIChestOpenScreen>::OnAfterShow();
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::chest_open);
    engine::Ref<UIChestOpenScreen> self = this;
    if (_chestController)
        _chestController->Open(_row, [self] {
            if (self) self->OnOpenStep();
        }, [] {});
    if (_effectsPanel) _effectsPanel->SetActive(true);
    if (_effectsPanelGroup)
        _effectsPanelTween =
            engine::UITweens::Fade(_effectsPanelGroup.Get(), 1, PanelFadeSeconds).SetEase(engine::Ease::Linear);
}

// With animated false the lines are set up from scratch: all are hidden and those with an amount
// are shown again. With true the visible lines stay and their numbers fade over. The factor is
// applied to each entry, so coins of 50 and 20 read +70 at factor 1 and +140 at factor 2.
void UIChestOpenScreen::SetRewardLines(bool animated) {
    if (!animated)
        for (const auto& [item, line] : _rewardItems)
            if (line) line->SetState(false);
    if (!_row) return;
    // An item listed twice shows its whole amount, as it is granted.
    std::map<Words::EInventoryItem, int> amounts;
    for (const auto& reward : _row->RewardItems) amounts[reward.EntityType()] += reward.EntityCount() * _rewardFactor;
    for (const auto& [item, count] : amounts) {
        const auto line = _rewardItems.find(item);
        if (count <= 0 || line == _rewardItems.end() || !line->second) continue;
        line->second->SetReward(count, animated);
        line->second->SetState(true);
    }
}

void UIChestOpenScreen::OnOpenStep() {
    SetRewardLines(false);
    if (_rewardsPanel) {
        _rewardsPanel->SetActive(true);
        if (_rewardsPanelGroup)
            _rewardsPanelTween =
                engine::UITweens::Fade(_rewardsPanelGroup.Get(), 1, PanelFadeSeconds).SetEase(engine::Ease::Linear);
        // Rebuilt after the lines and the panel are active, so the row is placed for the lines
        // really shown.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rewardsPanel->GetRectTransform());
    }
    ShowButtons(_canDouble);
}

// With the offer, the double button grows from 0 to 0.5 s and then becomes clickable; the claim
// button grows from 2.0 to 2.5 s and is enabled when the sequence completes. Without it the claim
// grows at once and is enabled at 0.5 s. Whether an advertisement is ready is asked here once and
// not looked at again for this chest.
void UIChestOpenScreen::ShowButtons(bool canDouble) {
    UI::SequenceExtensions::SafeKill(_buttonsSequence);
    const bool offer = canDouble && AdsManager::IsReadyRewardedAd(EAdsPlacement::Rewarded_Chest_Double);
    engine::Ref<UIChestOpenScreen> self = this;
    _buttonsSequence = engine::Sequence::Create();
    if (offer) {
        SetVisible(_x2ButtonRect, true);
        SetScale(_x2ButtonRect, 0);
        if (_x2ButtonRect) _buttonsSequence.Insert(0, ScaleTo(_x2ButtonRect, 1));
        _buttonsSequence.InsertCallback(ButtonSeconds, [self] {
            if (!self) return;
            if (self->_x2Button) self->_x2Button->SetInteractable(true);
            SetVisible(self->_claimButtonRect, true);
            SetScale(self->_claimButtonRect, 0);
        });
        if (_claimButtonRect) _buttonsSequence.Insert(2.0f, ScaleTo(_claimButtonRect, 1));
        else _buttonsSequence.AppendInterval(2.0f + ButtonSeconds);
    } else {
        SetVisible(_x2ButtonRect, false);
        SetVisible(_claimButtonRect, true);
        SetScale(_claimButtonRect, 0);
        // Without the rect an interval of the same length takes the tween's place, so OnComplete
        // still waits.
        if (_claimButtonRect) _buttonsSequence.Insert(0, ScaleTo(_claimButtonRect, 1));
        else _buttonsSequence.AppendInterval(ButtonSeconds);
    }
    _buttonsSequence.OnComplete([self] {
        if (self && self->_claimButton) self->_claimButton->SetInteractable(true);
    });
    _buttonsSequence.SetTarget(this);
}

void UIChestOpenScreen::OnAdsButtonClick() {
    if (ScreenState() != UI::EScreenState::OPEN) return;
    PlayTap();
    // The claim is blocked while the answer is pending, as it would grant at factor 1.
    SetButtonsInteractable(false);
    UI::SequenceExtensions::SafeKill(_buttonsSequence);
    if (_x2ButtonRect) _buttonsSequence = engine::Sequence::Create().Append(ScaleTo(_x2ButtonRect, 0)).SetTarget(this);
    engine::Ref<UIChestOpenScreen> self = this;
    // Kept by value: if this is showing 3 and the answer comes during showing 4, it is dropped.
    const int showing = _showingId;
    AdsManager::ShowRewardedVideo(EAdsPlacement::Rewarded_Chest_Double, [self, showing](EAdsShownResult result) {
        // A late answer never doubles a later chest.
        if (self && self->_showingId == showing && self->_row) self->OnRewardedResult(result);
    }, false);
}

// The claim is enabled for every result, but only Shown doubles. The factor is set before the
// lines are redrawn because SetRewardLines multiplies by it; the row keeps its single amounts.
void UIChestOpenScreen::OnRewardedResult(EAdsShownResult result) {
    if (_claimButton) _claimButton->SetInteractable(true);
    if (result != EAdsShownResult::Shown) return;
    _rewardFactor = 2;
    SetRewardLines(true);
}

void UIChestOpenScreen::OnClaimButtonClick() {
    if (ScreenState() != UI::EScreenState::OPEN) return;
    PlayTap();
    // The state stays OPEN while the effects play, so disabling the buttons is what keeps a second
    // tap from granting again.
    SetButtonsInteractable(false);
    UI::SequenceExtensions::SafeKill(_buttonsSequence);
    engine::Ref<UIChestOpenScreen> self = this;
    _buttonsSequence = engine::Sequence::Create();
    if (_claimButtonRect) _buttonsSequence.Insert(0, ScaleTo(_claimButtonRect, 0));
    if (_x2ButtonRect && _x2ButtonRect->GetGameObject()->ActiveSelf()) _buttonsSequence.Insert(0, ScaleTo(_x2ButtonRect, 0));
    _buttonsSequence.AppendCallback([self] {
        if (!self) return;
        SetVisible(self->_claimButtonRect, false);
        SetVisible(self->_x2ButtonRect, false);
    });
    _buttonsSequence.SetTarget(this);

    // Granted before the callbacks and effects, so the reward does not depend on the animation
    // reaching its end.
    if (_reason != ERewardsReason::NONE) RewardsController::AddReward(_row, true, _reason, _rewardFactor);
    if (onChestOpen) onChestOpen();
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::chest_rewards);
    const auto finish = [self] {
        if (!self) return;
        // _row is still set here, so a Show made from this callback is queued and opens after the
        // hide.
        if (self->onOpenFinish) self->onOpenFinish();
        self->Hide(true, false);
    };
    if (_chestController) _chestController->PlayRewardsChestEffects(finish);
    else finish();
}

void UIChestOpenScreen::OnAfterHide() {
    IResourcesPopupScreen<UIChestOpenScreen>::OnAfterHide();
    KillAnimations();
    _canDouble = false;
    onOpenFinish = nullptr;
    // Cleared after the base call, so a Show made during that call still finds the popup busy and
    // joins the queue checked below.
    _row = nullptr;
    onChestOpen = nullptr;
    // The next chest opens on the next frame, once the hide has finished.
    if (!_waiting.empty()) {
        engine::Ref<UIChestOpenScreen> self = this;
        CoroutineExecutor::Perform([self] {
            if (self) self->ShowNextWaiting();
        }, 0, GetGameObject());
    }
}

}  // namespace Vantor
