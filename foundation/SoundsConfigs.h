/*
 * Holds the sound records, variant rotations and group settings, together with the mixer that
 * their settings refer to. The contents come from Load or Read, or directly through the setters,
 * and Initialize follows once they are complete. The lookups come as overloads for a record, a
 * group or a bare SoundConfig: the first two add fallbacks, while the last returns just what that
 * config holds.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "foundation/ESound.h"
#include "foundation/ESoundGroup.h"
#include "foundation/IProjectConfigs.h"
#include "foundation/SoundGroup.h"
#include "foundation/SoundItem.h"
#include "foundation/VariantSoundItem.h"

namespace Vantor {

// The sound configuration: records by id, variant rotations, groups and the game's mixer.
class SoundsConfigs : public IProjectConfigsT<SoundsConfigs> {
public:
    static constexpr int ORDER = 502;
    static constexpr const char* DefaultPath = "Configs/SoundsConfigs";

    SoundsConfigs();
    ~SoundsConfigs() override;

    // Reads the packed asset (clips under Resources); none when it is missing or unreadable.
    static std::unique_ptr<SoundsConfigs> Load(std::string_view path = DefaultPath);
    // Reads the asset's JSON; clips are loaded by their paths. Throws on a malformed shape.
    void Read(const nlohmann::json& json);

    virtual void Initialize();
    // Null when the id has no usable record. With canVariant set, the record returned may belong
    // to another id from the rotation.
    virtual SoundItemPtr GetSoundItem(ESound sound, bool canVariant);
    virtual std::deque<SoundItemPtr> GetVariantSoundItems(ESound sound);
    virtual const SoundGroup& GetSoundGroup(ESound sound);
    virtual const SoundGroup& GetSoundGroup(const SoundItem& soundItem);
    virtual const SoundGroup& GetSoundGroup(ESoundGroup group);
    // The group's own limit if it is above zero, else the limit shared by the whole configuration.
    virtual int GetLimitSources(ESoundGroup group);
    virtual float GetVolume(const SoundItem& soundItem);
    virtual float GetVolume(ESoundGroup group);
    virtual float GetVolume(const SoundConfig& soundConfig);
    virtual engine::AudioMixerGroup* GetAudioMixerGroup(const SoundItem& soundItem);
    virtual engine::AudioMixerGroup* GetAudioMixerGroup(ESoundGroup group);
    virtual engine::AudioMixerGroup* GetAudioMixerGroup(const SoundConfig& soundConfig);
    virtual void ActivateSnapshot(const SoundItem& soundItem);
    virtual engine::AudioMixerSnapshot* GetAudioMixerSnapshot(const SoundItem& soundItem);
    virtual engine::AudioMixerSnapshot* GetAudioMixerSnapshot(ESoundGroup group);
    virtual engine::AudioMixerSnapshot* GetAudioMixerSnapshot(const SoundConfig& soundConfig);

    float GlobalSoundsVolume() const { return _globalSoundsVolume; }
    float GlobalMusicsVolume() const { return _globalMusicsVolume; }

    // Direct set-up (tests and tools).
    void SetSound(std::shared_ptr<SoundItem> item);
    // Replaces the whole rotation of that id; run Initialize afterwards to generate it from the
    // sound map.
    void SetVariants(ESound sound, std::vector<ESound> items);
    void SetSoundGroup(ESoundGroup group, SoundGroup config);
    void SetLimitSources(int limit) { _limitSources = limit; }

private:
    // Not static, because it resolves group and snapshot names in this object's mixer.
    SoundConfig ReadSoundConfig(const nlohmann::json& json);

    // Created in the constructor and kept for the object's lifetime; the sound configs refer to
    // its groups and snapshots.
    std::unique_ptr<engine::AudioMixer> _mixer;
    VariantSoundItem::SoundsMap _sounds;
    std::map<ESound, VariantSoundItem> _variantSounds;
    std::map<ESoundGroup, SoundGroup> _soundGroupsConfigs;
    int _limitSources = 3;
    // The two global volumes are just stored and handed out: no GetVolume overload multiplies them
    // in, so the caller has to apply them.
    float _globalSoundsVolume = 1;
    float _globalMusicsVolume = 1;
};

}  // namespace Vantor
