#pragma once
// Builds the test advertisement: a canvas above everything that catches every touch, a card
// labelled "Test advertisement", the countdown and the skip button.
#include <string>

namespace sdk::ads {

class TestAdOverlay;

class TestAdOverlayPrefab {
public:
    static constexpr int SortingOrder = 32000;

    // `kindName`: "Interstitial" or "Rewarded video"; `skipLabel`: the button's text.
    static TestAdOverlay* Build(const std::string& kindName, const std::string& skipLabel);
};

}  // namespace sdk::ads
