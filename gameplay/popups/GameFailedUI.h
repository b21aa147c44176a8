#pragma once
// The popup of a lost special level: it fades in over a dark backdrop with the reason and offers
// to play the level again or to go back to the menu.
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/IResourcesScreen.h"

namespace Vantor::Words {

class GameFailedUI : public UI::IResourcesScreen<GameFailedUI> {
public:
    using Callback = std::function<void()>;
    static constexpr float FadeTime = 0.5f;
    static constexpr float ButtonTime = 0.5f;

    // The coin price of a life (remote `special_levels_live_coin_price`).
    static int LivePrice();

    // Opens the popup; an empty text hides the description label.
    virtual void Show(const std::string& descriptionText);
    using UI::IResourcesScreen<GameFailedUI>::Show;

    struct Buttons {
        engine::Button* restart = nullptr;
        engine::Button* getLive = nullptr;
        engine::Button* storyMode = nullptr;
        engine::Button* goMenu = nullptr;
    };
    void Setup(engine::CanvasGroup* canvasGroup, engine::Image* fadeImage, float fadeValue, Buttons buttons,
               engine::Text* livesCountText, engine::Text* livesPriceText, engine::Text* descriptionText);

    virtual void OnRestartButtonClick();
    virtual void OnGetLivesButtonClick();
    virtual void OnGoToStoryModeButtonClick();
    virtual void OnGoToSMenuButtonClick();

    virtual void OnChangeLivesCount(int livesCount);
    virtual void CheckLivesCount(int livesCount);
    virtual void HideButtons(bool animated, Callback callback);
    virtual void ShowCurrentButton(bool animated, Callback callback);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

    virtual void ShowCurrentButton(engine::Button* button, bool animated, Callback callback);

private:
    void KillSequences();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _fadeImage;
    float _fadeValue = 0.8f;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::Button> _getLiveButton;
    engine::Ref<engine::Button> _storyModeButton;
    engine::Ref<engine::Button> _goMenuButton;
    engine::Ref<engine::Text> _livesCountText;
    engine::Ref<engine::Text> _livesPriceText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Sequence _screenSequence;
    engine::Sequence _currentButtonSequence;
};

}  // namespace Vantor::Words
