/*
 * Routes a received link to the handler for its kind. Initialize subscribes the singleton to the
 * receiver's event; OnReceiveDynamicLink then reads the kind, drops the link if there is none, and
 * passes the optional value on, leaving each handler to judge it. A bonus value moves through two
 * stores: the static _pendingBonuses while its chest popup is unclaimed, and a saved dynamicLink
 * mark once it is claimed. A handler that refuses a link returns without changing anything.
 */
#include "shell/links/DynamicLinksController.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "devtools/DebugLogger.h"
#include "devtools/DebugMethods.h"
#include "devtools/DevUI.h"
#include "devtools/DeveloperSettings.h"
#include "foundation/BuildSettings.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/BalanceConfigs.h"
#include "meta/UIChestOpenScreen.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsContainer.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/AnalyticsController.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/UISettingsScreen.h"

namespace Vantor {

using Firebase::FirebaseDynamicLinksController;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which bytes above 127 would give where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Works byte by byte like Lower, and takes unsigned char for the same reason.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The kind by its exact member name or its number; none for anything else and for NONE.
std::optional<EFirebaseDynamicLinksType> ParseType(const std::optional<std::string>& text) {
    // The initial value serves only to select the table by its type. Has is needed beside the
    // parse because a number can be read without naming a kind: "7" gives DEV, while "42" has no
    // entry and is refused.
    EFirebaseDynamicLinksType type{};
    if (!text || !EnumTable(type).ParseNameOrNumber(*text, type) || !EnumTable(type).Has(type) ||
        type == EFirebaseDynamicLinksType::NONE)
        return std::nullopt;
    return type;
}

// The developer kinds act only in a developer build or while developer mode is on; otherwise the
// link is refused with one line that names its kind, never its value.
bool DeveloperLinkActs(EFirebaseDynamicLinksType type) {
    if (BuildSettings::IsDeveloperBuild() || DevUI::IsActive()) return true;
    GameLog::LogWarning("DynamicLinksController -> OnReceiveDynamicLink -> {0} refused: developer mode is off",
                        ToString(type));
    return false;
}

}  // namespace

void DynamicLinksController::Initialize() {
    // Without an instance nothing is subscribed here.
    if (DynamicLinksController* controller = Instance()) controller->Listen();
}

void DynamicLinksController::Awake() {
    MonoBehaviourCreatedSingleton<DynamicLinksController>::Awake();
    // Asked after the base Awake, which settles the singleton; only the accepted instance is kept
    // across scene loads.
    if (IsInstance()) SetDontDestroy();
}

void DynamicLinksController::Listen() {
    // Removing first makes the call repeatable: if the handler were added twice, it would run
    // twice for one link.
    FirebaseDynamicLinksController::onReceiveDynamicLink.Remove(this, &DynamicLinksController::OnReceiveDynamicLink);
    FirebaseDynamicLinksController::onReceiveDynamicLink.Add(this, &DynamicLinksController::OnReceiveDynamicLink);
}

void DynamicLinksController::OnDestroy() {
    // Unsubscribes before the base clean-up, so the static event keeps no pointer to a destroyed
    // object.
    FirebaseDynamicLinksController::onReceiveDynamicLink.Remove(this, &DynamicLinksController::OnReceiveDynamicLink);
    MonoBehaviourCreatedSingleton<DynamicLinksController>::OnDestroy();
}

