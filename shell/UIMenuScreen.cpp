/*
 * Drives the main menu: it shows itself on start, refreshes its panels before each showing and
 * sends button clicks to levels, the map, popups or the Facebook login. Awake subscribes and hides
 * the canvas groups, Start opens the screen, and a coroutine checks for rewards one frame later
 * and fades the groups in. Reward checks run again when a session starts in the menu and after a
 * reward window closes. Setup must precede Awake, since unset buttons and groups are skipped.
 */
#include "shell/UIMenuScreen.h"

#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "gameplay/popups/PendingChests.h"
#include "meta/CognitionController.h"
#include "meta/NarrativeController.h"
#include "meta/UIDaily7Screen.h"
#include "services/FacebookController.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfigValues.h"
#include "store/UIShopScreen.h"
#include "services/UILeaderboardRewardScreen.h"
#include "puzzle/SimpleLevelsManager.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/UILocalizedText.h"
#include "shell/UISettingsScreen.h"

namespace Vantor::Screens {

namespace {
void ClickFeedback(EVibrationMode vibration) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(vibration);
}
}  // namespace

void UIMenuScreen::Setup(const Parts& parts) {
    _playButton = parts.playButton;
    _mapButton = parts.mapButton;
    _settingsButton = parts.settingsButton;
    _shopButton = parts.shopButton;
    _facebookButton = parts.facebookButton;
    _cognitionPanel = parts.cognitionPanel;
    _cognitionValueText = parts.cognitionValueText;
    _gameEndPanel = parts.gameEndPanel;
    _blockPanel = parts.blockPanel;
    _canvasGroups.assign(parts.canvasGroups.begin(), parts.canvasGroups.end());
}

// One routine both adds and removes the handlers, so the two lists cannot drift apart. The
// Facebook events are static and can outlive this screen, which is why OnDestroy must call it with
// false.
void UIMenuScreen::BindButtons(bool bind) {
    const auto wire = [bind, this](engine::Ref<engine::Button>& button, void (UIMenuScreen::*handler)()) {
        if (!button) return;
        if (bind)
            button->onClick.Add(this, handler);
        else
            button->onClick.Remove(this, handler);
    };
    wire(_playButton, &UIMenuScreen::OnPlayClick);
    wire(_mapButton, &UIMenuScreen::OnMapClick);
    wire(_settingsButton, &UIMenuScreen::OnSettingsClick);
    wire(_shopButton, &UIMenuScreen::OnShopClick);
    wire(_facebookButton, &UIMenuScreen::OnFacebookClick);
    if (bind) {
        Facebook::FacebookController::onInitialize.Add(this, &UIMenuScreen::CheckFacebookButton);
        Facebook::FacebookController::onLogin.Add(this, &UIMenuScreen::CheckFacebookButton);
    } else {
        Facebook::FacebookController::onInitialize.Remove(this, &UIMenuScreen::CheckFacebookButton);
        Facebook::FacebookController::onLogin.Remove(this, &UIMenuScreen::CheckFacebookButton);
    }
}

void UIMenuScreen::Awake() {
    UI::ScreenSingleton<UIMenuScreen>::Awake();
    BindButtons(true);
    GameEventsManager::onHappenedAction.Add(this, &UIMenuScreen::OnGameEventHandler);
    // Hidden here so that FirstFrames has something to fade in.
    for (auto& group : _canvasGroups)
        if (group) UI::CanvasGroupAdvancedMethods::Hide(group.Get(), false);
}

void UIMenuScreen::Start() {
    UI::ScreenSingleton<UIMenuScreen>::Start();
    Show(true, false);
    StartCoroutine(FirstFrames());
}

engine::Routine UIMenuScreen::FirstFrames() {
    co_await engine::NextFrame();
    // Reward windows are requested before the fade starts, while the groups are still hidden.
    CheckScreens();
    for (auto& group : _canvasGroups)
        if (group) UI::CanvasGroupAdvancedMethods::Show(group.Get(), FadeInTime, false, nullptr);
}

void UIMenuScreen::OnDestroy() {
    GameEventsManager::onHappenedAction.Remove(this, &UIMenuScreen::OnGameEventHandler);
    BindButtons(false);
    UI::ScreenSingleton<UIMenuScreen>::OnDestroy();
}

// Both checks run whatever they return, and App_Start is logged ahead of the reward checks.
void UIMenuScreen::CheckScreens() {
    CheckGdprScreen();
    CheckRewardsScreens();
}

bool UIMenuScreen::CheckGdprScreen() {
    // The consent popup is never shown from here; the stored consent always answers yes.
    GameEventsManager::LogActionHandler(EGameAction::App_Start);
    return false;
}

// Offers what the player is owed and returns true when a leaderboard reward window was opened.
// Closing that window runs the whole check again, so two rewards due in a row appear one after the
// other, and the chain ends when the backend reports none.
bool UIMenuScreen::CheckRewardsScreens() {
    DailyRewards::UIDaily7Screen::Initialize(false);
    Words::PendingChests::OfferPending();  // chests won earlier and not yet claimed
    PlayFab::PlayFabController* backend = PlayFab::PlayFabController::Instance();
    if (!backend || !backend->CheckRewardForLeaderboard()) return false;
    // The reward window is built only when a reward is due.
    Leaderboard::UILeaderboardRewardScreen* reward = Leaderboard::UILeaderboardRewardScreen::Instance();
    if (!reward) return false;
    reward->Show(true, false);
    // The menu may be gone by the time the window closes, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<UIMenuScreen> self = this;
    reward->OnHide([self] {
        if (self) self->CheckRewardsScreens();
    });
    return true;
}

