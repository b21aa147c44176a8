/*
 * Turns sound requests into playing sources and keeps the pool behind them. An effect request
 * passes the sound switch, finds its record in the configs, waits out any delay and borrows a
 * source; a call timed to the clip's length then runs the callback and puts the source back in the
 * free queue. Until then the source is listed as used by its group. Music stays outside this pool:
 * each group has its own channel, made on first use, and the game state picks which one is asked
 * to play. Both paths need the configs that Awake sets up.
 */
#include "foundation/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "foundation/AdsLinks.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameLog.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

void SoundManager::Awake() {
    MonoBehaviourSingleton<SoundManager>::Awake();
    // An object that is not the singleton's instance stops here, before it loads configs,
    // subscribes or makes sources.
    if (!IsInstance()) return;
    SetDontDestroy();
    if (!_soundsConfigs) _soundsConfigs = SoundsConfigs::Load();
    // An empty config stands in when loading gives nothing, because the calls below use the
    // pointer without testing it.
    if (!_soundsConfigs) _soundsConfigs = std::make_unique<SoundsConfigs>();
    _soundsConfigs->Initialize();
    SetSoundOn(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_sound, true));
    // Must follow the config setup: with music on, this already leads through SetMusicsStatus to
    // CheckCurrentMusic and can create a channel. Both setters also write the value back, so a
    // first launch stores the default true.
    SetMusicOn(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_music, true));
    AdsLinks::onAdOpening.Add(this, &SoundManager::OnAdOpening);
    AdsLinks::onAdClosed.Add(this, &SoundManager::OnAdClosed);
    CreateAudioSources();
}

void SoundManager::OnDestroy() {
    AdsLinks::onAdOpening.Remove(this, &SoundManager::OnAdOpening);
    AdsLinks::onAdClosed.Remove(this, &SoundManager::OnAdClosed);
    // The channels hold a plain pointer to the configs, so they go first, while the configs still
    // exist.
    _musicsAudioSources.clear();
    MonoBehaviourSingleton<SoundManager>::OnDestroy();
}

void SoundManager::OnApplicationPause(bool paused) { SetStatusListener(paused); }

void SoundManager::OnAdOpening() { SetStatusListener(true); }

void SoundManager::OnAdClosed() { SetStatusListener(false); }

// Pauses the listener, not single sources, and leaves the saved sound and music switches as they
// are.
void SoundManager::SetStatusListener(bool pause) { engine::AudioListener::SetPause(pause); }

// Affects later requests only; effects that are already playing are not stopped here.
void SoundManager::SetSoundOn(bool value) {
    _soundOn = value;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_sound, value, false, true);
    onSoundChangeState.Invoke(value);
}

void SoundManager::SetMusicOn(bool value) {
    // Set before SetMusicsStatus, since CheckCurrentMusicState returns at once while this is
    // false.
    _musicOn = value;
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::settings_music, value, false, true);
    SetMusicsStatus(value);
    onMusicChangeState.Invoke(value);
}

void SoundManager::SetMusicsStatus(bool status) {
    for (auto& [group, channel] : _musicsAudioSources) channel->SetEnabled(status);
    if (status) CheckCurrentMusic(true);
}

// The sound switch is tested here, before any delay, and not again in the overload that takes a
// record. When the sound is off or has no clip, the method returns without running `callback`.
void SoundManager::PlaySound(ESound sound, float volume, float delay, bool canVariant, std::function<void()> callback) {
    if (sound == ESound::popup_appear || sound == ESound::popup_disappear)
        GameLog::Log("SoundManager -> PlaySound -> MESSAGE");
    if (!_soundOn || !_soundsConfigs) return;
    SoundItemPtr item = _soundsConfigs->GetSoundItem(sound, canVariant);
    if (!item || !item->HasClip()) return;
    // Only a negative delay means "use the record's": with a record delay of 0.5, passing -1 waits
    // 0.5 seconds, while passing 0 plays at once.
    if (delay < 0) delay = item->Delay();
    if (delay <= 0) {
        PlaySound(item, volume, std::move(callback));
        return;
    }
    if (EnableLogs)
        GameLog::Log("SoundManager -> DelayPlaySound -> SoundId = {0} volume = {1} delay = {2}", Vantor::ToString(sound), volume,
                     delay);
    // The reference turns empty if the manager is destroyed during the wait, and the sound is then
    // dropped. The captured item pointer keeps the record alive.
    engine::Ref<SoundManager> self = this;
    CoroutineExecutor::Perform(
        [self, item, volume, callback = std::move(callback)] {
            if (self) self->PlaySound(item, volume, callback);
        },
        delay);
}

