/*
 * Runs a music channel as a coroutine on the global executor, playing items from a queue that
 * rotates. Play replaces the queue and starts the loop, while Stop, disabling and destruction end
 * it. The coroutine handle tells Play whether music is already looping.
 */
#include "foundation/MusicSource.h"

#include <algorithm>

#include "foundation/CoroutineExecutor.h"
#include "foundation/SoundsConfigs.h"

namespace Vantor {

namespace {
constexpr float PlayingCheckInterval = 0.5f;
}

MusicSource::MusicSource(SoundsConfigs* soundsConfigs, engine::AudioSource* audioSource)
    : _soundsConfigs(soundsConfigs), _audioSource(audioSource) {}

// The loop uses this object's members but runs on the executor, so it must end first.
MusicSource::~MusicSource() { CoroutineExecutor::Stop(_loopSoundsCoroutine); }

bool MusicSource::Enabled() const { return _audioSource && _audioSource->Enabled(); }

void MusicSource::SetEnabled(bool enabled) {
    if (_audioSource) _audioSource->SetEnabled(enabled);
    // Enabling again does not resume the loop; that takes another Play.
    if (!enabled) CoroutineExecutor::Stop(_loopSoundsCoroutine);
}

void MusicSource::Play(std::deque<SoundItemPtr> soundItems, bool reset) {
    if (soundItems.empty()) return;
    const SoundItemPtr first = soundItems.front();
    // The queue rotates, so the new head is searched for anywhere in it. With A, B, C looping, a
    // request for B, D changes nothing unless reset is set.
    const bool restart = reset || std::find(_soundItems.begin(), _soundItems.end(), first) == _soundItems.end();
    // Applied even when the running loop is kept.
    _soundsConfigs->ActivateSnapshot(*first);
    if (IsLooping() && !restart) return;
    Stop();
    _soundItems = std::move(soundItems);
    _loopSoundsCoroutine = CoroutineExecutor::GlobalExecute(LoopMusic());
}

void MusicSource::Stop() {
    CoroutineExecutor::Stop(_loopSoundsCoroutine);
    _loopSoundsCoroutine = {};
    if (_audioSource) _audioSource->Stop();
}

SoundItemPtr MusicSource::TakeNextPlayable() {
    while (!_soundItems.empty()) {
        SoundItemPtr item = _soundItems.front();
        _soundItems.pop_front();
        // Items without a clip are dropped for good, while a playable one moves to the back: A, B
        // becomes B, A and A is returned.
        if (item && item->HasClip()) {
            _soundItems.push_back(item);
            return item;
        }
    }
    return nullptr;
}

engine::Routine MusicSource::LoopMusic() {
    // Starts that did not report playing in a row; a full pass of the queue ends the loop.
    size_t silentStarts = 0;
    while (Enabled()) {
        SoundItemPtr item = TakeNextPlayable();
        // Fetched anew each round, since the source may have gone during a wait.
        engine::AudioSource* source = _audioSource.Get();
        if (!item || !source) break;
        _currentSound = item;
        source->SetOutputAudioMixerGroup(_soundsConfigs->GetAudioMixerGroup(*item));
        source->PlayOneShot(item->AudioClip(), _soundsConfigs->GetVolume(*item));
        if (source->IsPlaying()) {
            silentStarts = 0;
            while (_audioSource && _audioSource->IsPlaying()) co_await engine::WaitForSeconds(PlayingCheckInterval);
            continue;
        }
        if (++silentStarts >= _soundItems.size()) break;
        // Waiting a frame keeps silent starts from all running within one frame.
        co_await engine::NextFrame();
    }
    _loopSoundsCoroutine = {};
}

}  // namespace Vantor
