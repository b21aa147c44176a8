// The scroll paginator: dots, taps, snap-backs, forced opens, a single page and flings while game
// time stands still.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ScrollPaginator.h"

using namespace Vantor;
using namespace Vantor::UI;

namespace {

// Builds a canvas with a scroll view, its pages and a row of dots, then drives the paginator by
// direct calls and steps the world's clock to see where it comes to rest. Build must run first in
// each test, since the paginator and the other pointers stay null until then. Listeners added
// there write page changes into changes and page openings and closings into states, and tests that
// check these clear them first to drop what start-up reported. Slides advance only as far as a
// test moves the world.
engine::GameObject* BuildDot(engine::Transform* parent) {
    auto* dot = engine::GameObject::CreateUI("Dot", parent);
    dot->SetActive(false);
    dot->AddComponent<engine::Image>();
    auto* button = dot->AddComponent<engine::Button>();
    auto* highlight = engine::GameObject::CreateUI("Highlight", dot->GetTransform());
    auto* image = highlight->AddComponent<engine::Image>();
    highlight->GetRectTransform()->SetSizeDelta({20, 20});
    dot->AddComponent<ScrollPaginatorToggler>()->Setup(button, highlight->GetRectTransform(), image);
    // The dot carries this same function as its builder, so a dot made from it gets the same
    // button, highlight and toggler wiring.
    dot->SetBuilder(BuildDot);
    return dot;
}

class ScrollPaginatorTest : public ::testing::Test {
protected:
    void Build(int pagesCount) {
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* view = engine::GameObject::CreateUI("Pages", canvas->GetTransform());
        // The view stays inactive until the paginator has its scroll, dots and listener, so
        // start-up finds a complete setup and a page change it reports is not missed.
        view->SetActive(false);
        view->GetRectTransform()->SetSizeDelta({800, 400});
        scroll = view->AddComponent<ScrollRectWithEvents>();
        auto* content = engine::GameObject::CreateUI("Content", view->GetTransform());
        scroll->SetContent(content->GetRectTransform());
        for (int i = 0; i < pagesCount; ++i) {
            auto* page = engine::GameObject::CreateUI("Page " + std::to_string(i), content->GetTransform());
            pages.push_back(page->AddComponent<ScrollPaginatorPage>());
            // The number is captured by value, so each page keeps its own after the loop ends:
            // page 0 opening adds "0 open".
            pages.back()->ontSetState.Add(engine::Event<bool>::Function(
                [this, i](bool open) { states.push_back(std::to_string(i) + (open ? " open" : " close")); }));
        }
        auto* row = engine::GameObject::CreateUI("Dots", canvas->GetTransform());
        togglers = row->AddComponent<ScrollPaginatorTogglers>();
        togglers->Setup(BuildDot(row->GetTransform())->GetComponent<ScrollPaginatorToggler>(), row->GetRectTransform(),
                        nullptr);
        paginator = view->AddComponent<ScrollPaginator>();
        paginator->Setup(scroll, ScrollPaginator::Settings{}, togglers);
        paginator->onPageChanged.Add(engine::Event<int, int>::Function(
            [this](int now, int old) { changes.emplace_back(now, old); }));
        view->SetActive(true);
        // These frames let start-up finish, so tests can use the paginator as soon as Build
        // returns.
        world.Step(2);
    }

    // Reads each page's own active flag in page order: {true, true, false} means that pages 0 and
    // 1 are switched on.
    std::vector<bool> Visible() const {
        std::vector<bool> out;
        for (auto* page : pages) out.push_back(page->GetGameObject()->ActiveSelf());
        return out;
    }

    Testing::UiWorld world;
    ScrollRectWithEvents* scroll = nullptr;
    ScrollPaginator* paginator = nullptr;
    ScrollPaginatorTogglers* togglers = nullptr;
    std::vector<ScrollPaginatorPage*> pages;
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> states;
};

}  // namespace

