#pragma once

namespace Vantor::UI {

// Page geometry and snapping rules of the paginator, on normalized horizontal positions.
struct ScrollPaginatorMath {
    // The longest deceleration the resting-position prediction simulates, in steps.
    static constexpr int MaxPredictionSteps = 100000;

    static float PageStep(int pagesCount);      // 1 / count (0 for none)
    static float PageDistance(int pagesCount);  // 1 / (count - 1), 0 for one page or none

    // Where a scroll moving at `velocity` comes to rest when it loses `decelerationRate`^dt of its
    // speed every step of dt and stops below a speed of 1. When the speed can never fall
    // (dt <= 0 or a rate of 1 or more) the scroll is taken to stay where it is.
    static float PredictRestingPosition(float position, float velocity, float deltaTime, float decelerationRate);

    // The page nearest to a predicted position among the current page and its neighbours,
    // compared with the page centres; the prediction is first limited to one page beyond the
    // current one on each side. Equal distances choose the lower page.
    static int ChooseSnapPage(int currentPageId, int pagesCount, float predictedPosition);

    // Seconds an animated change takes: a short remainder (below one page step) is quick.
    static float AnimationDuration(float animatedTime, float fromPosition, float toPosition, int pagesCount);

    // The highlight of dot `index` among `dotsCount` while the swipe is at `value`:
    // visible or not, on which side of its dot and how far (0..1) towards the next.
    struct DotHighlight {
        bool visible = false;
        bool right = true;
        float position = 0;
    };
    static DotHighlight SwipeHighlight(int index, int dotsCount, float value);
};

}  // namespace Vantor::UI
