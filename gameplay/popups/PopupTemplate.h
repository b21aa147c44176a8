#pragma once
// How the gameplay popups' templates are put together: the popup component on an inactive root,
// the shown content (backdrop, panel) in a child with its own canvas, a keyframed panel and a
// round close button; and the light wrapper that a scene holds instead of the popup.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScreenTweener.h"
#include "gameplay/popups/PopupWidgets.h"

namespace Vantor::Words {

class PopupTemplate {
public:
    static constexpr int SortingOrder = 580;

    template <typename P>
    struct Parts {
        P* popup = nullptr;
        engine::GameObject* root = nullptr;
        engine::GameObject* main = nullptr;
        engine::Transform* panel = nullptr;  // the face of the panel: children go here
        engine::Button* close = nullptr;
    };

    // The root stays inactive: the caller adds its own content and wiring, then activates it.
    template <typename P>
    static Parts<P> Build(engine::Transform* parent, const std::string& name, engine::Vector2 panelSize,
                          const std::string& title) {
        Parts<P> parts;
        parts.root = engine::GameObject::CreateUI(name, parent);
        parts.root->GetRectTransform()->Stretch();
        parts.root->SetActive(false);
        parts.main = engine::GameObject::CreateUI("Main", parts.root->GetTransform());
        parts.main->GetRectTransform()->Stretch();
        PopupWidgets::OwnCanvas(parts.main, SortingOrder);
        auto* group = parts.main->template AddComponent<engine::CanvasGroup>();
        engine::Image* fade = PopupWidgets::Backdrop(parts.main->GetTransform());

        engine::GameObject* panel = PopupWidgets::Panel(parts.main->GetTransform(), "Panel", panelSize);
        parts.panel = panel->GetTransform();
        auto* ribbon = PopupWidgets::Node(parts.panel, "Ribbon", {panelSize.x * 0.7f, 150}, {0, panelSize.y / 2});
        PopupWidgets::RoundedImage(ribbon, UI::Palette::Ribbon, 60)->SetRaycastTarget(false);
        PopupWidgets::Label(ribbon->GetTransform(), "Title", title, 72, engine::Color::White(),
                            {panelSize.x * 0.65f, 130}, {0, 4}, true);
        parts.close = PopupWidgets::RoundButton(parts.panel, "Close", "×", 120,
                                                {panelSize.x / 2 - 40, panelSize.y / 2 - 40}, UI::Palette::Ribbon);

        auto* tweener = parts.root->template AddComponent<UI::ScreenTweener>();
        tweener->Setup(panel->GetRectTransform(), PopupWidgets::ShowPoints(), PopupWidgets::HidePoints());
        parts.popup = parts.root->template AddComponent<P>();
        parts.popup->SetMainGameObject(parts.main);
        parts.popup->SetMainCanvasGroup(group);
        parts.popup->SetScreenTweener(tweener);
        parts.popup->SetFadeImage(fade);
        parts.popup->AddCloseButton(parts.close);
        return parts;
    }

    // The scene's placeholder: it builds the real window from `path` on its first show.
    template <typename W>
    static engine::GameObject* Wrapper(engine::Transform* parent, const std::string& name, const std::string& path) {
        return W::CreateWrapper(parent, name + " (wrapper)", path);
    }
};

}  // namespace Vantor::Words
