// UI layout: anchors, layout groups, layout elements, content size fitters and text-driven widths.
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
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

// A child's rect in its parent's space: (x min, y min, width, height).
Rect InParent(GameObject* child)
{
    auto* rt = child->GetRectTransform();
    const Rect r = rt->GetRect();
    const Vector3 p = rt->LocalPosition();
    // GetRect is measured from the child's own pivot, so adding the pivot's position moves it into
    // the parent's space. With pivot (0, 1) and size 100x50 the rect starts at (0, -50); at
    // position (-190, 80) that becomes (-190, 30).
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}

// Compares with a tolerance because some expected values are thirds, such as 260 / 3. The child's
// name is added to a failure so that it shows which of several children is off.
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
        // size is the size delta, which is added to the span between the anchors. Anchors that
        // coincide make it the plain size; stretched over 400x200, (-40, -20) leaves 360x180, an
        // inset of 20 at the sides and 10 at top and bottom.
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
        // No step comes before this check: anchored rects follow from the setters at once, unlike
        // the layout groups below, which are placed during a step.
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
        // The padding leaves 270x230, from x -140 to 130 and y -110 to 120. Upper left puts the
        // first child at y 120 - 40 = 80 and the second at x -140 + 50 + 5 = -85. Centred, the row
        // of 160 leaves 110 spare, so it starts 55 further right, at -85. Controlled and expanded,
        // the three share 270 - 10 = 260.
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
        // The base class holds padding and alignment, so the three kinds set them in one place
        // below.
        LayoutGroup* layout = nullptr;
        if (c.kind == Kind::Grid) {
            auto* grid = group->AddComponent<GridLayoutGroup>();
            grid->SetCellSize({60, 60});
            grid->SetSpacing({5, 5});
            grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            // The two columns come from this constraint and not from the width: 270 has room for
            // four cells of 60 with 5 between them.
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
            // Height control is kept for rows. In the column case the children stay 40 high, as
            // its expected rects assume.
            hv->SetChildControlHeight(c.control && c.kind == Kind::Horizontal);
            hv->SetChildForceExpandWidth(c.expand);
            // In the column, 230 - 130 = 100 is spare and each slot grows by a third of it to
            // 73.33. The second child's top is then at 120 - 73.33 - 5 = 41.67 and its bottom at 5
            // / 3.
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
    // With expansion on, the fixed child would also take a share of the spare width. Off, the
    // flexible one gets all of it: 400 - 100 = 300.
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
    // The ignored child keeps its own position and takes no width, so the flexible one starts
    // right after the fixed one, at -200 + 100.
    EXPECT_EQ(ignored->GetRectTransform()->AnchoredPosition(), Vector2(33, 44));
}

TEST(LayoutGroups, ContentSizeFitterGrowsAColumnToItsChildren)
{
    uitest::World world;
    auto* column = MakeRect(MakeCanvas(), "Column", {0, 0}, {200, 10});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(10);
    layout->SetPadding({0, 0, 5, 5});
    // The items have no layout component to give a preferred height, so the column has to count
    // their own 50.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        MakeRect(column, "Item", {0, 0}, {200, 50});
    // Lays the column out within this call, so its height can be read without stepping the world.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform());
    EXPECT_NEAR(column->GetRectTransform()->GetRect().height, 5 + 4 * 50 + 3 * 10 + 5, 0.01f);
}

TEST(LayoutGroups, TextPreferredWidthDrivesAFittedLabel)
{
    uitest::World world;
    auto* label = MakeRect(MakeCanvas(), "Label", {0, 0}, {10, 10});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    // Without wrapping, the preferred width is that of the whole string on one line, whatever the
    // label's present width of 10.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetText("Short");
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    world.Step();
    const float shortWidth = label->GetRectTransform()->GetRect().width;
    text->SetText("A much longer label");
    world.Step();
    // More than 40 shows that the fitter has replaced the initial width of 10. The second text has
    // 19 characters against 5, which leaves a wide margin for a factor of 2 in any usual font.
    EXPECT_GT(shortWidth, 40.0f);
    EXPECT_GT(label->GetRectTransform()->GetRect().width, shortWidth * 2);
}

namespace {

// A 300x600 panel holding a stretched column (width controlled, spacing 10) of three 100-tall
// rows A, B, C; B carries a layout element.
struct ColumnScene
{
    // Members are initialised in the order they are declared: the world comes first, the column
    // needs the panel, and the layout needs the column. Reordering them would use a pointer before
    // it is set.
    uitest::World world;
    GameObject* panel = MakeRect(MakeCanvas(), "Panel", {0, 0}, {300, 600});
    GameObject* column = GameObject::CreateUI("Column", panel->GetTransform());
    VerticalLayoutGroup* layout = column->AddComponent<VerticalLayoutGroup>();
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;

    ColumnScene()
    {
        column->GetRectTransform()->Stretch();
        layout->SetSpacing(10);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        a = MakeRect(column, "A", {0, 0}, {50, 100});
        b = MakeRect(column, "B", {0, 0}, {50, 100});
        b->AddComponent<LayoutElement>();
        c = MakeRect(column, "C", {0, 0}, {50, 100});
        // Settles the first layout, so that tests can take a rebuild count afterwards that holds
        // nothing from the setup.
        world.Step();
    }
};

} // namespace

