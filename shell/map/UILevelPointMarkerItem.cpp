/*
 * Runs the pin at the current level: its picture, its side and its bobbing. Awake shows the
 * default face, and Start listens for login events and asks for the player's picture. The picture
 * arrives in two asynchronous steps, first the address and then the texture, and _avatarUrl ties a
 * finished download to the latest request. Enabling and disabling start and stop the bob, which
 * moves the whole object, while StandBeside moves the pin inside it.
 */
#include "shell/map/UILevelPointMarkerItem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/TexturesLoader.h"
#include "foundation/ui/SequenceExtensions.h"
#include "services/FacebookController.h"
#include "shell/map/LevelsMapLinks.h"

namespace Vantor::Screens::LevelsMap {

void UILevelPointMarkerItem::Setup(engine::GameObject* defaultAvatarObject, engine::GameObject* avatarObject,
                                   engine::RawImage* avatarImage) {
    _defaultAvatarObject = defaultAvatarObject;
    _avatarObject = avatarObject;
    _avatarImage = avatarImage;
}

void UILevelPointMarkerItem::SetLevelItem(const Words::LevelItemPtr& levelItem) { GetGameObject()->SetActive(NeedShow(levelItem)); }

bool UILevelPointMarkerItem::NeedShow(const Words::LevelItemPtr& levelItem) {
    return levelItem && levelItem->State() == Words::ELevelState::Current;
}

void UILevelPointMarkerItem::Awake() { ShowDefaultAvatar(); }

void UILevelPointMarkerItem::Start() {
    Facebook::FacebookController::onLogin.Add(this, &UILevelPointMarkerItem::CheckAvatar);
    Facebook::FacebookController::onInitialize.Add(this, &UILevelPointMarkerItem::CheckAvatar);
    // Checked at once as well, for a player who logged in before this marker existed.
    CheckAvatar();
}

void UILevelPointMarkerItem::OnEnable() { StartIdle(); }

void UILevelPointMarkerItem::OnDisable() { StopIdle(); }

void UILevelPointMarkerItem::OnDestroy() {
    Facebook::FacebookController::onLogin.Remove(this, &UILevelPointMarkerItem::CheckAvatar);
    Facebook::FacebookController::onInitialize.Remove(this, &UILevelPointMarkerItem::CheckAvatar);
    // Gives the loaded picture back to the loader, which tracks it by its address.
    ClearAvatarTexture();
}

void UILevelPointMarkerItem::ShowDefaultAvatar() {
    if (_avatarObject) _avatarObject->SetActive(false);
    if (_defaultAvatarObject) _defaultAvatarObject->SetActive(true);
}

void UILevelPointMarkerItem::CheckAvatar() {
    // Logged out means the default face, even if a picture was shown before.
    if (!LevelsMapLinks::Ask(LevelsMapLinks::IsLogin)) {
        ShowDefaultAvatar();
        return;
    }
    if (!LevelsMapLinks::GetUserPictureUrl) return;
    // The answer may come after the marker is destroyed. The Ref then tests false, where a
    // captured this would dangle.
    const engine::Ref<UILevelPointMarkerItem> self = this;
    LevelsMapLinks::GetUserPictureUrl([self](std::optional<std::string> url) {
        // Without an address the picture on show stays as it is.
        if (self && url) self->LoadAvatar(*url);
    });
}

void UILevelPointMarkerItem::LoadAvatar(const std::string& url) {
    if (url.empty()) return;
    // Has to come before the new address is stored, since the old texture is unloaded by the old
    // address.
    ClearAvatarTexture();
    // Stored before the request, so that the callback can compare against it even if it runs at
    // once.
    _avatarUrl = url;
    TexturesLoader* loader = TexturesLoader::Instance();
    if (!loader) return;
    const engine::Ref<UILevelPointMarkerItem> self = this;
    loader->LoadTexture(url, [self](const std::string& uri, std::shared_ptr<engine::Texture> texture) {
        if (self) self->OnTextureLoaded(uri, std::move(texture));
    });
}

void UILevelPointMarkerItem::OnTextureLoaded(const std::string& url, std::shared_ptr<engine::Texture> texture) {
    // A failed download keeps the default picture.
    if (!texture || url != _avatarUrl) return;
    _avatarTexture = std::move(texture);
    if (_avatarImage) _avatarImage->SetTexture(_avatarTexture);
    // The face is hidden only now that there is a texture to take its place.
    if (_defaultAvatarObject) _defaultAvatarObject->SetActive(false);
    if (_avatarObject) _avatarObject->SetActive(true);
}

void UILevelPointMarkerItem::ClearAvatarTexture() {
    // Unloads only a texture that has arrived; a request still under way has nothing to give back.
    if (_avatarTexture && !_avatarUrl.empty() && TexturesLoader::HasInstance())
        TexturesLoader::Instance()->UnloadTexture(_avatarUrl, true);
    _avatarTexture = nullptr;
}

void UILevelPointMarkerItem::SetPin(engine::RectTransform* pin, engine::RectTransform* tip) {
    _pin = pin;
    _tip = tip;
}

void UILevelPointMarkerItem::StandBeside(bool onLeft) {
    // On the left the pin goes to x = -180 and its tip to +52; on the right they are at 180 and
    // -52.
    const float side = onLeft ? -1.0f : 1.0f;
    if (_pin) _pin->SetAnchoredPosition({side * PinOffsetX, PinOffsetY});
    // The tip points at the level.
    if (_tip) _tip->SetAnchoredPosition({-side * 52, 0});
}

void UILevelPointMarkerItem::StartIdle() {
    // Guards against a second tween on the same position while one is running.
    if (UI::SequenceExtensions::IfSafeActive(_sequence)) return;
    // Rises to 50 in one second and returns in the next, without end.
    _sequence = engine::Tweens::AnchorPosY(GetRectTransform(), 50, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void UILevelPointMarkerItem::StopIdle() {
    // The tween is killed before the reset, or it could move the object again. Starting from 0
    // also keeps the next bob at its full height.
    UI::SequenceExtensions::SafeKill(_sequence);
    GetRectTransform()->SetAnchoredPosition({0, 0});
}

}  // namespace Vantor::Screens::LevelsMap
