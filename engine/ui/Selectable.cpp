/*
 * Tracks whether the pointer is over or pressing a control and tints its graphic to match. The
 * handlers set flags and call RefreshState, which lets Evaluate pick a state and starts a
 * transition when it differs from the last one. Enabled instances sit in a shared list, so
 * RefreshAll can catch changes that arrive without a call, such as a CanvasGroup turning
 * non-interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Selectable*>& Live()
{
    static std::vector<Selectable*> all;
    return all;
}
} // namespace

void Selectable::SetInteractable(bool value)
{
    if (interactable_ == value)
        return;
    interactable_ = value;
    // Drops the press, so making the control interactable again does not show it as pressed.
    if (!value)
        pressed_ = false;
    RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    targetGraphic_ = graphic;
    // Forgets the last state, because the new graphic needs its tint even when the state is
    // unchanged.
    hasState_ = false;
    RefreshState(true);
}

bool Selectable::IsInteractable() const
{
    return interactable_ && CanvasGroup::CombinedInteractable(GetTransform());
}

void Selectable::Awake()
{
    if (!targetGraphic_)
        targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    Live().push_back(this);
    RefreshState(true);
}

void Selectable::OnDisable()
{
    std::erase(Live(), this);
    pressed_ = hovered_ = false;
    hasState_ = false;
    // Goes straight to the normal tint, past Evaluate. hasState_ stays false, so the next OnEnable
    // applies its state afresh.
    DoStateTransition(SelectionState::Normal, true);
}

Selectable::SelectionState Selectable::Evaluate() const
{
    // The order sets the precedence: disabled beats pressed, and pressed beats highlighted.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pressed_)
        return SelectionState::Pressed;
    if (hovered_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant)
{
    const SelectionState next = Evaluate();
    if (hasState_ && next == state_)
        return;
    state_ = next;
    hasState_ = true;
    DoStateTransition(next, instant);
}

void Selectable::RefreshAll()
{
    // Walks a copy, since a transition that enabled or disabled a Selectable would change the list
    // under the loop.
    for (Selectable* s : std::vector<Selectable*>(Live()))
        s->RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    if (transition_ != Transition::ColorTint)
        return;
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic)
        return;
    Color tint = colors_.normalColor;
    switch (state) {
    case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
    case SelectionState::Pressed: tint = colors_.pressedColor; break;
    case SelectionState::Selected: tint = colors_.selectedColor; break;
    case SelectionState::Disabled: tint = colors_.disabledColor; break;
    case SelectionState::Normal: break;
    }
    graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable())
        return;
    pressed_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    // There is no interactable test here, so a control disabled during a press can still be
    // released.
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    pressed_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    hovered_ = false;
    RefreshState();
}

} // namespace engine
