#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

class AudioClip;
class AudioMixerGroup;
struct AudioVoice;

// Plays clips: one main clip (volume, pitch, loop; play, pause, stop, time) and one-shots on top.
class AudioSource : public Behaviour
{
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    AudioMixerGroup* OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // The main clip or a one-shot is playing (a paused source is not).
    bool IsPlaying() const;
    // Seconds into the main clip.
    float Time() const;
    void SetTime(float seconds);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PushSettings();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    AudioMixerGroup* group_ = nullptr;
    std::shared_ptr<AudioVoice> voice_;
};

} // namespace engine
