#include "devtools/GUILayoutTools.h"

#include <algorithm>

namespace Vantor {

std::vector<int> GUILayoutTools::RowSizes(int count, int column) {
    std::vector<int> rows;
    column = std::max(1, column);
    for (int left = count; left > 0; left -= column) rows.push_back(std::min(left, column));
    return rows;
}

void GUILayoutTools::DrawTable(DevGui& gui, int count, int column, const std::function<std::string(int)>& text,
                               const std::function<void(int)>& tapped) {
    column = std::max(1, column);
    int picked = -1;
    for (int i = 0; i < count; ++i) {
        if (i % column == 0) gui.BeginHorizontal();  // a row opens before its first button
        if (gui.Button(text(i))) picked = i;
        if (i % column == column - 1) gui.EndHorizontal();  // and closes after its last
    }
    if (count % column != 0) gui.EndHorizontal();  // an unfinished last row
    if (picked >= 0) tapped(picked);
}

}  // namespace Vantor
