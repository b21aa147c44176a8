/*
 * Draws a long list with only as many cells as fit in the viewport, moving and refilling them as
 * the content scrolls. The content's y position is the single source of the scroll offset, and
 * Refresh turns it into the set of rows in view. New data, padding or spacing goes through
 * Relayout, which resizes the content, clamps the offset and refills the cells. Scrolling takes
 * the cheaper path that fills just the rows that have come into view.
 */
#include "services/leaderboard/UILeaderboardScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardScrollView::Setup(const Parts& parts) {
    _cellSize = parts.cellSize;
    _scrollRect = parts.scrollRect;
    _viewport = parts.viewport;
    _content = parts.content;
}

const ::Vantor::EnumNames<UILeaderboardScrollView::Alignment>& EnumTable(UILeaderboardScrollView::Alignment) {
    using E = UILeaderboardScrollView::Alignment;
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {
        {E::Upper, "Upper"}, {E::Middle, "Middle"}, {E::Lower, "Lower"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

void UILeaderboardScrollView::SetPaddingTop(float value) {
    _paddingTop = value;
    Relayout();
}

void UILeaderboardScrollView::SetPaddingBottom(float value) {
    _paddingBottom = value;
    Relayout();
}

void UILeaderboardScrollView::SetSpacing(float value) {
    _spacing = value;
    Relayout();
}

float UILeaderboardScrollView::ViewportSize() const { return _viewport ? _viewport->GetRect().height : 0.0f; }

void UILeaderboardScrollView::Initialize() {
    // UpdateData calls this on the first data. Removing the listener before adding it keeps a
    // single subscription should Initialize run again.
    _initialized = true;
    engine::Ref<UILeaderboardScrollView> self = this;
    _context->OnChangeMainCellItemRectTransform([self](engine::RectTransform* rect) {
        if (self) self->OnChangeMainCellItemRectTransform(rect);
    });
    if (_scrollRect) {
        _scrollRect->onValueChanged.Remove(this, &UILeaderboardScrollView::OnScrollRectChanged);
        _scrollRect->onValueChanged.Add(this, &UILeaderboardScrollView::OnScrollRectChanged);
    }
}

void UILeaderboardScrollView::OnScrollRectChanged(engine::Vector2) { OnScrollerValueChanged(ScrollPosition()); }

void UILeaderboardScrollView::OnScrollerValueChanged(float) {
    // Cells are placed before the event goes out, so listeners that look at them see the new
    // layout.
    Refresh(false);
    onPositionChanged.Invoke(ScrollPosition());
}

void UILeaderboardScrollView::OnChangeMainCellItemRectTransform(engine::RectTransform* rect) {
    onChangeMainCellItemRectTransform.Invoke(rect);
}

void UILeaderboardScrollView::UpdateData(const std::vector<PlayFab::LeaderboardItemData>& items) {
    if (!_initialized) Initialize();
    _items = items;
    Relayout();
}

// The remembered rect belonged to the old id. It is cleared before the refill, as clearing it
// afterwards would drop a rect set during the refill.
void UILeaderboardScrollView::SetMainItemId(const std::string& id) {
    _context->MainPlayFabId = id;
    _context->SetMainCellItemRectTransform(nullptr);
    Refresh(true);
}

void UILeaderboardScrollView::UpdateSelection(int) { Refresh(true); }

float UILeaderboardScrollView::GetAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper:
            return 0.0f;
        case Alignment::Lower:
            return 1.0f;
        default:
            return 0.5f;
    }
}

// The alignment is the share of the viewport's spare height left above the row. With 140 high
// cells, spacing 14, no padding and an 800 high viewport, row 10 starts at 1540, and Middle takes
// off half of 660 to give 1210. The clamp keeps the first and last rows from pulling the list past
// its ends.
float UILeaderboardScrollView::OffsetFor(int index, Alignment alignment) const {
    const float top = _paddingTop + static_cast<float>(index) * (_cellSize + _spacing);
    return std::clamp(top - GetAlignment(alignment) * (ViewportSize() - _cellSize), 0.0f, MaxOffset());
}

void UILeaderboardScrollView::ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment) {
    Refresh(true);
    if (!_content) return;
    UI::SequenceExtensions::SafeKill(_scrollTween);
    // Leftover inertia would move the content against the tween, so it is stopped along with any
    // earlier tween.
    if (_scrollRect) _scrollRect->StopMovement();
    _scrollTween = engine::Tweens::AnchorPosY(_content.Get(), OffsetFor(index, alignment), duration).SetEase(easing);
}

void UILeaderboardScrollView::JumpTo(int index, Alignment alignment) {
    Refresh(true);
    if (!_content) return;
    UI::SequenceExtensions::SafeKill(_scrollTween);
    if (_scrollRect) _scrollRect->StopMovement();
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, OffsetFor(index, alignment)});
    // The position was set directly, so the cells are moved and listeners told here rather than
    // waiting for the scroll rect.
    OnScrollerValueChanged(ScrollPosition());
}

float UILeaderboardScrollView::Offset() const { return _content ? _content->AnchoredPosition().y : 0.0f; }

float UILeaderboardScrollView::MaxOffset() const {
    const float count = static_cast<float>(_items.size());
    // Must match the height in Relayout. Spacing lies between rows, so 100 rows have 99 gaps, and
    // the max keeps an empty list from getting a negative gap.
    const float height = _paddingTop + _paddingBottom + count * _cellSize + std::max(0.0f, count - 1) * _spacing;
    return std::max(0.0f, height - ViewportSize());
}

