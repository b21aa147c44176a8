#pragma once

#include "engine/ui/ScrollRect.h"
#include "foundation/ui/IScrollConflictManager.h"

namespace Vantor::UI {

// The conflict manager of an engine scroll view.
class ScrollConflictManager : public IScrollConflictManager<engine::ScrollRect> {
public:
    void Setup(engine::ScrollRect* parentScrollRect) { _parentScrollRect = parentScrollRect; }

protected:
    void GetScrollRect() override;
    void SetOwnEnabled(bool enabled) override;
};

}  // namespace Vantor::UI
