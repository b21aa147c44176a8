#pragma once
// The root object of the game, placed in the menu scene and kept across scene loads. Holds the
// process-wide wallet and clears the saved data.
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
    // Launches a level: its manager becomes current; a level that cannot be played counts as
    // completed and the next one is taken; raises onLoadLevel.
    static void OpenGameScreen(const Words::LevelItemPtr& level);
    static inline engine::Event<const Words::LevelItemPtr&> onLoadLevel;
    // Registered by the developer tools: deletes the files of the data folder (the saved-data
    // store excepted).
    static inline std::function<void()> ClearDataPathHook;

    // Starts the game's services in their fixed order; the live instance runs it when created.
    void Initialize();

    // Drops the wallet and the hooks (also run when the engine stops).
    static void ResetForTests();

    static Words::LevelItemPtr CurrentLevel();
    static Words::LocationItemPtr CurrentLocation();

protected:
    void Awake() override;

    void OnDestroy() override;

private:
    static inline std::unique_ptr<Vantor::PlayerDataManager> _playerData;
    bool _initialized = false;
};

}  // namespace Vantor
