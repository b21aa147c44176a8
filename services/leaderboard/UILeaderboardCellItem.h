#pragma once
// One recycled row of a leaderboard list: place badge, name, score and an avatar loaded from its
// URL (a placeholder while there is none). The row of the local player reports its rectangle to
// the list's context and is drawn highlighted.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "services/backend/LeaderboardItemData.h"
#include "services/leaderboard/LeaderboardScrollContext.h"
#include "services/leaderboard/UILeaderboardPositionItem.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardCellItem : public engine::Behaviour {
public:
    struct Parts {
        engine::RawImage* avatarImage = nullptr;
        engine::CanvasGroup* defaultAvatarCanvasGroup = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* scoreText = nullptr;
        // Tried in order: the first that takes the place shows it.
        std::vector<UILeaderboardPositionItem*> positionItems;
        // The row's card and its two looks (another player, the local player).
        engine::Image* background = nullptr;
        engine::Color color = engine::Color::White();
        engine::Color mainColor = engine::Color::White();
    };
    void Setup(const Parts& parts);

    virtual void Initialize() {}
    virtual void SetVisible(bool visible);
    virtual void UpdateContent(const PlayFab::LeaderboardItemData& item);
    virtual void SetData(const std::string& id, int position, const std::string& userName, const std::string& avatarUrl,
                         int score);
    virtual void BreakData(bool destroyTexture);

    void SetContext(std::shared_ptr<LeaderboardScrollContext> context) { _context = std::move(context); }
    const std::string& ItemId() const { return _itemId; }
    bool IsMain() const;

    engine::RawImage* AvatarImage() const { return _avatarImage.Get(); }
    engine::CanvasGroup* DefaultAvatarCanvasGroup() const { return _defaultAvatarCanvasGroup.Get(); }
    engine::Text* NameText() const { return _nameText.Get(); }
    engine::Text* ScoreText() const { return _scoreText.Get(); }
    const std::vector<engine::Ref<UILeaderboardPositionItem>>& PositionItems() const { return _positionItems; }
    engine::Image* Background() const { return _background.Get(); }
    engine::Color MainColor() const { return _mainColor; }

protected:
    void OnDestroy() override;

private:
    void ShowPlaceholder(bool on);
    void ReleaseAvatar(bool destroyTexture);

    engine::Ref<engine::RawImage> _avatarImage;
    engine::Ref<engine::CanvasGroup> _defaultAvatarCanvasGroup;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _scoreText;
    std::vector<engine::Ref<UILeaderboardPositionItem>> _positionItems;
    engine::Ref<engine::Image> _background;
    engine::Color _color = engine::Color::White();
    engine::Color _mainColor = engine::Color::White();
    std::shared_ptr<LeaderboardScrollContext> _context;
    std::string _itemId;
    std::string _avatarId;
    bool _loadedAvatar = false;
};

}  // namespace Vantor::Screens::Leaderboard
