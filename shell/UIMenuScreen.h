#pragma once
// The main menu: Play continues at the first level not completed yet, Map opens the levels map,
// Settings the settings popup, Shop the shop and the social button logs in to the social network. It announces the start of the application each time the menu
// scene is entered and shows a game-end panel once every level is completed.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/ScreenSingleton.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Screens {

class UIMenuScreen : public UI::ScreenSingleton<UIMenuScreen> {
public:
    static constexpr float FadeInTime = 0.5f;

    struct Parts {
        engine::Button* playButton = nullptr;
        engine::Button* mapButton = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* shopButton = nullptr;
        engine::Button* facebookButton = nullptr;
        engine::GameObject* cognitionPanel = nullptr;
        engine::Text* cognitionValueText = nullptr;
        engine::GameObject* gameEndPanel = nullptr;
        engine::GameObject* blockPanel = nullptr;
        std::vector<engine::CanvasGroup*> canvasGroups;
    };
    void Setup(const Parts& parts);

    // Continues the game at the Simple manager's first available level; nothing without one.
    static void PlaySimpleLevel();
    static void LoadLevel(const Words::LevelItemPtr& level);

    virtual void CheckCognition();
    virtual void CheckGameEnd();
    virtual void CheckScreens();
    virtual bool CheckGdprScreen();
    // Whether it opened a popup.
    virtual bool CheckRewardsScreens();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

    virtual void OnGameEventHandler(EGameAction action, const std::any& data);

private:
    engine::Routine FirstFrames();
    void OnPlayClick();
    void OnMapClick();
    void OnSettingsClick();
    void OnShopClick();
    void OnFacebookClick();
    void CheckFacebookButton();
    void SetGameEndText(const std::string& key);
    void BindButtons(bool bind);

    engine::Ref<engine::Button> _playButton, _mapButton, _settingsButton, _shopButton, _facebookButton;
    engine::Ref<engine::GameObject> _cognitionPanel;
    engine::Ref<engine::Text> _cognitionValueText;
    engine::Ref<engine::GameObject> _gameEndPanel;
    engine::Ref<engine::GameObject> _blockPanel;
    std::vector<engine::Ref<engine::CanvasGroup>> _canvasGroups;
};

}  // namespace Vantor::Screens
