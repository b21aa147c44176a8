#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/ESound.h"
#include "foundation/ESoundGroup.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/MusicSource.h"
#include "foundation/SoundsConfigs.h"

namespace Vantor {

// Plays the game's effects on a pool of sources with a per-group limit, and its music on one
// looping channel per music group. The sound and music switches are saved in the settings.
class SoundManager : public MonoBehaviourSingleton<SoundManager> {
public:
    static inline bool EnableLogs = false;

    engine::Event<bool> onSoundChangeState;
    engine::Event<bool> onMusicChangeState;

    bool SoundOn() const { return _soundOn; }
    void SetSoundOn(bool value);
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool value);
    void SetMusicsStatus(bool status);

    // Plays an effect: a volume of 0 or less takes the configured one, a delay below 0 the
    // record's; `callback` runs when the clip's length has passed.
    virtual void PlaySound(ESound sound, float volume = -1, float delay = -1, bool canVariant = true,
                           std::function<void()> callback = nullptr);
    virtual void PlaySound(const SoundItemPtr& soundItem, float volume, std::function<void()> callback);
    virtual bool HasSound(ESound sound, bool canVariant);

    void PlayMusic(ESoundGroup group, ESound mainSound, bool reset);
    void PlayMusic(ESoundGroup group, std::deque<SoundItemPtr> soundItems, bool reset);
    static void CheckCurrentMusic(bool reset);
    void CheckCurrentMusicState(bool reset);
    void SetStatusListener(bool pause);

    // Wiring, as a scene sets it (without a config the packed one is read when created).
    void SetSoundsConfigs(std::unique_ptr<SoundsConfigs> configs) { _soundsConfigs = std::move(configs); }
    void SetBaseAudioSource(engine::AudioSource* source) { _baseAudioSource = source; }

    SoundsConfigs* GetSoundsConfigs() const { return _soundsConfigs.get(); }
    MusicSource* GetMusicSource(ESoundGroup group) const;
    int FreeSourcesCount() const { return static_cast<int>(_createdAudioSources.size()); }
    std::vector<engine::AudioSource*> UsedSources(ESoundGroup group) const;

    static void ResetStaticsForTests() { MonoBehaviourSingleton<SoundManager>::ResetStaticsForTests(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    virtual void CreateAudioSources();
    virtual engine::AudioSource* GetAudioSource(const SoundItem& soundItem);
    virtual engine::AudioSource* CreateAudioSource();
    virtual void PutAudioSource(const SoundItem& soundItem, engine::AudioSource* audioSource);

private:
    MusicSource* GetMusicAudioSource(ESoundGroup group);
    engine::AudioSource* MakeSource(const std::string& name, float volume);
    void OnAdOpening();
    void OnAdClosed();

    engine::Ref<engine::AudioSource> _baseAudioSource;
    std::unique_ptr<SoundsConfigs> _soundsConfigs;
    std::deque<engine::Ref<engine::AudioSource>> _createdAudioSources;
    std::map<ESoundGroup, std::vector<engine::Ref<engine::AudioSource>>> _usedAudioSources;
    std::map<ESoundGroup, std::unique_ptr<MusicSource>> _musicsAudioSources;
    bool _soundOn = true;
    bool _musicOn = true;

    // The play each source belongs to now; the release of an earlier play finds another number.
    std::map<int, std::uint64_t> _sourcePlays;
    std::uint64_t _lastPlay = 0;
};

}  // namespace Vantor
