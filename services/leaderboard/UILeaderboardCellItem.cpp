/*
 * Fills one recycled list row and undoes its old data before it takes on a new player. SetData
 * carries the work: a changed id goes through BreakData, then come the highlight, the place badge,
 * the texts and the avatar. The avatar arrives through a loader callback that checks whether the
 * row still wants it. The context has to be set before the data, or the local player's row is not
 * recognised.
 */
#include "services/leaderboard/UILeaderboardCellItem.h"

#include "engine/core/GameObject.h"
#include "foundation/TexturesLoader.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardCellItem::Setup(const Parts& parts) {
    _avatarImage = parts.avatarImage;
    _defaultAvatarCanvasGroup = parts.defaultAvatarCanvasGroup;
    _nameText = parts.nameText;
    _scoreText = parts.scoreText;
    _positionItems.assign(parts.positionItems.begin(), parts.positionItems.end());
    _background = parts.background;
    _color = parts.color;
    _mainColor = parts.mainColor;
}

bool UILeaderboardCellItem::IsMain() const {
    // An empty id never counts as the local player, even while MainPlayFabId is empty too.
    return _context && !_itemId.empty() && _context->MainPlayFabId == _itemId;
}

void UILeaderboardCellItem::SetVisible(bool visible) {
    if (!visible && GetGameObject()->ActiveSelf()) BreakData(false);
    GetGameObject()->SetActive(visible);
}

void UILeaderboardCellItem::UpdateContent(const PlayFab::LeaderboardItemData& item) {
    SetData(item.PlayFabId, item.Position, item.UserName, item.AvatarUrl, item.Score);
}

void UILeaderboardCellItem::ShowPlaceholder(bool on) {
    if (_defaultAvatarCanvasGroup) _defaultAvatarCanvasGroup->SetAlpha(on ? 1.0f : 0.0f);
}

void UILeaderboardCellItem::SetData(const std::string& id, int position, const std::string& userName,
                                    const std::string& avatarUrl, int score) {
    if (id != _itemId) BreakData(false);
    _itemId = id;
    if (IsMain()) _context->SetMainCellItemRectTransform(GetGameObject()->GetRectTransform());
    if (_background) _background->SetColor(IsMain() ? _mainColor : _color);

    bool placed = false;
    for (const auto& badge : _positionItems) {
        if (!badge) continue;
        // Only the first badge that accepts the place is lit: if the first two both accept place
        // 3, the second is still switched off.
        if (!placed && badge->CheckPosition(position)) {
            placed = true;
            badge->SetPosition(position);
            badge->SetStatus(true);
        } else {
            badge->SetStatus(false);
        }
    }
    if (_nameText) _nameText->SetText(userName);
    if (_scoreText) _scoreText->SetText(std::to_string(score));

    if (avatarUrl != _avatarId) ReleaseAvatar(false);
    _avatarId = avatarUrl;
    if (avatarUrl.empty()) {
        ShowPlaceholder(true);
        if (_avatarImage) _avatarImage->GetGameObject()->SetActive(false);
        return;
    }
    // The flag marks a load as requested, not as finished, so repeated data with the same address
    // does not ask for it twice.
    if (_loadedAvatar) return;
    ShowPlaceholder(true);
    _loadedAvatar = true;
    if (auto* loader = TexturesLoader::Instance()) {
        engine::Ref<UILeaderboardCellItem> self = this;
        loader->LoadTexture(avatarUrl, [self](const std::string& uri, std::shared_ptr<engine::Texture> texture) {
            // By now the row may be destroyed or show another player, so a texture for an address
            // it no longer holds is dropped.
            if (!self || !texture || uri != self->_avatarId || !self->_avatarImage) return;
            self->_avatarImage->SetTexture(texture);
            self->_avatarImage->GetGameObject()->SetActive(true);
            self->ShowPlaceholder(false);
        });
    }
}

void UILeaderboardCellItem::ReleaseAvatar(bool destroyTexture) {
    // Unloads only what this row requested and only while a loader exists; the address is cleared
    // afterwards because it is the key for the unload.
    if (_loadedAvatar && !_avatarId.empty() && TexturesLoader::HasInstance()) {
        TexturesLoader::Instance()->UnloadTexture(_avatarId, destroyTexture);
        if (_avatarImage) {
            _avatarImage->SetTexture(nullptr);
            _avatarImage->GetGameObject()->SetActive(false);
        }
    }
    _avatarId.clear();
    _loadedAvatar = false;
}

void UILeaderboardCellItem::BreakData(bool destroyTexture) {
    ReleaseAvatar(destroyTexture);
    // Clears the marker only if it points to this row; otherwise recycling an old row would erase
    // the one another row has just set.
    if (_context && _context->MainCellItemRectTransform() == GetGameObject()->GetRectTransform())
        _context->SetMainCellItemRectTransform(nullptr);
    _itemId.clear();
}

void UILeaderboardCellItem::OnDestroy() { BreakData(true); }

}  // namespace Vantor::Screens::Leaderboard
