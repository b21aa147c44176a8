/*
 * Builds the leaderboard windows' buttons from plain UI objects. Both functions size and place a
 * root object, put the base image and the Button component on it, make that image the target
 * graphic and add the text beneath it. They return the Button component and leave the click
 * handling to the caller.
 */
#include "services/leaderboard/LeaderboardWidgets.h"

#include "foundation/ui/Palette.h"
#include "foundation/ui/UITextLabel.h"
#include "foundation/ui/UIShape.h"

namespace Vantor::Screens::Leaderboard {

engine::Button* LeaderboardWidgets::AddButton(engine::Transform* parent, const char* name, const std::string& label,
                                              engine::Color color, engine::Vector2 size, engine::Vector2 position) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta(size);
    go->GetRectTransform()->SetAnchoredPosition(position);
    auto* base = go->AddComponent<engine::Image>();
    base->SetShape(engine::Image::Shape::RoundedRectangle);
    base->SetCornerRadius(size.y * 0.5f);
    base->SetColor(UI::Palette::Darker(color, 0.7f));
    // The face is 10 units shorter than the base and raised by 5, so the top edges meet and a
    // strip of the darker base shows below: at height 100 the base spans -50 to 50 and the face
    // -40 to 50.
    engine::Image* face = UI::UIShape::Add(go->GetTransform(), "Face", {size.x, size.y - 10}, color,
                                           engine::Image::Shape::RoundedRectangle, size.y * 0.5f, {0, 5});
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(base);
    UI::UITextLabel::Add(face->GetTransform(), "Label", label, static_cast<int>(size.y * 0.4f), engine::Color::White(), true,
                         {size.x - 40, size.y - 20}, {0, 0});
    return button;
}

engine::Button* LeaderboardWidgets::AddCloseButton(engine::Transform* parent, engine::Vector2 position) {
    auto* go = engine::GameObject::CreateUI("Close", parent);
    go->GetRectTransform()->SetSizeDelta({120, 120});
    go->GetRectTransform()->SetAnchoredPosition(position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(UI::Palette::Darker(UI::Palette::Orange, 0.8f));
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    UI::UITextLabel::Add(go->GetTransform(), "Cross", "\xE2\x9C\x95", 60, engine::Color::White(), true, {120, 120}, {0, 0});
    return button;
}

}  // namespace Vantor::Screens::Leaderboard
