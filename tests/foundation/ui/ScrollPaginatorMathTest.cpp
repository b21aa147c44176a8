// The paginator's arithmetic: snapping, animation times, fling prediction and the dot highlight.
#include <gtest/gtest.h>

#include "foundation/ui/ScrollPaginatorMath.h"

using Vantor::UI::ScrollPaginatorMath;

// Checks pure functions with tables of inputs and expected results, so no world or scroll view is
// needed. Positions are normalised from 0 to 1 across the content, apart from the fling
// prediction, which works with a position and a speed. Together the functions cover the steps
// after a release: where the fling would rest, which page to snap to, how long that takes and how
// the dots follow.
TEST(ScrollPaginatorMathTest, AReleaseSnapsToTheNearestPageCentreAroundTheCurrentOne) {
    struct Case {
        int current, count;
        float predicted;
        int page;
    };
    // Page centres lie at (i + 0.5) / count, so three pages have 1/6, 1/2 and 5/6. From page 0,
    // 0.30 is nearer to 1/6 and stays, while 0.40 goes to page 1. Just the neighbours compete, so
    // 0.95 also gives 1 and not 2. With two pages 0.5 is a tie, and the current page keeps it.
    for (const Case& c : {Case{0, 3, 0.30f, 0}, Case{0, 3, 0.40f, 1}, Case{0, 3, 0.95f, 1}, Case{1, 3, 0.0f, 0},
                          Case{1, 3, 0.5f, 1}, Case{2, 3, 0.70f, 2}, Case{0, 2, 0.5f, 0}, Case{0, 2, 0.51f, 1},
                          Case{0, 1, 0.9f, 0}, Case{2, 5, 0.99f, 3}})
        EXPECT_EQ(ScrollPaginatorMath::ChooseSnapPage(c.current, c.count, c.predicted), c.page)
            << c.current << "/" << c.count << " at " << c.predicted;
}

TEST(ScrollPaginatorMathTest, ShortRemaindersAnimateQuicklyAndPageChangesTakeTheFullTime) {
    // A short remainder takes distance times full time: 0.1 * 1.0 = 0.1, and below 0.3 * 2.0 =
    // 0.6. A whole page of three, 0.5, takes the full 1.0 and not 0.5.
    EXPECT_FLOAT_EQ(ScrollPaginatorMath::AnimationDuration(1.0f, 0.1f, 0.0f, 3), 0.1f);
    EXPECT_FLOAT_EQ(ScrollPaginatorMath::AnimationDuration(1.0f, 0.0f, 0.5f, 3), 1.0f);
    EXPECT_FLOAT_EQ(ScrollPaginatorMath::AnimationDuration(2.0f, 0.3f, 0.0f, 3), 0.6f);
    EXPECT_FLOAT_EQ(ScrollPaginatorMath::PageStep(4), 0.25f);
    // Four pages have three gaps between them, hence 1/3 where the step above is 1/4. A single
    // page has no gap and gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(ScrollPaginatorMath::PageDistance(4), 1.0f / 3);
    EXPECT_FLOAT_EQ(ScrollPaginatorMath::PageDistance(1), 0.0f);
}

TEST(ScrollPaginatorMathTest, ThePredictionEndsEvenWhenTheSpeedCanNeverFall) {
    struct Case {
        float dt, rate;
    };
    // With no time step, a negative one, or a rate of 1 or more, the speed would not decay, so the
    // start position comes back unchanged.
    for (const Case& c : {Case{0, 0.135f}, Case{-0.01f, 0.135f}, Case{1.0f / 60, 1.0f}, Case{1.0f / 60, 1.5f}})
        EXPECT_FLOAT_EQ(ScrollPaginatorMath::PredictRestingPosition(-120, 800, c.dt, c.rate), -120) << c.dt << " " << c.rate;

    // A normal fling slows down and travels in its own direction, about v / ln(1/rate).
    const float rest = ScrollPaginatorMath::PredictRestingPosition(0, 1000, 1.0f / 60, 0.135f);
    // Here 1000 / ln(1/0.135) is about 499, which the bounds enclose with room for the stepwise
    // sum.
    EXPECT_GT(rest, 400);
    EXPECT_LT(rest, 520);
    EXPECT_LT(ScrollPaginatorMath::PredictRestingPosition(0, -1000, 1.0f / 60, 0.135f), -400);
    // A rate just below one still ends, within the step bound.
    EXPECT_GT(ScrollPaginatorMath::PredictRestingPosition(0, 1000, 1.0f / 60, 0.9999999f), 0);
}

TEST(ScrollPaginatorMathTest, TheDotHighlightSlidesFromDotToDot) {
    auto at = [](int index, float value) { return ScrollPaginatorMath::SwipeHighlight(index, 3, value); };
    EXPECT_TRUE(at(0, 0).visible);
    EXPECT_TRUE(at(0, 0).right);
    // Three dots sit at 0, 0.5 and 1, so 0.25 is halfway between the first two: 0.25 / 0.5 = 0.5.
    // Both show a part of the highlight, with opposite values of right, and the third shows none.
    EXPECT_FLOAT_EQ(at(0, 0.25f).position, 0.5f);
    EXPECT_TRUE(at(1, 0.25f).visible);
    EXPECT_FALSE(at(1, 0.25f).right);
    EXPECT_FLOAT_EQ(at(1, 0.25f).position, 0.5f);
    EXPECT_FALSE(at(2, 0.25f).visible);
    EXPECT_TRUE(at(1, 0.5f).right);  // exactly on a dot: the first rule
    EXPECT_FLOAT_EQ(at(1, 0.5f).position, 0.0f);
}
