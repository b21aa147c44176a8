#pragma once
// The test world of the screen, sound and widget tests, with their fixtures as packed resources,
// and small builders of windows the way window templates wire them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/GameEventsManager.h"
#include "foundation/ui/PopupScreenSingleton.h"
#include "foundation/ui/ScreenSingleton.h"
#include "foundation/ui/ScreenTweener.h"
#include "services/AdsManager.h"
#include "TestPaths.h"

namespace Vantor {
// Lets the tests put the banner flags where a live advertising service would.
class AdsManagerTestAccess {
public:
    static void SetBanner(bool shown, bool hidden) {
        AdsManager::_isShowBanner = shown;
        AdsManager::_isHideBanner = hidden;
    }
};
}  // namespace Vantor

namespace Vantor::Testing {

inline engine::testing::WorldOptions UiWorldOptions() {
    engine::testing::WorldOptions options;
    options.resourcesRoot = std::string(PELLOW_TEST_DATA) + "/Resources";
    return options;
}

class UiWorld : public engine::testing::World {
public:
    UiWorld() : World(UiWorldOptions()) {
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        AdsManager::ResetStaticsForTests();
    }
    ~UiWorld() { AdsManager::ResetStaticsForTests(); }
};

// Every state a window reported, in order.
struct StateLog {
    std::vector<UI::EScreenState> states;
    void On(UI::EScreenState state) { states.push_back(state); }
};

// Counts the popup actions published on the bus.
class PopupActions {
public:
    PopupActions() {
        _token = GameEventsManager::onHappenedGlobalAction.Add(GameEventsManager::ActionEvent::Function(
            [this](EGameAction action, const std::any&) {
                if (action == EGameAction::Popup_Enable) ++enabled;
                if (action == EGameAction::Popup_Disable) ++disabled;
            }));
    }
    ~PopupActions() { GameEventsManager::onHappenedGlobalAction.Remove(_token); }
    int enabled = 0;
    int disabled = 0;

private:
    GameEventsManager::ActionEvent::Token _token = 0;
};

// Keyframes of the test popups: in from below growing over 0.3 s, out over 0.2 s.
inline std::vector<UI::ScreenTweener::Point> ShowPoints() {
    return {{0, {0, -500}, engine::Ease::Linear, {0.5f, 0.5f, 1}, engine::Ease::Linear},
            {0.3f, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear}};
}
inline std::vector<UI::ScreenTweener::Point> HidePoints() {
    return {{0, {0, 0}, engine::Ease::Linear, {1, 1, 1}, engine::Ease::Linear},
            {0.2f, {0, -800}, engine::Ease::Linear, {0.7f, 0.7f, 1}, engine::Ease::Linear}};
}

struct PopupParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* main = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* fade = nullptr;
    engine::Button* close = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// A popup as a template wires it: the component on the root, the shown content in a child.
template <typename P>
P* BuildPopup(PopupParts& parts, const std::string& name = "Popup", bool withFade = true, bool disableBanner = false,
              engine::Transform* parent = nullptr) {
    parts.root = engine::GameObject::CreateUI(name, parent);
    parts.root->SetActive(false);
    parts.main = engine::GameObject::CreateUI("Main", parts.root->GetTransform());
    parts.group = parts.main->AddComponent<engine::CanvasGroup>();
    if (withFade) {
        auto* fadeObject = engine::GameObject::CreateUI("Fade", parts.main->GetTransform());
        parts.fade = fadeObject->AddComponent<engine::Image>();
        parts.fade->SetColor(engine::Color(0, 0, 0, 0));
        fadeObject->GetRectTransform()->Stretch();
    }
    auto* panelObject = engine::GameObject::CreateUI("Panel", parts.main->GetTransform());
    parts.panel = panelObject->GetRectTransform();
    panelObject->AddComponent<engine::Image>();
    auto* closeObject = engine::GameObject::CreateUI("Close", panelObject->GetTransform());
    closeObject->AddComponent<engine::Image>();
    parts.close = closeObject->AddComponent<engine::Button>();

    auto* tweener = parts.root->AddComponent<UI::ScreenTweener>();
    tweener->Setup(parts.panel, ShowPoints(), HidePoints());
    P* popup = parts.root->template AddComponent<P>();
    popup->SetMainGameObject(parts.main);
    popup->SetMainCanvasGroup(parts.group);
    popup->SetScreenTweener(tweener);
    if (parts.fade) popup->SetFadeImage(parts.fade);
    popup->AddCloseButton(parts.close);
    popup->SetDisableAdsBanner(disableBanner);
    parts.root->SetActive(true);
    return popup;
}

}  // namespace Vantor::Testing
