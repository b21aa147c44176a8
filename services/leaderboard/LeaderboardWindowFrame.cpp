/*
 * Assembles a popup window back to front: the popup root, a panel of the card's size, then the
 * shadow, card, header and controls as children of that panel. Header parts are placed from the
 * panel's centre, so their positions derive from half the card size. Build returns the handles
 * with the root still inactive; Finish then has to be called to wire the popup and show it.
 */
#include "services/leaderboard/LeaderboardWindowFrame.h"

#include "foundation/ui/Palette.h"
#include "foundation/ui/UIShape.h"
#include "foundation/ui/UITextLabel.h"
#include "services/leaderboard/LeaderboardWidgets.h"

namespace Vantor::Screens::Leaderboard {

using W = LeaderboardWidgets;
using Shape = engine::Image::Shape;

LeaderboardWindowFrame LeaderboardWindowFrame::Build(engine::Transform* parent, const char* name, int sortingOrder,
                                                     engine::Vector2 cardSize, const std::string& title) {
    LeaderboardWindowFrame frame;
    // Create yields only the base part, so it is assigned into the frame's base; the fields
    // declared by the frame itself stay null until set below.
    static_cast<UI::PopupWindowRoot&>(frame) = UI::PopupWindowRoot::Create(parent, name, sortingOrder);

    frame.panel = engine::GameObject::CreateUI("Panel", frame.main->GetTransform());
    frame.panel->GetRectTransform()->SetSizeDelta(cardSize);
    UI::UIShape::Add(frame.panel->GetTransform(), "Shadow", cardSize, engine::Color(0, 0, 0, 0.25f), Shape::RoundedRectangle, 64,
                {0, -14});
    UI::UIShape::Add(frame.panel->GetTransform(), "Card", cardSize, UI::Palette::Cream, Shape::RoundedRectangle, 64)
        ->SetRaycastTarget(true);
    const float top = cardSize.y * 0.5f;
    UI::UIShape::Add(frame.panel->GetTransform(), "Header", {cardSize.x, 190}, UI::Palette::Orange, Shape::RoundedRectangle,
                64, {0, top - 95});
    // Gives the header a straight lower edge over its rounded corners: with top at 500 the header
    // covers 310 to 500 and this strip 310 to 370.
    UI::UIShape::Add(frame.panel->GetTransform(), "HeaderEdge", {cardSize.x, 60}, UI::Palette::Orange, Shape::Rectangle, 0,
                {0, top - 160});
    // A gold star badge at the header's left, balancing the close button on the right.
    UI::UIShape::Add(frame.panel->GetTransform(), "StarBadge", {120, 120}, UI::Palette::Darker(UI::Palette::Orange, 0.8f),
                Shape::Circle, 0, {-cardSize.x * 0.5f + 80, top - 95});
    UI::UITextLabel::Add(frame.panel->GetTransform(), "Star", "\xE2\x98\x85", 76, engine::Color::FromBytes(255, 224, 96), true,
               {120, 120}, {-cardSize.x * 0.5f + 80, top - 95});
    UI::UITextLabel::Add(frame.panel->GetTransform(), "Title", title, 80, engine::Color::White(), true, {640, 130}, {0, top - 95});
    frame.close = W::AddCloseButton(frame.panel->GetTransform(), {cardSize.x * 0.5f - 80, top - 95});

    frame.tweener = frame.AddPopTweener(frame.panel->GetRectTransform());
    return frame;
}

void LeaderboardWindowFrame::Finish(UI::IPopupScreen* popup) const {
    // Wiring comes before activation, so the popup already has its tweener and close button when
    // the window wakes.
    Wire(popup, tweener, close);
    root->SetActive(true);
}

}  // namespace Vantor::Screens::Leaderboard
