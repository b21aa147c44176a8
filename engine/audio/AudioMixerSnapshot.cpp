/*
 * Stores target volumes by group pointer, a repeated group replacing its earlier value, and leaves
 * the actual blending to the mixer.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}

void AudioMixerSnapshot::SetVolume(const AudioMixerGroup* group, float volume) { volumes_[group] = volume; }

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer_->BeginTransition(this, seconds); }

} // namespace engine
