#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "foundation/ESound.h"
#include "foundation/SoundItem.h"

namespace Vantor {

// A sound id that stands for a rotating list of variants.
class VariantSoundItem {
public:
    using SoundsMap = std::map<ESound, std::shared_ptr<SoundItem>>;

    VariantSoundItem() = default;
    explicit VariantSoundItem(std::vector<ESound> items) : _items(std::move(items)) {}

    const std::vector<ESound>& Items() const { return _items; }
    const std::deque<ESound>& RuntimeVariantSounds() const { return _runtimeVariantSounds; }
    int Count() const { return static_cast<int>(_runtimeVariantSounds.size()); }

    // Refills the rotation with the listed ids that have a record (shuffled first when asked).
    void GenerateVariantSounds(const SoundsMap& sounds, bool shuffle);
    // The next variant with a record, moved to the back; ids without one leave the rotation.
    // ESound{} when none is found.
    ESound GetNextSound(const SoundsMap& sounds);

private:
    std::vector<ESound> _items;
    std::deque<ESound> _runtimeVariantSounds;
};

}  // namespace Vantor
