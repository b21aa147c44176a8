#include "UiTestScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// A child's rect in its parent's space: (x min, y min, width, height).
Rect InParent(GameObject* child)
{
    auto* rt = child->GetRectTransform();
    const Rect r = rt->GetRect();
    const Vector3 p = rt->LocalPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void ExpectRect(GameObject* child, Rect expected)
{
    const Rect r = InParent(child);
    EXPECT_NEAR(r.x, expected.x, 0.01f) << child->Name();
    EXPECT_NEAR(r.y, expected.y, 0.01f) << child->Name();
    EXPECT_NEAR(r.width, expected.width, 0.01f) << child->Name();
    EXPECT_NEAR(r.height, expected.height, 0.01f) << child->Name();
}

} // namespace

TEST(Anchors, PlaceChildrenInTheParentRect)
{
    struct Case
    {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // in the 400x200 parent, whose rect runs from (-200,-100) to (200,100)
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {-190, 30, 100, 50}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {-200, -95, 400, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::World world;
        auto* parent = MakeRect(MakeCanvas(), "Parent", {0, 0}, {400, 200});
        auto* child = GameObject::CreateUI("Child", parent->GetTransform());
        auto* rt = child->GetRectTransform();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        ExpectRect(child, c.expected);
    }
}

TEST(LayoutGroups, PlaceChildrenByPaddingSpacingAndAlignment)
{
    enum class Kind { Horizontal, Vertical, Grid };
    struct Case
    {
        const char* name;
        Kind kind;
        bool control;
        bool expand;
        TextAnchor alignment;
        Rect first, second;  // the first two of three children, in the 300x300 group's space
    };
    // Children are 50x40 unless the group controls them; padding l10 r20 t30 b40, spacing 5.
    const Case cases[] = {
        {"row, fixed sizes, upper left", Kind::Horizontal, false, false, TextAnchor::UpperLeft,
         {-140, 80, 50, 40}, {-85, 80, 50, 40}},
        {"row, fixed sizes, middle centre", Kind::Horizontal, false, false, TextAnchor::MiddleCenter,
         {-85, -15, 50, 40}, {-30, -15, 50, 40}},
        {"row, controlled and expanded", Kind::Horizontal, true, true, TextAnchor::UpperLeft,
         {-140, -110, 260 / 3.0f, 230}, {-135 + 260 / 3.0f, -110, 260 / 3.0f, 230}},
        {"column, fixed sizes, lower right", Kind::Vertical, false, false, TextAnchor::LowerRight,
         {80, -20, 50, 40}, {80, -65, 50, 40}},
        // Heights stay the children's own; the spare height spreads the slots apart.
        {"column, controlled and expanded width", Kind::Vertical, true, true, TextAnchor::UpperLeft,
         {-140, 80, 270, 40}, {-140, 5 / 3.0f, 270, 40}},
        {"grid, 2 columns", Kind::Grid, false, false, TextAnchor::UpperLeft, {-140, 60, 60, 60}, {-75, 60, 60, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::World world;
        auto* group = MakeRect(MakeCanvas(), "Group", {0, 0}, {300, 300});
        LayoutGroup* layout = nullptr;
        if (c.kind == Kind::Grid) {
            auto* grid = group->AddComponent<GridLayoutGroup>();
            grid->SetCellSize({60, 60});
            grid->SetSpacing({5, 5});
            grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            grid->SetConstraintCount(2);
            layout = grid;
        } else {
            HorizontalOrVerticalLayoutGroup* hv = nullptr;
            if (c.kind == Kind::Horizontal)
                hv = group->AddComponent<HorizontalLayoutGroup>();
            else
                hv = group->AddComponent<VerticalLayoutGroup>();
            hv->SetSpacing(5);
            hv->SetChildControlWidth(c.control);
            hv->SetChildControlHeight(c.control && c.kind == Kind::Horizontal);
            hv->SetChildForceExpandWidth(c.expand);
            hv->SetChildForceExpandHeight(c.expand);
            layout = hv;
        }
        layout->SetPadding({10, 20, 30, 40});
        layout->SetChildAlignment(c.alignment);
        GameObject* children[3];
        for (int i = 0; i < 3; ++i)
            children[i] = MakeRect(group, i == 0 ? "A" : i == 1 ? "B" : "C", {0, 0}, {50, 40});
        world.Step();
        ExpectRect(children[0], c.first);
        ExpectRect(children[1], c.second);
    }
}

TEST(LayoutGroups, LayoutElementsAndIgnoredChildren)
{
    uitest::World world;
    auto* group = MakeRect(MakeCanvas(), "Row", {0, 0}, {400, 100});
    auto* row = group->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    auto* fixed = MakeRect(group, "Fixed", {0, 0}, {10, 10});
    fixed->AddComponent<LayoutElement>()->SetPreferredWidth(100);
    auto* ignored = MakeRect(group, "Ignored", {33, 44}, {10, 10});
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto* flexible = MakeRect(group, "Flexible", {0, 0}, {10, 10});
    flexible->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    world.Step();
    ExpectRect(fixed, {-200, -50, 100, 100});
    ExpectRect(flexible, {-100, -50, 300, 100});
    EXPECT_EQ(ignored->GetRectTransform()->AnchoredPosition(), Vector2(33, 44));
}

TEST(LayoutGroups, ContentSizeFitterGrowsAColumnToItsChildren)
{
    uitest::World world;
    auto* column = MakeRect(MakeCanvas(), "Column", {0, 0}, {200, 10});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetPadding({0, 0, 5, 5});
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        MakeRect(column, "Item", {0, 0}, {200, 50});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform());
    EXPECT_NEAR(column->GetRectTransform()->GetRect().height, 5 + 4 * 50 + 3 * 10 + 5, 0.01f);
}

TEST(LayoutGroups, TextPreferredWidthDrivesAFittedLabel)
{
    uitest::World world;
    auto* label = MakeRect(MakeCanvas(), "Label", {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetText("Short");
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    world.Step();
    const float shortWidth = label->GetRectTransform()->GetRect().width;
    text->SetText("A much longer label");
    world.Step();
    EXPECT_GT(shortWidth, 40.0f);
    EXPECT_GT(label->GetRectTransform()->GetRect().width, shortWidth * 2);
}
