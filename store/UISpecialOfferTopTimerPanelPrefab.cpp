/*
 * Builds the panel in code: a stretched holder, inside it a pill with a gift box, a title and a
 * countdown, and on the holder the behaviour that drives them. The behaviour's `_gameObject` is
 * the inner pill and not the holder, so switching the pill off leaves the behaviour's own object
 * active. The steps run from drawing to wiring to activation.
 */
#include "store/UISpecialOfferTopTimerPanelPrefab.h"

#include "engine/ui/Image.h"
#include "foundation/ui/UITimerText.h"
#include "shell/ShellUI.h"
#include "store/ShopIcons.h"
#include "store/UISpecialOfferTopTimerPanel.h"

namespace Vantor::Store {

engine::GameObject* UISpecialOfferTopTimerPanelPrefab::Build(engine::Transform* parent) {
    using Screens::ShellUI;
    using engine::Color;
    auto* holder = engine::GameObject::CreateUI("SpecialOfferTopTimerPanel", parent);
    // The holder stays inactive until the behaviour's references are assigned, so activation at
    // the end finds them in place.
    holder->SetActive(false);
    holder->GetRectTransform()->Stretch();

    auto* panel = engine::GameObject::CreateUI("Panel", holder->GetTransform());
    engine::RectTransform* rect = panel->GetRectTransform();
    // Both anchors sit at the top centre, so the show and hide positions below are offsets from
    // the top edge.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetSizeDelta({620, 130});
    auto* face = panel->AddComponent<engine::Image>();
    face->SetShape(engine::Image::Shape::RoundedRectangle);
    // Half of the height of 130, which makes the ends full half circles.
    face->SetCornerRadius(65);
    face->SetColor(ShopIcons::BadgeRed);
    auto* button = panel->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);

    // A gift box: a gold box with a red ribbon.
    engine::Transform* t = panel->GetTransform();
    ShopIcons::Shape(t, "Box", {-230, -8}, {96, 78}, ShopIcons::Gold, engine::Image::Shape::RoundedRectangle, 12);
    ShopIcons::Shape(t, "Lid", {-230, 36}, {110, 26}, ShopIcons::GoldRim, engine::Image::Shape::RoundedRectangle, 8);
    ShopIcons::Shape(t, "Ribbon", {-230, 4}, {20, 104}, Color::White(), engine::Image::Shape::Rectangle);
    ShellUI::Localize(ShellUI::Label(t, "Title", "", {40, 26}, {420, 56}, 42, Color::White(), true),
                      "IAP/special_offer_starter_kit_Title");
    engine::Text* time = ShellUI::Label(t, "Time", "", {40, -28}, {420, 56}, 44, ShopIcons::GoldShine, true);
    auto* timer = time->GetGameObject()->AddComponent<UI::UITimerText>();
    timer->SetTextComponent(time);

    auto* component = holder->AddComponent<UISpecialOfferTopTimerPanel>();
    component->_gameObject = panel;
    component->_rectTransform = rect;
    // Y -330 lies below the top edge and 120 above it; with a centred pivot the hidden pill's
    // lower side is at 120 - 65 = 55, still out of view.
    component->_showPosition = {0, -330};
    component->_hidePosition = {0, 120};
    component->_button = button;
    component->_timerText = timer;
    holder->SetActive(true);
    return holder;
}

}  // namespace Vantor::Store
