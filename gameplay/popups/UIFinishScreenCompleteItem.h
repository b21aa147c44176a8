#pragma once

#include "gameplay/popups/UIFinishScreenBaseItem.h"

namespace Vantor::Words {

// The completion banner: pops in, growing from nothing while it fades in.
class UIFinishScreenCompleteItem : public UIFinishScreenBaseItem {
public:
    static constexpr float Duration = 0.5f;
    void ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) override;
    void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) override;
};

}  // namespace Vantor::Words
