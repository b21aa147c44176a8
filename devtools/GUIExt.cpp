/*
 * Draws one DevGui control in its own row behind a gap; every BeginHorizontal is closed before
 * returning, so the toggle's new value is held until then.
 */
#include "devtools/GUIExt.h"

#include "devtools/DevGui.h"

namespace Vantor {

void GUIExt::IndentLabel(DevGui& gui, const std::string& label, float indentWidth) {
    gui.BeginHorizontal();
    gui.Space(indentWidth);
    gui.Label(label);
    gui.EndHorizontal();
}

bool GUIExt::IndentToggle(DevGui& gui, bool value, const std::string& label, float indentWidth) {
    gui.BeginHorizontal();
    gui.Space(indentWidth);
    value = gui.Toggle(value, label);
    gui.EndHorizontal();
    return value;
}

}  // namespace Vantor
