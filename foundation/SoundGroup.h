#pragma once

#include "foundation/SoundConfig.h"

namespace Vantor {

// Limits and defaults shared by the sounds of one group.
class SoundGroup {
public:
    SoundGroup() = default;
    SoundGroup(int limitSources, Vantor::SoundConfig soundConfig)
        : _limitSources(limitSources), _soundConfig(soundConfig) {}

    // 0 or less defers to the global limit.
    int LimitSources() const { return _limitSources; }
    const Vantor::SoundConfig& SoundConfig() const { return _soundConfig; }

private:
    int _limitSources = 3;
    Vantor::SoundConfig _soundConfig;
};

}  // namespace Vantor
