#pragma once
// One line of the phrase: a horizontal row of letter tiles.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/PoolManager.h"
#include "meta/phrases/UIWeeklyPhraseLetterCell.h"

namespace Vantor::Screens::WeeklyPhrases {

class UIWeeklyPhraseWordRow : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayout;
    engine::Ref<engine::Transform> _root;

    // One tile per character of the line, in order, from the pool.
    virtual void Initialize(const std::u32string& line, PoolManager<UIWeeklyPhraseLetterCell>& letterCellsPoolManager);
    virtual void SetGridState(bool state);
};

}  // namespace Vantor::Screens::WeeklyPhrases
