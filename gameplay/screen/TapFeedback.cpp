/*
 * Answers a tap with a sound and a light vibration; PlaySound gives the sound alone and stays
 * silent when no sound manager instance exists.
 */
#include "gameplay/screen/TapFeedback.h"

#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"

namespace Vantor::Words {

void TapFeedback::Play(ESound sound) {
    PlaySound(sound);
    VibrationManager::Play(EVibrationMode::Light);
}

void TapFeedback::PlaySound(ESound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

}  // namespace Vantor::Words
