#pragma once
// Builds the test banner: a strip across the bottom of the screen, labelled as a test banner,
// drawn in screen pixels above the scenes and below the test advertisement.
namespace engine {
class GameObject;
}

namespace sdk::ads {

class TestBannerPrefab {
public:
    static constexpr int SortingOrder = 31000;

    // An inactive root kept across scenes; the strip is `heightPixels` high.
    static engine::GameObject* Build(int heightPixels);
};

}  // namespace sdk::ads
