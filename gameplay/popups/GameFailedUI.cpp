/*
 * Shows the window of a failed level and runs its buttons. OnBeforeShow puts the buttons out of
 * sight; OnAfterShow fades the window in, then grows the restart button and a second one, each
 * enabled only at full size. _screenSequence holds the fade and _currentButtonSequence the change
 * of the main button, and a running one is killed before its successor is built. The click
 * handlers pass control on to the application, scene, menu and shop code.
 */
#include "gameplay/popups/GameFailedUI.h"

#include "engine/tween/Tweens.h"
#include "foundation/GameEventsManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/GraphicsAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/screen/TapFeedback.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/UIMenuScreen.h"
#include "store/UIShopScreen.h"

namespace Vantor::Words {

namespace {
void SetButton(engine::Button* button, bool enabled, float scale, bool active) {
    if (!button) return;
    button->SetEnabled(enabled);
    button->GetTransform()->SetLocalScale({scale, scale, 1});
    button->GetGameObject()->SetActive(active);
}
}  // namespace

int GameFailedUI::LivePrice() { return RemoteConfigs::RemoteConfigValues::special_levels_live_coin_price(); }

void GameFailedUI::Setup(engine::CanvasGroup* canvasGroup, engine::Image* fadeImage, float fadeValue, Buttons buttons,
                         engine::Text* livesCountText, engine::Text* livesPriceText, engine::Text* descriptionText) {
    _canvasGroup = canvasGroup;
    _fadeImage = fadeImage;
    _fadeValue = fadeValue;
    _restartButton = buttons.restart;
    _getLiveButton = buttons.getLive;
    _storyModeButton = buttons.storyMode;
    _goMenuButton = buttons.goMenu;
    _livesCountText = livesCountText;
    _livesPriceText = livesPriceText;
    _descriptionText = descriptionText;
}

void GameFailedUI::Start() {
    if (_restartButton) _restartButton->onClick.Add(this, &GameFailedUI::OnRestartButtonClick);
    if (_getLiveButton) _getLiveButton->onClick.Add(this, &GameFailedUI::OnGetLivesButtonClick);
    if (_storyModeButton) _storyModeButton->onClick.Add(this, &GameFailedUI::OnGoToStoryModeButtonClick);
    if (_goMenuButton) _goMenuButton->onClick.Add(this, &GameFailedUI::OnGoToSMenuButtonClick);
}

void GameFailedUI::OnDestroy() {
    IResourcesScreen::OnDestroy();
    // The sequences' callbacks capture this window, so they must not outlive it.
    KillSequences();
}

void GameFailedUI::KillSequences() {
    UI::SequenceExtensions::SafeKill(_screenSequence);
    UI::SequenceExtensions::SafeKill(_currentButtonSequence);
}

void GameFailedUI::Show(const std::string& descriptionText) {
    // A wrapper has no texts of its own to fill; it passes the call to the window it loaded, if
    // there is one.
    if (IsResourcesWrapper()) {
        if (GameFailedUI* window = LoadedWindow()) window->Show(descriptionText);
        return;
    }
    Show(true, false);
    if (!_descriptionText) return;
    // An empty description switches the text off, so that one from an earlier showing does not
    // stay visible.
    _descriptionText->SetEnabled(!descriptionText.empty());
    if (!descriptionText.empty()) _descriptionText->SetText(descriptionText);
}

void GameFailedUI::OnBeforeShow() {
    HideButtons(false, nullptr);
    // Active but disabled and at scale 0: OnAfterShow takes an active button as the sign that it
    // should grow.
    SetButton(_goMenuButton.Get(), false, 0, true);
    if (_storyModeButton) _storyModeButton->GetGameObject()->SetActive(false);
    IResourcesScreen::OnBeforeShow();
    GameEventsManager::LogActionHandler(EGameAction::Popup_Enable);
}

void GameFailedUI::OnAfterShow() {
    IResourcesScreen::OnAfterShow();
    // With -1 the label starts at "0" until OnChangeLivesCount reports a real count.
    CheckLivesCount(-1);
    UI::SequenceExtensions::SafeKill(_screenSequence);
    if (_fadeImage) _fadeImage->SetAlpha(0);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    _screenSequence = engine::Sequence::Create();
    if (_canvasGroup) _screenSequence.Append(UI::CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), 1, FadeTime));
    if (_fadeImage) _screenSequence.Join(UI::GraphicsAdvancedMethods::Fade(_fadeImage.Get(), _fadeValue, FadeTime));
    _screenSequence.AppendCallback([this] {
        ShowCurrentButton(true, nullptr);
        // The story button goes first if something has activated it since OnBeforeShow switched it
        // off; otherwise the menu button is used.
        engine::Button* second = _storyModeButton && _storyModeButton->GetGameObject()->ActiveSelf()
                                     ? _storyModeButton.Get()
                                     : _goMenuButton.Get();
        if (!second || !second->GetGameObject()->ActiveSelf()) return;
        engine::Ref<engine::Button> ref(second);
        // This tween belongs to neither sequence, so KillSequences does not reach it; its
        // completion therefore holds only a checked reference to the button.
        engine::Tweens::Scale(second->GetTransform(), {1, 1, 1}, ButtonTime).OnComplete([ref] {
            if (ref) ref->SetEnabled(true);
        });
    });
    _screenSequence.SetTarget(this);
}

