/*
 * Drives the gameplay top bar: it fills in the level label and coins, slides the panel in and out,
 * and sends button taps to the map or the settings. On the scene's wrapper, Show with a level
 * passes the call to the loaded bar. Setup must come before Awake, because Awake derives the
 * hidden position from the shown one. An animated Hide slides the panel away first and hides the
 * screen only when the slide completes; Show kills such a pending hide.
 */
#include "gameplay/screen/UITopBarManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "gameplay/screen/TextParameters.h"

namespace Vantor::Screens::TopBar {

void UITopBarManager::Setup(const Parts& parts) {
    _topBarCanvas = parts.canvas;
    _backButton = parts.backButton;
    _settingsButton = parts.settingsButton;
    _coinsUi = parts.coins;
    _levelButton = parts.levelButton;
    _levelText = parts.levelText;
    _panelRectTransform = parts.panel;
    _topbarPosition = parts.shownPosition;
}

void UITopBarManager::Awake() {
    UI::IResourcesScreen<UITopBarManager>::Awake();
    // Y grows upwards here: a shown position of {0, -20} gives a hidden one of {0, 280}.
    _topbarHidePosition = _topbarPosition + engine::Vector2(0, HideOffset);
}

void UITopBarManager::Start() {
    // The level label doubles as a back button, so both share one handler.
    if (_levelButton) _levelButton->onClick.Add(this, &UITopBarManager::OnBackButtonClick);
    if (_backButton) _backButton->onClick.Add(this, &UITopBarManager::OnBackButtonClick);
    if (_settingsButton) _settingsButton->onClick.Add(this, &UITopBarManager::OpenSettingsOnClick);
    // This shows the bar without a level; the label and the settings button are set by the Show
    // that takes one.
    Show(true, false);
}

void UITopBarManager::Show(const Words::LevelItemPtr& levelItem, bool showSettings, bool moveShow, bool showWood) {
    if (IsResourcesWrapper()) {
        if (UITopBarManager* bar = LoadedWindow()) bar->Show(levelItem, showSettings, moveShow, showWood);
        return;
    }
    // A hide still sliding would hide the screen on completion, after this call had shown it.
    UI::SequenceExtensions::SafeKill(_hideTween);
    // Without a level the value is an empty string, and the label is still filled with it.
    _levelValue = levelItem ? std::to_string(levelItem->LevelUID) : std::string();
    if (_levelText)
        _levelText->SetText(
            Words::TextParameters::Fill(LocalizationManager::GetLocalization("LevelButtonTitle"), "VALUE", _levelValue));
    if (_coinsUi) _coinsUi->UpdateValue();
    if (_settingsButton) _settingsButton->GetGameObject()->SetActive(showSettings);
    // The screen is shown before the panel is placed, so a bar without a panel still appears.
    Show(true, false);
    if (!_panelRectTransform) return;
    if (moveShow) {
        // The slide starts from the panel's current position, so the panel is first put at the
        // hidden one.
        _panelRectTransform->SetAnchoredPosition(_topbarHidePosition);
        SlidePanel(_topbarPosition);
    } else {
        _panelRectTransform->SetAnchoredPosition(_topbarPosition);
    }
}

engine::Tween UITopBarManager::SlidePanel(engine::Vector2 to) {
    // Callers must make sure that the panel exists; the tween reads and writes it without a test.
    engine::RectTransform* panel = _panelRectTransform.Get();
    return engine::Tween::To([panel] { return panel->AnchoredPosition(); },
                             [panel](engine::Vector2 v) {
                                 // Keeps the panel on whole units during the slide, for example
                                 // 12.6 becomes 13.
                                 panel->SetAnchoredPosition({std::round(v.x), std::round(v.y)});
                             },
                             to, _hideTime)
        .SetTarget(panel);
}

void UITopBarManager::Hide(bool animated, bool force) {
    // Hide may be called on a bar that is already gone; then there is nothing to do.
    if (!IsAlive() || !GetGameObject()) return;
    if (IsResourcesWrapper()) {
        UI::IResourcesScreen<UITopBarManager>::Hide(animated, force);
        return;
    }
    // With no animation wanted, or no panel to slide, the screen is hidden at once.
    if (!animated || !_panelRectTransform) {
        UI::IResourcesScreen<UITopBarManager>::Hide(false, false);
        return;
    }
    // A second animated Hide replaces the first, so two slides don't drive the panel together.
    UI::SequenceExtensions::SafeKill(_hideTween);
    _hideTween = SlidePanel(_topbarHidePosition).OnComplete([this] {
        _hideTween = {};
        // The base Hide waits for the end of the slide; called earlier, it would make the bar
        // vanish before it had moved out.
        UI::IResourcesScreen<UITopBarManager>::Hide(false, false);
    });
    _hideTween.SetTarget(this);
}

void UITopBarManager::OnBeforeShow() {
    UI::IResourcesScreen<UITopBarManager>::OnBeforeShow();
    // The canvas is enabled before the bar shows and disabled only after it has hidden, so the
    // slide out stays visible.
    if (_topBarCanvas) _topBarCanvas->SetEnabled(true);
}

void UITopBarManager::OnAfterHide() {
    UI::IResourcesScreen<UITopBarManager>::OnAfterHide();
    if (_topBarCanvas) _topBarCanvas->SetEnabled(false);
}

void UITopBarManager::OnBackButtonClick() {
    Words::TapFeedback::Play();
    Words::GameplayLinks::loadMap(true);
}

void UITopBarManager::OpenSettingsOnClick() {
    Words::TapFeedback::Play();
    Words::GameplayLinks::showSettings();
}

}  // namespace Vantor::Screens::TopBar
