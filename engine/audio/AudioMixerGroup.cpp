/*
 * Multiplies a group's volume up its parent chain: 0.5 under 0.8 under a Master of 1 gives 0.4.
 */
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(mixer), name_(std::move(name)), parent_(parent)
{
}

float AudioMixerGroup::EffectiveVolume() const
{
    float v = volume_;
    for (const AudioMixerGroup* g = parent_; g; g = g->parent_)
        v *= g->volume_;
    return v;
}

} // namespace engine
