/*
 * Adds a text component and gives it the game's common label settings. All three overloads end in
 * the one taking a game object, so a change there reaches every label. The other two first create
 * a child, and the one with a box also sizes and places it.
 */
#include "foundation/ui/UITextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Vantor::UI {

engine::Text* UITextLabel::Add(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                               bool bold) {
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Regular);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetShrinkToFit(true);
    // Half the size, but not under MinFitSize: size 64 may shrink to 32, while size 20 stops at 12
    // rather than 10.
    label->SetResizeTextMinSize(std::max(MinFitSize, size / 2));
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* UITextLabel::Add(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                               engine::Color color, bool bold, engine::Vector2 box, engine::Vector2 position) {
    engine::Text* label = Add(parent, name, text, size, color, bold);
    // The rectangle is set after the label exists, replacing the size the new object came with.
    label->GetRectTransform()->SetSizeDelta(box);
    label->GetRectTransform()->SetAnchoredPosition(position);
    return label;
}

engine::Text* UITextLabel::Add(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                               engine::Color color, bool bold) {
    return Add(engine::GameObject::CreateUI(name, parent), text, size, color, bold);
}

}  // namespace Vantor::UI
