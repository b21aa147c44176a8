#pragma once
#include <memory>
#include <optional>
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Screens::LevelsMap {

// The pin beside the current level, with the player's social picture when logged in. It stands on
// the level's side towards the middle of the map, where it stays on screen and clear of the levels
// above and below on the road.
class UILevelPointMarkerItem : public engine::Behaviour {
public:
    void Setup(engine::GameObject* defaultAvatarObject, engine::GameObject* avatarObject, engine::RawImage* avatarImage);
    // The pin and its tip, which the side places.
    void SetPin(engine::RectTransform* pin, engine::RectTransform* tip);
    // Left of the level (pointing right at it) or right of it.
    void StandBeside(bool onLeft);
    static constexpr float PinOffsetX = 180;
    static constexpr float PinOffsetY = 30;

    virtual void SetLevelItem(const Words::LevelItemPtr& levelItem);
    static bool NeedShow(const Words::LevelItemPtr& levelItem);

    void CheckAvatar();
    void LoadAvatar(const std::string& url);
    // A gentle bob of the pin while it is shown.
    void StartIdle();
    void StopIdle();

    engine::GameObject* DefaultAvatarObject() const { return _defaultAvatarObject.Get(); }
    engine::GameObject* AvatarObject() const { return _avatarObject.Get(); }
    engine::RawImage* AvatarImage() const { return _avatarImage.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowDefaultAvatar();
    void ClearAvatarTexture();
    void OnTextureLoaded(const std::string& url, std::shared_ptr<engine::Texture> texture);

    engine::Ref<engine::GameObject> _defaultAvatarObject;
    engine::Ref<engine::GameObject> _avatarObject;
    engine::Ref<engine::RawImage> _avatarImage;
    engine::Ref<engine::RectTransform> _pin;
    engine::Ref<engine::RectTransform> _tip;
    std::string _avatarUrl;
    std::shared_ptr<engine::Texture> _avatarTexture;
    engine::Tween _sequence;
};

}  // namespace Vantor::Screens::LevelsMap
