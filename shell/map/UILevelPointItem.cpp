/*
 * Dresses a map point for the level it is given. SetItem passes the level and context to the base
 * class, then sets the number, colours and title, the look for the state, and the two badges. The
 * chest and the marker are borrowed from pools in the shared context and go back when the level no
 * longer needs them. A moved point places its marker again, because the marker's side depends on
 * the point's position.
 */
#include "shell/map/UILevelPointItem.h"
#include <string>
#include "foundation/LocalizationManager.h"
#include "shell/LevelsMapConfigs.h"
#include "shell/map/UILevelPointChestItem.h"
#include "shell/map/UILevelPointMarkerItem.h"

namespace Vantor::Screens::LevelsMap {

namespace {

// Takes a badge from its pool under the point when `show` and none is held; gives it back,
// deactivated, when not shown. Answers the badge held afterwards.
template <typename Badge>
Badge* ToggleBadge(engine::Ref<Badge>& held, PoolManager<Badge>* pool, engine::Transform* parent, bool show) {
    if (show) {
        // A badge already held is kept, so setting the item again doesn't take a second one.
        // Without a pool nothing is taken and the callers get null.
        if (!held && pool) held = pool->GetObject(parent);
    } else if (held) {
        if (pool) pool->EnqueueCreatedObject(held.Get(), true);
        // Forgotten even when there is no pool to return it to, so a later show starts from a
        // fresh badge.
        held = nullptr;
    }
    return held.Get();
}

}  // namespace

void UILevelPointItem::Setup(const Looks& looks) {
    _closedImage = looks.closedImage;
    _openImage = looks.openImage;
    _currentImage = looks.currentImage;
    _levelIdText = looks.levelIdText;
    _activeTextColor = looks.activeTextColor;
    _closedTextColor = looks.closedTextColor;
    _passedTextColor = looks.passedTextColor;
    _locationTitleObject = looks.locationTitleObject;
    _locationTitleText = looks.locationTitleText;
}

void UILevelPointItem::SetItem(const Words::LevelItemPtr& levelItem, std::shared_ptr<LevelsMapScrollContext> context) {
    // The context is moved away here, so the badge steps below read the Context member instead.
    UIBaseMapPointItem::SetItem(levelItem, std::move(context));
    SetLevelItem(levelItem);
    // A null level keeps the old number and look, but still reaches the badge steps, where
    // NeedShow answers false and held badges are given up.
    if (levelItem) SetItemVisual(levelItem->State());
    SetChestItem(levelItem);
    SetMarkerItem(levelItem);
}

void UILevelPointItem::SetLevelItem(const Words::LevelItemPtr& levelItem) {
    if (!levelItem) return;
    if (_levelIdText) _levelIdText->SetText(std::to_string(levelItem->LevelUID));
    // The location's colour on its points, and its title over its first level.
    const LevelsMapConfigs* configs = LevelsMapConfigs::Instance();
    if (_openImage && configs) _openImage->SetColor(configs->GetLocationColor(levelItem->LocationIndex));
    // Set both ways, so a point that is given another level loses its old title. Location 3 looks
    // up the text under NameLocation_3.
    const bool first = levelItem->LevelIndex == 1;
    if (_locationTitleObject) _locationTitleObject->SetActive(first);
    if (first && _locationTitleText)
        _locationTitleText->SetText(
            LocalizationManager::GetLocalization("NameLocation_" + std::to_string(levelItem->LocationIndex)));
}

void UILevelPointItem::SetShown(engine::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

// Locked shows the closed disc, Completed the open disc, and Current the open disc with the
// current image. Another state returns before anything is touched.
void UILevelPointItem::SetItemVisual(Words::ELevelState state) {
    bool open = false, current = false;
    engine::Color textColor;
    switch (state) {
        case Words::ELevelState::Locked: textColor = _closedTextColor; break;
        case Words::ELevelState::Current: open = current = true; textColor = _activeTextColor; break;
        case Words::ELevelState::Completed: open = true; textColor = _passedTextColor; break;
        default: return;
    }
    // Locked points stay clickable too: UILevelsMap answers their click with a message instead of
    // opening the level.
    if (_button) {
        _button->SetEnabled(true);
        _button->SetInteractable(true);
    }
    if (_levelIdText) _levelIdText->SetColor(textColor);
    SetShown(_openImage.Get(), open);
    SetShown(_currentImage.Get(), current);
    SetShown(_closedImage.Get(), !open);
}

void UILevelPointItem::SetChestItem(const Words::LevelItemPtr& levelItem) {
    auto* pool = Context ? Context->LevelPointChestsPoolManager.get() : nullptr;
    if (auto* badge = ToggleBadge(_chestItem, pool, GetTransform(), UILevelPointChestItem::NeedShow(levelItem)))
        badge->SetLevelItem(levelItem);
}

void UILevelPointItem::SetMarkerItem(const Words::LevelItemPtr& levelItem) {
    auto* pool = Context ? Context->LevelPointMarkersPoolManager.get() : nullptr;
    if (auto* marker = ToggleBadge(_markerItem, pool, GetTransform(), UILevelPointMarkerItem::NeedShow(levelItem))) {
        marker->SetLevelItem(levelItem);
        // A marker from the pool may still stand on the side that suited its previous point.
        PlaceMarker();
    }
}

void UILevelPointItem::SetPosition(engine::Vector2 targetPosition) {
    // The base class goes first, since PlaceMarker reads the position from the transform.
    UIBaseMapPointItem<Words::LevelItemPtr>::SetPosition(targetPosition);
    PlaceMarker();
}

// A point at x = 200 gets its marker on the left, one at x = -200 on the right. Exactly 0 counts
// as right.
void UILevelPointItem::PlaceMarker() {
    // Towards the middle of the map: on screen, and clear of the road's levels above and below.
    if (UILevelPointMarkerItem* marker = _markerItem.Get()) marker->StandBeside(GetTransform()->LocalPosition().x > 0);
}

void UILevelPointItem::OnButtonClick() {
    if (onClick) onClick(_pointItem);
}

}  // namespace Vantor::Screens::LevelsMap
