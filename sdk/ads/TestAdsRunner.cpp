/*
 * Passes each frame's unscaled time to onTick when one is set.
 */
#include "sdk/ads/TestAdsRunner.h"

#include "engine/core/Time.h"

namespace sdk::ads {

void TestAdsRunner::Update() {
    if (onTick) onTick(engine::Time::UnscaledDeltaTime());
}

}  // namespace sdk::ads