TEST_F(ScrollPaginatorTest, ItStartsOnTheFirstPageWithOneDotPerPage) {
    Build(3);
    EXPECT_TRUE(paginator->IsInitialized());
    EXPECT_EQ(paginator->CurrentPageId(), 0);
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    ASSERT_EQ(togglers->Togglers().size(), 3u);
    EXPECT_TRUE(togglers->Togglers()[0]->Status());
    EXPECT_FALSE(togglers->Togglers()[1]->Status());
    EXPECT_TRUE(paginator->ShowTogglers());
    // Three pages share the content's width equally, so page 1 begins at one third.
    EXPECT_FLOAT_EQ(pages[1]->RectTransform()->AnchorMin().x, 1.0f / 3);
}

TEST_F(ScrollPaginatorTest, ADotTapToTheNextPageAnimatesForTheFullTime) {
    Build(3);
    changes.clear();
    paginator->OnToggleClick(1);
    EXPECT_FALSE(paginator->IsActive());
    // Both the page being left and the one being opened are on during the slide; page 0 goes off
    // only when it ends.
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));
    // The slide is still running at 0.6 s and over at 1.1 s. The current page changes at its end,
    // not at the tap.
    world.Advance(0.6);
    EXPECT_TRUE(paginator->IsDragging());
    EXPECT_EQ(paginator->CurrentPageId(), 0);
    world.Advance(0.5);
    EXPECT_FALSE(paginator->IsDragging());
    EXPECT_TRUE(paginator->IsActive());
    EXPECT_EQ(paginator->CurrentPageId(), 1);
    // Three pages have two steps between them, so page 1 rests at 1 / 2 of the scroll range.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(togglers->Togglers()[1]->Status());

    paginator->OnToggleClick(1);  // the current page's dot changes nothing
    EXPECT_TRUE(paginator->IsActive());
}

TEST_F(ScrollPaginatorTest, ASnapBackFromAShortDistanceIsQuick) {
    Build(3);
    // Pages are 0.5 apart here, so 0.1 is a fifth of a step. The slide back ends between 0.08 s
    // and 0.14 s, while a full step takes longer than 0.6 s.
    scroll->SetHorizontalNormalizedPosition(0.1f);
    paginator->OpenPage(0, true, true);
    world.Advance(0.08);
    EXPECT_TRUE(paginator->IsDragging());
    world.Advance(0.06);
    EXPECT_FALSE(paginator->IsDragging());
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-3);
}

TEST_F(ScrollPaginatorTest, AForcedOpenOfTheCurrentPageReopensIt) {
    Build(3);
    changes.clear();
    states.clear();
    // With the second argument false nothing slides, so the results are checked without a frame.
    // The page closes before it opens again, and the change is reported as {0, 0}.
    paginator->OpenPage(0, false, true);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(states, (std::vector<std::string>{"0 close", "0 open"}));
}

TEST_F(ScrollPaginatorTest, WithOnePageTheDotsHideAndThePageRestsAtZero) {
    Build(1);
    EXPECT_FALSE(paginator->ShowTogglers());
    EXPECT_EQ(paginator->CurrentPageId(), 0);
    // One page leaves no steps between pages, so the distance is expected to be plain 0 and not
    // the result of a division by pages - 1.
    EXPECT_FLOAT_EQ(paginator->PageDistance(), 0.0f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.0f, 1e-3);
}

TEST_F(ScrollPaginatorTest, AFlingWhileGameTimeStandsStillSnapsBackToTheCurrentPage) {
    Build(3);
    engine::PointerEventData press;
    paginator->OnBeginDrag(press);
    // A drag from page 0 switches on its only neighbour, page 1, so that there is something to see
    // while pulling.
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));
    engine::Time::SetTimeScale(0);
    // This frame passes at time scale 0, so the release below comes while no game time is going
    // by.
    world.Step();
    scroll->SetVelocity({-5000, 0});
    paginator->OnEndDrag(press);  // a speed that never decays would have no resting place
    engine::Time::SetTimeScale(1);
    // Game time runs again for 1.1 s, enough even for a full page slide, so the paginator must
    // have settled by now.
    world.Advance(1.1);
    EXPECT_EQ(paginator->CurrentPageId(), 0);
    EXPECT_FALSE(paginator->IsDragging());
}
