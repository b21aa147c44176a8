#pragma once
// Indented labels and toggles for developer screens.
#include <string>

namespace Vantor {

class DevGui;

class GUIExt {
public:
    // A row with a gap of `indentWidth`, then the label.
    static void IndentLabel(DevGui& gui, const std::string& label, float indentWidth);
    // A row with a gap of `indentWidth`, then a toggle; its value.
    static bool IndentToggle(DevGui& gui, bool value, const std::string& label, float indentWidth);
};

}  // namespace Vantor
