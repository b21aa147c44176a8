#pragma once

// Helpers shared by the hub's source files (SelectorLettersController*.cpp); nothing else includes this.

#include <string>

#include "foundation/ESound.h"
#include "foundation/SoundManager.h"
#include "services/AnalyticsController.h"

namespace Vantor::Words::HubHelpers {

using Analytics::AnalyticsController;
using Analytics::EAnalyticsFlags;

inline constexpr auto kWordsMask = EAnalyticsFlags::AppMetrica;

inline void Play(ESound sound) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

inline bool IsClosed(const std::u32string& word, const std::u32string& state, size_t index) {
    return index < word.size() && (index >= state.size() || state[index] != word[index]);
}

}  // namespace Vantor::Words::HubHelpers
