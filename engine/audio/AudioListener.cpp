/*
 * Forwards the global volume and pause to the one AudioSystem instance and holds no state itself,
 * so callers all share the same values.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

bool AudioListener::Pause() { return AudioSystem::Instance().Paused(); }

void AudioListener::SetPause(bool paused) { AudioSystem::Instance().SetPaused(paused); }

float AudioListener::Volume() { return AudioSystem::Instance().MasterVolume(); }

void AudioListener::SetVolume(float volume) { AudioSystem::Instance().SetMasterVolume(volume); }

} // namespace engine
