/*
 * Coordinates a set of toggles held by Ref. A toggle asks MaySwitchOff before going off and calls
 * NotifyToggleOn after going on, which then switches the others off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff()
{
    const bool allow = allowSwitchOff_;
    // Lifted for the loop, as otherwise the last toggle still on would refuse; the old setting
    // returns afterwards.
    allowSwitchOff_ = true;
    // Loops over a copy, since listeners may register or unregister toggles meanwhile.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
        if (t)
            t->SetIsOn(false);
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle* toggle)
{
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle)
{
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle)
{
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
        if (t && t.Get() != toggle && t->IsOn()) {
            t->SetIsOnWithoutNotify(false);
            t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::MaySwitchOff(const Toggle* toggle) const
{
    if (allowSwitchOff_)
        return true;
    // With A and B on, B may go off; with A alone on, A may not.
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Ref<Toggle>& t) { return t && t.Get() != toggle && t->IsOn(); });
}

} // namespace engine
