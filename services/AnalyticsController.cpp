/*
 * Turns game happenings into analytics events. Track calls chain a Params builder that gathers
 * names and values from the arguments, the saved preferences, the wallet and the current level,
 * and then pass the result to AnalyticsManager with a provider mask. Initialize subscribes the
 * handlers that keep the shared AnalyticsAdditionallyData current. Track calls read its counters
 * as they stand at that moment, so a counter has to be raised before the event that should carry
 * it. LinkFoundation fills the hooks through which foundation code reaches some of these calls.
 */
#include "services/AnalyticsController.h"

#include <fmt/format.h>

#include "foundation/AnalyticsLinks.h"
#include "foundation/GameEventsManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/MonoBehaviourManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/UnicodeText.h"
#include "meta/AchievementTaskModel.h"
#include "meta/tasks/ITaskItem.h"
#include "puzzle/LevelItem.h"
#include "puzzle/LocationItem.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsParamsNames.h"
#include "services/RemoteConfigController.h"
#include "shell/ApplicationController.h"
#include "store/IShopItem.h"

namespace Vantor::Analytics {

using P = AnalyticsParamsNames;

namespace {

// Builds a parameter map with the game's common values in the order an event lists them.
class Params {
public:
    // Appends without looking for an existing name, so adding the same parameter twice leaves two
    // entries. The returned reference is what lets the calls chain, on a temporary as well as on a
    // named Params.
    Params& Add(std::string_view name, AnyValue value) {
        _map.emplace_back(std::string(name), std::move(value));
        return *this;
    }
    Params& LocCode() { return Add(P::LocalizationCode, LocalizationManager::CurrentLanguageCodeString()); }
    // Only when a levels manager has a current level.
    Params& CurrentLevel() {
        if (const auto level = ApplicationController::CurrentLevel()) Add(P::Level, AnalyticsController::LevelId(*level));
        return *this;
    }
    // Takes the level from the caller instead of asking the application for the current one. A
    // null level leaves the parameter out and the event is still sent.
    Params& Level(const Words::LevelItemPtr& level) {
        if (level) Add(P::Level, AnalyticsController::LevelId(*level));
        return *this;
    }
    Params& SessionNumber() { return Add(P::SessionNumber, AnalyticsController::AdditionallyData().SessionNumber()); }
    // This is the saved count kept under its own preferences key, separate from the per-session
    // count in AnalyticsAdditionallyData. TrackInterstitialComplete raises it just before reading
    // it here.
    Params& AdsInterNumber() { return Add(P::AdsInterNumber, PlayerPrefsManager::GetInt(EPlayerPrefsKey::ads_inter_number)); }
    Params& AdsRewardedNumber() {
        return Add(P::AdsRewardedNumber, PlayerPrefsManager::GetInt(EPlayerPrefsKey::ads_rewarded_number));
    }
    Params& SessionNumberPerDay() {
        return Add(P::SessionNumberPerDay, AnalyticsController::AdditionallyData().SessionNumberPerDay());
    }
    Params& GameDay() { return Add(P::GameDay, AnalyticsAdditionallyData::CurrentGameDay()); }
    // Counts the levels rewarded since the session began, so it stays 0 until the first
    // Level_Rewarded action arrives.
    Params& GameNumberPerSession() {
        return Add(P::GameNumberPerSession, AnalyticsController::AdditionallyData().GameNumberPerSession);
    }
    Params& TimeInApp() {
        auto& data = AnalyticsController::AdditionallyData();
        // Adds the running stretch first; without this the event would carry the total as of the
        // last update. It also saves the new total, so building this parameter changes stored
        // state.
        data.UpdateTimeInGame();
        return Add(P::TimeInApp, static_cast<int>(data.TimeInGame()));
    }
    // Only when the wallet exists.
    Params& CoinsBalance() {
        if (ApplicationController::HasPlayerDataManager())
            Add(P::CoinsBalance, ApplicationController::PlayerDataManager().CoinsCount());
        return *this;
    }
    void Send(EAnalyticsEvent event, EAnalyticsFlags mask) { AnalyticsManager::TrackEvent(event, _map, mask); }

private:
    AnyValueMap _map;
};

// Shared by the increase and decrease events, which differ only in the event id. The amount is
// passed on with the sign the caller gave it, and the balance is read when the event is built.
void TrackCoins(EAnalyticsEvent event, int coins, ERewardsReason reason, EAnalyticsFlags mask) {
    Params()
        .LocCode()
        .CurrentLevel()
        .SessionNumber()
        .GameDay()
        .CoinsBalance()
        .Add(P::Coins, coins)
        .Add(P::Reason, ToString(reason))
        .Send(event, mask);
}

// Uses a named Params because the optional action has to be tested in the middle of the chain.
void TrackSaleNoAds(EAnalyticsEvent event, std::optional<EGameAction> action, EAnalyticsFlags mask) {
    Params params;
    params.CurrentLevel();
    if (action) params.Add(P::ActionType, ToString(*action));
    params.Send(event, mask);
}

// The member name of the task's achievement id (empty without an achievement).
std::string TaskItemId(const ITaskItem& task) {
    const auto& achievement = task.Achievement();
    return achievement ? ToString(achievement->AchievementId()) : std::string();
}

// Counts sessions between finishing a task and claiming it: finished in session 12 and claimed in
// session 15 gives 3, and a claim in the same session gives 0.
int SessionsBeforeClaim(const ITaskItem& task) {
    return AnalyticsController::AdditionallyData().SessionNumber() - task.SessionComplete();
}

void AddWordParams(Params& params, const std::string& word, int levelTime, int wordsLeft, int tries) {
    // The length comes from UnicodeText because std::string::size would count bytes, which is too
    // many for letters that take several bytes in UTF-8. An empty word sends no letter count.
    if (!word.empty()) params.Add(P::LettersCount, static_cast<int>(UnicodeText::Length(word)));
    // The last-word flag is derived from the words left and is true only at exactly 1; both 0 and
    // 2 give false.
    params.Add(P::IsLastWord, wordsLeft == 1).Add(P::LeftWords, wordsLeft).Add(P::TriesCount, tries).Add(P::LevelTime, levelTime);
}

}  // namespace

// The one shared instance is built on the first call, and its foreground stretch starts at that
// moment. Callers get a reference, so changes made through it are seen by every later event.
AnalyticsAdditionallyData& AnalyticsController::AdditionallyData() {
    static AnalyticsAdditionallyData data;
    return data;
}

// The hooks take no mask, so each lambda fixes the providers here. Calling this again simply
// assigns the same hooks once more.
void AnalyticsController::LinkFoundation() {
    // A session start goes to every provider; foundation's other events to AppMetrica.
    AnalyticsLinks::trackSessionStart = [] { TrackSessionStart(EAnalyticsFlags::ALL); };
    AnalyticsLinks::trackSendEmail = [] { TrackSendEmail(EAnalyticsFlags::AppMetrica); };
    AnalyticsLinks::trackCoinsIncrease = [](int coins, ERewardsReason reason) {
        TrackCoinsIncrease(coins, reason, EAnalyticsFlags::AppMetrica);
    };
    AnalyticsLinks::trackCoinsDecrease = [](int coins, ERewardsReason reason) {
        TrackCoinsDecrease(coins, reason, EAnalyticsFlags::AppMetrica);
    };
}

void AnalyticsController::Initialize() {
    // Each handler is removed before it is added, so a repeated Initialize does not subscribe it
    // twice, which would count actions and send launch events double. Without a manager the pause
    // and quit handlers stay unhooked, while the subscriptions further down are still made.
    if (MonoBehaviourManager* manager = MonoBehaviourManager::Instance()) {
        manager->onApplicationPause.Remove(&AnalyticsController::OnPauseHandler);
        manager->onApplicationPause.Add(&AnalyticsController::OnPauseHandler);
        manager->onApplicationQuit.Remove(&AnalyticsController::OnQuitHandler);
        manager->onApplicationQuit.Add(&AnalyticsController::OnQuitHandler);
    }
    GameEventsManager::onHappenedGlobalAction.Remove(&AnalyticsController::OnHappenedActionHandler);
    GameEventsManager::onHappenedGlobalAction.Add(&AnalyticsController::OnHappenedActionHandler);
    RemoteConfigs::RemoteConfigController::onSetParameter.Remove(&AnalyticsController::OnSetRemoteParameterHandler);
    RemoteConfigs::RemoteConfigController::onSetParameter.Add(&AnalyticsController::OnSetRemoteParameterHandler);
}

// Only the test group and the segment are reported; other keys pass without an event. Nothing here
// compares the value with an earlier one, so each delivery of these keys sends an event again.
void AnalyticsController::OnSetRemoteParameterHandler(RemoteConfigs::ERemoteConfigKey key, const std::string& value) {
    constexpr auto mask = GameEventProviders;
    if (key == RemoteConfigs::ERemoteConfigKey::ab_test_group_name)
        TrackAbTestGroup(value, mask);
    else if (key == RemoteConfigs::ERemoteConfigKey::segment_name)
        TrackSegment(value, mask);
}

// Keeps the session counters in step with the game actions. It sends no event itself: the session
// number rises here, on SessionStart, and not in TrackSessionStart.
void AnalyticsController::OnHappenedActionHandler(EGameAction action, const std::any& data) {
    AdditionallyData().OnHappenedAction(action, data);
}

void AnalyticsController::OnPauseHandler(bool paused) {
    // A return to the foreground counts as a launch. This runs before OnPause moves the time
    // marker, so adding TimeInApp to the launch event would count the background time as play;
    // keep it out or swap the two steps.
    if (!paused) TrackAppLaunch(EAnalyticsFlags::ALL);
    AdditionallyData().OnPause(paused);
}

// Adds and saves the stretch that is still running, which would otherwise be lost when the
// application ends without a pause.
void AnalyticsController::OnQuitHandler() { AdditionallyData().UpdateTimeInGame(); }

// Joins the two indexes with an underscore, so location 3 and level 12 give "3_12". The indexes
// are used as stored, with no shift to start from 1.
std::string AnalyticsController::LevelId(const Words::LevelItem& level) {
    return fmt::format("{}_{}", level.LocationIndex, level.LevelIndex);
}

// Picks the label of the highest threshold not above the time: 45 and 59 seconds both give "45s",
// 60 gives "1m", and anything from 1800 up gives "30m". A negative time matches no threshold and
// keeps the starting "0", which differs from the "0s" of a real zero.
std::string AnalyticsController::LevelTimeBucket(int seconds) {
    static const std::pair<int, const char*> buckets[] = {
        {0, "0s"},     {5, "5s"},     {10, "10s"},   {20, "20s"},   {30, "30s"},   {45, "45s"},
        {60, "1m"},    {120, "2m"},   {180, "3m"},   {300, "5m"},   {420, "7m"},   {600, "10m"},
        {780, "13m"},  {1020, "17m"}, {1200, "20m"}, {1500, "25m"}, {1800, "30m"}};
    std::string label = "0";
    for (const auto& [threshold, name] : buckets) {
        // Stopping at the first larger threshold relies on the table being in ascending order; an
        // entry out of place would cut off those after it.
        if (seconds < threshold) break;
        label = name;
    }
    return label;
}

// This number rises with the Ads_Interstitial_Shown action, not with TrackInterstitialShown, so it
// depends on Initialize having subscribed the action handler.
int AnalyticsController::AdsInterNumberPerSession() { return AdditionallyData().AdsInterNumberPerSession; }

// Sent on every resume through OnPauseHandler. It does not raise the session number, so several
// launches can carry the same one.
void AnalyticsController::TrackAppLaunch(EAnalyticsFlags mask) {
    Params().LocCode().SessionNumber().GameDay().Send(EAnalyticsEvent::AppLaunch, mask);
}

// Carries the session number as it stands, so the SessionStart action has to be handled first for
// the event to show the new session.
void AnalyticsController::TrackSessionStart(EAnalyticsFlags mask) {
    Params().LocCode().SessionNumber().GameDay().Send(EAnalyticsEvent::SessionStart, mask);
}

void AnalyticsController::TrackRateUsClick(UI::EScreenId windowId, EAnalyticsFlags mask) {
    Params().Add(P::WindowId, UI::ToString(windowId)).CurrentLevel().Send(EAnalyticsEvent::RateUsClick, mask);
}

void AnalyticsController::TrackSendEmail(EAnalyticsFlags mask) {
    Params().CurrentLevel().Send(EAnalyticsEvent::SendEmail, mask);
}

void AnalyticsController::TrackShareScreenshotAsk(bool shared, EAnalyticsFlags mask) {
    Params().Add(P::Result, shared).CurrentLevel().Send(EAnalyticsEvent::ShareScreenshotAsk, mask);
}

void AnalyticsController::TrackWordComplete(const std::string& word, int levelTime, int wordsLeft, int tries,
                                            EAnalyticsFlags mask) {
    Params params;
    // The word itself is sent only for completed words; TrackWordTry sends just its length. An
    // empty word drops both parameters and the event still goes out.
    if (!word.empty()) params.Add(P::Word, word);
    AddWordParams(params, word, levelTime, wordsLeft, tries);
    params.CurrentLevel().Send(EAnalyticsEvent::WordComplete, mask);
}

void AnalyticsController::TrackWordTry(const std::string& word, int levelTime, int wordsLeft, int tries,
                                       bool isTrashOrSplash, bool isDuplicate, EAnalyticsFlags mask) {
    Params params;
    AddWordParams(params, word, levelTime, wordsLeft, tries);
    params.Add(P::IsTrashOrSplash, isTrashOrSplash)
        .Add(P::IsDuplicate, isDuplicate)
        .CurrentLevel()
        .Send(EAnalyticsEvent::WordTry, mask);
}

void AnalyticsController::TrackCompleteExtraWords(int count, EAnalyticsFlags mask) {
    Params().Add(P::Count, count).CurrentLevel().LocCode().Send(EAnalyticsEvent::CompleteExtraWords, mask);
}

void AnalyticsController::TrackUsedHint(Words::EInventoryItem item, EAnalyticsFlags mask) {
    const std::string name = Words::ToString(item);
    // The item's name serves both as the event's item id and as part of the counter's key, so each
    // hint type has its own count. Changing that text would start a fresh count.
    const int number = PlayerPrefsManager::IncInt(EPlayerPrefsKey::hint_use_number, name, 1, false, true);
    Params()
        .Add(P::ItemId, name)
        .Add(P::HintNumber, number)
        .CurrentLevel()
        .CoinsBalance()
        .Send(EAnalyticsEvent::UsedHint, mask);
}

void AnalyticsController::TrackUsedShuffle(EAnalyticsFlags mask) {
    Params().CurrentLevel().LocCode().Send(EAnalyticsEvent::UsedShuffle, mask);
}

// Reading the time in app here also saves it, so level starts and completions act as checkpoints
// for the foreground total between pauses.
void AnalyticsController::TrackLevelStart(const Words::LevelItemPtr& level, EAnalyticsFlags mask) {
    Params()
        .Level(level)
        .LocCode()
        .GameDay()
        .SessionNumber()
        .SessionNumberPerDay()
        .GameNumberPerSession()
        .TimeInApp()
        .CoinsBalance()
        .Send(EAnalyticsEvent::LevelStart, mask);
}

// Sends the duration twice, as a coarse label and as the exact number: 130 seconds gives "2m" and
// 130. The per-session level count includes this level only if its Level_Rewarded action was
// handled before the call.
void AnalyticsController::TrackLevelComplete(const Words::LevelItemPtr& level, int seconds, EAnalyticsFlags mask) {
    Params()
        .Level(level)
        .Add(P::Time, LevelTimeBucket(seconds))
        .Add(P::LevelTime, seconds)
        .LocCode()
        .GameDay()
        .SessionNumber()
        .GameNumberPerSession()
        .SessionNumberPerDay()
        .TimeInApp()
        .CoinsBalance()
        .Send(EAnalyticsEvent::LevelComplete, mask);
}

void AnalyticsController::TrackCoinsIncrease(int coins, ERewardsReason reason, EAnalyticsFlags mask) {
    TrackCoins(EAnalyticsEvent::CoinsIncrease, coins, reason, mask);
}

void AnalyticsController::TrackCoinsDecrease(int coins, ERewardsReason reason, EAnalyticsFlags mask) {
    TrackCoins(EAnalyticsEvent::CoinsDecrease, coins, reason, mask);
}

void AnalyticsController::TrackChestOpening(UI::EScreenId windowId, const std::string& rewardId,
                                            EAnalyticsFlags mask) {
    Params()
        .CurrentLevel()
        .GameDay()
        .SessionNumber()
        .Add(P::WindowId, UI::ToString(windowId))
        .Add(P::RewardId, rewardId)
        .Send(EAnalyticsEvent::ChestOpening, mask);
}

void AnalyticsController::TrackCampaign(const std::string& name, EAnalyticsFlags mask) {
    // The saved name is compared before SetCampaign receives the new one. HasKey is asked first,
    // so the saved text is read only when there is one. SetCampaign is called in every case, even
    // when the name is empty or unchanged and no event was sent.
    const bool saved = PlayerPrefsManager::HasKey(EPlayerPrefsKey::ads_campaign);
    if (!name.empty() && (!saved || PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign) != name))
        Params().Add(P::ItemId, name).Send(EAnalyticsEvent::Campaign, mask);
    RemoteConfigs::RemoteConfigController::SetCampaign(name);
}

