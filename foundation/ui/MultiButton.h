#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/ui/MultiButtonTarget.h"

namespace Vantor::UI {

// A button whose visual state also drives several other selectable graphics.
class MultiButton : public engine::Button {
public:
    void AddTarget(MultiButtonTarget* target) { m_TargetGraphics.emplace_back(target); }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::vector<engine::Ref<MultiButtonTarget>> m_TargetGraphics;
};

}  // namespace Vantor::UI
