/*
 * Declares the gameplay top bar, which is shown with a level and hidden with or without a slide.
 * Whoever builds the bar fills a Parts value and passes it to Setup before Awake runs. From then
 * on the bar works from its own copies of those references, the two panel positions and the tween
 * of a running hide.
 */
#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/IResourcesScreen.h"
#include "gameplay/screen/TopBarCoinsUI.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Screens::TopBar {

// The top bar of the gameplay screen: the level label (a back button too), the coins counter
// and the back and settings buttons, sliding in and out above the screen's top edge.
class UITopBarManager : public UI::IResourcesScreen<UITopBarManager> {
public:
    // Must exceed the panel's height plus its gap to the top edge, or a strip stays visible. The
    // prefab's panel is 190 high with a gap of 20, so it needs more than 210; with 300 its lower
    // edge ends 90 above the screen.
    static constexpr float HideOffset = 300.0f;

    // A null level clears the label's value. With `moveShow` the panel slides in from the hidden
    // position, otherwise it is placed at once.
    void Show(const Words::LevelItemPtr& levelItem, bool showSettings, bool moveShow, bool showWood);
    using UI::IResourcesScreen<UITopBarManager>::Show;
    void Hide(bool animated = true, bool force = false) override;
    void OnBackButtonClick();
    void OpenSettingsOnClick();

    // The VALUE parameter of the level label.
    const std::string& LevelValue() const { return _levelValue; }
    engine::Text* LevelText() const { return _levelText.Get(); }
    TopBarCoinsUI* CoinsUi() const { return _coinsUi.Get(); }
    engine::Canvas* TopBarCanvas() const { return _topBarCanvas.Get(); }
    engine::RectTransform* Panel() const { return _panelRectTransform.Get(); }
    engine::Button* SettingsButton() const { return _settingsButton.Get(); }
    engine::Button* BackButton() const { return _backButton.Get(); }
    engine::Button* LevelButton() const { return _levelButton.Get(); }

    // Any pointer may stay null: the bar tests each one before use and skips what depends on it.
    struct Parts {
        engine::Canvas* canvas = nullptr;
        engine::Button* backButton = nullptr;
        engine::Button* settingsButton = nullptr;
        TopBarCoinsUI* coins = nullptr;
        engine::Button* levelButton = nullptr;
        engine::Text* levelText = nullptr;
        engine::RectTransform* panel = nullptr;
        // The panel's anchored position while shown; the hidden one is HideOffset above it.
        engine::Vector2 shownPosition;
    };
    void Setup(const Parts& parts);

protected:
    void Awake() override;
    void Start() override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    // Slides the panel to `to` in _hideTime; the panel must exist.
    engine::Tween SlidePanel(engine::Vector2 to);

    engine::Ref<engine::Canvas> _topBarCanvas;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<TopBarCoinsUI> _coinsUi;
    engine::Ref<engine::Button> _levelButton;
    engine::Ref<engine::Text> _levelText;
    std::string _levelValue;
    engine::Vector2 _topbarPosition;
    engine::Ref<engine::RectTransform> _panelRectTransform;
    // The duration of a slide in either direction.
    float _hideTime = 0.2f;
    // Computed once in Awake; a later change of _topbarPosition would not reach it.
    engine::Vector2 _topbarHidePosition;
    // Holds the hiding slide only, so that Show can cancel it before its completion hides the
    // screen.
    engine::Tween _hideTween;
};

}  // namespace Vantor::Screens::TopBar