TEST(LayoutRebuild, AChangedInputLaysTheTreeOutAgain)
{
    struct Case
    {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and reach all they change
        // through the scene.
        void (*change)(ColumnScene&);
        Rect b;  // B in the column's space afterwards
    };
    // The column's top is at 300, and B's y is what remains after the things above it and its own
    // 100. At first that is 300 - 100 - 10 - 100 = 90. A grown to 150 gives 40, a new row on top
    // gives -20, and with A gone or B first it is 200.
    const Case cases[] = {
        {"a row grows", [](ColumnScene& s) { s.a->GetRectTransform()->SetSizeDelta({50, 150}); }, {-150, 40, 300, 100}},
        {"a row is hidden", [](ColumnScene& s) { s.a->SetActive(false); }, {-150, 200, 300, 100}},
        {"a row is added on top",
         [](ColumnScene& s) { MakeRect(s.column, "New", {0, 0}, {50, 100})->GetTransform()->SetAsFirstSibling(); },
         {-150, -20, 300, 100}},
        {"rows change places", [](ColumnScene& s) { s.b->GetTransform()->SetAsFirstSibling(); }, {-150, 200, 300, 100}},
        {"a row moves to another parent", [](ColumnScene& s) { s.a->GetTransform()->SetParent(s.panel->GetTransform()); },
         {-150, 200, 300, 100}},
        {"a row is destroyed", [](ColumnScene& s) { Object::DestroyImmediate(s.a); }, {-150, 200, 300, 100}},
        {"the spacing widens", [](ColumnScene& s) { s.layout->SetSpacing(30); }, {-150, 70, 300, 100}},
        {"the padding grows", [](ColumnScene& s) { s.layout->SetPadding({0, 0, 50, 0}); }, {-150, 40, 300, 100}},
        {"a row takes no part", [](ColumnScene& s) { s.a->AddComponent<LayoutElement>()->SetIgnoreLayout(true); },
         {-150, 200, 300, 100}},
        {"a row is moved by hand", [](ColumnScene& s) { s.b->GetRectTransform()->SetAnchoredPosition({7, 7}); },
         {-150, 90, 300, 100}},
        {"the column's parent widens", [](ColumnScene& s) { s.panel->GetRectTransform()->SetSizeDelta({500, 600}); },
         {-250, 90, 500, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColumnScene scene;
        // Confirms the starting position, so that a difference below is due to the change alone.
        ExpectRect(scene.b, {-150, 90, 300, 100});
        const auto before = LayoutRebuilder::RebuildCount();
        c.change(scene);
        scene.world.Step();
        // Needed for the row moved by hand: its expected rect equals the starting one, and the
        // count shows that a layout pass put it back.
        EXPECT_GT(LayoutRebuilder::RebuildCount(), before);
        ExpectRect(scene.b, c.b);
    }
}

TEST(LayoutRebuild, AnUnchangedTreeIsNotLaidOutAgain)
{
    ColumnScene scene;
    auto count = LayoutRebuilder::RebuildCount();
    scene.world.Step(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), count) << "nothing changed";

    // Changes that are no layout input of the column.
    auto* outside = MakeImage(scene.panel->GetTransform()->Parent()->GetGameObject(), "Outside", {0, 0}, {10, 10});
    // Takes in whatever creating the image causes before the count is read again.
    scene.world.Step();
    count = LayoutRebuilder::RebuildCount();
    outside->GetRectTransform()->SetAnchoredPosition({200, 200});
    outside->SetColor(Color::Black());
    // Moves the panel without resizing it, so the stretched column keeps its size and has no
    // reason to be laid out.
    scene.panel->GetRectTransform()->SetAnchoredPosition({10, 10});
    scene.world.Step(3);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), count) << "moves and colours outside the column";

    // One change lays the column out once; what the pass itself sets does not queue it again.
    scene.a->GetRectTransform()->SetSizeDelta({50, 120});
    // Five frames rather than one, so that a pass which queued itself again would show up as extra
    // rebuilds.
    scene.world.Step(5);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), count + 1);
}

TEST(LayoutRebuild, NestedAndSiblingTreesAreEachLaidOutOnce)
{
    uitest::World world;
    auto* canvas = MakeCanvas();
    // 20 rows side by side, each a column holding a row of two cells.
    std::vector<GameObject*> firsts, seconds;
    for (int i = 0; i < 20; ++i) {
        auto* column = MakeRect(canvas, "Column", {0, 0}, {100, 400});
        column->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        auto* row = MakeRect(column, "Row", {0, 0}, {100, 100});
        auto* cellsRow = row->AddComponent<HorizontalLayoutGroup>();
        cellsRow->SetChildForceExpandWidth(false);
        // The cells keep their own widths, which makes a cell's size an input of the row and lets
        // the change below push its neighbour along.
        cellsRow->SetChildControlWidth(false);
        firsts.push_back(MakeRect(row, "First", {0, 0}, {30, 30}));
        seconds.push_back(MakeRect(row, "Second", {0, 0}, {30, 30}));
    }
    world.Step();
    const auto count = LayoutRebuilder::RebuildCount();
    // All the first cells change before a single step, and the change lies two levels down, in the
    // inner row. A separate pass for the row and its column would count 40.
    for (GameObject* cell : firsts)
        cell->GetRectTransform()->SetSizeDelta({40, 30});
    world.Step();
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), count + 20) << "one pass per column, with the row inside it";
    // The row is 100 wide and starts at -50, so the second cell moves from -50 + 30 = -20 to -50 +
    // 40 = -10. This shows that the single pass did reach the inner row.
    for (GameObject* cell : seconds)
        EXPECT_NEAR(InParent(cell).x, -10, 0.01f);
}
