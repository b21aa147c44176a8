/*
 * Runs a prize wheel paid for with spins from the inventory or a rewarded ad. OnRotateClick calls
 * Rotate, the wheel asks OnDropItem whether a sector may win, and when it stops OnFinishRotate
 * plays the result and hands the turn back through CheckSpinsAfterRotate. Coins and chests are
 * granted at the draw, energy and boosters only after the stop. _rotating is set for the whole
 * turn, across respins and reward animations, and blocks the buttons; a path that ends a turn must
 * clear it. The items are static, so raised coin amounts survive closing the popup.
 */
#include "meta/UILuckyWheelScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/UITweens.h"
#include "devtools/DebugProperties.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/BalanceConfigs.h"
#include "meta/RewardsController.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/luckywheel/UILuckyWheelAnimItem.h"
#include "meta/luckywheel/UILuckyWheelDynamicItem.h"
#include "meta/luckywheel/UILuckyWheelGoldItem.h"
#include "meta/luckywheel/UILuckyWheelScreenPrefab.h"
#include "puzzle/InventoryController.h"
#include "puzzle/InventoryItemsExecutor.h"
#include "services/AdsManager.h"
#include "services/AnalyticsController.h"
#include "services/EAnalyticsFlags.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::LuckyWheel {

namespace {

using Words::EInventoryItem;

constexpr EAdsPlacement SpinPlacement = EAdsPlacement::Rewarded_LuckyWheel_Spin;

void PlaySound(ESound sound) {
    if (auto* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

void PlayTap() {
    PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
}

// Zero without an inventory, which leads the popup to the ad offer in place of the rotate button.
int StoredSpins() {
    auto* inventory = Words::InventoryController::Instance();
    return inventory ? inventory->GetCount(EInventoryItem::DAILY_SPIN) : 0;
}

void SetVisible(const engine::Ref<engine::Button>& button, bool visible) {
    if (button) button->GetGameObject()->SetActive(visible);
}

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

void StoreLastSpinTime() { PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::daily_spin_last_time, engine::Clock::UtcNow()); }

// These types are cast to inventory items by number in OnFinishRotate, so a type may be listed
// here only if both enums give it the same value.
bool IsBooster(ELuckyWheelItemType type) {
    return type == ELuckyWheelItemType::LETTER_SELECT || type == ELuckyWheelItemType::LETTERS_OF_WORDS ||
           type == ELuckyWheelItemType::WORD_SELECT;
}

}  // namespace

UILuckyWheelScreen* UILuckyWheelScreen::Instance() {
    if (UILuckyWheelScreen* popup = PopupScreenSingleton<UILuckyWheelScreen>::Instance()) return popup;
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UILuckyWheelScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UILuckyWheelScreen>() : nullptr;
}

void UILuckyWheelScreen::ForceShow() {
    if (UILuckyWheelScreen* popup = Instance()) popup->Show(true, false);
}

ELuckyWheelItemType UILuckyWheelScreen::ForceDailyItem() { return DebugProperties::ForceDailyItem.Value(); }

void UILuckyWheelScreen::SetForceDailyItem(ELuckyWheelItemType type) {
    EngineStatics::Register(&DebugProperties::ResetToDefaults);  // the switch lives for one engine run
    DebugProperties::ForceDailyItem.SetValue(type);
}

void UILuckyWheelScreen::ResetStatics() {
    _luckyWheelItems = {};
    _luckyWheelItemsTimeParse.reset();
}

void UILuckyWheelScreen::Start() {
    IResourcesPopupScreen<UILuckyWheelScreen>::Start();
    // The wrapper is a placeholder for the real popup, so click handlers are attached only on the
    // built one.
    if (IsResourcesWrapper()) return;
    if (_rotateButton) _rotateButton->onClick.Add(this, &UILuckyWheelScreen::OnRotateClick);
    if (_adsButton) _adsButton->onClick.Add(this, &UILuckyWheelScreen::OnPlayAdsClick);
}

void UILuckyWheelScreen::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_energyTween);
    IResourcesPopupScreen<UILuckyWheelScreen>::OnDestroy();
}

void UILuckyWheelScreen::OnBeforeShow() {
    IResourcesPopupScreen<UILuckyWheelScreen>::OnBeforeShow();
    // Both start from the stock, so the bar opens either full or empty: 3 stored spins give a full
    // bar and "3/3", 1 gives a full bar and no text, 0 an empty bar.
    _spins = _maxSpins = StoredSpins();
    UI::SequenceExtensions::SafeKill(_energyTween);
    if (_energySlider) _energySlider->SetValue(_spins > 0 ? _energyMinMaxValues.y : _energyMinMaxValues.x);
    SetSpinsText(_maxSpins >= 2 ? fmt::format("{0}/{1}", _spins, _maxSpins) : std::string());
    // Must be reset before CheckSpinTime, which sets the buttons' interactable state from it.
    _rotating = false;
    CheckSpinTime();
    InitializeRewards();
    PlaySound(ESound::popup_appear);
}

