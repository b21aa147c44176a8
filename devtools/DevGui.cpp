/*
 * Turns a sequence of control calls into engine widgets that are kept from pass to pass. A control
 * gets its slot from Take, updates it and hands it to Place, which either puts it at the cursor
 * and moves the cursor down, or queues it until PlaceRow knows the whole row. A click only raises
 * the slot's flag; Pressable reads and lowers it when that slot is next drawn. Controls belong
 * between BeginPass, which resets the cursor and the slot count, and EndPass, which closes what is
 * still open and hides leftover slots.
 */
#include "devtools/DevGui.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vantor {

namespace {

constexpr float BoxPadding = 16;
constexpr float ToggleMark = 64;

// With anchors and pivot in the parent's top left corner, a control that lies y units down is
// simply placed at (x, -y).
engine::RectTransform* TopLeft(engine::GameObject* go) {
    engine::RectTransform* rt = go->GetRectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    return rt;
}

engine::Text* AddText(engine::GameObject* go, engine::TextAnchor alignment) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(DevGui::FontSize);
    text->SetColor(DevGui::TextColor);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(20);
    text->SetResizeTextMaxSize(DevGui::FontSize);
    return text;
}

engine::Image* AddRounded(engine::GameObject* go, engine::Color color, float radius) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::RoundedRectangle);
    image->SetCornerRadius(radius);
    image->SetColor(color);
    return image;
}

void SetTextIfChanged(engine::Text* text, const std::string& value) {
    if (text->GetText() != value) text->SetText(value);
}

}  // namespace

// One reusable widget; the kind decides which refs are set. A label has only its text and a box
// only its image, so code that walks all slots must check first. Slots are held by unique_ptr, so
// the pointers in _row and _boxes stay valid while _slots grows.
struct DevGui::Slot {
    Kind kind = Kind::Label;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Image> image;  // the button face, the toggle's mark, the box
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> check;  // the toggle's tick
    // The click handler holds its own share, so a late click on a dropped slot's button still
    // writes to live memory.
    std::shared_ptr<bool> tapped = std::make_shared<bool>(false);
};

DevGui::DevGui(engine::RectTransform* content) : _content(content) {}

// Defined here because deleting the slots needs the complete Slot type, which the header only
// declares.
DevGui::~DevGui() = default;

