/*
 * Builds the sound set-up from JSON and answers lookups of records, volumes, limits, mixer groups
 * and snapshots. Load hands the parsed asset to Read, which fills the mixer first, because the
 * later sections refer to its groups and snapshots by name. Initialize then prepares the variant
 * rotations from the finished sound map; Load does not call it. Volume and mixer lookups try the
 * sound's own settings, then those of its group, and an unconfigured group falls back to the NONE
 * entry and last to a default one.
 */
#include "foundation/SoundsConfigs.h"

#include <stdexcept>

#include "engine/platform/Resources.h"
#include "foundation/GameLog.h"

namespace Vantor {

namespace {

// Static, so GetSoundGroup can return a reference that stays valid after the call even when no
// group is configured.
const SoundGroup& FallbackGroup() {
    static const SoundGroup group;
    return group;
}

// An enum written by member name or by number.
template <typename E>
E ReadEnum(const nlohmann::json& value) {
    E out{};
    // A number is cast without checking that a member has that value. A text must be known to the
    // enum's table, and any other JSON type ends in the throw below.
    if (value.is_number_integer()) return static_cast<E>(value.get<int>());
    if (value.is_string() && EnumTable(E{}).ParseNameOrNumber(value.get<std::string>(), out)) return out;
    throw std::invalid_argument("unknown enum value " + value.dump());
}

// JSON object keys are always texts, so a key such as "12" is resolved by ParseNameOrNumber and
// not by the integer branch.
template <typename E>
E ReadEnumKey(const std::string& key) {
    return ReadEnum<E>(nlohmann::json(key));
}

// Music plays from its file as it goes; an effect reads its samples when first played. Only the
// header is read here: a file that is there but broken is an error in the log naming it.
std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path, bool streamed) {
    // A record without a clip path is allowed and gives no warning. A path that finds no file logs
    // one, and in both cases the record is still added, with a null clip.
    if (path.empty()) return nullptr;
    const auto file = engine::Resources::FindFile(path, {".wav", ""});
    if (!file) {
        GameLog::LogWarning("SoundsConfigs -> LoadClip -> clip not found: '{0}'", path);
        return nullptr;
    }
    return engine::AudioClip::LoadWav(file->string(), streamed);
}

// Decides whether a clip is streamed, so Read has to know a record's group before it loads the
// clip.
bool IsMusic(ESoundGroup group) {
    return group == ESoundGroup::MUSIC || group == ESoundGroup::MUSIC_MENU || group == ESoundGroup::MUSIC_GAME;
}

}  // namespace

// The mixer exists from construction on, so Read and ReadSoundConfig use it without a null check.
SoundsConfigs::SoundsConfigs() : _mixer(std::make_unique<engine::AudioMixer>("Sounds")) {}

SoundsConfigs::~SoundsConfigs() = default;

std::unique_ptr<SoundsConfigs> SoundsConfigs::Load(std::string_view path) {
    const auto json = engine::Resources::LoadJson(path);
    if (!json) return nullptr;
    auto configs = std::make_unique<SoundsConfigs>();
    try {
        // Any exception from Read rejects the whole asset: the half-filled object is dropped, and
        // the caller gets either a complete configuration or null.
        configs->Read(*json);
    } catch (const std::exception& e) {
        GameLog::LogError("SoundsConfigs -> Load -> '{0}': {1}", path, e.what());
        return nullptr;
    }
    return configs;
}

// A missing volume becomes 0, which GetVolume takes as "not set". Names are looked up in _mixer,
// so the mixer section must already have been read.
SoundConfig SoundsConfigs::ReadSoundConfig(const nlohmann::json& json) {
    if (!json.is_object()) return {};
    const std::string group = json.value("mixerGroup", std::string());
    const std::string snapshot = json.value("mixerSnapshot", std::string());
    return SoundConfig(json.value("volume", 0.0f), group.empty() ? nullptr : _mixer->FindGroup(group),
                       snapshot.empty() ? nullptr : _mixer->FindSnapshot(snapshot));
}

