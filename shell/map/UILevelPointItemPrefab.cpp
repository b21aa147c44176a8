/*
 * Builds the level point out of circles, a label and a title sign, then wires them into a button
 * and a UILevelPointItem. Children are added from back to front: halo, shadow, rim, discs, number,
 * title. State images and the title are created side by side here; the component later decides
 * which of them show. Most sizes derive from Diameter, so the layers stay concentric when it
 * changes.
 */
#include "shell/map/UILevelPointItemPrefab.h"
#include "engine/core/Prefabs.h"
#include "shell/map/MapUiFactory.h"
#include "shell/map/UILevelPointItem.h"

namespace Vantor::Screens::LevelsMap {

void UILevelPointItemPrefab::Register() { engine::Prefabs::Register(Path, Build); }

engine::GameObject* UILevelPointItemPrefab::Build(engine::Transform* parent) {
    using F = MapUiFactory;
    auto* root = F::Create(parent, "UILevelPointItem", {0, 0}, {Diameter, Diameter});
    root->SetActive(false);
    engine::Transform* t = root->GetTransform();
    // The halo is 206 wide under a 150 rim, so 28 units show around it: 15 of the glow and 13 of
    // this outer ring. The glow is a child, so it hides together with the ring.
    auto* current = F::Circle(t, "Current", {0, 0}, Diameter + 56, engine::Color::FromBytes(255, 214, 79, 235));
    F::Circle(current->GetTransform(), "Glow", {0, 0}, Diameter + 30, engine::Color::FromBytes(255, 240, 170));
    F::Circle(t, "Shadow", {0, -9}, Diameter, engine::Color(0, 0, 0, 0.25f));
    auto* rim = F::Circle(t, "Rim", {0, 0}, Diameter, engine::Color::White());
    rim->SetRaycastTarget(true);
    // Clicks are tested against the round shape, so the corners of the 150-unit square don't
    // count.
    rim->SetUseShapeForRaycast(true);
    // Both discs are 128 wide and leave 11 units of white rim. They share one spot, and
    // SetItemVisual shows one of the two.
    auto* closed = F::Circle(t, "Closed", {0, 0}, Diameter - 22, engine::Color::FromBytes(184, 194, 204));
    auto* open = F::Circle(t, "Open", {0, 0}, Diameter - 22, engine::Color::FromBytes(231, 111, 81));
    // A soft highlight on the open disc makes it look raised.
    F::Circle(open->GetTransform(), "Shine", {-18, 22}, 46, engine::Color(1, 1, 1, 0.28f));
    auto* number = F::Label(t, "1", {0, 2}, {Diameter, Diameter}, 58, engine::Color::White());

    // Spans -155 to -89, clear of the disc's lower edge at -75. A corner radius of half the height
    // gives round ends.
    auto* title = F::Shape(t, "LocationTitle", engine::Image::Shape::RoundedRectangle, {0, -122}, {400, 66},
                           engine::Color::FromBytes(61, 64, 91, 230), 33);
    // A child of the sign, so switching the sign off hides the text as well.
    auto* titleText = F::Label(title->GetTransform(), "", {0, 0}, {380, 60}, 34, engine::Color::White());
    titleText->SetResizeTextForBestFit(true);
    titleText->SetResizeTextMinSize(20);
    titleText->SetResizeTextMaxSize(34);

    auto* button = root->AddComponent<engine::Button>();
    // The rim takes the clicks because it stays visible in every state, unlike the discs.
    button->SetTargetGraphic(rim);
    auto* point = root->AddComponent<UILevelPointItem>();
    point->SetButton(button);
    UILevelPointItem::Looks looks;
    looks.closedImage = closed;
    looks.openImage = open;
    looks.currentImage = current;
    looks.levelIdText = number;
    looks.activeTextColor = engine::Color::White();
    looks.closedTextColor = engine::Color::FromBytes(110, 122, 134);
    looks.passedTextColor = engine::Color::FromBytes(255, 250, 240);
    looks.locationTitleObject = title->GetGameObject();
    looks.locationTitleText = titleText;
    point->Setup(looks);
    return root;
}

}  // namespace Vantor::Screens::LevelsMap
