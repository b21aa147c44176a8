/*
 * Switches between on and off, by click or from code, and fades its graphic to match. Changes pass
 * through Set, which asks the group for permission to switch off, tells it about switching on, and
 * raises the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGraphic(Graphic* graphic)
{
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = group_.Get())
        old->Unregister(this);
    group_ = group;
    if (group) {
        // Registered before the notice, because the group looks among its registered toggles when
        // deciding whether the others may switch off.
        group->Register(this);
        if (isOn_)
            group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::Set(bool value, bool notify)
{
    if (isOn_ == value)
        return;
    ToggleGroup* group = group_.Get();
    if (!value && group && !group->MaySwitchOff(this))
        return;
    // Stored before the group hears of it: the group turns the others off through Set, and
    // MaySwitchOff lets them go because this one already counts as on.
    isOn_ = value;
    if (value && group)
        group->NotifyToggleOn(this);
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic()
{
    if (Graphic* graphic = graphic_.Get())
        graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

} // namespace engine