void SoundsConfigs::Read(const nlohmann::json& json) {
    _limitSources = json.value("limitSources", 3);
    _globalSoundsVolume = json.value("globalSoundsVolume", 1.0f);
    _globalMusicsVolume = json.value("globalMusicsVolume", 1.0f);

    if (const auto mixer = json.find("mixer"); mixer != json.end()) {
        const nlohmann::json groups = mixer->value("groups", nlohmann::json::array());
        for (const auto& group : groups)
            _mixer->AddGroup(group.at("name").get<std::string>())->SetVolume(group.value("volume", 1.0f));
        const nlohmann::json snapshots = mixer->value("snapshots", nlohmann::json::array());
        for (const auto& snapshot : snapshots) {
            // Snapshots come after the groups because their volumes are keyed by group name; a
            // name without a group is skipped.
            auto* s = _mixer->AddSnapshot(snapshot.at("name").get<std::string>());
            const nlohmann::json volumes = snapshot.value("volumes", nlohmann::json::object());
            for (const auto& [name, volume] : volumes.items())
                if (auto* group = _mixer->FindGroup(name)) s->SetVolume(group, volume.get<float>());
        }
    }

    // items() only refers to the object it walks, so the copy returned by value() is kept in a
    // variable that outlives the loop.
    const nlohmann::json sounds = json.value("sounds", nlohmann::json::object());
    for (const auto& [key, record] : sounds.items()) {
        const ESound id = ReadEnumKey<ESound>(key);
        // The contains check is needed because operator[] on a const JSON object must not be given
        // a missing key.
        const ESoundGroup group =
            record.contains("soundGroup") ? ReadEnum<ESoundGroup>(record["soundGroup"]) : ESoundGroup::NONE;
        SetSound(std::make_shared<SoundItem>(id, LoadClip(record.value("audioClip", std::string()), IsMusic(group)),
                                             group, ReadSoundConfig(record.value("soundConfig", nlohmann::json::object())),
                                             record.value("delay", 0.0f)));
    }

    const nlohmann::json variants = json.value("variantSounds", nlohmann::json::object());
    for (const auto& [key, variant] : variants.items()) {
        std::vector<ESound> items;
        const nlohmann::json listed = variant.value("items", nlohmann::json::array());
        for (const auto& item : listed) items.push_back(ReadEnum<ESound>(item));
        SetVariants(ReadEnumKey<ESound>(key), std::move(items));
    }

    // A group that leaves out limitSources gets 3 here and not the top-level value; an explicit 0
    // is what makes GetLimitSources use the top-level one.
    const nlohmann::json groups = json.value("soundGroupsConfigs", nlohmann::json::object());
    for (const auto& [key, group] : groups.items())
        SetSoundGroup(ReadEnumKey<ESoundGroup>(key),
                      SoundGroup(group.value("limitSources", 3),
                                 ReadSoundConfig(group.value("soundConfig", nlohmann::json::object()))));
}

// The item must not be null, and it replaces an earlier record with the same id. std::move is just
// a cast here, so the id is read before the assignment empties the pointer.
void SoundsConfigs::SetSound(std::shared_ptr<SoundItem> item) { _sounds[item->SoundId()] = std::move(item); }

void SoundsConfigs::SetVariants(ESound sound, std::vector<ESound> items) {
    _variantSounds[sound] = VariantSoundItem(std::move(items));
}

void SoundsConfigs::SetSoundGroup(ESoundGroup group, SoundGroup config) { _soundGroupsConfigs[group] = config; }

// Call this once the sounds and variants are in place, since each rotation is generated from the
// current contents of _sounds.
void SoundsConfigs::Initialize() {
    for (auto& [id, variant] : _variantSounds) variant.GenerateVariantSounds(_sounds, false);
}

SoundItemPtr SoundsConfigs::GetSoundItem(ESound sound, bool canVariant) {
    if (canVariant) {
        auto variant = _variantSounds.find(sound);
        if (variant != _variantSounds.end() && variant->second.Count() > 0) {
            const ESound next = variant->second.GetNextSound(_sounds);
            // The default enum value and an id without a record both fall through to the sound's
            // own record below, and the result is null if that is missing too.
            if (auto found = _sounds.find(next); next != ESound{} && found != _sounds.end()) return found->second;
        }
    }
    auto found = _sounds.find(sound);
    return found != _sounds.end() ? found->second : nullptr;
}

