#pragma once

#include "engine/ui/Text.h"
#include "gameplay/popups/UIFinishScreenCompleteItem.h"

namespace Vantor::Words {

// The combo text of the level's word streak, popping in like the completion banner.
class UIFinishScreenComboWordItem : public UIFinishScreenCompleteItem {
public:
    void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) override;
    void SetTitleText(engine::Text* titleText) { _titleText = titleText; }

private:
    engine::Ref<engine::Text> _titleText;
};

}  // namespace Vantor::Words