void UILuckyWheelScreen::OnBeforeHide() {
    if (_showEvent) PlaySound(ESound::popup_disappear);
    IResourcesPopupScreen<UILuckyWheelScreen>::OnBeforeHide();
}

void UILuckyWheelScreen::OnAfterHide() {
    IResourcesPopupScreen<UILuckyWheelScreen>::OnAfterHide();
    // The list is moved out before it runs, so an action that shows the popup again and queues a
    // new one doesn't change the vector being walked.
    auto actions = std::move(_hideActions);
    _hideActions.clear();
    for (const Callback& action : actions)
        if (action) action();
    _rotating = false;
}

// Queues the action for OnAfterHide, so the inventory item is executed only once the popup has
// hidden.
void UILuckyWheelScreen::HideThen(Callback action) {
    _hideActions.push_back(std::move(action));
    Hide(true, false);
}

void UILuckyWheelScreen::OnOpenLettersReward() {
    HideThen([] {
        PlaySound(ESound::wheel_open_letter);
        Words::InventoryItemsExecutor::Execute(EInventoryItem::LETTER_NEXT_ALL_CELLS, true, nullptr);
    });
}

void UILuckyWheelScreen::OnOpenWordReward() {
    HideThen([] { Words::InventoryItemsExecutor::Execute(EInventoryItem::WORD_RANDOM, true, nullptr); });
}

void UILuckyWheelScreen::OnOpenBoosterReward(EInventoryItem item) {
    HideThen([item] { Words::InventoryItemsExecutor::Execute(item, true, nullptr); });
}

// Splits the reward in two steps for the picture's animation: invoke grants the hints and finish
// hides the popup. invoke captures just the count, so it needs neither the popup nor the sector to
// be alive. A missing reward item counts as 0.
void UILuckyWheelScreen::OnTovinHintReward(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem) {
    PlaySound(ESound::wheel_respin);
    const int count = rewardItem ? rewardItem->Count() : 0;
    engine::Ref<UILuckyWheelScreen> self = this;
    Callback invoke = [count] {
        RewardsController::AddReward(EInventoryItem::TOVIN_HINT, count, false, ERewardsReason::GAME_LUCKY_WHEEL, 1);
    };
    Callback finish = [self] {
        if (self) self->Hide(true, false);
    };
    auto* sector = dynamic_cast<UILuckyWheelDynamicItem*>(item);
    if (auto* picture = sector ? sector->RuntimeItemAs<UILuckyWheelAnimItem>() : nullptr) {
        picture->Play(std::move(invoke), std::move(finish));
        return;
    }
    // No picture to play: the reward and the hide follow at once.
    invoke();
    finish();
}

void UILuckyWheelScreen::Rotate() {
    // The guard sits here and not in the overload, because a respin calls the overload while the
    // turn is still running.
    if (_rotating) return;
    Rotate(true, SpinTurns);
}

engine::DateTime UILuckyWheelScreen::LastSpinTime() {
    // With the debug switch on, each read first sets the stored time to one day ago, overwriting
    // the real one.
    if (DebugProperties::ForceDailyReward.Value())
        PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::daily_spin_last_time,
                                        engine::Clock::UtcNow() - engine::TimeSpan::FromDays(1));
    return PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily_spin_last_time, engine::DateTime::MinValue());
}

void UILuckyWheelScreen::SetSpinsText(const std::string& text) {
    if (_spinsText) _spinsText->SetText(text);
}

void UILuckyWheelScreen::InitializeRewards() {
    EngineStatics::Register(&ResetStatics);
    _acceptedRewards.clear();
    // The items, with the coin items' current steps, last for one local day.
    if (_luckyWheelItems.Empty() || !_luckyWheelItemsTimeParse ||
        engine::Clock::Today() > _luckyWheelItemsTimeParse->Date()) {
        // A failed parse leaves an empty model, and an empty model is parsed again at the next
        // show; a good one is kept until the local date changes, even if the remote value does.
        auto parsed = LuckyWheelItemsModel::Parse(RemoteConfigs::RemoteConfigValues::lucky_wheel_items());
        _luckyWheelItems = parsed ? std::move(*parsed) : LuckyWheelItemsModel();
        _luckyWheelItemsTimeParse = engine::Clock::Now();
    }
    for (const auto& item : _luckyWheelItems.items)
        if (item) _acceptedRewards.push_back(item->Type());
    if (_wheel) _wheel->Initialize(_luckyWheelItems, _acceptedRewards);
}