// Lists the records in the rotation's current order and skips ids that have none. If nothing is
// left, the queue holds the single record GetSoundItem finds, or stays empty.
std::deque<SoundItemPtr> SoundsConfigs::GetVariantSoundItems(ESound sound) {
    std::deque<SoundItemPtr> queue;
    if (auto variant = _variantSounds.find(sound); variant != _variantSounds.end()) {
        for (ESound id : variant->second.RuntimeVariantSounds())
            if (auto found = _sounds.find(id); found != _sounds.end()) queue.push_back(found->second);
    }
    if (queue.empty())
        if (auto single = GetSoundItem(sound, true)) queue.push_back(std::move(single));
    return queue;
}

// The reference points into the map or to the static fallback. A later SetSoundGroup for the same
// group overwrites the object it refers to.
const SoundGroup& SoundsConfigs::GetSoundGroup(ESoundGroup group) {
    if (auto found = _soundGroupsConfigs.find(group); found != _soundGroupsConfigs.end()) return found->second;
    if (auto none = _soundGroupsConfigs.find(ESoundGroup::NONE); none != _soundGroupsConfigs.end()) return none->second;
    return FallbackGroup();
}

// The group is that of the record GetSoundItem picks, which may be a variant with a group of its
// own. An id without a record is treated as NONE.
const SoundGroup& SoundsConfigs::GetSoundGroup(ESound sound) {
    auto item = GetSoundItem(sound, true);
    return GetSoundGroup(item ? item->SoundGroup() : ESoundGroup::NONE);
}

const SoundGroup& SoundsConfigs::GetSoundGroup(const SoundItem& soundItem) { return GetSoundGroup(soundItem.SoundGroup()); }

int SoundsConfigs::GetLimitSources(ESoundGroup group) {
    const int limit = GetSoundGroup(group).LimitSources();
    return limit > 0 ? limit : _limitSources;
}

float SoundsConfigs::GetVolume(const SoundConfig& soundConfig) { return soundConfig.Volume(); }

float SoundsConfigs::GetVolume(ESoundGroup group) { return GetVolume(GetSoundGroup(group).SoundConfig()); }

// Zero or less means "not set" at both levels: an own volume of 0 in a group with 0.6 gives 0.6,
// and 0 in both gives 1. A sound therefore can't be muted by a volume of 0.
float SoundsConfigs::GetVolume(const SoundItem& soundItem) {
    float volume = GetVolume(soundItem.SoundConfig());
    if (volume <= 0) volume = GetVolume(soundItem.SoundGroup());
    return volume <= 0 ? 1.0f : volume;
}

engine::AudioMixerGroup* SoundsConfigs::GetAudioMixerGroup(const SoundConfig& soundConfig) {
    return soundConfig.MixerGroup();
}

engine::AudioMixerGroup* SoundsConfigs::GetAudioMixerGroup(ESoundGroup group) {
    return GetAudioMixerGroup(GetSoundGroup(group).SoundConfig());
}

// The result is null when neither the sound nor its group names a mixer group, so callers must
// allow for that.
engine::AudioMixerGroup* SoundsConfigs::GetAudioMixerGroup(const SoundItem& soundItem) {
    if (auto* own = GetAudioMixerGroup(soundItem.SoundConfig())) return own;
    return GetAudioMixerGroup(soundItem.SoundGroup());
}

engine::AudioMixerSnapshot* SoundsConfigs::GetAudioMixerSnapshot(const SoundConfig& soundConfig) {
    return soundConfig.MixerSnapshot();
}

engine::AudioMixerSnapshot* SoundsConfigs::GetAudioMixerSnapshot(ESoundGroup group) {
    return GetAudioMixerSnapshot(GetSoundGroup(group).SoundConfig());
}

engine::AudioMixerSnapshot* SoundsConfigs::GetAudioMixerSnapshot(const SoundItem& soundItem) {
    if (auto* own = GetAudioMixerSnapshot(soundItem.SoundConfig())) return own;
    return GetAudioMixerSnapshot(soundItem.SoundGroup());
}

// Does nothing when neither the sound nor its group has a snapshot, which leaves the mixer as it
// is.
void SoundsConfigs::ActivateSnapshot(const SoundItem& soundItem) {
    if (auto* snapshot = GetAudioMixerSnapshot(soundItem)) {
        GameLog::Log("ActivateSnapshot: {0}", snapshot->Name());
        snapshot->TransitionTo(1.0f);
    }
}

}  // namespace Vantor
