#pragma once

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A tree of groups under "Master" and the snapshots of their volumes.
class AudioMixer
{
public:
    explicit AudioMixer(std::string name);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return name_; }
    AudioMixerGroup* Master() const { return groups_.front().get(); }
    // A new group under `parent` (Master when null).
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    AudioMixerSnapshot* AddSnapshot(const std::string& name);
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;
    // The snapshot last transitioned to (null before any).
    AudioMixerSnapshot* CurrentSnapshot() const { return current_; }

    // Called by snapshots.
    void BeginTransition(AudioMixerSnapshot* snapshot, float seconds);
    // Advances a running transition (the audio system calls this each frame).
    void Update(float unscaledDeltaTime);
    bool InTransition() const { return transitionLeft_ > 0; }

private:
    void ApplyTransition(float t);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    AudioMixerSnapshot* current_ = nullptr;
    std::vector<std::pair<AudioMixerGroup*, float>> from_;
    float transitionTotal_ = 0;
    float transitionLeft_ = 0;
};

} // namespace engine