void DynamicLinksController::OnReceiveDynamicLink(const QueryCollection& collection) {
    const std::optional<EFirebaseDynamicLinksType> type = ParseType(collection.Get(FirebaseDynamicLinksController::TypeKey));
    // Covers a missing type as well as an unknown one; nothing is logged for either.
    if (!type) return;
    const std::optional<std::string> value = collection.Get(FirebaseDynamicLinksController::ValueKey);
    switch (*type) {
        case EFirebaseDynamicLinksType::BONUS: OnReceiveBonus(value, collection.Get(FirebaseDynamicLinksController::TextKey)); break;
        case EFirebaseDynamicLinksType::OPEN_LOCATION: OnReceiveOpenLocation(value); break;
        case EFirebaseDynamicLinksType::MAIL_SUPPORT: OnReceiveContactUs(value); break;
        case EFirebaseDynamicLinksType::SET_CAMPAIGN: OnSetCampaign(value); break;
        case EFirebaseDynamicLinksType::SET_BALANCE: OnSetLocationsBalance(value); break;
        case EFirebaseDynamicLinksType::CLEAR_DATA: OnClearDataHandler(value); break;
        case EFirebaseDynamicLinksType::DEV: OnDevModeHandler(value); break;
        case EFirebaseDynamicLinksType::LEVEL_COMPLETE: OnReceiveLevelComplete(); break;
        // Not reached, since ParseType refuses NONE; it is listed so that the switch names every
        // kind.
        case EFirebaseDynamicLinksType::NONE: break;
    }
}

void DynamicLinksController::OnReceiveBonus(const std::optional<std::string>& value, const std::optional<std::string>& text) {
    // Stops values that were already claimed. OnReceiveReward looks only at popups still open, so
    // the saved mark has to be checked here.
    if (!value || PlayerPrefsManager::IsMarked(EPlayerPrefsKey::dynamicLink, *value)) return;
    OnReceiveReward(*value, text);
}

bool DynamicLinksController::OnReceiveReward(const std::string& value, const std::optional<std::string>&) {
    const BalanceConfigs* balance = BalanceConfigs::Instance();
    if (!balance || !balance->IsLinkReward(value)) {
        GameLog::LogWarning("DynamicLinksController -> OnReceiveReward -> refused: not a link reward");
        return false;
    }
    // A value whose pool has no active row is not used up: it may work once the pool exists.
    const RewardModelPtr row = balance->GetReward(value, false, true);
    if (!row) {
        GameLog::LogWarning("DynamicLinksController -> OnReceiveReward -> no active reward row");
        return false;
    }
    // One popup per value: the same value again waits for this one's claim.
    if (std::find(_pendingBonuses.begin(), _pendingBonuses.end(), value) != _pendingBonuses.end()) return false;
    // _pendingBonuses is static and outlives the controller, so its clearing is handed to
    // EngineStatics before the first value goes in.
    EngineStatics::Register(&ResetStatics);
    // Noted before the popup is shown, so the same link arriving while it is open is already
    // refused.
    _pendingBonuses.push_back(value);
    UIChestOpenScreen* popup = UIChestOpenScreen::Instance();
    popup->Show(row, false, ERewardsReason::APP_BONUS_CHEST, true, false);
    // The value is used up when its reward is granted, at the claim.
    popup->OnChestOpen([value] {
        // Runs at the claim, long after this method has returned, which is why the lambda holds
        // its own copy of the value. The mark is set before the pending entry goes, so the value
        // is at no point missing from both stores.
        PlayerPrefsManager::SetBool(EPlayerPrefsKey::dynamicLink, value, true, false, true);
        std::erase(_pendingBonuses, value);
    });
    return true;
}

// A value left in the list after its popup is gone would make OnReceiveReward refuse it from then
// on.
void DynamicLinksController::ResetStatics() { _pendingBonuses.clear(); }

void DynamicLinksController::OnReceiveOpenLocation(const std::optional<std::string>& value) {
    if (!DeveloperLinkActs(EFirebaseDynamicLinksType::OPEN_LOCATION)) return;
    Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    int index = 0;
    if (!manager || !value) return;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), index);
    // The whole text has to be a number that fits an int: "12" passes, while "12a", " 12", an
    // empty text and an overflowing number are refused.
    if (error != std::errc() || end != value->data() + value->size()) return;
    const Words::LocationItemPtr location = manager->GetLocation(index);
    // A location that is already open ends the call here, so a repeated link does not reload the
    // menu.
    if (!location || location->LocationState() != Words::ELevelState::Locked) return;
    // The order matters: the levels are opened, the manager is initialized again on that state,
    // and only then is the menu loaded to show it.
    manager->OpenLevels(index, 1, true);
    manager->Initialize(false, nullptr);
    ScenesController::LoadMenu(true);
}