// Reports a purchase by two routes: a payment record with the transaction id, and a
// PurchaseComplete event with the game's own context. Both go to the same mask, the payment record
// first.
void AnalyticsController::TrackPayment(const Store::IShopItem* shopItem, UI::EScreenId screenId, EAnalyticsFlags mask) {
    if (!shopItem) {
        GameLog::LogError("AnalyticsController -> TrackPayment");
        return;
    }
    const std::string itemId = Store::ToString(shopItem->ItemId());
    Params params;
    params.CurrentLevel().GameDay().SessionNumber().Add(P::ItemId, itemId);
    // An item without store data still gets its PurchaseComplete event, only without product id,
    // currency and price. The missing data is logged with the item id.
    if (const auto& store = shopItem->StoreProductData()) {
        params.Add(P::ParamProductId, store->StoreProductId)
            .Add(P::ParamCurrency, store->StoreCurrencyCode)
            .Add(P::ParamMoneyCount, store->StorePrice);
    } else {
        GameLog::LogError("AnalyticsController -> TrackPayment -> ItemId = {0}", itemId);
    }
    params.Add(P::WindowId, UI::ToString(screenId));
    // The payment record needs the store's transaction, price and currency, so it is skipped
    // without them, while the event below is still sent.
    if (const auto& store = shopItem->StoreProductData())
        AnalyticsManager::TrackPayment(store->TransactionId, store->StoreProductId, store->StorePrice,
                                       store->StoreCurrencyCode, mask);
    else
        GameLog::LogError("AnalyticsController -> TrackPayment -> ItemId = {0}", itemId);
    // Adds up the coin rewards only: a bundle of 500 coins, 3 hints and 200 more coins reports
    // 700. A purchase that gives no coins carries no coins parameter at all, rather than a 0.
    int coins = 0;
    for (const auto& reward : shopItem->GetRewards())
        if (reward.EntityType() == Words::EInventoryItem::COINS) coins += reward.EntityCount();
    if (coins != 0) params.Add(P::Coins, coins);
    params.Send(EAnalyticsEvent::PurchaseComplete, mask);
}

