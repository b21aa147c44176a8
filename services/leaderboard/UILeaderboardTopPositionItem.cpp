/*
 * Colours a badge by place: SetPosition runs the base class's handling first, then walks the
 * single-colour and the paired looks, painting and showing the images that have a colour for the
 * place and hiding the rest.
 */
#include "services/leaderboard/UILeaderboardTopPositionItem.h"

namespace Vantor::Screens::Leaderboard {

namespace {
void Show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->GetGameObject()->SetActive(on);
}
}  // namespace

void UILeaderboardTopPositionItem::Setup(const Parts& parts) {
    UILeaderboardPositionItem::Setup(parts);
    _images = parts.images;
    _gradients = parts.gradients;
}

void UILeaderboardTopPositionItem::SetPosition(int position) {
    UILeaderboardPositionItem::SetPosition(position);
    const auto place = static_cast<std::size_t>(position);
    for (const auto& look : _images) {
        // With three colours, positions 0 to 2 paint and show, and 3 hides. Position -1 turns into
        // a huge value in `place`, so the sign is tested on the signed number.
        const bool on = position >= 0 && place < look._colors.size();
        for (const auto& image : look._images) {
            if (on && image) image->SetColor(look._colors[place]);
            Show(image, on);
        }
    }
    for (const auto& look : _gradients) {
        const bool on = position >= 0 && place < look._colors.size();
        for (const auto& [first, second] : look._images) {
            if (on && first) first->SetColor(look._colors[place].first);
            if (on && second) second->SetColor(look._colors[place].second);
            Show(first, on);
            Show(second, on);
        }
    }
}

}  // namespace Vantor::Screens::Leaderboard
