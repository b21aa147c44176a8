#pragma once
// The shared look of the gameplay scene's popups and screens: warm rounded panels, big titles and
// pressable buttons, built the way the window templates need them.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/ScreenTweener.h"

namespace Vantor::Words {

class PopupWidgets {
public:
    using Palette = UI::Palette;

    // A centred child of `size` (anchored at the middle of the parent).
    static engine::GameObject* Node(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                    engine::Vector2 position = {0, 0});
    static engine::Image* RoundedImage(engine::GameObject* go, engine::Color color, float radius);
    // A rounded panel with a lighter face over a darker rim.
    static engine::GameObject* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position = {0, 0}, engine::Color face = UI::Palette::Panel,
                                     engine::Color rim = UI::Palette::PanelEdge);
    static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                               engine::Color color, engine::Vector2 boxSize, engine::Vector2 position = {0, 0},
                               bool bold = false);
    // The translated text of a key.
    static std::string Term(const std::string& key);
    // A button that looks pressable: a coloured face over a darker base, with a white caption.
    static engine::Button* PushButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                                      engine::Vector2 size, engine::Vector2 position, engine::Color color);
    // A round icon button with a glyph ("×", "‹", "›").
    static engine::Button* RoundButton(engine::Transform* parent, const std::string& name, const std::string& glyph,
                                       float diameter, engine::Vector2 position, engine::Color color);
    // A horizontal progress bar; the slider runs 0..1.
    static engine::Slider* ProgressBar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                       engine::Vector2 position, engine::Color fill);
    // A horizontally filled rounded image (its fill amount is the progress).
    static engine::Image* FillBar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                  engine::Vector2 position, engine::Color fill);
    // A full-size dark backdrop image (transparent until a window fades it in).
    static engine::Image* Backdrop(engine::Transform* parent);
    // A canvas of its own above the scene's, sorted by `order`.
    static void OwnCanvas(engine::GameObject* go, int order);

    // Popup keyframes: grows in from 0.6 with a little overshoot, shrinks away on hide.
    static std::vector<UI::ScreenTweener::Point> ShowPoints();
    static std::vector<UI::ScreenTweener::Point> HidePoints();
};

}  // namespace Vantor::Words
