#pragma once
// The chest opening popup: the chest of a reward row opens, its items are listed, a rewarded
// advertisement may double them, and the claim grants the row with the caller's reason (nothing
// for NONE). `onChestOpen` runs at the claim after the grant, `onOpenFinish` when the reward
// effects end, just before the popup hides; both are set right after Show.
// A Show while a chest is on screen waits its turn: the chests open one after the other, each
// with its own row, reason, doubling and callbacks (set through OnChestOpen, OnOpenFinish and
// OnHide right after its Show).
#include <deque>
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ERewardsReason.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "meta/ChestController.h"
#include "meta/RewardModel.h"
#include "meta/UIBaseRewardItem.h"
#include "services/EAdsShownResult.h"

namespace Vantor {

class UIChestOpenScreen : public UI::IResourcesPopupScreen<UIChestOpenScreen> {
public:
    using Callback = std::function<void()>;

    static constexpr float ButtonSeconds = 0.5f;
    static constexpr float PanelFadeSeconds = 0.5f;

    // Scene data.
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::RectTransform> _claimButtonRect;
    std::map<Words::EInventoryItem, engine::Ref<UIBaseRewardItem>> _rewardItems;
    engine::Ref<engine::GameObject> _rewardsPanel;
    engine::Ref<engine::CanvasGroup> _rewardsPanelGroup;
    engine::Ref<engine::Button> _x2Button;
    engine::Ref<engine::RectTransform> _x2ButtonRect;
    engine::Ref<ChestController> _chestController;
    engine::Ref<engine::GameObject> _effectsPanel;
    engine::Ref<engine::CanvasGroup> _effectsPanelGroup;

    Callback onChestOpen;
    Callback onOpenFinish;

    // The registered popup, else a new one as its own canvas root, so callers always hold the real
    // popup they set their callbacks on.
    static UIChestOpenScreen* Instance();

    void Show(const RewardModelPtr& row, bool canDouble, ERewardsReason reason, bool animated = true,
              bool force = false);
    using UI::IResourcesPopupScreen<UIChestOpenScreen>::Show;

    // The callbacks of the chest last asked for (the one on screen, or the last one waiting).
    void OnChestOpen(Callback callback);
    void OnOpenFinish(Callback callback);
    void OnHide(Callback callback);
    void ClearEvents();
    // Chests asked for while another one was on screen, in order.
    size_t WaitingCount() const { return _waiting.size(); }

    void OnClaimButtonClick();
    void OnAdsButtonClick();

    const RewardModelPtr& Row() const { return _row; }
    ERewardsReason Reason() const { return _reason; }
    int RewardFactor() const { return _rewardFactor; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

private:
    struct Showing {
        RewardModelPtr row;
        bool canDouble = false;
        ERewardsReason reason = ERewardsReason::NONE;
        bool animated = true;
        bool force = false;
        Callback onChestOpen;
        Callback onOpenFinish;
        Callback onHide;
    };

    bool IsBusy() const;
    void Open(const RewardModelPtr& row, bool canDouble, ERewardsReason reason, bool animated, bool force);
    void ShowNextWaiting();
    void OnOpenStep();
    void SetRewardLines(bool animated);
    void ShowButtons(bool canDouble);
    void OnRewardedResult(EAdsShownResult result);
    void SetButtonsInteractable(bool value);
    void KillAnimations();

    RewardModelPtr _row;
    ERewardsReason _reason = ERewardsReason::NONE;
    bool _canDouble = false;
    int _rewardFactor = 1;
    int _showingId = 0;  // grows with every showing; an advertisement's answer belongs to one
    std::deque<Showing> _waiting;
    bool _lastShowWaits = false;  // the last Show was queued: its callbacks go to _waiting.back()
    engine::Sequence _buttonsSequence;
    engine::Tween _rewardsPanelTween;
    engine::Tween _effectsPanelTween;
};

}  // namespace Vantor
