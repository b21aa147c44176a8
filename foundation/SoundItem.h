/*
 * Holds what is needed to play one sound, with no setters, so a record changes only by assigning a
 * whole one. SoundItemPtr shares it as const between the configs and pending plays.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "foundation/ESound.h"
#include "foundation/ESoundGroup.h"
#include "foundation/SoundConfig.h"

namespace Vantor {

// One sound record: clip, group, volume and routing, and the default delay.
class SoundItem {
public:
    // Gives a record without a clip, in group NONE and with delay 0; HasClip is false for it.
    SoundItem() = default;
    SoundItem(ESound soundId, std::shared_ptr<engine::AudioClip> audioClip, ESoundGroup soundGroup,
              SoundConfig soundConfig, float delay);

    ESound SoundId() const { return _soundId; }
    const std::shared_ptr<engine::AudioClip>& AudioClip() const { return _audioClip; }
    ESoundGroup SoundGroup() const { return _soundGroup; }
    // The type needs its namespace here because this method's name hides it inside the class.
    const Vantor::SoundConfig& SoundConfig() const { return _soundConfig; }
    float Delay() const { return _delay; }
    bool HasClip() const { return CheckNull(_audioClip); }
    // The clip's length in seconds, 0 without a clip.
    float Length() const { return HasClip() ? _audioClip->Length() : 0.0f; }
    // True only for a record that belongs to no group.
    bool _canOverrideVolume() const { return _soundGroup == ESoundGroup::NONE; }
    static bool CheckNull(const std::shared_ptr<engine::AudioClip>& clip) { return clip != nullptr; }

private:
    ESound _soundId{};
    std::shared_ptr<engine::AudioClip> _audioClip;
    ESoundGroup _soundGroup = ESoundGroup::NONE;
    Vantor::SoundConfig _soundConfig;
    float _delay = 0;
};

using SoundItemPtr = std::shared_ptr<const SoundItem>;

}  // namespace Vantor