void DynamicLinksController::OnReceiveLevelComplete() {
    if (!DeveloperLinkActs(EFirebaseDynamicLinksType::LEVEL_COMPLETE)) return;
    Words::LevelsManager* manager = ApplicationController::CurrentLevelsManager();
    // Does nothing when no level is current, for example before one has been chosen.
    if (manager && manager->CurrentLevel) DebugMethods::CompleteNextLevels(manager->CurrentLevel, 1);
}

void DynamicLinksController::OnReceiveContactUs(const std::optional<std::string>& value) {
    if (!value) return;
    // Only the log values need the developer check; "true" and "false" open the support mail for
    // everyone. The comparison is exact, so "TRUE" is ignored.
    const bool logs = *value == "logs_current" || *value == "logs_all";
    if (logs && !DeveloperLinkActs(EFirebaseDynamicLinksType::MAIL_SUPPORT)) return;
    if (*value == "logs_current") AppDataManager::ShareLogsCurrent();
    else if (*value == "logs_all") AppDataManager::ShareLogsAll();
    else if (*value == "true") Screens::UISettingsScreen::SendEmail(true);
    else if (*value == "false") Screens::UISettingsScreen::SendEmail(false);
}

void DynamicLinksController::OnSetCampaign(const std::optional<std::string>& value) {
    // Lower case makes "Summer" and "summer" count as one campaign.
    if (value) Analytics::AnalyticsController::TrackCampaign(Lower(*value), Analytics::GameEventProviders);
}

void DynamicLinksController::OnSetLocationsBalance(const std::optional<std::string>& value) {
    // The value is tested first, so a link without one ends before DeveloperLinkActs can log a
    // refusal.
    if (!value || !DeveloperLinkActs(EFirebaseDynamicLinksType::SET_BALANCE)) return;
    const std::string balance = Upper(*value);
    GameLog::Log("DynamicLinksController -> OnSetLocationsBalance -> value = {0}", balance);
    if (Words::LocationsContainer* container = ApplicationController::SimpleLevelsManager()->GetLocationsContainer())
        container->SetCurrentBalance(balance);
}

// The word and the code are secrets of the build: neither they nor the link's value are logged;
// each link writes one line with its outcome.
void DynamicLinksController::OnClearDataHandler(const std::optional<std::string>& value) {
    if (!value || !DeveloperLinkActs(EFirebaseDynamicLinksType::CLEAR_DATA)) return;
    // Second condition after the developer check. The link's word is lowered first, so its letter
    // case does not matter.
    if (!DeveloperSettings::IsClearDataWord(Lower(*value))) {
        GameLog::LogWarning("DynamicLinksController -> OnClearDataHandler -> refused: not the confirmation word");
        return;
    }
    GameLog::Log("DynamicLinksController -> OnClearDataHandler -> the data folder is cleared");
    DebugMethods::ClearDataPath();
}

void DynamicLinksController::OnDevModeHandler(const std::optional<std::string>& value) {
    // DeveloperLinkActs is not asked in this handler: the access code is what turns developer mode
    // on, so requiring that mode first would make the code useless outside a developer build.
    if (!value) return;
    const std::string code = Lower(*value);
    if (code == "logs_enable") {
        GameLog::Log("DynamicLinksController -> OnDevModeHandler -> logs enabled");
        DebugLogger::SetLogLevel(DebugLogger::ELogType::Log);
        DebugLogger::SetStackTraceLogType(DebugLogger::EStackTraceLogType::ScriptOnly);
    } else if (code == "logs_write") {
        GameLog::Log("DynamicLinksController -> OnDevModeHandler -> log file on");
        DebugLogger::SetWriteLogFile(true);
    } else if (DeveloperSettings::IsDeveloperAccessCode(code)) {
        GameLog::Log("DynamicLinksController -> OnDevModeHandler -> developer mode on");
        // From here on DeveloperLinkActs can answer true through DevUI::IsActive, so later links
        // of the developer kinds act.
        DevUI::SetActive(true);
    } else {
        GameLog::LogWarning("DynamicLinksController -> OnDevModeHandler -> refused: not the access code");
    }
}

}  // namespace Vantor