void GameFailedUI::OnAfterHide() {
    // Read before the base call, which may change the flag; the closing event is logged only for a
    // window that had been shown.
    const bool wasShown = _showEvent;
    IResourcesScreen::OnAfterHide();
    if (wasShown && GameEventsManager::HasInstance()) GameEventsManager::LogActionHandler(EGameAction::Popup_Disable);
    if (!IsResourcesWrapper()) KillSequences();
}

void GameFailedUI::HideButtons(bool animated, Callback callback) {
    UI::SequenceExtensions::SafeKill(_currentButtonSequence);
    // Disabled before anything moves, so a shrinking button takes no taps.
    for (engine::Button* button : {_restartButton.Get(), _getLiveButton.Get()})
        if (button) button->SetEnabled(false);
    if (!animated) {
        for (engine::Button* button : {_restartButton.Get(), _getLiveButton.Get()})
            if (button) button->GetGameObject()->SetActive(false);
        // Without animation the callback runs before this method returns; with it, only after the
        // buttons have shrunk. The animated way leaves them active at scale 0.
        if (callback) callback();
        return;
    }
    _currentButtonSequence = engine::Sequence::Create();
    for (engine::Button* button : {_restartButton.Get(), _getLiveButton.Get()})
        if (button) _currentButtonSequence.Join(engine::Tweens::Scale(button->GetTransform(), {0, 0, 1}, ButtonTime));
    _currentButtonSequence.AppendCallback([callback] {
        if (callback) callback();
    });
    _currentButtonSequence.SetTarget(this);
}

void GameFailedUI::ShowCurrentButton(bool animated, Callback callback) {
    UI::SequenceExtensions::SafeKill(_currentButtonSequence);
    // The two main buttons share one role, so the live button goes before the restart button
    // appears.
    if (_getLiveButton) _getLiveButton->GetGameObject()->SetActive(false);
    ShowCurrentButton(_restartButton.Get(), animated, std::move(callback));
}

void GameFailedUI::ShowCurrentButton(engine::Button* button, bool animated, Callback callback) {
    if (!button) {
        if (callback) callback();
        return;
    }
    if (!animated) {
        SetButton(button, true, 1, true);
        if (callback) callback();
        return;
    }
    // Starts at scale 0 and disabled; the sequence enables it once it is fully grown.
    SetButton(button, false, 0, true);
    engine::Ref<engine::Button> ref(button);
    _currentButtonSequence = engine::Sequence::Create();
    _currentButtonSequence.Append(engine::Tweens::Scale(button->GetTransform(), {1, 1, 1}, ButtonTime))
        .AppendCallback([ref, callback] {
            if (ref) ref->SetEnabled(true);
            if (callback) callback();
        });
    _currentButtonSequence.SetTarget(this);
}

void GameFailedUI::CheckLivesCount(int livesCount) {
    // Shows what a restart takes, not how many lives there are: 3 lives give "-1", while 0 and -1
    // give "0".
    if (_livesCountText) _livesCountText->SetText(livesCount > 0 ? "-1" : "0");
}

void GameFailedUI::OnChangeLivesCount(int livesCount) {
    CheckLivesCount(livesCount);
    // At exactly one life the buttons shrink before the restart button grows; any other count puts
    // it up at once.
    if (livesCount == 1)
        HideButtons(true, [this] { ShowCurrentButton(true, nullptr); });
    else
        ShowCurrentButton(false, nullptr);
}

void GameFailedUI::OnRestartButtonClick() {
    TapFeedback::Play();
    ApplicationController::OpenGameScreen(ApplicationController::CurrentLevel());
}

void GameFailedUI::OnGoToSMenuButtonClick() {
    TapFeedback::Play();
    ScenesController::LoadMenu(true);
}

void GameFailedUI::OnGoToStoryModeButtonClick() {
    TapFeedback::Play();
    Screens::UIMenuScreen::PlaySimpleLevel();
}

void GameFailedUI::OnGetLivesButtonClick() {
    TapFeedback::Play();
    PlayerDataManager& wallet = ApplicationController::PlayerDataManager();
    // A balance equal to the price is enough. With less, the shop opens if it exists, and no coins
    // are taken.
    if (wallet.CoinsCount() < LivePrice()) {
        if (auto* shop = Store::UIShopScreen::Instance()) shop->Show(true, false);
        return;
    }
    wallet.ChangeCoinsCount(-LivePrice(), true, true, ERewardsReason::GAME_LEVEL_SPECIAL_FAILURE);
}

}  // namespace Vantor::Words
