#pragma once
// A small immediate-mode GUI over the engine's UI widgets, for the developer overlay. Every pass
// calls the controls anew, in order; the widget of the n-th control of a pass is reused by the
// n-th control of the next pass (rebuilt when the kind differs), so labels show live state and a
// control acts in the pass after its tap. Controls are laid out top to bottom inside `content`,
// full width, or side by side between BeginHorizontal and EndHorizontal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vantor {

class DevGui {
public:
    // Looks of the dark developer panel (canvas units of the 1080x1920 reference).
    static constexpr float RowHeight = 96;
    static constexpr float LabelHeight = 60;
    static constexpr float Gap = 12;
    static constexpr int FontSize = 36;
    static constexpr engine::Color PanelColor{0.07f, 0.08f, 0.11f, 0.88f};
    static constexpr engine::Color BoxColor{1, 1, 1, 0.07f};
    static constexpr engine::Color ButtonColor{0.23f, 0.36f, 0.62f, 1};
    static constexpr engine::Color SelectedColor{0.95f, 0.62f, 0.22f, 1};
    static constexpr engine::Color ToggleOnColor{0.25f, 0.66f, 0.42f, 1};
    static constexpr engine::Color ToggleOffColor{0.33f, 0.35f, 0.40f, 1};
    static constexpr engine::Color TextColor{0.94f, 0.95f, 0.97f, 1};
    static constexpr engine::Color WordsColor{1, 0.42f, 0.40f, 1};

    enum class LabelStyle { Normal, Title, Words };

    explicit DevGui(engine::RectTransform* content);
    ~DevGui();
    DevGui(const DevGui&) = delete;
    DevGui& operator=(const DevGui&) = delete;

    // A pass over a column of the given width; EndPass hides the widgets this pass did not use,
    // drops taps no control took, sizes the content and returns its height.
    void BeginPass(float width);
    float EndPass();

    void BeginHorizontal();
    void EndHorizontal();
    // Vertical space, or a horizontal gap inside a row.
    void Space(float size);
    // A faint rounded frame behind the controls drawn until EndBox.
    void BeginBox();
    void EndBox();

    void Label(const std::string& text, LabelStyle style = LabelStyle::Normal);
    // True in the pass after a tap; a disabled button is greyed and never true. A width of 0
    // shares the row (or takes the full width outside a row).
    bool Button(const std::string& text, bool enabled = true, float width = 0);
    // The toggle's new value (inverted by a tap).
    bool Toggle(bool value, const std::string& text, bool enabled = true);
    // The picked cell (or `selected` when none was picked) of a grid of `columns` per row.
    int SelectionGrid(int selected, const std::vector<std::string>& names, int columns, bool enabled = true);

    // The member names of an enum's name table, in table order (the cells of a grid).
    template <typename Table>
    static std::vector<std::string> NamesOf(const Table& table) {
        std::vector<std::string> names;
        for (const auto& entry : table.Entries()) names.emplace_back(entry.name);
        return names;
    }

    // Whether a control changed its value in this pass so far.
    bool Changed() const { return _changed; }
    void SetChanged(bool value) { _changed = value; }

    // The widget of a control of the last pass with that text (a grid cell, a button or a
    // toggle's label), or none; `Enabled` tells whether it takes taps.
    // `index` picks among controls of the same text, in drawing order.
    engine::GameObject* Find(const std::string& text, int index = 0) const;
    bool IsEnabled(const std::string& text, int index = 0) const;
    // Every text the last pass showed, in order.
    std::vector<std::string> Texts() const;

private:
    enum class Kind { Label, Button, Toggle, Box };
    struct Slot;

    const Slot* FindSlot(const std::string& text, int index) const;
    Slot& Take(Kind kind);
    Slot& Create(Kind kind);
    void Place(Slot& slot, float width, float height);
    void PlaceRow();
    bool Pressable(Slot& slot, const std::string& text, bool enabled, engine::Color color, float width);

    engine::Ref<engine::RectTransform> _content;
    std::vector<std::unique_ptr<Slot>> _slots;
    size_t _used = 0;
    float _width = 0;  // of the current column (narrower inside a box)
    float _x = 0;
    float _cursor = 0;
    bool _changed = false;
    bool _inRow = false;
    std::vector<std::pair<Slot*, float>> _row;  // the row's slots (none: a gap) and fixed widths (0: shared)
    float _rowHeight = 0;
    std::vector<std::pair<Slot*, float>> _boxes;  // open boxes and their top
};

}  // namespace Vantor
