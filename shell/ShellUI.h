#pragma once
// Builders shared by the shell's window templates: labels, pressable buttons and
// the frame of a popup (backdrop, panel, title, close button, show/hide keyframes).
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScreenTweener.h"

namespace Vantor::Screens {

class ShellUI {
public:
    static constexpr engine::Color Background = UI::Palette::Background;
    static constexpr engine::Color Ink = UI::Palette::Ink;
    static constexpr engine::Color Primary = UI::Palette::Primary;
    static constexpr engine::Color Secondary = UI::Palette::Secondary;
    static constexpr engine::Color Accent = UI::Palette::Accent;
    static constexpr engine::Color Muted = UI::Palette::Muted;

    // Scene roots: the main camera over a background colour (optionally registered as the main,
    // interface and game camera), a canvas scaled from 1080x1920, and the overlays made once and
    // kept across scenes: the scene-switch curtain, the message dialog, the activity indicator and
    // the fade screen.
    static void SceneCamera(engine::Color background = UI::Palette::Background, bool registerKinds = false);
    static engine::Transform* SceneCanvas(const char* name);
    static void EnsureOverlays();

    // Device-aware layout: a stretched panel kept inside the screen's safe area; a panel lifted by
    // the bottom banner's height while the banner shows; a strip behind the banner, shown with it.
    static void KeepInSafeArea(engine::GameObject* stretchedPanel);
    static void LiftWithBanner(engine::GameObject* panel);
    static void BannerBackdrop(engine::Transform* canvas, engine::Color color = UI::Palette::Ink);

    static engine::GameObject* Place(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size);
    static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                               engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color,
                               bool bold = false);
    static engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color, float cornerRadius);
    // A rounded button with a darker rim below it, so it reads as pressable; the label is its child "Label".
    static engine::Button* TextButton(engine::Transform* parent, const std::string& name, const std::string& text,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                      int fontSize = 60);
    static engine::Text* ButtonLabel(engine::Button* button);
    // The text shows the translation of `key`, refreshed when it starts.
    static engine::Text* Localize(engine::Text* text, std::string_view key);

    // A wrapped paragraph in the middle of a popup panel.
    static engine::Text* Message(engine::Transform* panel, engine::Vector2 position);

    // A scene's light placeholder of a lazily built popup.
    template <typename P>
    static engine::GameObject* Wrapper(engine::Transform* parent, const std::string& name, const std::string& path) {
        return P::CreateWrapper(parent, name, path);
    }

    struct PopupFrame {
        engine::GameObject* root = nullptr;  // inactive until the popup component is wired
        engine::GameObject* main = nullptr;
        engine::CanvasGroup* group = nullptr;
        engine::Image* fade = nullptr;
        engine::RectTransform* panel = nullptr;
        engine::Button* close = nullptr;
        UI::ScreenTweener* tweener = nullptr;
    };
    // A popup root under `parent` with its own sorting order, a dimmed backdrop and a centred panel.
    static PopupFrame BuildPopupFrame(engine::Transform* parent, const std::string& name, const std::string& title,
                                      engine::Vector2 panelSize, int sortingOrder);
    // Wires the frame into a popup component the way a window template does.
    template <typename P>
    static P* AttachPopup(const PopupFrame& frame) {
        P* popup = frame.root->template AddComponent<P>();
        popup->SetMainGameObject(frame.main);
        popup->SetMainCanvasGroup(frame.group);
        popup->SetScreenTweener(frame.tweener);
        popup->SetFadeImage(frame.fade);
        if (frame.close) popup->AddCloseButton(frame.close);
        return popup;
    }
};

}  // namespace Vantor::Screens