float UILeaderboardScrollView::ScrollPosition() const {
    const float row = _cellSize + _spacing;
    // In rows of cell plus spacing: with 140 and 14, an offset of 308 is position 2. A zero row
    // height gives 0 instead of a division by zero.
    return row > 0 ? Offset() / row : 0.0f;
}

// The y of a row's centre measured from the viewport's centre, upwards positive. In an 800 high
// viewport with 140 high cells, spacing 14 and no padding, row 0 sits at 330 and row 1 at 176; a
// larger offset moves both up.
float UILeaderboardScrollView::RowY(int index, float offset) const {
    return ViewportSize() * 0.5f - _paddingTop - _cellSize * 0.5f - static_cast<float>(index) * (_cellSize + _spacing) +
           offset;
}

void UILeaderboardScrollView::Relayout() {
    if (_content) {
        const float count = static_cast<float>(_items.size());
        const float height = _paddingTop + _paddingBottom + count * _cellSize + std::max(0.0f, count - 1) * _spacing;
        _content->SetSizeDelta({_content->SizeDelta().x, height});
        // A shorter list or a taller viewport can leave the old offset beyond the end, so it is
        // clamped again after the resize.
        const float offset = std::clamp(Offset(), 0.0f, MaxOffset());
        _content->SetAnchoredPosition({_content->AnchoredPosition().x, offset});
    }
    Refresh(true);
}

std::vector<UILeaderboardCellItem*> UILeaderboardScrollView::VisibleCells() const {
    std::vector<UILeaderboardCellItem*> cells;
    for (const auto& [index, cell] : _shown)
        if (cell) cells.push_back(cell.Get());
    return cells;
}

// Matches cells to rows in three steps: keep the cells whose rows are still in view, release the
// others, then find cells for the new rows. Kept cells are matched by row index alone, so a change
// of data must come with `reapply` or they would go on showing the old items.
void UILeaderboardScrollView::Refresh(bool reapply) {
    _lastViewport = ViewportSize();
    const float offset = Offset();
    const float half = _lastViewport * 0.5f;
    std::map<int, engine::Ref<UILeaderboardCellItem>> wanted;
    std::vector<int> missing;
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        const float y = RowY(i, offset);
        // A row is skipped when its bottom edge is above the viewport or its top edge below it. In
        // an 800 high viewport, a 140 high row centred at 470 has its bottom at 400, just
        // touching, and still counts as in view.
        if (y - _cellSize * 0.5f > half || y + _cellSize * 0.5f < -half) continue;
        const auto shown = _shown.find(i);
        if (shown != _shown.end() && shown->second) {
            wanted[i] = shown->second;
            // Kept rows are taken out of the old map, so what remains there is exactly the rows
            // that have left the view.
            _shown.erase(shown);
        } else {
            missing.push_back(i);
        }
    }
    // Cells whose rows left the view go back to the pool first, so they can take the new rows.
    for (auto& [index, cell] : _shown)
        if (cell) cell->SetVisible(false);
    _shown.clear();
    for (int index : missing) {
        UILeaderboardCellItem* cell = nullptr;
        // There is no separate free list: a pooled cell is free when its object is inactive.
        for (const auto& pooled : _pool)
            if (pooled && !pooled->GetGameObject()->ActiveSelf()) {
                cell = pooled.Get();
                break;
            }
        // The pool grows just when no cell is free, and cells are kept for reuse. A new cell gets
        // the shared context before it is initialized.
        if (!cell && _cellTemplate && _viewport) {
            cell = _cellTemplate(_viewport.Get());
            if (!cell) continue;
            cell->SetContext(_context);
            cell->Initialize();
            _pool.emplace_back(cell);
        }
        // Without a cell the row stays out of the shown map, so the next Refresh tries it again.
        if (!cell) continue;
        // Activation marks the cell as taken, so the next missing row in this loop can't pick it
        // too.
        cell->GetGameObject()->SetActive(true);
        wanted[index] = cell;
    }
    for (auto& [index, cell] : wanted) {
        engine::RectTransform* rect = cell->GetGameObject()->GetRectTransform();
        rect->SetAnchoredPosition({0, RowY(index, offset)});
        const bool fresh = std::find(missing.begin(), missing.end(), index) != missing.end();
        // A cell that keeps its row is only moved while scrolling; filling is for new rows or a
        // full reapply.
        if (fresh || reapply) cell->UpdateContent(_items[static_cast<std::size_t>(index)]);
    }
    _shown = std::move(wanted);
}

void UILeaderboardScrollView::LateUpdate() {
    // Rows are placed from the viewport's centre, so a change of its height shifts them all.
    // Relayout records the new height through Refresh, and this doesn't repeat until the next
    // change.
    if (_initialized && std::abs(ViewportSize() - _lastViewport) > 0.5f) Relayout();
}

void UILeaderboardScrollView::OnDestroy() {
    UI::SequenceExtensions::SafeKill(_scrollTween);
    // The cells share ownership of the context, which can outlive the list, so the list's callback
    // is taken out of it.
    _context->OnChangeMainCellItemRectTransform(nullptr);
}

}  // namespace Vantor::Screens::Leaderboard
