/*
 * Runs the settings popup and the settings, support mail and social rewards reached from it. Start
 * binds the buttons for the object's life, while event subscriptions follow each showing:
 * OnBeforeShow adds them and OnAfterHide takes them off. The switch handlers change the stored
 * setting first, then the toggle. Each of the two social rewards saves a flag, and
 * RefreshSocialArea reads both to choose what to show. The vibration switch is cached in statics,
 * so it can be read without a popup.
 */
#include "shell/UISettingsScreen.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/GameStateController.h"
#include "foundation/MailSender.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/StringTools.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/EScreenId.h"
#include "foundation/GameEventsManager.h"
#include "foundation/ELocalizationItem.h"
#include "foundation/LocalizationManager.h"
#include "sdk/share/ShareService.h"
#include "services/AnalyticsController.h"
#include "services/FacebookController.h"
#include "store/InAppPurchasesManager.h"
#include "store/ShopDataConfigs.h"
#include "services/RemoteConfigValues.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"

namespace Vantor::Screens {

namespace {
// Receives the mail and share events; the login and page-like events go to kSocialMask instead.
constexpr auto kAppMetrica = Analytics::EAnalyticsFlags::AppMetrica;
// The social network's own analytics and the second analytics service.
constexpr auto kSocialMask = Analytics::SocialEventProviders;

// One address and nothing that could add fields of its own to the mail link.
bool IsPlainAddress(const std::string& address) {
    // Needs exactly one '@' with text on both sides, so "@b", "a@" and "a@b@c" fail. No dot is
    // asked for: "a@b" passes.
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
        return false;
    for (const char c : address) {
        // Lists what is allowed rather than what is forbidden. '?', '&' and '%' are not in it, so
        // "a@b?cc=c" is refused at the '?'.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '@' || c == '.' || c == '_' || c == '-' || c == '+';
        if (!allowed) return false;
    }
    return true;
}

// Can give null; the callers here test for it.
SoundManager* Sound() { return SoundManager::Instance(); }

// The escaped mail body with the saved data. When the link would pass its limit, whole locations
// are left out (locked ones from the last, then completed ones from the first), so the player's
// progress stays, as whole JSON, and a last line says how many are left.
std::string AttachmentBody(size_t linkStart) {
    using Tools::MailSender;
    const auto states = AppDataManager::GetLocationsStates();
    // The positions still to be sent. The set is sorted, which fixes the order in which locations
    // are dropped.
    std::set<int> kept;
    for (const auto& entry : states) kept.insert(entry.first);
    // Each pass builds the whole body again, because encoding and escaping change its length and
    // the JSON must stay whole. A pass either returns or drops one location, so the loop ends at
    // the latest with an empty set, whose body is returned whatever its length.
    while (true) {
        std::string text =
            "\r\n\r\n\r\n\r\n\r\n" + StringTools::Base64Encode(AppDataManager::LocationsStatesJson(kept));
        if (kept.size() < states.size())
            text += fmt::format("\r\n\r\n(saved data cut to {0} of {1} locations)", kept.size(), states.size());
        std::string body = MailSender::EscapeURL(text);
        if (linkStart + body.size() <= UISettingsScreen::MaxMailLinkLength || kept.empty()) {
            if (kept.size() < states.size())
                GameLog::LogWarning("UISettingsScreen -> SendEmail -> the saved data is cut to {0} of {1} locations",
                                    kept.size(), states.size());
            return body;
        }
        // The search starts at the highest position. With 1 and 2 completed, 3 neither locked nor
        // completed, and 4 and 5 locked, the order of dropping is 5, 4, 1, 2, 3.
        const auto locked = std::find_if(kept.rbegin(), kept.rend(), [&](int position) {
            return states.at(position).LocationState == Words::ELevelState::Locked;
        });
        kept.erase(locked != kept.rend() ? *locked : *kept.begin());
    }
}
}  // namespace

void UISettingsScreen::ResetStatics() {
    _vibrationOn = false;
    _vibrationInit = false;
}

bool UISettingsScreen::Vibration() {
    if (!_vibrationInit) {
        // Registered here and in SetVibration, since either can be the first to fill the cache.
        EngineStatics::Register(&ResetStatics);
        const bool byDefault = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
        _vibrationOn = PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_vibration, byDefault);
        _vibrationInit = true;
    }
    return _vibrationOn;
}

