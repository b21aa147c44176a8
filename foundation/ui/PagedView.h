#pragma once
// The scaffolding of a window's swiped pages: a masked view one page wide whose content holds the
// pages, the row of page dots, and the paginator that drives both.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "foundation/ui/ScrollPaginator.h"

namespace engine {
class GameObject;
class Mask;
class Transform;
}  // namespace engine

namespace Vantor::UI {

class ScrollPaginatorTitles;
class ScrollPaginatorTogglers;
class ScrollRectWithEvents;

struct PagedView {
    struct DotsLook {
        float diameter = 38;
        float spacing = 24;
        engine::Color idle;
        engine::Color active;
    };

    engine::GameObject* view = nullptr;  // inactive until `Finish`
    engine::Mask* mask = nullptr;
    ScrollRectWithEvents* scroll = nullptr;
    engine::Transform* content = nullptr;

    // "Pages" of `size` at `position`; a clear face over it lets a swipe anywhere turn the pages.
    static PagedView Create(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);
    // "Dots" at `position`: one tappable dot a page, the current one lit.
    static ScrollPaginatorTogglers* AddDots(engine::Transform* parent, engine::Vector2 position, engine::Vector2 rowSize,
                                            const DotsLook& look);
    // Puts the paginator on the view and wakes it.
    ScrollPaginator* Finish(const ScrollPaginator::Settings& settings, ScrollPaginatorTogglers* togglers,
                            ScrollPaginatorTitles* titles = nullptr) const;
};

}  // namespace Vantor::UI
