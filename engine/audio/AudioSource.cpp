/*
 * Turns a component's settings into voices that the audio system plays. The main clip has one
 * voice, kept in `voice_` so that later setters, pauses and seeks can reach it; each one-shot gets
 * its own voice that is not kept here. All voices carry this source as owner, which is how Stop
 * and IsPlaying cover both kinds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::~AudioSource() { AudioSystem::Instance().StopOwner(this); }

void AudioSource::Awake()
{
    if (playOnAwake_ && clip_)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip_ == clip)
        return;
    // Stops before the swap, so the old clip does not play on under the new one; one-shots of this
    // source end too.
    Stop();
    clip_ = std::move(clip);
}

#define PELLOW_AUDIO_SETTER(Name, field, Type)                                                                           \
    void AudioSource::Set##Name(Type value)                                                                              \
    {                                                                                                                    \
        field = value;                                                                                                   \
        PushSettings();                                                                                                  \
    }
PELLOW_AUDIO_SETTER(Volume, volume_, float)
PELLOW_AUDIO_SETTER(Pitch, pitch_, float)
PELLOW_AUDIO_SETTER(Loop, loop_, bool)
PELLOW_AUDIO_SETTER(Mute, mute_, bool)
PELLOW_AUDIO_SETTER(OutputAudioMixerGroup, group_, AudioMixerGroup*)
#undef PELLOW_AUDIO_SETTER

void AudioSource::PushSettings()
{
    if (!voice_)
        return;
    // Existing voices are changed under the audio system's lock, all five settings together.
    // Before the first Play there is no voice, and Play copies the fields itself.
    AudioSystem::Instance().Locked([&] {
        voice_->volume = volume_;
        voice_->pitch = pitch_;
        voice_->loop = loop_;
        voice_->mute = mute_;
        voice_->group = group_;
    });
}

void AudioSource::Play()
{
    if (!clip_ || !IsActiveAndEnabled())
        return;
    // Playing again restarts the clip with a new voice; only the old main voice is passed to Stop
    // here, not the one-shots.
    if (voice_)
        AudioSystem::Instance().Stop(voice_);
    voice_ = std::make_shared<AudioVoice>();
    voice_->clip = clip_;
    voice_->owner = this;
    voice_->volume = volume_;
    voice_->pitch = pitch_;
    voice_->loop = loop_;
    voice_->mute = mute_;
    voice_->group = group_;
    AudioSystem::Instance().Start(voice_);
}

// The volume is fixed at the start: 0.5 with a scale of 0.5 gives 0.25, and later setter calls do
// not reach this voice. Looping is not passed on.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    if (!clip || !IsActiveAndEnabled())
        return;
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = std::move(clip);
    voice->owner = this;
    voice->volume = volume_ * volumeScale;
    voice->pitch = pitch_;
    voice->mute = mute_;
    voice->group = group_;
    AudioSystem::Instance().Start(voice);
}

void AudioSource::Stop()
{
    AudioSystem::Instance().StopOwner(this);
    if (voice_)
        voice_->position = 0;
}

// Holds the main voice only; one-shots are left as they are.
void AudioSource::Pause()
{
    AudioSystem::Instance().Locked([&] {
        if (voice_)
            voice_->paused = true;
    });
}

void AudioSource::UnPause()
{
    AudioSystem::Instance().Locked([&] {
        if (voice_)
            voice_->paused = false;
    });
}

bool AudioSource::IsPlaying() const { return AudioSystem::Instance().OwnerPlaying(this); }

// The position counts frames at the clip's own rate: 66150 at 44100 Hz is 1.5 seconds. Without a
// playing main voice the result is 0.
float AudioSource::Time() const
{
    float seconds = 0;
    AudioSystem::Instance().Locked([&] {
        if (voice_ && voice_->playing)
            seconds = static_cast<float>(voice_->position / voice_->clip->Frequency());
    });
    return seconds;
}

void AudioSource::SetTime(float seconds)
{
    AudioSystem::Instance().Locked([&] {
        if (voice_)
            voice_->position = static_cast<double>(seconds) * voice_->clip->Frequency();
    });
}

} // namespace engine