void UISettingsScreen::SetVibration(bool value) {
    EngineStatics::Register(&ResetStatics);
    VibrationManager::SetIsEnable(value);
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_vibration, value);
    _vibrationOn = value;
    // Marks the cache as filled, so a later Vibration call returns this value without reading the
    // prefs.
    _vibrationInit = true;
}

int UISettingsScreen::CoinsForFbLogin() { return RemoteConfigs::RemoteConfigValues::coins_for_fb_login(); }

int UISettingsScreen::CoinsForFbLikePage() { return RemoteConfigs::RemoteConfigValues::coins_for_fb_like_page(); }

// An empty address ends the call in silence and a malformed one with a warning; in both cases no
// mail is opened and no event is tracked.
void UISettingsScreen::SendEmail(bool withPrefs) {
    const std::string address = RemoteConfigs::RemoteConfigValues::mail_support();
    if (address.empty()) return;
    if (!IsPlainAddress(address)) {
        GameLog::LogWarning("UISettingsScreen -> SendEmail -> the support address is not a plain address");
        return;
    }
    // This part counts against the limit too: with a 20-character address it is 7 + 20 + 9 + 8 + 6
    // = 50 characters, which leaves 1950 for the escaped body.
    const std::string start = "mailto:" + address + "?subject=" + Tools::MailSender::EscapeURL("Feedback") + "&body=";
    const std::string body =
        withPrefs ? AttachmentBody(start.size()) : Tools::MailSender::EscapeURL("Hello! \r\n My question is: ");
    engine::Application::OpenURL(start + body);
    Analytics::AnalyticsController::TrackSendEmail(kAppMetrica);
}

// Must run before Start, which binds only the buttons present at that time. A part may be null, as
// later uses test for it.
void UISettingsScreen::Setup(const Parts& parts) {
    _soundToggler = parts.soundToggler;
    _musicToggler = parts.musicToggler;
    _autozoomToggler = parts.autozoomToggler;
    _vibrationsToggler = parts.vibrationsToggler;
    _loadMenuButton = parts.loadMenuButton;
    _rateButton = parts.rateButton;
    _shareButton = parts.shareButton;
    _contactButton = parts.contactButton;
    _languageSettings = parts.languageSettings;
    _fbLoginPanel = parts.fbLoginPanel;
    _fbButton = parts.fbButton;
    _fbLoginText = parts.fbLoginText;
    _fbLogoutText = parts.fbLogoutText;
    _fbLoginRewardGroup = parts.fbLoginRewardGroup;
    _fbLoginRewardText = parts.fbLoginRewardText;
    _fbLikeObject = parts.fbLikeObject;
    _fbLikeButton = parts.fbLikeButton;
    _fbLikeRewardText = parts.fbLikeRewardText;
    _buyNoAdsGroup = parts.buyNoAdsGroup;
    _buyNoAdsButton = parts.buyNoAdsButton;
    _buyNoAdsPriceText = parts.buyNoAdsPriceText;
    _blockPanel = parts.blockPanel;
}

// One function both adds and removes, so the two use the same pairs of control and handler and
// none stays bound. Missing controls are skipped. The autozoom toggle gets no handler, as
// InitializeTogglers hides it.
void UISettingsScreen::BindButtons(bool bind) {
    const auto wire = [bind, this](engine::Ref<engine::Button>& button, void (UISettingsScreen::*handler)()) {
        if (!button) return;
        if (bind)
            button->onClick.Add(this, handler);
        else
            button->onClick.Remove(this, handler);
    };
    const auto wireToggle = [bind, this](engine::Ref<SettingsToggleUI>& toggle, void (UISettingsScreen::*handler)()) {
        if (!toggle) return;
        if (bind)
            toggle->onClickCallback.Add(this, handler);
        else
            toggle->onClickCallback.Remove(this, handler);
    };
    wire(_contactButton, &UISettingsScreen::OnContactUsClick);
    wire(_shareButton, &UISettingsScreen::OnShareClick);
    wire(_rateButton, &UISettingsScreen::RateOnClick);
    wire(_loadMenuButton, &UISettingsScreen::OnLoadMenuClick);
    wire(_fbButton, &UISettingsScreen::OnFbClick);
    wire(_fbLikeButton, &UISettingsScreen::OnFBLikeClick);
    wire(_buyNoAdsButton, &UISettingsScreen::OnBuyNoAdsClick);
    wireToggle(_soundToggler, &UISettingsScreen::OnSoundClick);
    wireToggle(_musicToggler, &UISettingsScreen::OnMusicClick);
    wireToggle(_vibrationsToggler, &UISettingsScreen::OnVibrationClick);
}

