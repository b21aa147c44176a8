/*
 * Builds the map scroller's whole object tree in code and hands its pieces to a
 * UILevelsMapScroller. Register supplies the prefabs that Build instantiates by path, so it
 * belongs before the first Build. Build switches the root off, creates the scroll view, the
 * templates and the overlay layers, fills a Parts struct and passes it to Setup, and only then
 * switches the root on. The overlays are separate canvases whose orders rise from the button
 * through the blocker to the fade, so the fade covers the rest.
 */
#include "shell/map/UILevelsMapScrollerPrefab.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "shell/map/MapUiFactory.h"
#include "shell/map/UILevelPointChestItem.h"
#include "shell/map/UILevelPointChestItemPrefab.h"
#include "shell/map/UILevelPointItem.h"
#include "shell/map/UILevelPointItemPrefab.h"
#include "shell/map/UILevelPointMarkerItem.h"
#include "shell/map/UILevelPointMarkerItemPrefab.h"
#include "shell/map/UILevelsMapCellItem.h"
#include "shell/map/UILevelsMapCellItemPrefab.h"
#include "shell/map/UILevelsMapScroller.h"

namespace Vantor::Screens::LevelsMap {

namespace {

using F = MapUiFactory;

// A full-screen layer drawn in its own order over the map.
engine::GameObject* Layer(engine::Transform* parent, const char* name, int order) {
    auto* layer = F::CreateStretched(parent, name);
    auto* canvas = layer->AddComponent<engine::Canvas>();
    // The order set next counts only with this override; without it a nested canvas is sorted
    // along with its parent.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return layer;
}

// Instantiates the prefab under the parent and returns its T component. The new object is used at
// once without a check, so the path must name a prefab that can be loaded.
template <typename T>
T* Template(const char* path, engine::Transform* parent) {
    return engine::Resources::Instantiate(path, parent)->GetComponent<T>();
}

}  // namespace

void UILevelsMapScrollerPrefab::Register() {
    UILevelsMapCellItemPrefab::Register();
    UILevelPointItemPrefab::Register();
    UILevelPointChestItemPrefab::Register();
    UILevelPointMarkerItemPrefab::Register();
}

UILevelsMapScroller* UILevelsMapScrollerPrefab::Build(engine::Transform* parent) {
    auto* root = F::CreateStretched(parent, "UILevelsMapScroller");
    // Wired before it wakes, also when built outside a scene builder.
    root->SetActive(false);
    engine::Transform* t = root->GetTransform();

    auto* scrollObject = F::CreateStretched(t, "ScrollView");
    auto* viewport = F::CreateStretched(scrollObject->GetTransform(), "Viewport");
    // A fully transparent image over the viewport, which gives drags something to hit where no
    // chunk view lies.
    auto* catcher = viewport->AddComponent<engine::Image>();
    catcher->SetColor(engine::Color::Clear());
    auto* content = engine::GameObject::CreateUI("Content", viewport->GetTransform())->GetRectTransform();
    // Anchors and pivot sit on the top edge, so the content stretches to the viewport's width and
    // grows downwards from the top. A larger anchored y moves it up and reveals lower parts of the
    // map. Its height starts at zero.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    auto* ground = F::Create(content->GetTransform(), "BottomGround", {0, 0}, {0, UILevelsMapScroller::BottomRoom});
    // Pinned to the content's bottom edge with a bottom pivot, so the strip stays at the lowest
    // end of the map whatever height the content gets. The zero width is added to the stretched
    // anchors and gives full width.
    ground->GetRectTransform()->SetAnchorMin({0, 0});
    ground->GetRectTransform()->SetAnchorMax({1, 0});
    ground->GetRectTransform()->SetPivot({0.5f, 0});
    auto* groundImage = ground->AddComponent<engine::Image>();
    groundImage->SetRaycastTarget(false);
    auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // A drag can pull past either end and springs back, and with inertia the map keeps gliding
    // after release.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    scroll->SetInertia(true);

    auto* templates = engine::GameObject::CreateUI("Templates", t);
    // Switched off before the templates are added, and left off when the root is activated at the
    // end, so they neither wake nor draw themselves.
    templates->SetActive(false);
    auto* cellTemplate = Template<UILevelsMapCellItem>(UILevelsMapCellItemPrefab::Path, templates->GetTransform());
    auto* pointTemplate = Template<UILevelPointItem>(UILevelPointItemPrefab::Path, templates->GetTransform());
    auto* chestTemplate = Template<UILevelPointChestItem>(UILevelPointChestItemPrefab::Path, templates->GetTransform());
    auto* markerTemplate = Template<UILevelPointMarkerItem>(UILevelPointMarkerItemPrefab::Path, templates->GetTransform());

    // The button back to the current level: a golden target above the bottom right corner.
    auto* buttonLayer = Layer(t, "CurrentLevelLayer", CurrentButtonOrder);
    auto* button = F::RoundButton(buttonLayer->GetTransform(), "CurrentLevelButton", {0, 0}, 150,
                                  engine::Color::FromBytes(255, 179, 0), "", 10);
    // Both anchors are the bottom right corner, so the offset of 120 to the left and 300 up holds
    // at any screen size.
    auto* buttonRect = button->GetRectTransform();
    buttonRect->SetAnchorMin({1, 0});
    buttonRect->SetAnchorMax({1, 0});
    buttonRect->SetAnchoredPosition({-120, 300});
    F::Circle(button->GetTransform(), "Target", {0, 0}, 74, engine::Color::White());
    F::Circle(button->GetTransform(), "Dot", {0, 0}, 40, engine::Color::FromBytes(231, 111, 81));
    // One alpha on this group fades the button together with the circles inside it.
    auto* buttonGroup = button->GetGameObject()->AddComponent<engine::CanvasGroup>();

    // Invisible, but while active it lies above the map and the button and takes their input. It
    // starts switched off.
    auto* blocker = Layer(t, "Blocker", BlockerOrder);
    blocker->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    blocker->SetActive(false);

    auto* fade = Layer(t, "Fade", FadeOrder);
    fade->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(250, 244, 228));
    auto* fadeGroup = fade->AddComponent<engine::CanvasGroup>();
    fade->SetActive(false);

    auto* scroller = root->AddComponent<UILevelsMapScroller>();
    UILevelsMapScroller::Parts parts;
    parts.scrollView = scroll;
    parts.cellsContent = content;
    parts.space = 0;
    parts.baseLevelsMapItem = cellTemplate;
    parts.baseLevelPointItem = pointTemplate;
    parts.baseLevelPointChestItem = chestTemplate;
    parts.baseLevelPointMarkerItem = markerTemplate;
    parts.currentItemObject = button->GetGameObject();
    parts.currentItemCanvasGroup = buttonGroup;
    parts.currentItemButton = button;
    parts.blockerObject = blocker;
    parts.fadeObject = fade;
    parts.fadeCanvasGroup = fadeGroup;
    parts.bottomGround = groundImage;
    // Must come before the root is activated below, since waking the scroller with unset parts
    // would leave it with null references.
    scroller->Setup(parts);
    root->SetActive(true);
    return scroller;
}

}  // namespace Vantor::Screens::LevelsMap