void UIMenuScreen::OnGameEventHandler(EGameAction action, const std::any&) {
    // A session can also start outside the menu, and then no reward window should open over
    // another screen.
    if (action == EGameAction::SessionStart && GameStateController::CurrentState() == EGameState::Menu)
        CheckRewardsScreens();
}

void UIMenuScreen::CheckCognition() {
    const int count = Pellow::Cognition::CognitionController::Count();
    // A count of 0 hides the panel; the text is updated regardless, so it is right when the panel
    // returns.
    if (_cognitionPanel) _cognitionPanel->SetActive(count > 0);
    if (_cognitionValueText) _cognitionValueText->SetText(std::to_string(count));
}

void UIMenuScreen::CheckGameEnd() {
    const Words::SimpleLevelsManager* levels = ApplicationController::SimpleLevelsManager();
    // No available level means the end of the game, whether the levels are all done or their files
    // are absent; both cases disable Play.
    const bool ended = !levels->GetFirstAvailableLevelItem();
    if (_gameEndPanel) {
        _gameEndPanel->SetActive(ended);
        // Without its level files the game cannot go on, and says so rather than that all is done.
        if (ended) SetGameEndText(levels->LevelsMissing() ? "EndGame_LevelsMissing" : "EndGame_Review");
    }
    if (_playButton) _playButton->SetInteractable(!ended);
}

// The caller must have checked _gameEndPanel, which is used here without a test.
void UIMenuScreen::SetGameEndText(const std::string& key) {
    auto* label = _gameEndPanel->GetComponentInChildren<UILocalizedText>(true);
    engine::Text* text = _gameEndPanel->GetComponentInChildren<engine::Text>(true);
    if (!label || !text) return;
    // Both steps are needed: a label that has not started yet would otherwise write its old key in
    // Start, and one that has started will not look up the new key by itself.
    label->Setup(text, key);
    text->SetText(LocalizationManager::GetLocalization(key));
}

void UIMenuScreen::CheckFacebookButton() {
    if (_facebookButton)
        _facebookButton->GetGameObject()->SetActive(RemoteConfigs::RemoteConfigValues::facebook_menu_login() &&
                                                    !Facebook::FacebookController::IsLogin());
}

void UIMenuScreen::OnBeforeShow() {
    // The panels are brought up to date before the base call, so the screen does not appear with
    // old values.
    CheckFacebookButton();
    CheckCognition();
    CheckGameEnd();
    UI::ScreenSingleton<UIMenuScreen>::OnBeforeShow();
}

void UIMenuScreen::OnAfterShow() {
    GameEventsManager::LogActionHandler(EGameAction::MenuEnable);
    UI::ScreenSingleton<UIMenuScreen>::OnAfterShow();
    SoundManager::CheckCurrentMusic(false);
}

void UIMenuScreen::OnAfterHide() {
    // The hide that sets the screen's first state is no leaving of the menu.
    if (_showEvent) GameEventsManager::LogActionHandler(EGameAction::MenuDisable);
    UI::ScreenSingleton<UIMenuScreen>::OnAfterHide();
}

void UIMenuScreen::OnPlayClick() {
    // When the daily rewards are due (never on the very first session) Play leads to the map.
    if (!ApplicationController::IsFirstSession() && DailyRewards::UIDaily7Screen::CanOpen()) {
        OnMapClick();
        return;
    }
    ClickFeedback(EVibrationMode::Medium);
    PlaySimpleLevel();
}

void UIMenuScreen::OnMapClick() {
    ClickFeedback(EVibrationMode::Light);
    ScenesController::LoadMap(true);
}

void UIMenuScreen::OnSettingsClick() {
    ClickFeedback(EVibrationMode::Light);
    if (UISettingsScreen* settings = UISettingsScreen::Instance()) settings->Show(true, false);
}

void UIMenuScreen::OnShopClick() {
    ClickFeedback(EVibrationMode::Light);
    if (Store::UIShopScreen* shop = Store::UIShopScreen::Instance()) shop->Show(true, false);
}

void UIMenuScreen::OnFacebookClick() {
    ClickFeedback(EVibrationMode::Light);
    if (Facebook::FacebookController::IsLogin()) {
        Facebook::FacebookController::LogOut();
        return;
    }
    // The panel blocks the menu while the login is pending; the callback lowers it on success and
    // on failure alike.
    if (_blockPanel) _blockPanel->SetActive(true);
    engine::Ref<UIMenuScreen> self = this;
    // The result flag is ignored because CheckFacebookButton reads the login state afresh. The Ref
    // is tested first, since the menu may have been destroyed meanwhile.
    Facebook::FacebookController::LogIn([self](bool) {
        if (!self) return;
        self->CheckFacebookButton();
        if (self->_blockPanel) self->_blockPanel->SetActive(false);
    });
}

void UIMenuScreen::PlaySimpleLevel() {
    const Words::LevelItemPtr level = ApplicationController::SimpleLevelsManager()->GetFirstAvailableLevelItem();
    // Play is disabled when no level is left, but the level is looked up again here and may be
    // null.
    if (!level) return;
    if (PlayerPrefsManager::HasKey(EPlayerPrefsKey::current_level_free_game)) {
        // The key is deleted before the locations are shown, so this detour happens once each time
        // the key is set, and the next press loads the level directly.
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::current_level_free_game);
        // The lambda keeps its own copy of the level pointer and does not capture this, so loading
        // does not depend on the menu still being alive.
        NarrativeController::ShowNewSimpleLocations([level] { LoadLevel(level); });
        return;
    }
    LoadLevel(level);
}

void UIMenuScreen::LoadLevel(const Words::LevelItemPtr& level) { ApplicationController::OpenGameScreen(level); }

}  // namespace Vantor::Screens
