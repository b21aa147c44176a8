#pragma once
#include "gameplay/screen/UIBaseGameHelpButton.h"

namespace Vantor::Words {

// Shuffles the places of the wheel's letters; the first shuffle ever waits for its tutorial.
class UIShuffleButton : public UIBaseGameHelpButton {
public:
    static constexpr const char* FirstLevelId = "1_1";

    void OnButtonClick() override { OnShuffleLettersClick(); }
    void OnShuffleLettersClick();
    using UIBaseGameHelpButton::IsCanUse;
    // Usable once the first level is done.
    bool IsCanUse(const LevelItemPtr& level) override;

    bool IsShuffled() const { return _isShuffled; }

private:
    void Shuffle();

    float _shuffleDelay = 0.4f;
    bool _isShuffled = false;
};

}  // namespace Vantor::Words
