#pragma once
// The settings popup: sound, music and vibration switches, the language selector, the social
// login with its one-time coins, one-time coins for visiting the game's social page, the contact
// mail, sharing and rating the game, buying ad removal, and a way back to the main menu.
#include <any>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/EGameAction.h"
#include "engine/core/Routine.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "shell/SettingsToggleUI.h"
#include "shell/UILanguageSettings.h"

namespace Vantor::Screens {

class UISettingsScreen : public UI::IResourcesPopupScreen<UISettingsScreen> {
public:
    struct Parts {
        SettingsToggleUI* soundToggler = nullptr;
        SettingsToggleUI* musicToggler = nullptr;
        SettingsToggleUI* autozoomToggler = nullptr;
        SettingsToggleUI* vibrationsToggler = nullptr;
        engine::Button* loadMenuButton = nullptr;
        engine::Button* rateButton = nullptr;
        engine::Button* shareButton = nullptr;
        engine::Button* contactButton = nullptr;
        UILanguageSettings* languageSettings = nullptr;
        engine::GameObject* fbLoginPanel = nullptr;
        engine::Button* fbButton = nullptr;
        engine::GameObject* fbLoginText = nullptr;
        engine::GameObject* fbLogoutText = nullptr;
        engine::GameObject* fbLoginRewardGroup = nullptr;
        engine::Text* fbLoginRewardText = nullptr;
        engine::GameObject* fbLikeObject = nullptr;
        engine::Button* fbLikeButton = nullptr;
        engine::Text* fbLikeRewardText = nullptr;
        engine::GameObject* buyNoAdsGroup = nullptr;
        engine::Button* buyNoAdsButton = nullptr;
        engine::Text* buyNoAdsPriceText = nullptr;
        engine::GameObject* blockPanel = nullptr;
    };
    void Setup(const Parts& parts);

    // The saved vibration switch (default on only on an iPhone), cached; writing it also
    // switches the vibration manager.
    static bool Vibration();
    static void SetVibration(bool value);

    // Mail openers cut longer links: the support mail's link stays within this many characters.
    static constexpr size_t MaxMailLinkLength = 2000;
    // The support mail to the remote address; with `withPrefs` it carries the locations' states
    // (whole locations, the least telling ones left out to fit MaxMailLinkLength, which the body
    // then says).
    static void SendEmail(bool withPrefs);
    static int CoinsForFbLogin();
    static int CoinsForFbLikePage();

    // The social page's links, settings of the build.
    static constexpr const char* SocialPageAppUrl = "vantor-social://page/vantor.pellow";
    static constexpr const char* SocialPageWebUrl = "https://social.vantor.games/vantor.pellow";
    static constexpr float LeftAppCheckDelay = 0.2f;

    virtual void InitializeTogglers();
    virtual void OnChangeHasNoAds(bool hasNoAds);
    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    virtual void SetShopInfo();
    virtual void UnsubscribeEvents();
    virtual void OnContactUsClick();
    virtual void RateOnClick();
    void OnFBLikeClick();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;
    void OnAfterHide() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSoundClick();
    void OnMusicClick();
    void OnVibrationClick();
    void OnLoadMenuClick();
    void OnShareClick();
    void OnFbClick();
    void OnFbLogin(bool success);
    void OnFbLoggedIn();
    void OnFbLoggedOut();
    void OnBuyNoAdsClick();
    void RefreshSocialArea();
    engine::Routine FbLikeRoutine();
    void BindButtons(bool bind);
    static void ClickFeedback();
    static void ResetStatics();

    engine::Ref<SettingsToggleUI> _soundToggler, _musicToggler, _autozoomToggler, _vibrationsToggler;
    engine::Ref<engine::Button> _loadMenuButton, _rateButton, _shareButton, _contactButton;
    engine::Ref<UILanguageSettings> _languageSettings;
    engine::Ref<engine::GameObject> _fbLoginPanel, _fbLoginText, _fbLogoutText, _fbLoginRewardGroup, _fbLikeObject;
    engine::Ref<engine::Button> _fbButton, _fbLikeButton, _buyNoAdsButton;
    engine::Ref<engine::Text> _fbLoginRewardText, _fbLikeRewardText, _buyNoAdsPriceText;
    engine::Ref<engine::GameObject> _buyNoAdsGroup, _blockPanel;
    bool _leftApp = false;
    bool _fblikeClicked = false;

    static inline bool _vibrationOn = false;
    static inline bool _vibrationInit = false;
};

}  // namespace Vantor::Screens
