/*
 * Computes page sizes, fling ends, snap targets, durations and dot highlights from the arguments
 * alone, without any stored state. The snap choice works with page centres measured in steps,
 * while scroll positions of resting pages are measured in distances.
 */
#include "foundation/ui/ScrollPaginatorMath.h"

#include <algorithm>
#include <cmath>

namespace Vantor::UI {

float ScrollPaginatorMath::PageStep(int pagesCount) { return pagesCount > 0 ? 1.0f / pagesCount : 0.0f; }

float ScrollPaginatorMath::PageDistance(int pagesCount) {
    return pagesCount > 1 ? 1.0f / (pagesCount - 1) : 0.0f;
}

float ScrollPaginatorMath::PredictRestingPosition(float position, float velocity, float deltaTime,
                                                  float decelerationRate) {
    if (velocity == 0) return position;
    // Written as negations so that a NaN time or rate also returns the position unchanged.
    if (!(deltaTime > 0) || !(decelerationRate < 1)) return position;
    const float factor = std::pow(std::max(decelerationRate, 0.0f), deltaTime);
    // Speed is reduced before each move. From position 0 with velocity 4, dt 1 and rate 0.5, the
    // moves are 2 and 1, then 0.5 stops the loop and the result is 3.
    for (int step = 0; step < MaxPredictionSteps && velocity != 0; ++step) {
        velocity *= factor;
        if (std::fabs(velocity) < 1) break;
        position += deltaTime * velocity;
    }
    return position;
}

int ScrollPaginatorMath::ChooseSnapPage(int currentPageId, int pagesCount, float predictedPosition) {
    if (pagesCount <= 0) return -1;
    const float step = PageStep(pagesCount);
    const float low = currentPageId * step - step;
    const float high = (currentPageId + 1) * step + step;
    // For page 1 of four the limits are 0 and 0.75. A prediction of 0.9 becomes 0.75, and the
    // nearest centre, 0.625, selects page 2.
    const float target = std::clamp(predictedPosition, low, high);
    const int first = std::max(0, currentPageId - 1);
    const int last = std::min(pagesCount - 1, currentPageId + 1);
    int choice = first;
    float best = INFINITY;
    for (int i = first; i <= last; ++i) {
        const float distance = std::fabs((i + 0.5f) * step - target);
        if (distance < best) {
            best = distance;
            choice = i;
        }
    }
    return choice;
}

float ScrollPaginatorMath::AnimationDuration(float animatedTime, float fromPosition, float toPosition,
                                             int pagesCount) {
    const float d = std::fabs(fromPosition - toPosition);
    // With five pages and a time of 1, a distance of 0.1 takes 0.1 seconds, while a whole page,
    // 0.25, exceeds the step of 0.2 and takes the full second.
    return d < PageStep(pagesCount) ? animatedTime * d : animatedTime;
}

ScrollPaginatorMath::DotHighlight ScrollPaginatorMath::SwipeHighlight(int index, int dotsCount, float value) {
    if (dotsCount < 2) return {index == 0, true, 0};
    const float a = 1.0f / (dotsCount - 1);
    const float s = index * a;
    // With five dots and value 0.3, dot 1 is lit on its right at 0.2 and dot 2 on its left at 0.8.
    // A value exactly on a dot takes this first branch with 0.
    if (s <= value && value <= s + a) return {true, true, (value - s) / a};
    if (s - a <= value && value <= s) return {true, false, (s - value) / a};
    return {};
}

}  // namespace Vantor::UI