void SoundManager::PlaySound(const SoundItemPtr& soundItem, float volume, std::function<void()> callback) {
    if (!soundItem) return;
    engine::AudioSource* source = GetAudioSource(*soundItem);
    if (!source) return;
    // The volume chosen here applies to this one shot; the source's own volume stays at the global
    // level set by GetAudioSource.
    if (volume <= 0) volume = _soundsConfigs->GetVolume(*soundItem);
    source->Stop();
    if (EnableLogs) GameLog::Log("PlaySound: {0} volume = {1}", Vantor::ToString(soundItem->SoundId()), volume);
    source->SetOutputAudioMixerGroup(_soundsConfigs->GetAudioMixerGroup(*soundItem));
    _soundsConfigs->ActivateSnapshot(*soundItem);
    source->PlayOneShot(soundItem->AudioClip(), volume);

    // Numbers this play so that its timed release can tell whether the source is still its own. If
    // play 1 holds a source and play 4 takes it over, the entry reads 4; the release of play 1
    // then sees 4 instead of 1 and leaves the source alone.
    const std::uint64_t play = ++_lastPlay;
    _sourcePlays[source->GetInstanceID()] = play;
    engine::Ref<SoundManager> self = this;
    engine::Ref<engine::AudioSource> played = source;
    CoroutineExecutor::Perform(
        [self, played, play, soundItem, callback = std::move(callback)] {
            // Runs even when the manager or the source is gone. It also comes before the lookup
            // below, because the callback may start a sound that takes this very source and
            // changes its number.
            if (callback) callback();
            if (!self || !played) return;
            auto current = self->_sourcePlays.find(played->GetInstanceID());
            if (current == self->_sourcePlays.end() || current->second != play) return;  // taken by a later play
            self->_sourcePlays.erase(current);
            self->PutAudioSource(*soundItem, played.Get());
        },
        soundItem->Length());
}

// Tells whether a clip is configured, whatever the sound switch says.
bool SoundManager::HasSound(ESound sound, bool canVariant) {
    if (!_soundsConfigs) return false;
    auto item = _soundsConfigs->GetSoundItem(sound, canVariant);
    return item && item->HasClip();
}

// Picks a source in order: the group's oldest one when the group is at its limit, then a free one,
// then a new one. The result is stopped and listed last in the group, which keeps the list in
// order of use.
engine::AudioSource* SoundManager::GetAudioSource(const SoundItem& soundItem) {
    const ESoundGroup group = soundItem.SoundGroup();
    auto& used = _usedAudioSources[group];
    // Destroyed sources are dropped first so that they don't count towards the limit.
    used.erase(std::remove_if(used.begin(), used.end(), [](const auto& s) { return !s; }), used.end());
    engine::AudioSource* source = nullptr;
    // With a limit of 3 and A, B, C in use, a fourth sound cuts off A and the list becomes B, C,
    // A.
    if (!used.empty() && static_cast<int>(used.size()) >= _soundsConfigs->GetLimitSources(group)) {
        source = used.front().Get();
        used.erase(used.begin());
    }
    // Entries whose source was destroyed while free are discarded on the way.
    while (!source && !_createdAudioSources.empty()) {
        source = _createdAudioSources.front().Get();
        _createdAudioSources.pop_front();
    }
    if (!source) source = CreateAudioSource();
    if (!source) return nullptr;
    if (source->Volume() != _soundsConfigs->GlobalSoundsVolume()) source->SetVolume(_soundsConfigs->GlobalSoundsVolume());
    source->Stop();
    used.emplace_back(source);
    return source;
}