// Appends the new slot at the end. That is the right place only because Take calls this once all
// existing slots are in use.
DevGui::Slot& DevGui::Create(Kind kind) {
    auto slot = std::make_unique<Slot>();
    slot->kind = kind;
    auto* go = engine::GameObject::CreateUI(std::string("Dev") + (kind == Kind::Label    ? "Label"
                                                                   : kind == Kind::Button ? "Button"
                                                                   : kind == Kind::Toggle ? "Toggle"
                                                                                          : "Box"),
                                            _content->GetTransform());
    TopLeft(go);
    slot->go = go;
    switch (kind) {
    case Kind::Label: slot->text = AddText(go, engine::TextAnchor::MiddleLeft); break;
    case Kind::Box:
        slot->image = AddRounded(go, BoxColor, 20);
        slot->image->SetRaycastTarget(false);
        break;
    case Kind::Button:
    case Kind::Toggle: {
        // A toggle's face stays almost transparent; the colour of its state goes to the mark,
        // which is what slot->image holds for a toggle.
        auto* face = AddRounded(go, kind == Kind::Button ? ButtonColor : engine::Color(1, 1, 1, 0.04f), 18);
        auto* button = go->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        std::shared_ptr<bool> tapped = slot->tapped;
        button->onClick.Add(go, [tapped] { *tapped = true; });
        slot->button = button;
        auto* label = engine::GameObject::CreateUI("Label", go->GetTransform());
        label->GetRectTransform()->Stretch();
        if (kind == Kind::Button) {
            slot->image = face;
            slot->text = AddText(label, engine::TextAnchor::MiddleCenter);
            slot->text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);  // one line, shrunk to fit
            label->GetRectTransform()->SetOffsetMin({10, 0});
            label->GetRectTransform()->SetOffsetMax({-10, 0});
            break;
        }
        // The text starts at 92: 12 to the mark, 64 for the mark and 16 of space.
        label->GetRectTransform()->SetOffsetMin({ToggleMark + 28, 0});
        slot->text = AddText(label, engine::TextAnchor::MiddleLeft);
        auto* mark = engine::GameObject::CreateUI("Mark", go->GetTransform());
        engine::RectTransform* rt = mark->GetRectTransform();
        rt->SetAnchorMin({0, 0.5f});
        rt->SetAnchorMax({0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({12, 0});
        rt->SetSizeDelta({ToggleMark, ToggleMark});
        slot->image = AddRounded(mark, ToggleOffColor, 14);
        slot->image->SetRaycastTarget(false);
        auto* tick = engine::GameObject::CreateUI("Tick", mark->GetTransform());
        tick->GetRectTransform()->Stretch();
        slot->check = AddText(tick, engine::TextAnchor::MiddleCenter);
        slot->check->SetFontStyle(engine::FontStyle::Bold);
        slot->check->SetText("\u2713");
        break;
    }
    }
    _slots.push_back(std::move(slot));
    return *_slots.back();
}

// Hands out slots in call order. If the last pass drew Label, Button, Button and this one draws
// Label, Toggle, slot 0 is reused while slots 1 and 2 are both destroyed and the toggle becomes
// the new slot 1. A slot whose object has gone is treated the same way. Slots before _used are
// never dropped, so pointers already queued in this pass stay good.
DevGui::Slot& DevGui::Take(Kind kind) {
    if (_used < _slots.size() && (_slots[_used]->kind != kind || !_slots[_used]->go)) {
        // The controls changed from here on: their widgets are rebuilt in the new order.
        for (size_t i = _used; i < _slots.size(); ++i) {
            if (engine::GameObject* go = _slots[i]->go) {
                go->SetActive(false);
                engine::Object::Destroy(go);
            }
        }
        _slots.resize(_used);
    }
    Slot& slot = _used < _slots.size() ? *_slots[_used] : Create(kind);
    ++_used;
    if (!slot.go->ActiveSelf()) slot.go->SetActive(true);
    return slot;
}

// Outside a row a width of 0 becomes the full column width. Inside a row it is queued as 0,
// because the share depends on controls still to come.
void DevGui::Place(Slot& slot, float width, float height) {
    if (_inRow) {
        _row.emplace_back(&slot, width);
        _rowHeight = std::max(_rowHeight, height);
        // A provisional size; PlaceRow sets the final width and the height of the tallest control.
        slot.go->GetRectTransform()->SetSizeDelta({width, height});
        return;
    }
    engine::RectTransform* rt = slot.go->GetRectTransform();
    rt->SetAnchoredPosition({_x, -_cursor});
    rt->SetSizeDelta({width > 0 ? width : _width, height});
    _cursor += height + Gap;
}

// Splits what the fixed widths and gaps leave among the controls of width 0. In a 1000 wide
// column, one button of 200 and two shared ones get (1000 - 200 - 24) / 2 = 388 each, at x 0, 212
// and 612. The share is held at 0 or more when the fixed widths overrun the column.
void DevGui::PlaceRow() {
    float fixed = 0;
    int shared = 0;
    for (const auto& [slot, width] : _row) {
        fixed += width;
        // An entry without a slot is a gap and takes no share, even at width 0.
        if (width <= 0 && slot) ++shared;
    }
    const float gaps = Gap * static_cast<float>(_row.empty() ? 0 : _row.size() - 1);
    const float sharedWidth = shared ? std::max(0.0f, (_width - fixed - gaps) / static_cast<float>(shared)) : 0;
    float x = _x;
    for (const auto& [slot, width] : _row) {
        if (!slot) {  // a gap
            x += width;
            continue;
        }
        const float w = width > 0 ? width : sharedWidth;
        engine::RectTransform* rt = slot->go->GetRectTransform();
        rt->SetAnchoredPosition({x, -_cursor});
        rt->SetSizeDelta({w, _rowHeight});
        x += w + Gap;
    }
    if (!_row.empty()) _cursor += _rowHeight + Gap;
    _row.clear();
    _rowHeight = 0;
}

// Leaves the tapped flags alone: they hold the clicks that the controls of this pass are about to
// take.
void DevGui::BeginPass(float width) {
    _used = 0;
    _width = width;
    _x = 0;
    _cursor = Gap;
    _changed = false;
    _inRow = false;
    _row.clear();
    _boxes.clear();
}

// Closes an open row before the boxes, so its height counts in their frames. _used keeps its value
// afterwards, which lets Find, IsEnabled and Texts describe the finished pass.
float DevGui::EndPass() {
    if (_inRow) EndHorizontal();
    while (!_boxes.empty()) EndBox();
    for (size_t i = 0; i < _slots.size(); ++i) {
        *_slots[i]->tapped = false;
        if (i >= _used && _slots[i]->go && _slots[i]->go->ActiveSelf()) _slots[i]->go->SetActive(false);
    }
    if (_content) _content->SetSizeDelta({_content->SizeDelta().x, _cursor});
    return _cursor;
}

// Within an open row this places that row and starts the next one below it.
void DevGui::BeginHorizontal() {
    if (_inRow) PlaceRow();
    _inRow = true;
}

void DevGui::EndHorizontal() {
    PlaceRow();
    _inRow = false;
}

void DevGui::Space(float size) {
    if (_inRow)
        _row.emplace_back(nullptr, size);
    else
        _cursor += size;
}

// The frame's slot is taken before those of its contents, but its size is known only in EndBox.
// Until then the column is 16 narrower on each side.
void DevGui::BeginBox() {
    if (_inRow) EndHorizontal();
    Slot& slot = Take(Kind::Box);
    _boxes.emplace_back(&slot, _cursor);
    _x += BoxPadding;
    _width -= 2 * BoxPadding;
    _cursor += BoxPadding;
}

// Restores the column and sizes the frame. With a top of 12 the contents start at 28; one button
// moves the cursor to 28 + 96 + 12 = 136, so the bottom is 136 - 12 + 16 = 140, the frame is 128
// high and the next control starts at 152. A call without an open box does nothing.
void DevGui::EndBox() {
    if (_boxes.empty()) return;
    if (_inRow) EndHorizontal();
    const auto [slot, top] = _boxes.back();
    _boxes.pop_back();
    _x -= BoxPadding;
    _width += 2 * BoxPadding;
    const float bottom = _cursor - Gap + BoxPadding;
    engine::RectTransform* rt = slot->go->GetRectTransform();
    rt->SetAnchoredPosition({_x, -top});
    rt->SetSizeDelta({_width, bottom - top});
    _cursor = bottom + Gap;
}

// Sets every style property each time, since the reused slot may have shown a label of another
// style in the last pass.
void DevGui::Label(const std::string& text, LabelStyle style) {
    Slot& slot = Take(Kind::Label);
    SetTextIfChanged(slot.text, text);
    const bool title = style == LabelStyle::Title;
    slot.text->SetColor(style == LabelStyle::Words ? WordsColor : TextColor);
    slot.text->SetFontStyle(title ? engine::FontStyle::Bold : engine::FontStyle::Regular);
    // A title stays on one line (shrunk to fit); other labels wrap and grow.
    slot.text->SetResizeTextForBestFit(title);
    slot.text->SetHorizontalOverflow(title ? engine::HorizontalWrapMode::Overflow : engine::HorizontalWrapMode::Wrap);
    float height = LabelHeight;
    if (!title && !_inRow) {
        // The width must be set before measuring, because the wrapped height depends on it. In a
        // row the width is not yet known, so the label keeps LabelHeight there.
        slot.go->GetRectTransform()->SetSizeDelta({_width, LabelHeight});
        height = std::max(LabelHeight, slot.text->PreferredHeight() + 8);
    }
    Place(slot, 0, height);
}

// The shared part of buttons, toggles and grid cells. The flag is lowered even when the control is
// disabled, so a tap from that time cannot fire once it is enabled again.
bool DevGui::Pressable(Slot& slot, const std::string& text, bool enabled, engine::Color color, float width) {
    SetTextIfChanged(slot.text, text);
    slot.image->SetColor(color);
    if (slot.button->Interactable() != enabled) slot.button->SetInteractable(enabled);
    slot.text->SetColor(enabled ? TextColor : engine::Color(TextColor.r, TextColor.g, TextColor.b, 0.45f));
    Place(slot, width, RowHeight);
    const bool tapped = enabled && *slot.tapped;
    *slot.tapped = false;
    return tapped;
}

bool DevGui::Button(const std::string& text, bool enabled, float width) {
    return Pressable(Take(Kind::Button), text, enabled, ButtonColor, width);
}

// Pressable draws the old value, so after a tap the mark is coloured again and the tick follows,
// showing the new value in the same pass.
bool DevGui::Toggle(bool value, const std::string& text, bool enabled) {
    Slot& slot = Take(Kind::Toggle);
    const bool tapped = Pressable(slot, text, enabled, value ? ToggleOnColor : ToggleOffColor, 0);
    if (tapped) {
        _changed = true;
        value = !value;
        slot.image->SetColor(value ? ToggleOnColor : ToggleOffColor);
    }
    if (slot.check->GetGameObject()->ActiveSelf() != value) slot.check->GetGameObject()->SetActive(value);
    return value;
}

// Cells have a fixed width, so a short last row keeps its columns: with 4 columns in a width of
// 1036 each cell is (1036 - 36) / 4 = 250. A `selected` outside the list, such as -1, highlights
// none. If several cells were tapped, the last one wins.
int DevGui::SelectionGrid(int selected, const std::vector<std::string>& names, int columns, bool enabled) {
    if (_inRow) EndHorizontal();
    columns = std::max(1, columns);
    int picked = selected;
    const float cell = (_width - Gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i % columns == 0) BeginHorizontal();
        const bool isSelected = static_cast<int>(i) == selected;
        if (Pressable(Take(Kind::Button), names[i], enabled, isSelected ? SelectedColor : ButtonColor, cell))
            picked = static_cast<int>(i);
        if (i % columns == static_cast<size_t>(columns - 1)) EndHorizontal();
    }
    // Closes a last row that has fewer cells than columns.
    if (_inRow) EndHorizontal();
    // Tapping the cell that is already selected does not count as a change.
    if (picked != selected) _changed = true;
    return picked;
}

// `index` drops by one only on a matching text: with index 1 the first match lowers it to 0 and
// the second is returned. Labels count as matches too, and slots hidden since the last pass are
// not searched.
const DevGui::Slot* DevGui::FindSlot(const std::string& text, int index) const {
    for (size_t i = 0; i < _used && i < _slots.size(); ++i) {
        const Slot& slot = *_slots[i];
        if (slot.text && slot.text->GetText() == text && index-- == 0) return &slot;
    }
    return nullptr;
}

engine::GameObject* DevGui::Find(const std::string& text, int index) const {
    const Slot* slot = FindSlot(text, index);
    return slot ? slot->go.Get() : nullptr;
}

// False as well for a plain label, which has no button, and for a text that was not drawn.
bool DevGui::IsEnabled(const std::string& text, int index) const {
    const Slot* slot = FindSlot(text, index);
    return slot && slot->button && slot->button->Interactable();
}

// Boxes have no text and are left out, so positions here are not slot numbers.
std::vector<std::string> DevGui::Texts() const {
    std::vector<std::string> texts;
    for (size_t i = 0; i < _used && i < _slots.size(); ++i)
        if (_slots[i]->text) texts.push_back(_slots[i]->text->GetText());
    return texts;
}

}  // namespace Vantor