void UISettingsScreen::Start() {
    UI::IResourcesPopupScreen<UISettingsScreen>::Start();
    // A resources wrapper binds nothing, so OnDestroy makes the same test and skips the removal.
    if (!IsResourcesWrapper()) BindButtons(true);
}

void UISettingsScreen::OnDestroy() {
    if (!IsResourcesWrapper()) {
        BindButtons(false);
        UnsubscribeEvents();
        // UnsubscribeEvents does not cover this event, so it needs its own removal in case the
        // popup is destroyed while still shown.
        GameEventsManager::onHappenedAction.Remove(this, &UISettingsScreen::OnGameEventHandler);
    }
    UI::IResourcesPopupScreen<UISettingsScreen>::OnDestroy();
}

// Brings the toggles in line with the current settings each time the popup opens; the click
// handlers pass true as the second argument where this passes false. Without a sound manager,
// sound and music both read as off.
void UISettingsScreen::InitializeTogglers() {
    SoundManager* sound = Sound();
    if (_soundToggler) _soundToggler->SetStatus(sound && sound->SoundOn(), false);
    if (_musicToggler) _musicToggler->SetStatus(sound && sound->MusicOn(), false);
    if (_vibrationsToggler) {
        _vibrationsToggler->SetStatus(Vibration(), false);
        _vibrationsToggler->GetGameObject()->SetActive(VibrationManager::IsAvailable());
    }
    if (_autozoomToggler) _autozoomToggler->GetGameObject()->SetActive(false);
}

void UISettingsScreen::OnBeforeShow() {
    if (_languageSettings) _languageSettings->CheckCurrentLanguage();
    if (_fbLoginRewardText) _fbLoginRewardText->SetText("+" + std::to_string(CoinsForFbLogin()));
    if (_fbLikeRewardText) _fbLikeRewardText->SetText("+" + std::to_string(CoinsForFbLikePage()));
    if (SoundManager* sound = Sound()) sound->PlaySound(ESound::popup_appear);
    InitializeTogglers();
    // Clears what an earlier showing may have left, so a repeated show cannot subscribe the same
    // handler twice.
    UnsubscribeEvents();
    Facebook::FacebookController::onLogin.Add(this, &UISettingsScreen::OnFbLoggedIn);
    Facebook::FacebookController::onLogout.Add(this, &UISettingsScreen::OnFbLoggedOut);
    // The base publishes Popup_Enable.
    UI::IResourcesPopupScreen<UISettingsScreen>::OnBeforeShow();
    RefreshSocialArea();
    // Read once here and then kept up by the game event, so gaining ad removal while the popup is
    // open hides the offer too.
    OnChangeHasNoAds(ApplicationController::PlayerDataManager().HasNoAds());
    SetShopInfo();
    // The price was set just above, but may not be known until the store is initialised, so it is
    // set again then.
    Store::InAppPurchasesManager::onInitialized.Add(this, &UISettingsScreen::SetShopInfo);
    GameEventsManager::onHappenedAction.Remove(this, &UISettingsScreen::OnGameEventHandler);
    GameEventsManager::onHappenedAction.Add(this, &UISettingsScreen::OnGameEventHandler);
}

void UISettingsScreen::OnBeforeHide() {
    if (SoundManager* sound = Sound()) sound->PlaySound(ESound::popup_disappear);
    UI::IResourcesPopupScreen<UISettingsScreen>::OnBeforeHide();
}

void UISettingsScreen::OnAfterHide() {
    // Copied before the base call, so the test below uses the value from before the hiding was
    // completed.
    const bool shown = _showEvent;
    // The base publishes Popup_Disable when it had been shown.
    UI::IResourcesPopupScreen<UISettingsScreen>::OnAfterHide();
    if (shown) GameEventsManager::onHappenedAction.Remove(this, &UISettingsScreen::OnGameEventHandler);
    UnsubscribeEvents();
}

void UISettingsScreen::UnsubscribeEvents() {
    Store::InAppPurchasesManager::onInitialized.Remove(this, &UISettingsScreen::SetShopInfo);
    Facebook::FacebookController::onLogin.Remove(this, &UISettingsScreen::OnFbLoggedIn);
    Facebook::FacebookController::onLogout.Remove(this, &UISettingsScreen::OnFbLoggedOut);
}