// Moves a source from its group's used list to the end of the free queue; the record must be the
// one it was borrowed for, as its group selects the list.
void SoundManager::PutAudioSource(const SoundItem& soundItem, engine::AudioSource* audioSource) {
    _createdAudioSources.emplace_back(audioSource);
    auto& used = _usedAudioSources[soundItem.SoundGroup()];
    used.erase(std::remove(used.begin(), used.end(), engine::Ref<engine::AudioSource>(audioSource)), used.end());
}

engine::AudioSource* SoundManager::MakeSource(const std::string& name, float volume) {
    engine::GameObject* go = engine::GameObject::Create(name, GetTransform());
    auto* source = go->AddComponent<engine::AudioSource>();
    // The base source is an optional template for pitch, mute and mixer group; volume and looping
    // are set below regardless of it.
    if (engine::AudioSource* base = _baseAudioSource.Get()) {
        source->SetPitch(base->Pitch());
        source->SetMute(base->Mute());
        source->SetOutputAudioMixerGroup(base->OutputAudioMixerGroup());
    }
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    source->SetVolume(volume);
    go->SetActive(true);
    return source;
}

engine::AudioSource* SoundManager::CreateAudioSource() {
    if (!IsAlive() || !GetGameObject()) return nullptr;
    // Music channels are children of the same object and count too: with two children present, the
    // next name is "AudioSource_3".
    return MakeSource(fmt::format("AudioSource_{}", GetTransform()->ChildCount() + 1),
                      _soundsConfigs ? _soundsConfigs->GlobalSoundsVolume() : 1.0f);
}

void SoundManager::CreateAudioSources() {
    // Fills the pool in advance up to the limit of group NONE; GetAudioSource makes more when the
    // queue runs out.
    const int count = _soundsConfigs->GetLimitSources(ESoundGroup::NONE);
    for (int i = 0; i < count; ++i)
        if (engine::AudioSource* source = CreateAudioSource()) _createdAudioSources.emplace_back(source);
}

// Only looks up, and gives null for a group whose music was never requested; GetMusicAudioSource
// is the one that creates.
MusicSource* SoundManager::GetMusicSource(ESoundGroup group) const {
    auto found = _musicsAudioSources.find(group);
    return found != _musicsAudioSources.end() ? found->second.get() : nullptr;
}

std::vector<engine::AudioSource*> SoundManager::UsedSources(ESoundGroup group) const {
    std::vector<engine::AudioSource*> out;
    if (auto found = _usedAudioSources.find(group); found != _usedAudioSources.end())
        for (const auto& source : found->second)
            if (source) out.push_back(source.Get());
    return out;
}

MusicSource* SoundManager::GetMusicAudioSource(ESoundGroup group) {
    if (MusicSource* existing = GetMusicSource(group)) return existing;
    engine::AudioSource* source = MakeSource("AudioSource_" + Vantor::ToString(group), _soundsConfigs->GlobalMusicsVolume());
    auto& channel = _musicsAudioSources[group];
    // The channel keeps the plain config pointer, so the configs must not be replaced while
    // channels exist.
    channel = std::make_unique<MusicSource>(_soundsConfigs.get(), source);
    return channel.get();
}

void SoundManager::PlayMusic(ESoundGroup group, ESound mainSound, bool reset) {
    PlayMusic(group, _soundsConfigs->GetVariantSoundItems(mainSound), reset);
}

void SoundManager::PlayMusic(ESoundGroup group, std::deque<SoundItemPtr> soundItems, bool reset) {
    MusicSource* channel = GetMusicAudioSource(group);
    // With music off the channel is still created but gets nothing to play; SetMusicsStatus later
    // asks for the current music again.
    if (_musicOn) channel->Play(std::move(soundItems), reset);
}

void SoundManager::CheckCurrentMusic(bool reset) {
    SoundManager* manager = Instance();
    // Both must exist: CheckCurrentMusicState uses the controller without testing for it.
    if (manager && GameStateController::HasInstance()) manager->CheckCurrentMusicState(reset);
}

void SoundManager::CheckCurrentMusicState(bool reset) {
    if (!_musicOn) return;
    if (GameStateController::Instance().InGamePlay.Value())
        PlayMusic(ESoundGroup::MUSIC_GAME, ESound::game_music, reset);
    else
        PlayMusic(ESoundGroup::MUSIC_MENU, ESound::menu_music, reset);
}

}  // namespace Vantor
