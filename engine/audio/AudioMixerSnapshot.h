#pragma once

#include <map>
#include <string>

namespace engine {

class AudioMixer;
class AudioMixerGroup;

// A set of group volumes a mixer can move to over time.
class AudioMixerSnapshot
{
public:
    AudioMixerSnapshot(AudioMixer* mixer, std::string name);

    const std::string& Name() const { return name_; }
    AudioMixer* Mixer() const { return mixer_; }
    // The volume this snapshot gives a group (groups it does not name keep theirs).
    void SetVolume(const AudioMixerGroup* group, float volume);
    const std::map<const AudioMixerGroup*, float>& Volumes() const { return volumes_; }

    // The mixer's groups glide linearly to this snapshot's volumes over `seconds` (real time).
    void TransitionTo(float seconds);

private:
    AudioMixer* mixer_;
    std::string name_;
    std::map<const AudioMixerGroup*, float> volumes_;
};

} // namespace engine