void AnalyticsController::TrackFirstAppLaunch(EAnalyticsFlags mask) {
    Params().LocCode().Send(EAnalyticsEvent::FirstAppLaunch, mask);
}

void AnalyticsController::TrackAppLaunchInDay(EAnalyticsFlags mask) {
    Params().LocCode().SessionNumber().GameDay().Send(EAnalyticsEvent::AppLaunchInDay, mask);
}

void AnalyticsController::TrackShareGameLink(EAnalyticsFlags mask) {
    Params().CurrentLevel().Send(EAnalyticsEvent::ShareGameLink, mask);
}

// The coins parameter is the reward passed in, while the balance is read from the wallet now, so
// whether it already includes the reward depends on when the caller pays it out.
void AnalyticsController::TrackFbLikeForCoins(int coins, EAnalyticsFlags mask) {
    Params().Add(P::Coins, coins).CurrentLevel().LocCode().CoinsBalance().Send(EAnalyticsEvent::FbLikeForCoins, mask);
}

void AnalyticsController::TrackFbFirstLoginSuccess(int coins, EAnalyticsFlags mask) {
    Params().Add(P::Coins, coins).CurrentLevel().LocCode().CoinsBalance().Send(EAnalyticsEvent::FbFirstLoginSuccess, mask);
}