void UILuckyWheelScreen::CheckSpinTime() {
    _maxSpins = StoredSpins();
    // With spins left the rotate button shows; with none, either the ad button or the panel saying
    // no ad is ready, never both.
    if (_spins <= 0) {
        SetVisible(_rotateButton, false);
        const bool ready = AdsManager::IsReadyRewardedAd(SpinPlacement);
        SetVisible(_adsButton, ready);
        SetVisible(_adsUnavailablePanel, !ready);
    } else {
        SetVisible(_rotateButton, true);
        SetVisible(_adsButton, false);
        SetVisible(_adsUnavailablePanel, false);
    }
    RefreshRotateButton();
}

void UILuckyWheelScreen::RefreshRotateButton() {
    if (_rotateButton) _rotateButton->SetInteractable(!_rotating);
    if (_adsButton) _adsButton->SetInteractable(!_rotating);
}

void UILuckyWheelScreen::SetSpins(int value, bool animated, bool updateInventory) {
    UI::SequenceExtensions::SafeKill(_energyTween);
    // The inventory gets the difference, so it must be taken before _spins is overwritten: going
    // from 3 to 2 decrements by 1.
    if (updateInventory && value != _spins) {
        if (auto* inventory = Words::InventoryController::Instance()) {
            if (value < _spins) inventory->Decrement(EInventoryItem::DAILY_SPIN, _spins - value, true);
            else inventory->Increment(EInventoryItem::DAILY_SPIN, value - _spins, true);
        }
    }
    // A gain can raise the full mark. After the last spin _maxSpins is 0, so one spin from an ad
    // makes it 1 and the bar fills up.
    if (value > _spins && _maxSpins < value) _maxSpins = value;
    _spins = value;
    // A maximum of 0 gives share 0 instead of a division by zero. With limits 0.2 and 1 and 3 of 4
    // spins left, the share is 0.75 and the bar goes to 0.2 + 0.8 * 0.75 = 0.8.
    const float share = _maxSpins > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(_maxSpins), 0.0f, 1.0f) : 0.0f;
    const float bar = _energyMinMaxValues.x + (_energyMinMaxValues.y - _energyMinMaxValues.x) * share;
    if (_energySlider) {
        if (animated) _energyTween = engine::UITweens::Value(_energySlider.Get(), bar, BarSeconds);
        else _energySlider->SetValue(bar);
    }
    SetSpinsText(_maxSpins >= 2 ? std::to_string(value) : std::string());
}

void UILuckyWheelScreen::OnRotateClick() {
    if (ScreenState() != UI::EScreenState::OPEN || _rotating || StoredSpins() <= 0) return;
    if (!_wheel || !_wheel->CanDraw()) return;  // a wheel without a reward to draw keeps the spin
    PlayTap();
    // The spin is spent only once a sector is won.
    if (!Rotate(true, SpinTurns)) return;
    SetSpins(_spins - 1, true, true);
}

// Starts a rotation and returns whether a sector was won; on false the buttons are released again
// and the caller must end or abandon the turn. It doesn't touch the spin count, so respins cost
// nothing.
bool UILuckyWheelScreen::Rotate(bool forward, int value) {
    if (!_wheel) return false;
    _forward = forward;
    _rotating = true;
    RefreshRotateButton();
    UILuckyWheelContainer::Curve curve;
    if (!_rotationCurves.empty())
        curve = _rotationCurves[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_rotationCurves.size())))];
    engine::Ref<UILuckyWheelScreen> self = this;
    const bool drawn = _wheel->DoWheel(
        curve, forward, value,
        [self](DailyRewardItemUI* item, const LuckyWheelItemModelPtr& reward) { return self && self->OnDropItem(item, reward); },
        [self](DailyRewardItemUI* item, const LuckyWheelItemModelPtr& reward) {
            if (self) self->OnFinishRotate(item, reward);
        });
    if (!drawn) {
        engine::Debug::LogWarning("UILuckyWheelScreen -> Rotate -> no sector can be won");
        _rotating = false;
        RefreshRotateButton();
        return false;
    }
    // Respins are logged as spins too, since they come through here.
    GameEventsManager::LogActionHandler(EGameAction::RewardWheelSpin);
    return true;
}

