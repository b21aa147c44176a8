#pragma once
// The root object of the game, placed in the menu scene and kept across scene loads. Starts the
// game's services in their fixed order, holds the process-wide levels managers, wallet and
// extra-words service, launches levels, keeps the session bookkeeping and clears the saved data.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/PlayerDataManager.h"
#include "foundation/ui/EScreenId.h"

#include "puzzle/ELocationType.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {
class ExtraWordsManager;
class LevelsManager;
class SimpleLevelsManager;
}  // namespace Vantor::Words

namespace Vantor::Ads {
class AdsConfigs;
}
namespace Vantor::Store {
class IShopItem;
}

namespace Vantor {

class ApplicationController : public MonoBehaviourSingleton<ApplicationController> {
public:
    // The process-wide wallet; a new one (balance not yet read) when none is held. Never none.
    static Vantor::PlayerDataManager& PlayerDataManager();
    static bool HasPlayerDataManager();
    // Replaces the wallet with a new one and initialises it (first-start coins).
    static void InitializePlayerData();

    // With `full`, deletes every saved entry; otherwise keeps the main keys. Then drops the wallet
    // and the levels state and, when the controller lives, publishes ClearData, raises
    // onClearData(full) and destroys the controller's object.
    static void ClearData(bool full);

    // Opens the store's rating page and tracks RateUsClick with the window.
    static void RateUs(UI::EScreenId windowId);
    // Starts advertising with the scene's ads configuration; the gameplay screen asks for it.
    void InitializeAds();
    void SetAdsConfigs(std::shared_ptr<Ads::AdsConfigs> configs) { _adsConfigs = std::move(configs); }

    static inline engine::Event<bool> onClearData;

    // The Simple levels manager, made and registered on first read and kept; never none.
    static Words::SimpleLevelsManager* SimpleLevelsManager();
    // The manager registered for the location type, or none (only Simple is ever registered).
    static Words::LevelsManager* GetLevelManager(Words::ELocationType type);
    // The manager of the location type being played: the Simple one from start-up, the launched
    // level's own once a level is launched; none before one is made.
    static Words::LevelsManager* CurrentLevelsManager();
    static void SetCurrentLevelsManager(Words::LevelsManager* manager);
    // The process-wide extra-words service, made and initialised on first use.
    static Words::ExtraWordsManager& ExtraWordsManager();
    // Launches a level (LoadGameScreen) when given one.
    static void OpenGameScreen(const Words::LevelItemPtr& level);
    // The launch: the level's manager becomes current; levels that cannot be played count as
    // completed (with their reward) until a playable one, which the gameplay scene opens; raises
    // onLoadLevel, also when the scene switch is refused.
    static void LoadGameScreen(const Words::LevelItemPtr& level);
    static inline engine::Event<const Words::LevelItemPtr&> onLoadLevel;
    // Registered by the developer tools: deletes the files of the data folder (the saved-data
    // store excepted).
    static inline std::function<void()> ClearDataPathHook;

    // Starts the game's services in their fixed order; the live instance runs it when created.
    void Initialize();
    // The groups that the loading scene also runs early; both tolerate a second call.
    static void InitializeFirebase();
    static void InitializeDebug();

    // True once the live controller's state steps ran: the levels, wallet and extra words exist.
    static bool IsReady();

    // Set by the build-version check: this start is the installation's first.
    static bool IsFirstSession() { return _isFirstSession; }
    // Records the build version, sets IsFirstSession; on a first session stores the install time
    // and tracks FirstAppLaunch.
    static void CheckUpdateBuild();
    // App_Open, and the new-day and different-day actions once per local calendar day.
    static void LogOpenGame();
    // The current UTC time into last_session_time.
    static void SaveLastSessionTime();

    // Drops the wallet and the hooks (also run when the engine stops).
    static void ResetForTests();

    static Words::LevelItemPtr CurrentLevel();
    static Words::LocationItemPtr CurrentLocation();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Sends the remote-configuration-loaded event once the values are in.
    virtual void CheckRemoteConfig();

private:
    void InitializeLevels();
    static void OnPurchaseSucceed(const Store::IShopItem& shopItem, UI::EScreenId screenId);
    static void ReconcileCloudLevel(Words::LevelsManager& manager);
    // A cloud answer that arrives after the levels are ready.
    static void OnCloudAnswer();
    // Tells the player once per process, on screen, when the saved data cannot be written.
    static void NotifyIfProgressCannotBeSaved();
    static inline bool _toldProgressNotSaved = false;

    static inline std::unique_ptr<Vantor::PlayerDataManager> _playerData;
    static inline bool _isFirstSession = false;
    bool _initialized = false;
    std::shared_ptr<Ads::AdsConfigs> _adsConfigs;
};

}  // namespace Vantor
