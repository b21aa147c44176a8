#pragma once
// The badge of the top places: images coloured per place (a medal of gold, silver, bronze) and
// two-colour pairs per place; a place past the colours switches them off.
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "services/leaderboard/UILeaderboardPositionItem.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardTopPositionItem : public UILeaderboardPositionItem {
public:
    struct PlaceImage {
        std::vector<engine::Ref<engine::Image>> _images;
        std::vector<engine::Color> _colors;  // one per 0-based place
    };
    // A two-colour look: the first image of each pair takes the colour at 0, the second at 1.
    struct PlaceGradient {
        std::vector<std::pair<engine::Ref<engine::Image>, engine::Ref<engine::Image>>> _images;
        std::vector<std::pair<engine::Color, engine::Color>> _colors;  // one per 0-based place
    };

    struct Parts : UILeaderboardPositionItem::Parts {
        std::vector<PlaceImage> images;
        std::vector<PlaceGradient> gradients;
    };
    void Setup(const Parts& parts);

    void SetPosition(int position) override;

    const std::vector<PlaceImage>& Images() const { return _images; }
    const std::vector<PlaceGradient>& Gradients() const { return _gradients; }

private:
    std::vector<PlaceImage> _images;
    std::vector<PlaceGradient> _gradients;
};

}  // namespace Vantor::Screens::Leaderboard
