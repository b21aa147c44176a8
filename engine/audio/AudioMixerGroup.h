#pragma once

#include <string>

namespace engine {

class AudioMixer;

// A bus of a mixer: its volume multiplies the sources routed to it (and its parent's). With a
// source limit, a source that starts while the limit is reached stops the group's oldest one.
class AudioMixerGroup
{
public:
    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent);

    const std::string& Name() const { return name_; }
    AudioMixer* Mixer() const { return mixer_; }
    AudioMixerGroup* Parent() const { return parent_; }
    // Linear volume 0..1 (and above for gain).
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume; }
    // Its volume times its parents'.
    float EffectiveVolume() const;
    // 0: no limit.
    int MaxSources() const { return maxSources_; }
    void SetMaxSources(int count) { maxSources_ = count; }

private:
    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volume_ = 1.0f;
    int maxSources_ = 0;
};

} // namespace engine