// Makes the last check on a candidate sector and grants coins or a chest on the spot, so true is
// final and false must come before any grant. Energy, respins and boosters pass here and take
// effect in OnFinishRotate.
bool UILuckyWheelScreen::Accept(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem) {
    switch (item->Type()) {
        case ELuckyWheelItemType::Gold:
            ApplicationController::PlayerDataManager().ChangeCoinsCount(rewardItem->Count(), false,
                                                                        ERewardsReason::GAME_LUCKY_WHEEL_COINS);
            return true;
        case ELuckyWheelItemType::Chest: {
            // A chest whose reward id has no active row cannot be granted: the draw moves on.
            RewardModelPtr row = BalanceConfigs::Instance()->GetReward(rewardItem->Reward(), false, true);
            if (!row) return false;
            RewardsController::AddReward(row, false, ERewardsReason::GAME_LUCKY_WHEEL_CHEST, 1);
            Analytics::AnalyticsController::TrackChestOpening(UI::EScreenId::LuckyWheel, row->UID(),
                                                              Analytics::EAnalyticsFlags::AppMetrica);
            _chestRow = std::move(row);
            return true;
        }
        default:
            return true;
    }
}

bool UILuckyWheelScreen::OnDropItem(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem) {
    if (!item || !rewardItem) return false;
    const ELuckyWheelItemType type = item->Type();
    const auto accepted = [this](ELuckyWheelItemType t) {
        return std::find(_acceptedRewards.begin(), _acceptedRewards.end(), t) != _acceptedRewards.end();
    };
    const ELuckyWheelItemType forced = ForceDailyItem();
    // A forced type applies only if the wheel has it; other sectors are then refused. In both
    // branches Accept stands last in the condition, as it pays out and must not run for a refused
    // sector.
    if (forced != ELuckyWheelItemType::None && accepted(forced)) return type == forced && Accept(item, rewardItem);
    const bool result = accepted(type) && Accept(item, rewardItem);
    engine::Debug::Log(fmt::format("DailyRewardUI -> OnDropItem -> type = {0} result = {1}", LuckyWheel::ToString(type),
                                   result ? "True" : "False"));
    return result;
}

// Each branch must either start another rotation or lead to CheckSpinsAfterRotate, otherwise
// _rotating stays set and the buttons remain disabled.
void UILuckyWheelScreen::OnFinishRotate(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem) {
    if (!item || !rewardItem) {
        CheckSpinsAfterRotate();
        return;
    }
    engine::Ref<UILuckyWheelScreen> self = this;
    const ELuckyWheelItemType type = item->Type();
    switch (type) {
        case ELuckyWheelItemType::Gold:
            FinishGold(item, rewardItem);
            return;
        case ELuckyWheelItemType::Energy:
            PlaySound(ESound::wheel_flask);
            // The spins must be added before the turn ends: with 0 left and an item of 2,
            // CheckSpinsAfterRotate sees 2 and keeps the rotate button.
            RewardAnimation(
                type, rewardItem,
                [self, rewardItem] {
                    if (self) self->SetSpins(self->_spins + rewardItem->Count(), true, true);
                },
                [self] {
                    if (self) self->CheckSpinsAfterRotate();
                },
                nullptr);
            return;
        case ELuckyWheelItemType::Respin:
            PlaySound(ESound::wheel_respin);
            // Turns the other way from the last rotation; _rotating stays set through the
            // animation, so no click can start a turn in between.
            RewardAnimation(
                type, rewardItem,
                [self] {
                    // A respin that can win nothing ends the turn.
                    if (self && !self->Rotate(!self->_forward, RespinTurns)) self->CheckSpinsAfterRotate();
                },
                nullptr, nullptr);
            return;
        case ELuckyWheelItemType::Chest:
            FinishChest();
            return;
        default:
            if (IsBooster(type))
                RewardsController::AddReward(static_cast<EInventoryItem>(static_cast<int>(type)), rewardItem->Count(), false,
                                             ERewardsReason::GAME_LUCKY_WHEEL, 1);
            CheckSpinsAfterRotate();
    }
}

