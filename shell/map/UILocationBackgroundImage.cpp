/*
 * Loads a location's background sprite on demand and puts it on the image with the stored colour.
 * SetConfig drops the previous sprite and starts a request, and OnSpriteLoaded either shows the
 * answer or gives it back. BreakData also runs on disable and destroy.
 */
#include "shell/map/UILocationBackgroundImage.h"
#include "foundation/OnDemandAssetsController.h"

namespace Vantor::Screens::Location {

void UILocationBackgroundImage::SetConfig(const ConfigPtr& config) {
    BreakData();
    // Set before the request, so an answer delivered during the call still passes the check in
    // OnSpriteLoaded.
    _loading = true;
    _referenceSprite = config->GameBackgroundSpriteReference;
    // The answer may come after this object is gone or has moved to another sprite, hence the
    // checked reference and the copied key.
    const engine::Ref<UILocationBackgroundImage> self = this;
    const std::string key = _referenceSprite.RuntimeKey;
    const bool started = OnDemandAssetsController::LoadAssetAsync<engine::Sprite>(
        _referenceSprite, [self, key](bool, std::shared_ptr<engine::Sprite> sprite) {
            if (self) self->OnSpriteLoaded(key, std::move(sprite));
        });
    if (!started) _loading = false;
}

void UILocationBackgroundImage::OnSpriteLoaded(const std::string& key, std::shared_ptr<engine::Sprite> sprite) {
    // Released meanwhile, or asked for another sprite since: this one is not wanted.
    if (!_loading || key != _referenceSprite.RuntimeKey) {
        OnDemandAssetsController::Release(sprite);
        return;
    }
    _loading = false;
    _loadedSprite = std::move(sprite);
    if (_item) {
        _item->SetSprite(_loadedSprite);
        _item->SetColor(_imageColor);
    }
}

void UILocationBackgroundImage::BreakData() {
    if (_loadedSprite) OnDemandAssetsController::Release(_loadedSprite);
    _loading = false;
}

void UILocationBackgroundImage::OnDisable() {
    UIBaseLocationConfig::OnDisable();
    BreakData();
}

void UILocationBackgroundImage::OnDestroy() { BreakData(); }

}  // namespace Vantor::Screens::Location
