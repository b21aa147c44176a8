#pragma once

#include <deque>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/SoundItem.h"

namespace Vantor {

class SoundsConfigs;

// One music channel: its own source and a queue of records played one after another, rotating.
class MusicSource {
public:
    MusicSource(SoundsConfigs* soundsConfigs, engine::AudioSource* audioSource);
    virtual ~MusicSource();
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    SoundItemPtr CurrentSound() const { return _currentSound; }
    engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    const std::deque<SoundItemPtr>& SoundItems() const { return _soundItems; }
    bool IsLooping() const { return _loopSoundsCoroutine.IsRunning(); }

    // The source's enabled flag (false without a source); switching it off stops the loop.
    virtual bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    // Starts the queue unless the same music already loops (`reset` restarts it from its head).
    virtual void Play(std::deque<SoundItemPtr> soundItems, bool reset);
    virtual void Stop();

protected:
    // Plays the queue's records one after another while the channel is enabled.
    virtual engine::Routine LoopMusic();

private:
    SoundItemPtr TakeNextPlayable();

    SoundsConfigs* _soundsConfigs;
    engine::Ref<engine::AudioSource> _audioSource;
    std::deque<SoundItemPtr> _soundItems;
    SoundItemPtr _currentSound;
    engine::Coroutine _loopSoundsCoroutine;
};

}  // namespace Vantor