void UISettingsScreen::OnGameEventHandler(EGameAction action, const std::any& data) {
    if (action != EGameAction::Player_HasNoAds) return;
    // The pointer form of any_cast gives null for another type instead of throwing. Only true is
    // acted on, so this handler can hide the offer but never bring it back.
    if (const bool* hasNoAds = std::any_cast<bool>(&data); hasNoAds && *hasNoAds) OnChangeHasNoAds(true);
}

void UISettingsScreen::OnChangeHasNoAds(bool hasNoAds) {
    if (_buyNoAdsGroup) _buyNoAdsGroup->SetActive(!hasNoAds);
}

// With no catalogue or no such item the text is emptied, so an old price does not stay on the
// button.
void UISettingsScreen::SetShopInfo() {
    const Store::ShopDataConfigs* catalogue = Store::ShopDataConfigs::Instance();
    const Store::IShopItem* item = catalogue ? catalogue->GetStoreItemByItemId(Store::EInAppPurchaseItem::noads) : nullptr;
    if (_buyNoAdsPriceText) _buyNoAdsPriceText->SetText(item ? item->Price() : std::string());
}

void UISettingsScreen::OnBuyNoAdsClick() {
    ClickFeedback();
    Store::InAppPurchasesManager::MakePurchase(Store::EInAppPurchaseItem::noads, UI::EScreenId::Settings);
}

// The login state picks one of two layouts. Logged in, the login panel goes and the page offer
// appears if its remote switch is on and fb_like is not saved. Logged out, the page offer goes,
// the panel follows its own remote switch, and the reward group shows only until fb_login_once is
// saved.
void UISettingsScreen::RefreshSocialArea() {
    const bool loggedIn = Facebook::FacebookController::IsLogin();
    const auto show = [](engine::Ref<engine::GameObject>& object, bool active) {
        if (object) object->SetActive(active);
    };
    show(_fbLoginText, !loggedIn);
    show(_fbLogoutText, loggedIn);
    if (loggedIn) {
        show(_fbLoginPanel, false);
        show(_fbLikeObject, RemoteConfigs::RemoteConfigValues::facebook_settings_like() &&
                                !PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_like));
    } else {
        show(_fbLoginRewardGroup, !PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_login_once));
        show(_fbLoginPanel, RemoteConfigs::RemoteConfigValues::facebook_settings_login());
        show(_fbLikeObject, false);
    }
}

void UISettingsScreen::OnFbClick() {
    ClickFeedback();
    // Goes up before the call, since OnFbLogin and OnFbLoggedOut take it down and could already
    // run inside it.
    if (_blockPanel) _blockPanel->SetActive(true);
    if (Facebook::FacebookController::IsLogin()) {
        Facebook::FacebookController::LogOut();
        return;
    }
    // The login may end after the popup is gone, so the callback tests a Ref instead of using a
    // bare this.
    engine::Ref<UISettingsScreen> self = this;
    Facebook::FacebookController::LogIn([self](bool success) {
        if (self) self->OnFbLogin(success);
    });
}

void UISettingsScreen::OnFbLoggedIn() { OnFbLogin(true); }

void UISettingsScreen::OnFbLoggedOut() {
    if (_blockPanel) _blockPanel->SetActive(false);
    RefreshSocialArea();
}

// Can run twice for one login, from the callback and from onLogin. The argument is not used:
// IsLogin decides, so a failed login only lifts the block and refreshes the area.
void UISettingsScreen::OnFbLogin(bool) {
    if (_blockPanel) _blockPanel->SetActive(false);
    RefreshSocialArea();
    if (!Facebook::FacebookController::IsLogin() || PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_login_once)) return;
    // Saved before the coins are added, so a second call returns at the check above and the reward
    // is paid once.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::fb_login_once, true);
    const int coins = CoinsForFbLogin();
    ApplicationController::PlayerDataManager().ChangeCoinsCount(coins, true, true, ERewardsReason::APP_FB_LOGIN);
    Analytics::AnalyticsController::TrackFbFirstLoginSuccess(coins, kSocialMask);
}