// The cast drops the fraction, so a load of 2.9 seconds is reported as 2 and anything under a
// second as 0.
void AnalyticsController::TrackFirebaseRemoteConfigLoaded(bool success, float seconds, bool newUser,
                                                          EAnalyticsFlags mask) {
    Params()
        .Add(P::Success, success)
        .Add(P::Time, static_cast<int>(seconds))
        .Add(P::NewUser, newUser)
        .Send(EAnalyticsEvent::FirebaseRemoteConfigLoaded, mask);
}

// The segment name travels under the general item id parameter, as the test group does below; only
// the event id tells the two apart.
void AnalyticsController::TrackSegment(const std::string& name, EAnalyticsFlags mask) {
    Params().Add(P::ItemId, name).Send(EAnalyticsEvent::Segment, mask);
}

void AnalyticsController::TrackAbTestGroup(const std::string& name, EAnalyticsFlags mask) {
    Params().Add(P::ItemId, name).Send(EAnalyticsEvent::AbTestGroup, mask);
}

void AnalyticsController::TrackInterstitialShown(EAnalyticsFlags mask) {
    Params().CurrentLevel().SessionNumber().Send(EAnalyticsEvent::InterstitialShown, mask);
}

void AnalyticsController::TrackInterstitialComplete(EAdsShownResult result, EAnalyticsFlags mask) {
    // Raised whatever the result is, so a failed or skipped view counts too if it is reported
    // here. It must stay before the chain, which reads the same key back: a saved 7 is sent as 8.
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::ads_inter_number, 1);
    Params()
        .Add(P::Result, ToString(result))
        .CurrentLevel()
        .SessionNumber()
        .SessionNumberPerDay()
        .AdsInterNumber()
        .Send(EAnalyticsEvent::InterstitialComplete, mask);
}

