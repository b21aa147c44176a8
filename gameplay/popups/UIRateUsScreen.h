#pragma once
// Asks the player to rate the game. Offered once a level with a levels chest has been completed,
// then again after every `rate_us_levels_distance` completed levels, until the player accepts.
#include <any>
#include <vector>

#include "engine/ui/Button.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "gameplay/popups/UIRateUsStar.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

class UIRateUsScreen : public UI::IResourcesPopupScreen<UIRateUsScreen> {
public:
    // Whether the popup is to be offered at this level start.
    static bool CheckShow();

    void Setup(std::vector<UIRateUsStar*> stars, engine::Button* acceptButton);

    virtual void OnAcceptButtonClick();
    virtual void OnStarButtonClick(UIRateUsStar* star);
    virtual void OnStarButtonClick(int index);

    const std::vector<engine::Ref<UIRateUsStar>>& Stars() const { return _starsButtons; }
    engine::Button* AcceptButton() const { return _acceptButton.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;

    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    virtual void OnLevelRewardedHandler(const LevelItemPtr& levelItem);

private:
    void OnStarClicked(UIRateUsStar* star) { OnStarButtonClick(star); }

    std::vector<engine::Ref<UIRateUsStar>> _starsButtons;
    engine::Ref<engine::Button> _acceptButton;
    bool _listening = false;
};

}  // namespace Vantor::Words
