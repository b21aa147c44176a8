#pragma once
// The lucky wheel popup: one stored spin (DAILY_SPIN) per turn, the drawn sector's reward (coins,
// a chest, boosters, more spins or a free respin), and one more spin for a rewarded video when
// none is left.
//   if (auto* wheel = UILuckyWheelScreen::Instance()) wheel->Show(/*animated=*/true, /*force=*/false);
//   // the spin button (OnRotateClick) spends a stored spin and turns onto the drawn sector
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "meta/RewardModel.h"
#include "meta/luckywheel/LuckyWheelAnimationItem.h"
#include "meta/luckywheel/LuckyWheelItemsModel.h"
#include "meta/luckywheel/UILuckyWheelContainer.h"
#include "puzzle/EInventoryItem.h"
#include "services/EAdsShownResult.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelScreen : public UI::IResourcesPopupScreen<UILuckyWheelScreen> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* TitleKey = "Screen_LuckyWheel";
    static constexpr int SpinTurns = 5;
    static constexpr int RespinTurns = 2;
    static constexpr float BarSeconds = 1.0f;

    // Scene data.
    engine::Ref<engine::Slider> _energySlider;
    engine::Vector2 _energyMinMaxValues{0, 1};
    engine::Ref<engine::Text> _spinsText;
    engine::Ref<UILuckyWheelContainer> _wheel;
    std::vector<UILuckyWheelContainer::Curve> _rotationCurves;
    engine::Ref<engine::Button> _rotateButton;
    engine::Ref<engine::Button> _adsButton;
    engine::Ref<engine::GameObject> _adsUnavailablePanel;
    std::map<ELuckyWheelItemType, engine::Ref<LuckyWheelAnimationItem>> _animationItems;

    // The live popup, else a new one as its own canvas root.
    static UILuckyWheelScreen* Instance();
    static void ForceShow();

    void OnCloseClick() override;
    void OnRotateClick();
    void OnPlayAdsClick();

    // A turn of SpinTurns without spending a spin, when no turn is under way.
    void Rotate();
    // The last finished turn (UTC), the smallest date when none is saved; while the developer
    // switch ForceDailyReward is on it is first set to a day before now.
    static engine::DateTime LastSpinTime();

    // Rewards given once the popup has hidden: each queues its action and hides the popup.
    // Open letters: every cell of the next closed letter (LETTER_NEXT_ALL_CELLS).
    void OnOpenLettersReward();
    // Open a word: a random word (WORD_RANDOM).
    void OnOpenWordReward();
    // Open with that booster's action.
    void OnOpenBoosterReward(Words::EInventoryItem item);
    // Seconds of the ghost helper's hint: granted at the sector picture's "invoke", the popup hides
    // at its "finish".
    void OnTovinHintReward(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem);

    void SetSpins(int value, bool animated, bool updateInventory);
    void CheckSpinTime();
    void InitializeRewards();
    // False when no sector can be won: nothing turns.
    bool Rotate(bool forward, int value);
    bool OnDropItem(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem);
    void OnFinishRotate(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem);
    void CheckSpinsAfterRotate();
    void RewardAnimation(ELuckyWheelItemType type, const LuckyWheelItemModelPtr& rewardItem, Callback invokeCallback,
                         Callback nextCallback, Callback finishCallback);

    bool CanSpin() const { return _spins > 0; }
    // The developer switch that makes the wheel settle on one type.
    static ELuckyWheelItemType ForceDailyItem();
    static void SetForceDailyItem(ELuckyWheelItemType type);

    int Spins() const { return _spins; }
    int MaxSpins() const { return _maxSpins; }
    bool Rotating() const { return _rotating; }
    const std::vector<ELuckyWheelItemType>& AcceptedRewards() const { return _acceptedRewards; }
    // The wheel items shared by every opening (parsed again on a new local day).
    static const LuckyWheelItemsModel& LuckyWheelItems() { return _luckyWheelItems; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;

private:
    static void ResetStatics();
    void OnRewardedResult(EAdsShownResult result);
    // Queues the action for after the hide and hides the popup, animated.
    void HideThen(Callback action);
    void SetSpinsText(const std::string& text);
    void RefreshRotateButton();
    void FinishGold(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem);
    void FinishChest();
    bool Accept(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem);

    int _spins = 0;
    int _maxSpins = 0;
    bool _rotating = false;
    bool _forward = true;
    std::vector<ELuckyWheelItemType> _acceptedRewards;
    std::vector<Callback> _hideActions;  // run in order once the popup has hidden
    RewardModelPtr _chestRow;  // granted at the draw, shown after the turn
    engine::Tween _energyTween;

    static inline LuckyWheelItemsModel _luckyWheelItems;
    static inline std::optional<engine::DateTime> _luckyWheelItemsTimeParse;
};

}  // namespace Vantor::Screens::LuckyWheel

namespace Vantor {
using Screens::LuckyWheel::UILuckyWheelScreen;
}  // namespace Vantor
