/*
 * Builds a filled sound record, moving the clip pointer in so that no extra shared reference is
 * counted.
 */
#include "foundation/SoundItem.h"

namespace Vantor {

SoundItem::SoundItem(ESound soundId, std::shared_ptr<engine::AudioClip> audioClip, ESoundGroup soundGroup,
                     Vantor::SoundConfig soundConfig, float delay)
    : _soundId(soundId),
      _audioClip(std::move(audioClip)),
      _soundGroup(soundGroup),
      _soundConfig(soundConfig),
      _delay(delay) {}

}  // namespace Vantor
