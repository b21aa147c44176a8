/*
 * Describes a level point that is wired once and then filled with levels. Setup stores the images,
 * texts and colours from Looks; SetItem then drives the virtual setters for level, state, chest
 * and marker. Those setters can be overridden separately, while marker placement stays private.
 * Clicks leave through a single callback that receives the point's level.
 */
#pragma once
#include <functional>
#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/ELevelState.h"
#include "puzzle/LevelItem.h"
#include "shell/map/UIBaseMapPointItem.h"

namespace Vantor::Screens::LevelsMap {

// Forward declarations are enough here, as the header handles badges through Ref and pointers;
// code that calls into a badge needs its full header.
class UILevelPointChestItem;
class UILevelPointMarkerItem;

// A level's round point on the map: its number, its state's look, a chest badge on an unfinished
// chest level, the marker on the current level, and the location's title on a location's first level.
class UILevelPointItem : public UIBaseMapPointItem<Words::LevelItemPtr> {
public:
    // The pointers may stay null: the setters test each image, text and object before use, so a
    // point can go without a title, for example.
    struct Looks {
        engine::Image* closedImage = nullptr;
        engine::Image* openImage = nullptr;
        engine::Image* currentImage = nullptr;
        engine::Text* levelIdText = nullptr;
        engine::Color activeTextColor = engine::Color::White();
        engine::Color closedTextColor = engine::Color::Gray();
        engine::Color passedTextColor = engine::Color::White();
        engine::GameObject* locationTitleObject = nullptr;
        engine::Text* locationTitleText = nullptr;
    };
    void Setup(const Looks& looks);

    // The entry point for a new level; the setters below are its steps and rely on the context it
    // has passed to the base class.
    void SetItem(const Words::LevelItemPtr& levelItem, std::shared_ptr<LevelsMapScrollContext> context) override;
    virtual void SetLevelItem(const Words::LevelItemPtr& levelItem);
    virtual void SetChestItem(const Words::LevelItemPtr& levelItem);
    virtual void SetMarkerItem(const Words::LevelItemPtr& levelItem);
    // Also stands the pin on the side of the new place.
    void SetPosition(engine::Vector2 targetPosition) override;
    virtual void SetItemVisual(Words::ELevelState state);
    // Replaces the earlier callback rather than adding a second one.
    virtual void OnClick(std::function<void(const Words::LevelItemPtr&)> callback) { onClick = std::move(callback); }

    engine::Image* ClosedImage() const { return _closedImage.Get(); }
    engine::Image* OpenImage() const { return _openImage.Get(); }
    engine::Image* CurrentImage() const { return _currentImage.Get(); }
    engine::Text* LevelIdText() const { return _levelIdText.Get(); }
    engine::GameObject* LocationTitleObject() const { return _locationTitleObject.Get(); }
    // Null while no badge is held, which is the usual case for a completed level.
    UILevelPointChestItem* ChestItem() const { return _chestItem.Get(); }
    UILevelPointMarkerItem* MarkerItem() const { return _markerItem.Get(); }

    std::function<void(const Words::LevelItemPtr&)> onClick;

protected:
    void OnButtonClick() override;

private:
    void PlaceMarker();
    static void SetShown(engine::Image* image, bool shown);

    engine::Ref<engine::Image> _closedImage;
    engine::Ref<engine::Image> _openImage;
    engine::Ref<engine::Image> _currentImage;
    engine::Ref<engine::Text> _levelIdText;
    // Filled by Setup, so it has to run before SetItemVisual picks a text colour.
    engine::Color _activeTextColor;
    engine::Color _closedTextColor;
    engine::Color _passedTextColor;
    engine::Ref<engine::GameObject> _locationTitleObject;
    engine::Ref<engine::Text> _locationTitleText;
    // Borrowed from the context's pools, not owned: the reference is cleared when the badge is
    // returned.
    engine::Ref<UILevelPointChestItem> _chestItem;
    engine::Ref<UILevelPointMarkerItem> _markerItem;
};

}  // namespace Vantor::Screens::LevelsMap