void AnalyticsController::TrackInterstitialShowFailed(EAnalyticsFlags mask) {
    Params().CurrentLevel().SessionNumber().Send(EAnalyticsEvent::InterstitialShowFailed, mask);
}

void AnalyticsController::TrackRewardedShown(EAnalyticsFlags mask) {
    Params().CurrentLevel().Send(EAnalyticsEvent::RewardedShown, mask);
}

void AnalyticsController::TrackRewardedComplete(EAdsShownResult result, EAnalyticsFlags mask) {
    // Works like the interstitial counter but under its own key, so the two kinds of advertising
    // never share a number. Moving it after the send would make the event lag by one.
    PlayerPrefsManager::IncInt(EPlayerPrefsKey::ads_rewarded_number, 1);
    Params()
        .Add(P::Result, ToString(result))
        .CurrentLevel()
        .AdsRewardedNumber()
        .Send(EAnalyticsEvent::RewardedComplete, mask);
}

void AnalyticsController::TrackRewardedShowFailed(EAnalyticsFlags mask) {
    Params().CurrentLevel().Send(EAnalyticsEvent::RewardedShowFailed, mask);
}

void AnalyticsController::TrackDoubleCoinsByReward(int count, EAnalyticsFlags mask) {
    Params().Add(P::Count, count).CurrentLevel().Send(EAnalyticsEvent::DoubleCoinsByReward, mask);
}

