/*
 * Turns vibration requests into calls on a platform vibrator, either as effect objects or as plain
 * timed calls. The constructor fills a table from mode to action and probes the device once; the
 * flags it caches then pick the route of later requests. Play looks a mode up and runs its action,
 * which calls a Vibrate overload; that overload builds an effect through CreateVibrationEffect or
 * calls the vibrator directly. Calls on the vibrator go through Guarded, so a std::exception from
 * them ends in the log and not in the caller.
 */
#include "foundation/AndroidVibrationWrapper.h"

#include <exception>

#include "engine/core/Debug.h"

namespace Vantor {

namespace {
constexpr int AmplitudeSdkLevel = 26;
}

AndroidVibrationWrapper::AndroidVibrationWrapper(std::shared_ptr<sdk::vibration::IVibrator> vibrator)
    : _vibrator(std::move(vibrator)) {
    // The actions capture `this`, so they hold only while this object stays where it was built. A
    // repeat of -1 is Android's value for playing a pattern once.
    _actions = {
        {EVibrationMode::Light, [this] { Vibrate(10); }},
        {EVibrationMode::Medium, [this] { Vibrate(30); }},
        {EVibrationMode::Heavy, [this] { Vibrate(60); }},
        {EVibrationMode::Success, [this] { Vibrate(80); }},
        {EVibrationMode::Warning, [this] { Vibrate({45, 45, 45}, -1); }},
        {EVibrationMode::Error, [this] { Vibrate({70, 70, 70}, -1); }},
        {EVibrationMode::Selection, [this] { Vibrate(5); }},
    };
    // Without a vibrator the flags keep their false defaults, and each Vibrate overload and Cancel
    // return at once.
    if (!_vibrator) return;
    // The class flag must be set before HasAmplitudeControl() is asked, as that method answers
    // false without it. A failed level query gives -1, which is below 26 and so selects the plain
    // calls.
    if (GetSDKInt() >= AmplitudeSdkLevel) {
        _hasVibrationEffectClass = true;
        Guarded("DEFAULT_AMPLITUDE", [this] { DEFAULT_AMPLITUDE = _vibrator->DefaultAmplitude(); });
        _hasAmplitudeControl = HasAmplitudeControl();
    }
    _hasVibrator = HasVibrator();
}

// Only exceptions derived from std::exception stop here. Callers that need a result set a fallback
// first and let `call` overwrite it, so a failure leaves the fallback in place.
void AndroidVibrationWrapper::Guarded(const char* what, const std::function<void()>& call) const {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Debug::LogErrorFormat("AndroidVibrationWrapper -> {} -> {}", what, e.what());
        engine::Debug::LogException(e);
    }
}

void AndroidVibrationWrapper::Play(EVibrationMode mode) {
    auto it = _actions.find(mode);
    // A mode with no entry is ignored silently.
    if (it != _actions.end()) it->second();
}

void AndroidVibrationWrapper::Vibrate(int64_t milliseconds) {
    if (!_hasVibrator) return;
    if (_hasAmplitudeControl)
        CreateVibrationEffect(EVibrationType::createOneShot, {milliseconds}, -1);
    else
        Guarded("Vibrate", [&] { _vibrator->Vibrate(milliseconds); });
}

void AndroidVibrationWrapper::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (!_hasVibrator) return;
    if (_hasAmplitudeControl)
        CreateVibrationEffect(EVibrationType::createWaveform, pattern, repeat);
    else
        Guarded("Vibrate", [&] { _vibrator->Vibrate(pattern, repeat); });
}

void AndroidVibrationWrapper::Vibrate(EVibrationPredefined id) {
    if (!_hasVibrator) return;
    const auto value = static_cast<int64_t>(id);
    // Without amplitude control the id becomes a duration of ten milliseconds per unit:
    // EFFECT_HEAVY_CLICK is 5 and gives 50 ms.
    if (_hasAmplitudeControl)
        CreateVibrationEffect(EVibrationType::createPredefined, {value}, -1);
    else
        Guarded("Vibrate", [&] { _vibrator->Vibrate(value * 10); });
}

void AndroidVibrationWrapper::CreateVibrationEffect(EVibrationType type, const std::vector<int64_t>& values,
                                                    int repeat) {
    // The empty check protects the reads of values[0] below.
    if (!_hasAmplitudeControl || values.empty()) return;
    using sdk::vibration::VibrationEffect;
    VibrationEffect effect;
    switch (type) {
        case EVibrationType::createOneShot:
            effect = VibrationEffect::OneShot(values[0], DEFAULT_AMPLITUDE);
            break;
        case EVibrationType::createWaveform:
            // The waveform takes one amplitude per timing, so the second list is made as long as
            // the first: {45, 45, 45} goes with three copies of DEFAULT_AMPLITUDE.
            effect = VibrationEffect::Waveform(values, std::vector<int>(values.size(), DEFAULT_AMPLITUDE), repeat);
            break;
        case EVibrationType::createPredefined:
            effect = VibrationEffect::Predefined(static_cast<int>(values[0]));
            break;
    }
    // The text from ToString lives until the end of this statement, so its c_str() stays valid
    // while Guarded runs.
    Guarded(ToString(type).c_str(), [&] { _vibrator->Vibrate(effect); });
}

void AndroidVibrationWrapper::Cancel() {
    if (_hasVibrator) Guarded("Cancel", [this] { _vibrator->Cancel(); });
}

// The platform's default buzz of about half a second.
void AndroidVibrationWrapper::HandheldVibrate() { Vibrate(int64_t{500}); }

// A missing vibrator and a failed call both give -1, so a minimum-level test fails for either.
int AndroidVibrationWrapper::GetSDKInt() const {
    int level = -1;
    Guarded("GetSDKInt", [&] { level = _vibrator ? _vibrator->SdkInt() : -1; });
    return level;
}

bool AndroidVibrationWrapper::HasAmplitudeControl() const {
    if (!_vibrator || !_hasVibrationEffectClass) return false;
    bool result = false;
    Guarded("HasAmplitudeControl", [&] { result = _vibrator->HasAmplitudeControl(); });
    return result;
}

// A query that throws counts as having no vibrator.
bool AndroidVibrationWrapper::HasVibrator() const {
    if (!_vibrator) return false;
    bool result = false;
    Guarded("HasVibrator", [&] { result = _vibrator->HasVibrator(); });
    return result;
}

// The argument only selects the overload; its value is not used.
const ::Vantor::EnumNames<AndroidVibrationWrapper::EVibrationType>& EnumTable(AndroidVibrationWrapper::EVibrationType) {
    using E = AndroidVibrationWrapper::EVibrationType;
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {
        {E::createOneShot, "createOneShot"}, {E::createWaveform, "createWaveform"}, {E::createPredefined, "createPredefined"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

const ::Vantor::EnumNames<AndroidVibrationWrapper::EVibrationPredefined>& EnumTable(
    AndroidVibrationWrapper::EVibrationPredefined) {
    using E = AndroidVibrationWrapper::EVibrationPredefined;
    // Names are paired with values and not found by position, because the ids jump from 2 to 5.
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {{E::EFFECT_CLICK, "EFFECT_CLICK"},
                                                               {E::EFFECT_DOUBLE_CLICK, "EFFECT_DOUBLE_CLICK"},
                                                               {E::EFFECT_TICK, "EFFECT_TICK"},
                                                               {E::EFFECT_HEAVY_CLICK, "EFFECT_HEAVY_CLICK"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

}  // namespace Vantor
