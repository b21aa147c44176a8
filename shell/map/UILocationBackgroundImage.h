/*
 * Keeps the state of one sprite request: the reference asked for, whether its answer is awaited,
 * and the sprite received.
 */
#pragma once
#include <memory>
#include <string>
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/AssetReference.h"
#include "shell/map/UIBaseLocationConfig.h"

namespace Vantor::Screens::Location {

// Shows the game background sprite of the current level's map chunk, loaded on demand.
class UILocationBackgroundImage : public UIBaseLocationConfig<engine::Image> {
public:
    // Only stored; the image takes the colour when a sprite arrives.
    void SetImageColor(engine::Color color) { _imageColor = color; }
    bool IsLoading() const { return _loading; }
    const std::shared_ptr<engine::Sprite>& LoadedSprite() const { return _loadedSprite; }

    virtual void BreakData();

protected:
    void SetConfig(const ConfigPtr& config) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSpriteLoaded(const std::string& key, std::shared_ptr<engine::Sprite> sprite);

    engine::Color _imageColor = engine::Color::White();
    // True while an answer is awaited. BreakData clears it, which makes a late answer unwanted.
    bool _loading = false;
    std::shared_ptr<engine::Sprite> _loadedSprite;
    AssetReference _referenceSprite;
};

}  // namespace Vantor::Screens::Location
