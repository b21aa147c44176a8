#pragma once
// Tables of buttons for developer screens: `column` buttons per row, in order.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devtools/DevGui.h"

namespace Vantor {

class GUILayoutTools {
public:
    // One button per item, labelled with the item's text; a tap calls back with that item.
    template <typename T>
    static void DrawButtonsTable(DevGui& gui, const std::vector<T>& list, int column,
                                 const std::function<void(const T&)>& callback) {
        const int count = static_cast<int>(list.size());
        DrawTable(gui, count, column, [&](int i) { return Text(list[i]); }, [&](int i) { callback(list[i]); });
    }

    // One button per entry, labelled with the key's text; a tap calls back with key and value.
    template <typename K, typename T>
    static void DrawButtonsTable(DevGui& gui, const std::map<K, T>& map, int column,
                                 const std::function<void(const K&, const T&)>& callback) {
        std::vector<typename std::map<K, T>::const_iterator> entries;
        for (auto it = map.begin(); it != map.end(); ++it) entries.push_back(it);
        DrawTable(gui, static_cast<int>(entries.size()), column, [&](int i) { return Text(entries[i]->first); },
                  [&](int i) { callback(entries[i]->first, entries[i]->second); });
    }

    // The rows a table of `count` buttons makes: `column` each, the last one shorter.
    static std::vector<int> RowSizes(int count, int column);

private:
    static void DrawTable(DevGui& gui, int count, int column, const std::function<std::string(int)>& text,
                          const std::function<void(int)>& tapped);

    static std::string Text(const std::string& value) { return value; }
    static std::string Text(const char* value) { return value; }
    template <typename T>
    static std::string Text(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(value);
        else
            return ToString(value);
    }
};

}  // namespace Vantor
