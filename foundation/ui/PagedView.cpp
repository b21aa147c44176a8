/*
 * Assembles a swiped page view in stages. Create makes the inactive scroll view and its content,
 * AddDots makes the row of page dots, and Finish joins them through a ScrollPaginator and
 * activates the view. The PagedView struct carries the parts from Create to Finish, so Finish
 * needs a struct that Create has filled.
 */
#include "foundation/ui/PagedView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/ui/ScrollPaginatorToggler.h"
#include "foundation/ui/ScrollPaginatorTogglers.h"
#include "foundation/ui/ScrollRectWithEvents.h"
#include "foundation/ui/UIShape.h"

namespace Vantor::UI {

namespace {

// Layers two circles of the same size: the idle one is the button's graphic, and the active one
// above it is the highlight handed to the toggler.
engine::GameObject* BuildDot(engine::Transform* parent, const PagedView::DotsLook& look) {
    auto* dot = engine::GameObject::CreateUI("Dot", parent);
    dot->SetActive(false);
    dot->GetRectTransform()->SetSizeDelta({look.diameter, look.diameter});
    auto* image = dot->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::Circle);
    image->SetColor(look.idle);
    auto* button = dot->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    engine::Image* highlight = UIShape::Add(dot->GetTransform(), "Highlight", {look.diameter, look.diameter}, look.active,
                                            engine::Image::Shape::Circle);
    dot->AddComponent<ScrollPaginatorToggler>()->Setup(button, highlight->GetRectTransform(), highlight);
    // Captures the look by value because a copy may be built after the caller's reference is gone.
    // The builder calls BuildDot again, so each copy carries its own builder too.
    dot->SetBuilder([look](engine::Transform* copyParent) { return BuildDot(copyParent, look); });
    return dot;
}

}  // namespace

PagedView PagedView::Create(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
    PagedView paged;
    paged.view = engine::GameObject::CreateUI("Pages", parent);
    paged.view->SetActive(false);
    paged.view->GetRectTransform()->SetSizeDelta(size);
    paged.view->GetRectTransform()->SetAnchoredPosition(position);
    paged.view->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
    paged.mask = paged.view->AddComponent<engine::Mask>();
    paged.scroll = paged.view->AddComponent<ScrollRectWithEvents>();
    auto* content = engine::GameObject::CreateUI("Content", paged.view->GetTransform());
    paged.scroll->SetContent(content->GetRectTransform());
    // The view is its own viewport, so the visible window is exactly the size given to Create.
    paged.scroll->SetViewport(paged.view->GetRectTransform());
    paged.content = content->GetTransform();
    return paged;
}

ScrollPaginatorTogglers* PagedView::AddDots(engine::Transform* parent, engine::Vector2 position, engine::Vector2 rowSize,
                                            const DotsLook& look) {
    auto* dots = engine::GameObject::CreateUI("Dots", parent);
    dots->GetRectTransform()->SetSizeDelta(rowSize);
    dots->GetRectTransform()->SetAnchoredPosition(position);
    auto* row = dots->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(look.spacing);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With control and expansion off, dots keep their own diameter. At the default 38 with spacing
    // 24, three dots take 3 * 38 + 2 * 24 = 162 units, centred in the row.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* togglers = dots->AddComponent<ScrollPaginatorTogglers>();
    // Only one dot is built here, still inactive; the togglers receive it together with the row
    // and its layout.
    togglers->Setup(BuildDot(dots->GetTransform(), look)->GetComponent<ScrollPaginatorToggler>(), dots->GetRectTransform(),
                    row);
    return togglers;
}

ScrollPaginator* PagedView::Finish(const ScrollPaginator::Settings& settings, ScrollPaginatorTogglers* togglers,
                                   ScrollPaginatorTitles* titles) const {
    auto* paginator = view->AddComponent<ScrollPaginator>();
    paginator->Setup(scroll, settings, togglers, titles, mask);
    // Activated last, so the paginator already has its settings and parts when the view wakes.
    view->SetActive(true);
    return paginator;
}

}  // namespace Vantor::UI
