#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace Vantor {

// Volume and mixer routing of a sound record or a sound group; a volume of 0 or less is unset.
class SoundConfig {
public:
    SoundConfig() = default;
    SoundConfig(float volume, engine::AudioMixerGroup* mixerGroup, engine::AudioMixerSnapshot* mixerSnapshot)
        : _volume(volume), _mixerGroup(mixerGroup), _mixerSnapshot(mixerSnapshot) {}

    float Volume() const { return _volume; }
    engine::AudioMixerGroup* MixerGroup() const { return _mixerGroup; }
    engine::AudioMixerSnapshot* MixerSnapshot() const { return _mixerSnapshot; }

private:
    float _volume = 0;
    engine::AudioMixerGroup* _mixerGroup = nullptr;        // owned by the sounds config's mixer
    engine::AudioMixerSnapshot* _mixerSnapshot = nullptr;  // owned by the sounds config's mixer
};

}  // namespace Vantor
