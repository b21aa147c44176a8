/*
 * Builds a queue of playable variants and deals them out in turn, checking against the sound map
 * both when filling and when taking.
 */
#include "foundation/VariantSoundItem.h"

#include "foundation/CollectionExtensions.h"

namespace Vantor {

void VariantSoundItem::GenerateVariantSounds(const SoundsMap& sounds, bool shuffle) {
    _runtimeVariantSounds.clear();
    // A copy is shuffled, so the listed order in _items survives.
    std::vector<ESound> order = _items;
    if (shuffle) Extensions::CollectionExtensions::Shuffle(order);
    for (ESound id : order)
        if (sounds.contains(id)) _runtimeVariantSounds.push_back(id);
}

ESound VariantSoundItem::GetNextSound(const SoundsMap& sounds) {
    // The count is taken once, so an id is tried at most once per call.
    for (int tries = Count(); tries > 0; --tries) {
        const ESound id = _runtimeVariantSounds.front();
        _runtimeVariantSounds.pop_front();
        if (sounds.contains(id)) {
            _runtimeVariantSounds.push_back(id);
            return id;
        }
    }
    return ESound{};
}

}  // namespace Vantor
