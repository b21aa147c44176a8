#pragma once
// The frame hook of the test-ad SDK: ticks its loading in real time.
#include <functional>

#include "engine/core/Behaviour.h"

namespace sdk::ads {

class TestAdsRunner : public engine::Behaviour {
public:
    std::function<void(float)> onTick;

protected:
    void Update() override;
};

}  // namespace sdk::ads
