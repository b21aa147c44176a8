#pragma once
// The test world of the developer tools: the fixtures of data/Resources (two English locations of
// 8 and 4 levels, test developer secrets), English, a fresh wallet, and the launched levels.
#include <string>
#include <vector>

#include "devtools/DevGui.h"
#include "devtools/DevUI.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"
#include "engine/testing/World.h"
#include "foundation/LocalizationManager.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/LevelsManager.h"
#include "puzzle/LocationsConfigs.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/RemoteConfig.h"
#include "shell/ApplicationController.h"
#include "TestPaths.h"

namespace Vantor::Testing {

inline engine::testing::WorldOptions DevToolsWorldOptions() {
    engine::testing::WorldOptions options;
    options.resourcesRoot = std::string(PELLOW_TEST_DATA) + "/Resources";
    return options;
}

class DevToolsWorld : public engine::testing::World {
public:
    DevToolsWorld() : World(DevToolsWorldOptions()) {
        Reset();
        LevelsRead() = false;
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        LocalizationManager::SetCurrentLanguage(ELanguage::English);
        _launchListener = ApplicationController::onLoadLevel.Add([this](const Words::LevelItemPtr& level) {
            launched.push_back(level ? Words::LevelItemExtensions::LevelIndexString(*level) : "none");
        });
    }
    ~DevToolsWorld() {
        ApplicationController::onLoadLevel.Remove(_launchListener);  // it holds this world
        Reset();
    }

    // The Simple manager with its locations read (once per world), made the one being played.
    static Words::LevelsManager& Levels() {
        Words::LevelsManager* manager = ApplicationController::SimpleLevelsManager();
        if (!LevelsRead()) manager->Initialize(false, nullptr);
        LevelsRead() = true;
        ApplicationController::SetCurrentLevelsManager(manager);
        return *manager;
    }
    static Words::LevelItemPtr Level(const char* id) { return Levels().GetLevelItem(id); }
    static int Coins() { return ApplicationController::PlayerDataManager().CoinsCount(); }

    // The overlay in developer mode with its panel open on a group, after one pass.
    DevGui& OpenPanel(DevUI::EDevGroup group) {
        DevUI::SetActive(true);
        DevUI::SetIsVisible(true);
        DevUI::Instance()->SetCurrentGroup(group);
        Step();
        return *DevUI::Instance()->Gui();
    }
    // Scrolls a control of the panel into view and taps it (the pass after the tap acts on it).
    bool TapControl(const std::string& text, int index = 0) {
        engine::GameObject* control = DevUI::Instance()->Gui()->Find(text, index);
        if (!control) return false;
        DevUI::Instance()->ScrollTo(control);
        Step();
        Tap(control);
        return true;
    }

    // A key pressed and let go, a frame each.
    void Press(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Step();
        engine::Input::FeedKey(key, false);
        Step();
    }
    // Lower-case letters and "_" (typed as Space, as the developer prompt takes it).
    void Type(const std::string& text) {
        for (char c : text) {
            if (c == '_')
                Press(engine::KeyCode::Space);
            else if (c >= 'a' && c <= 'z')
                Press(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::A) + (c - 'a')));
        }
    }

    // The fixture's made-up secrets, stored in data/Resources/Configs as salted hashes.
    static constexpr const char* AccessCode = "tst_ok";
    static constexpr const char* ClearDataWord = "fixtureClearsItAll";

    std::vector<std::string> launched;

private:
    decltype(ApplicationController::onLoadLevel)::Token _launchListener{};
    static bool& LevelsRead() {
        static bool read = false;
        return read;
    }
    static void Reset() {
        Words::LocationsConfigs::ResetInstance();
        RemoteConfigs::RemoteConfig::ResetInstance();
        LocalizationManager::ResetForTests();
    }
};

}  // namespace Vantor::Testing