void AnalyticsController::TrackSaleNoAdsOpened(std::optional<EGameAction> action, EAnalyticsFlags mask) {
    TrackSaleNoAds(EAnalyticsEvent::SaleNoAdsOpened, action, mask);
}

void AnalyticsController::TrackSaleNoAdsPurchase(std::optional<EGameAction> action, EAnalyticsFlags mask) {
    TrackSaleNoAds(EAnalyticsEvent::SaleNoAdsPurchase, action, mask);
}

void AnalyticsController::TrackOpenByDynamicLink(const std::string& url, EAnalyticsFlags mask) {
    Params().Add(P::Uri, url).Send(EAnalyticsEvent::OpenByDynamicLink, mask);
}

// The answer goes out as text, whereas TrackShareScreenshotAsk sends a bool under the same
// parameter name. Passing the bool directly here would change the type that the event carries.
void AnalyticsController::TrackNotificationRequestResult(bool result, EAnalyticsFlags mask) {
    Params().Add(P::Result, std::string(result ? "True" : "False")).Send(EAnalyticsEvent::NotificationRequestResult, mask);
}

void AnalyticsController::TrackQuestionNarrativeResult(Narratives::ENarrativeType type, ENarrativeAnswer answer,
                                                       EAnalyticsFlags mask) {
    Params()
        .Add(P::ItemId, Narratives::ToString(type))
        .Add(P::Result, ToString(answer))
        .Send(EAnalyticsEvent::QuestionNarrativeResult, mask);
}