void UISettingsScreen::OnFBLikeClick() {
    // Drops further taps, so a double tap cannot start a second routine and pay twice.
    if (_fblikeClicked) return;
    _fblikeClicked = true;
    // Clears a mark left by an earlier pause, since OnApplicationPause sets it at any time, not
    // only after this click.
    _leftApp = false;
    GameLog::Log("UISettingsScreen -> OnFBLikeClick -> {0}", SocialPageAppUrl);
    StartCoroutine(FbLikeRoutine());
}

engine::Routine UISettingsScreen::FbLikeRoutine() {
    co_await engine::WaitForSecondsRealtime(LeftAppCheckDelay);
    // The social app took the player away; otherwise the page opens in the browser.
    if (_leftApp)
        _leftApp = false;
    else
        engine::Application::OpenURL(SocialPageWebUrl);
    const int coins = CoinsForFbLikePage();
    ApplicationController::PlayerDataManager().ChangeCoinsCount(coins, true, true, ERewardsReason::APP_FB_LIKE);
    // Keeps the offer hidden in later showings, as RefreshSocialArea tests this flag.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::fb_like, true);
    if (_fbLikeObject) _fbLikeObject->SetActive(false);
    Analytics::AnalyticsController::TrackFbLikeForCoins(coins, kSocialMask);
}

void UISettingsScreen::OnApplicationPause(bool) { _leftApp = true; }

void UISettingsScreen::ClickFeedback() {
    if (SoundManager* sound = Sound()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
}

void UISettingsScreen::OnSoundClick() {
    VibrationManager::Play(EVibrationMode::Light);
    SoundManager* sound = Sound();
    // The manager holds the setting, so without one the click changes nothing and the toggle keeps
    // its state.
    if (!sound) return;
    const bool value = !sound->SoundOn();
    GameLog::Log("set sounds: {0}", value);
    // Must come before the click sound, which would otherwise be requested while sound is still
    // off.
    sound->SetSoundOn(value);
    // Only turning the sound on is heard.
    if (value) sound->PlaySound(ESound::check_box_click);
    if (_soundToggler) _soundToggler->SetStatus(value, true);
}

void UISettingsScreen::OnMusicClick() {
    VibrationManager::Play(EVibrationMode::Light);
    SoundManager* sound = Sound();
    if (!sound) return;
    // Unlike in OnSoundClick, the click is played when switching off as well, as it does not
    // depend on the music setting.
    sound->PlaySound(ESound::check_box_click);
    const bool value = !sound->MusicOn();
    GameLog::Log("set music: {0}", value);
    sound->SetMusicOn(value);
    if (_musicToggler) _musicToggler->SetStatus(value, true);
}

void UISettingsScreen::OnVibrationClick() {
    VibrationManager::Play(EVibrationMode::Light);
    if (SoundManager* sound = Sound()) sound->PlaySound(ESound::check_box_click);
    const bool value = !Vibration();
    GameLog::Log("Set vibration: {0}", value);
    SetVibration(value);
    if (_vibrationsToggler) _vibrationsToggler->SetStatus(value, true);
}

void UISettingsScreen::OnLoadMenuClick() {
    ClickFeedback();
    // From the menu there is no other scene to go to, so the popup just closes.
    if (GameStateController::Instance().InMenu)
        Hide(true, false);
    else
        ScenesController::LoadMenu(true);
}

void UISettingsScreen::OnContactUsClick() {
    ClickFeedback();
    SendEmail(false);
}

void UISettingsScreen::OnShareClick() {
    ClickFeedback();
    GameLog::Log("UISettingsScreen -> ShareOnClick");
    // Counts the tap, not a finished share: it is sent before the sheet opens, and also when there
    // is no share service.
    Analytics::AnalyticsController::TrackShareGameLink(kAppMetrica);
    if (const auto sheet = sdk::share::ShareService::Get()) {
        const sdk::share::ShareResult result =
            sheet->Share({LocalizationManager::GetLocalization(ELocalizationItem::SharingFromSettingsTextTitle),
                          LocalizationManager::GetLocalization(ELocalizationItem::SharingFromSettingsTextMessage), "", ""});
        if (result.status == sdk::share::ShareStatus::Failed)
            GameLog::LogWarning("UISettingsScreen -> ShareOnClick -> {0}", result.error);
    }
}

void UISettingsScreen::RateOnClick() {
    ClickFeedback();
    // Passes the settings screen's id along, as OnBuyNoAdsClick does, to tell where the request
    // came from.
    ApplicationController::RateUs(UI::EScreenId::Settings);
}

}  // namespace Vantor::Screens
