/*
 * Owns a tree of groups and moves their volumes towards a snapshot. BeginTransition records the
 * starting volumes, Update turns elapsed time into a fraction, and ApplyTransition blends with it.
 * The mixer is registered with the audio system for timed transitions.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name))
{
    // Master must be the first group, since Master() returns the front of the list and AddGroup
    // falls back to it.
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, "Master", nullptr));
}

AudioMixer::~AudioMixer() { AudioSystem::Instance().RemoveMixer(this); }

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent)
{
    groups_.push_back(std::make_unique<AudioMixerGroup>(this, name, parent ? parent : Master()));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const
{
    // With duplicate names the group added first is returned.
    for (const auto& g : groups_)
        if (g->Name() == name)
            return g.get();
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(const std::string& name)
{
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(this, name));
    return snapshots_.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const
{
    for (const auto& s : snapshots_)
        if (s->Name() == name)
            return s.get();
    return nullptr;
}

void AudioMixer::BeginTransition(AudioMixerSnapshot* snapshot, float seconds)
{
    current_ = snapshot;
    from_.clear();
    // Starts from the volumes of this moment, so a transition that interrupts another goes on from
    // where that one had got to.
    for (const auto& g : groups_)
        from_.emplace_back(g.get(), g->Volume());
    transitionTotal_ = std::max(seconds, 0.0f);
    transitionLeft_ = transitionTotal_;
    if (transitionTotal_ <= 0) {
        ApplyTransition(1.0f);
        return;
    }
    // Transitions advance with the audio frames.
    AudioSystem::Instance().AddMixer(this);
}

void AudioMixer::ApplyTransition(float t)
{
    if (!current_)
        return;
    for (const auto& [group, from] : from_) {
        auto it = current_->Volumes().find(group);
        // From 1.0 to 0.2 at t = 0.25 gives 0.8. At the end the target is assigned directly, free
        // of rounding error.
        if (it != current_->Volumes().end())
            group->SetVolume(t >= 1.0f ? it->second : from + (it->second - from) * t);
    }
}

void AudioMixer::Update(float unscaledDeltaTime)
{
    if (transitionLeft_ <= 0)
        return;
    transitionLeft_ = std::max(0.0f, transitionLeft_ - unscaledDeltaTime);
    ApplyTransition(transitionTotal_ > 0 ? 1.0f - transitionLeft_ / transitionTotal_ : 1.0f);
    if (transitionLeft_ <= 0)
        AudioSystem::Instance().RemoveMixer(this);
}

} // namespace engine
