/*
 * Decides when one subscription placement fires. A game action enters through `EventHandler`,
 * which checks the repetition rule, then the action the place listens to, then the place's own
 * condition: a count, a coin limit or a level. When all agree, `Invoke` records the time, clears
 * the count and raises `onInvoke`. The remote `Param` is the fixed need, while `_param` is the
 * running count that is saved between runs.
 */
#include "store/subscriptions/SubscriptionPlaceItem.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LevelItemExtensions.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::Subscriptions {

namespace {

// A whole number, or none when the text is not one.
std::optional<int> ReadInt(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // `from_chars` takes no leading plus, so it was skipped above. The whole text must be used up:
    // "+12" gives 12, while "12a", "+", an empty text and a number too large for int give none.
    if (error != std::errc() || end != text.data() + text.size() || begin == text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

SubscriptionPlaceItem::SubscriptionPlaceItem(SubscriptionPlaceItemModel itemModel,
                                             std::optional<SubscriptionScreenItemModel> screenItemModel,
                                             const SubscriptionPlaceItemSaveModel* save)
    : _itemModel(std::move(itemModel)), _screenItemModel(std::move(screenItemModel)) {
    // A SESSION placement starts fresh in each run, so a saved firing time must not block it.
    if (save && _itemModel.Period != ESubscriptionPeriod::SESSION) {
        _dateTime = save->DateTime;
        _param = save->Param;
    }
}

std::optional<EGameAction> SubscriptionPlaceItem::PlaceAction(ESubscriptionPlace place) {
    switch (place) {
        case ESubscriptionPlace::APP_LAUNCH: return EGameAction::App_Start;
        case ESubscriptionPlace::GDPR_ACCEPT: return EGameAction::Gdpr_Accept;
        case ESubscriptionPlace::COINS_LESS: return EGameAction::SpendCoins;
        case ESubscriptionPlace::LEVEL_COMPLETE:
        // Both level places hear the same action; they differ in `EventHandler`, where one
        // compares the level and the other counts.
        case ESubscriptionPlace::LEVELS_COMPLETE: return EGameAction::Level_Rewarded;
        case ESubscriptionPlace::ADS_INTER_SHOW: return EGameAction::Ads_Interstitial_Shown;
        case ESubscriptionPlace::ADS_REWARDED_SHOW: return EGameAction::Ads_Reward_Shown;
        case ESubscriptionPlace::NONE: break;
    }
    return std::nullopt;
}

ESubscriptionScreen SubscriptionPlaceItem::ScreenId() const {
    return _screenItemModel ? _screenItemModel->ScreenId : ESubscriptionScreen::None;
}

std::optional<std::vector<Store::EInAppPurchaseItem>> SubscriptionPlaceItem::Items() const {
    // No screen item gives none, whereas a screen item without plans gives an empty list.
    if (!_screenItemModel) return std::nullopt;
    return _screenItemModel->Items;
}

std::optional<Store::EInAppPurchaseItem> SubscriptionPlaceItem::DefaultItemId() const {
    return _screenItemModel ? _screenItemModel->DefaultItemId : std::nullopt;
}

bool SubscriptionPlaceItem::CanInvoke() const {
    switch (_itemModel.Period) {
        case ESubscriptionPeriod::ONCE:
        case ESubscriptionPeriod::SESSION: return !_dateTime;
        // Compares calendar days, not 24 hours: fired at 23:59, it may fire again at 00:00. A
        // stored date later than today blocks it.
        case ESubscriptionPeriod::DAY: return !_dateTime || _dateTime->Date() < engine::Clock::Today();
        case ESubscriptionPeriod::EVERY_TIME: return true;
    }
    return false;
}

bool SubscriptionPlaceItem::CheckActionId(EGameAction action) const {
    const auto listened = PlaceAction(_itemModel.Place);
    return listened && *listened == action;
}

bool SubscriptionPlaceItem::EventHandler(EGameAction action, const std::any& data) {
    // A new session makes the placement ready again but keeps its running count. True is returned
    // only if it had fired, as otherwise nothing changed.
    if (action == EGameAction::SessionStart && _itemModel.Period == ESubscriptionPeriod::SESSION) {
        const bool changed = _dateTime.has_value();
        _dateTime.reset();
        return changed;
    }
    // Occurrences are not counted while the repetition rule blocks the placement, so a DAY
    // placement that fired today starts counting again tomorrow.
    if (!CanInvoke() || !CheckActionId(action)) return false;
    switch (_itemModel.Place) {
        case ESubscriptionPlace::APP_LAUNCH:
        case ESubscriptionPlace::LEVELS_COMPLETE:
        case ESubscriptionPlace::ADS_INTER_SHOW:
        case ESubscriptionPlace::ADS_REWARDED_SHOW:
            // Below the need the count has still gone up, so true is returned and the manager
            // saves it.
            if (!CountAndCheck()) return true;
            break;
        case ESubscriptionPlace::GDPR_ACCEPT: break;
        case ESubscriptionPlace::COINS_LESS:
            if (!CoinsBelowNeed()) return false;
            break;
        case ESubscriptionPlace::LEVEL_COMPLETE:
            if (!IsParamLevel(data)) return false;
            break;
        case ESubscriptionPlace::NONE: return false;
    }
    Invoke(true);
    return true;
}

// Counts one occurrence; true when the count reached the need.
bool SubscriptionPlaceItem::CountAndCheck() {
    // A missing need becomes -1 and never fires; an unreadable one becomes 0 and fires at the
    // first occurrence. With "3" the count goes 1, 2, 3 and the third fires.
    const int need = _itemModel.Param ? ReadInt(*_itemModel.Param).value_or(0) : -1;
    // No count yet, or an unreadable saved one, starts at 1.
    const int count = _param ? ReadInt(*_param).value_or(0) + 1 : 1;
    _param = std::to_string(count);
    return need >= 0 && count >= need;
}

bool SubscriptionPlaceItem::CoinsBelowNeed() const {
    // A missing or unreadable limit becomes 0, which never fires. With "100", 99 coins fire and
    // 100 do not.
    const int need = _itemModel.Param ? ReadInt(*_itemModel.Param).value_or(0) : 0;
    return need > 0 && ApplicationController::HasPlayerDataManager() &&
           ApplicationController::PlayerDataManager().CoinsCount() < need;
}

// The listened action carries the rewarded level (or, from older callers, its id as text).
bool SubscriptionPlaceItem::IsParamLevel(const std::any& data) const {
    // A payload of another type, or a null level, leaves the id empty, and the check below then
    // fails.
    std::string levelId;
    if (const auto* text = std::any_cast<std::string>(&data)) levelId = *text;
    else if (const auto* level = std::any_cast<Words::LevelItemPtr>(&data); level && *level)
        levelId = Words::LevelItemExtensions::LevelIndexString(**level);
    const std::string param = _itemModel.Param.value_or("");
    return !levelId.empty() && !param.empty() && Words::LevelItemExtensions::CompareLevelTo(levelId, param) == 0;
}

void SubscriptionPlaceItem::Invoke(bool setParams) {
    // The state is recorded before the event goes out, so actions published by a listener meet a
    // placement that has already fired. Without `setParams` the event is raised and the state
    // stays as it was.
    if (setParams) {
        _dateTime = engine::Clock::Now();
        _param.reset();
    }
    // `shared_from_this` needs an object already owned by a `shared_ptr`, so placements must be
    // created with `make_shared`, as the manager does.
    onInvoke.Invoke(shared_from_this());
}

}  // namespace Vantor::Screens::Subscriptions