void UILuckyWheelScreen::FinishGold(DailyRewardItemUI* item, const LuckyWheelItemModelPtr& rewardItem) {
    auto* gold = dynamic_cast<UILuckyWheelGoldItem*>(item);
    if (!gold) {
        CheckSpinsAfterRotate();
        return;
    }
    const int count = rewardItem->Count();
    PlaySound(count == 0 ? ESound::wheel_0coin : count == 1 ? ESound::wheel_1coin : ESound::wheel_manycoins);
    // The sector keeps showing what was paid while the result shows (its flash, the amount flying
    // into the coins); only then does it step up, and the turn ends when the step-up is done.
    engine::Ref<UILuckyWheelScreen> self = this;
    engine::Ref<UILuckyWheelGoldItem> sector = gold;
    const auto done = [self] {
        if (self) self->CheckSpinsAfterRotate();
    };
    const auto stepUp = [self, sector, rewardItem, done] {
        if (!rewardItem->CanUpgrade()) {
            done();
            return;
        }
        // Raises the shared item, so the higher amount is offered on later turns of the day.
        rewardItem->Upgrade();
        // Other coin sectors sharing the item show its new step with it.
        if (self && self->_wheel)
            for (const auto& [view, item] : self->_wheel->Rewards())
                if (item == rewardItem && view.Get() != sector.Get())
                    if (auto* other = dynamic_cast<UILuckyWheelGoldItem*>(view.Get())) other->SetCoinsValue(rewardItem->Count());
        // If the sector is gone, done must still run or the turn would not end.
        if (sector) sector->PlayChangeValue(rewardItem->Count(), done);
        else done();
    };
    // Waits for two endings, the sector's flash and the coin animation. The count lives on the
    // heap because shown is copied into both; each copy lowers the same number, 2 to 1 to 0, and
    // the last one steps up.
    auto pending = std::make_shared<int>(2);
    const auto shown = [pending, stepUp] {
        if (--*pending == 0) stepUp();
    };
    gold->PlayReward(shown);
    RewardAnimation(
        ELuckyWheelItemType::Gold, rewardItem, [] { ApplicationController::PlayerDataManager().OnChangeCoins(true, true); },
        nullptr, shown);
}

void UILuckyWheelScreen::FinishChest() {
    // Taken out of the member so that a later turn cannot show this chest again.
    RewardModelPtr row = std::move(_chestRow);
    _chestRow = nullptr;
    UIChestOpenScreen* chest = row ? UIChestOpenScreen::Instance() : nullptr;
    if (!chest) {
        CheckSpinsAfterRotate();
        return;
    }
    // The row was granted at the draw: the chest popup only shows it.
    chest->Show(row, false, ERewardsReason::NONE, true, false);
    chest->OnChestOpen([] { ApplicationController::PlayerDataManager().OnChangeCoins(true, true); });
    engine::Ref<UILuckyWheelScreen> self = this;
    // The turn lasts until the chest popup closes, so the wheel stays locked beneath it.
    chest->OnHide([self] {
        if (self) self->CheckSpinsAfterRotate();
    });
}

// Plays the animation registered for the type. Without one the callbacks run at once in the order
// invoke, next, finish, so the reward and the end of the turn don't depend on an animation being
// there.
void UILuckyWheelScreen::RewardAnimation(ELuckyWheelItemType type, const LuckyWheelItemModelPtr& rewardItem,
                                         Callback invokeCallback, Callback nextCallback, Callback finishCallback) {
    const auto animation = _animationItems.find(type);
    if (animation != _animationItems.end() && animation->second) {
        animation->second->Play(rewardItem, std::move(invokeCallback), std::move(nextCallback), std::move(finishCallback));
        return;
    }
    if (invokeCallback) invokeCallback();
    if (nextCallback) nextCallback();
    if (finishCallback) finishCallback();
}

// Ends the turn. The buttons are swapped only when no spins remain; otherwise the rotate button is
// just enabled again.
void UILuckyWheelScreen::CheckSpinsAfterRotate() {
    _rotating = false;
    StoreLastSpinTime();
    if (_spins <= 0) CheckSpinTime();
    RefreshRotateButton();
}

void UILuckyWheelScreen::OnPlayAdsClick() {
    if (ScreenState() != UI::EScreenState::OPEN || _rotating || !AdsManager::IsReadyRewardedAd(SpinPlacement)) return;
    PlayTap();
    engine::Ref<UILuckyWheelScreen> self = this;
    AdsManager::ShowRewardedVideo(SpinPlacement, [self](EAdsShownResult result) {
        if (self) self->OnRewardedResult(result);
    }, false);
}

void UILuckyWheelScreen::OnRewardedResult(EAdsShownResult result) {
    // A result other than Shown pays nothing; the buttons are re-evaluated in either case, as the
    // ad may no longer be ready.
    if (result == EAdsShownResult::Shown) SetSpins(_spins + 1, true, true);
    CheckSpinTime();
}

void UILuckyWheelScreen::OnCloseClick() {
    if (ScreenState() != UI::EScreenState::OPEN || _rotating) return;
    if (_spins > 0) StoreLastSpinTime();
    IResourcesPopupScreen<UILuckyWheelScreen>::OnCloseClick();
}

}  // namespace Vantor::Screens::LuckyWheel