void AnalyticsController::TrackNarrativeShown(Narratives::ENarrativeType type, EAnalyticsFlags mask) {
    Params().Add(P::ItemId, Narratives::ToString(type)).Send(EAnalyticsEvent::NarrativeShown, mask);
}

// Takes the achievement id directly, while the claim event gets it from the task through
// TaskItemId. Both use the same text form, so a completion and its claim can be matched by item
// id.
void AnalyticsController::TrackDailyTaskComplete(EAchievementTaskItem item, int count, const std::string& rewardId,
                                                 EAnalyticsFlags mask) {
    Params()
        .Add(P::ItemId, ToString(item))
        .Add(P::Count, std::to_string(count))
        .Add(P::RewardId, rewardId)
        .GameDay()
        .CurrentLevel()
        .SessionNumber()
        .SessionNumberPerDay()
        .Send(EAnalyticsEvent::DailyTaskComplete, mask);
}

// A task without an achievement is still reported, with an empty item id. The gap in sessions is
// worked out at the time of the call, from the current session number.
void AnalyticsController::TrackDailyTaskClaim(const ITaskItem& task, EAnalyticsFlags mask) {
    Params()
        .Add(P::ItemId, TaskItemId(task))
        .Add(P::RewardId, task.RewardUID())
        .Add(P::SessionsBeforeClaimReward, SessionsBeforeClaim(task))
        .GameDay()
        .CurrentLevel()
        .SessionNumber()
        .SessionNumberPerDay()
        .Send(EAnalyticsEvent::DailyTaskClaim, mask);
}

void AnalyticsController::TrackDailyTaskCompleteAll(EAnalyticsFlags mask) {
    Params().GameDay().CurrentLevel().SessionNumber().SessionNumberPerDay().Send(EAnalyticsEvent::DailyTaskCompleteAll,
                                                                                  mask);
}

// Carries no level, game day or session number; the number of sessions waited is its only link to
// the session count.
void AnalyticsController::TrackAchievementClaim(const ITaskItem& task, int step, EAnalyticsFlags mask) {
    Params()
        .Add(P::ItemId, TaskItemId(task))
        .Add(P::RewardId, task.RewardUID())
        .Add(P::Step, std::to_string(step))
        .Add(P::SessionsBeforeClaimReward, SessionsBeforeClaim(task))
        .Send(EAnalyticsEvent::AchievementClaim, mask);
}

// Unlike the claim event, this one includes the session number and the current level, so it shows
// where in the game the step was reached.
void AnalyticsController::TrackAchievementComplete(EAchievementTaskItem item, int count, const std::string& rewardId,
                                                   int step, EAnalyticsFlags mask) {
    Params()
        .Add(P::ItemId, ToString(item))
        .Add(P::Step, std::to_string(step))
        .Add(P::Count, std::to_string(count))
        .Add(P::RewardId, rewardId)
        .SessionNumber()
        .CurrentLevel()
        .Send(EAnalyticsEvent::AchievementComplete, mask);
}

void AnalyticsController::TrackAchievementCompleteFull(EAchievementTaskItem item, EAnalyticsFlags mask) {
    Params().Add(P::ItemId, ToString(item)).Send(EAnalyticsEvent::AchievementCompleteFull, mask);
}

void AnalyticsController::TrackClearAppData(EAnalyticsFlags mask) {
    AnalyticsManager::TrackEvent(EAnalyticsEvent::ClearAppData, mask);
}

void AnalyticsController::TrackSpecialModeLifeAllRestore(EAnalyticsFlags mask) {
    Params().LocCode().CurrentLevel().SessionNumber().GameDay().CoinsBalance().Send(
        EAnalyticsEvent::SpecialMode_LifeAllRestore, mask);
}

// Appends to the caller's map without checking for an earlier entry, so calling it twice on one
// map adds the location twice. The index is sent as text, and the map is left unchanged when there
// is no current location.
void AnalyticsController::AddCurrentLocation(AnyValueMap& map) {
    if (const auto location = ApplicationController::CurrentLocation())
        map.emplace_back(std::string(P::Location), std::to_string(location->LocationIndex()));
}

}  // namespace Vantor::Analytics
