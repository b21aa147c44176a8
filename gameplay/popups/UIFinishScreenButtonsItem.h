/*
 * Declares the last item in the finish screen's chain; the callback given to its SetItem is what
 * makes the next-level button tappable.
 */
#pragma once

#include "gameplay/popups/UIFinishScreenBaseItem.h"

namespace Vantor::Words {

// The buttons panel: grows in last.
class UIFinishScreenButtonsItem : public UIFinishScreenBaseItem {
public:
    static constexpr float Duration = 0.5f;
    void ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) override;
    void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) override;
};

}  // namespace Vantor::Words
