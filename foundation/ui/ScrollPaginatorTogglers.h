/*
 * Turns a page count into a row of dots, and a click on a dot back into a page index. Setup has to
 * come first, as Initialize clones its template; the SetCurrentPage methods then act only on dots
 * already built.
 */
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundation/ui/ScrollPaginatorToggler.h"

namespace Vantor::UI {

// The row of page dots; spare dots are kept for reuse.
class ScrollPaginatorTogglers : public engine::Behaviour {
public:
    using Callback = std::function<void(int pageId)>;

    void Setup(ScrollPaginatorToggler* baseToggler, engine::RectTransform* layoutGroupTransform,
               engine::HorizontalLayoutGroup* layoutGroup);

    virtual void Initialize(int pages, Callback callback);
    // The highlight follows a swipe at normalized position `value`.
    virtual void SetCurrentPageSwipeValue(float value);
    virtual void SetCurrentPageId(int pageId);
    virtual void OnToggleClick(ScrollPaginatorToggler* toggler);
    // May return null. The dot is not yet part of the row: the caller initializes it, activates it
    // and adds it.
    virtual ScrollPaginatorToggler* GetToggler();

    // This is the live list, which the next Initialize clears and refills, so iterators must not
    // be kept across that call.
    const std::vector<engine::Ref<ScrollPaginatorToggler>>& Togglers() const { return _togglers; }

private:
    engine::Ref<ScrollPaginatorToggler> _baseToggler;
    engine::Ref<engine::RectTransform> _layoutGroupTransform;
    engine::Ref<engine::HorizontalLayoutGroup> _layoutGroup;
    // In page order: the index is the page id.
    std::vector<engine::Ref<ScrollPaginatorToggler>> _togglers;
    std::deque<engine::Ref<ScrollPaginatorToggler>> _createdTogglers;
    Callback _callback;
};

}  // namespace Vantor::UI
