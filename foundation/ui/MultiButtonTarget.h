/*
 * Keeps a selectable graphic out of pointer handling: it refuses raycasts and swallows pointer
 * events, so touches do not change its look.
 */
#pragma once

#include <cstdint>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "foundation/EnumNames.h"

namespace Vantor::UI {

// A selectable graphic that only changes look when its multi-button drives it; it takes no touches.
class MultiButtonTarget : public engine::Selectable, public engine::ICanvasRaycastFilter {
public:
    enum class TargetState : uint8_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool IsRaycastLocationValid(engine::Vector2, engine::Camera*) override { return false; }
    // These overrides stay empty so the base's pointer reactions do not run even if an event is
    // delivered here directly.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}

    // Public so that MultiButton, which is not a subclass, can call it.
    void DoStateTransition(SelectionState state, bool instant) override { engine::Selectable::DoStateTransition(state, instant); }
};

VANTOR_ENUM_NAMES(MultiButtonTarget::TargetState)

}  // namespace Vantor::UI
