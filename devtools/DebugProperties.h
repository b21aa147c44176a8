#pragma once
// Persisted developer switches read by a few features, and the developer-mode-by-default marker.
#include <string>
#include <type_traits>

#include "foundation/ELanguage.h"
#include "meta/luckywheel/ELuckyWheelItemType.h"
#include "services/ads/EAdsGroup.h"

namespace Vantor {

class DebugProperties {
public:
    template <typename T>
    class IDebugField {
    public:
        explicit IDebugField(std::string key) : _key(std::move(key)) {}
        IDebugField(std::string key, T defaultValue)
            : _key(std::move(key)), _defaultValue(defaultValue), _value(defaultValue) {}
        virtual ~IDebugField() = default;

        T Value() const { return _value; }
        void SetValue(T value) {
            _value = value;
            Save(value);
        }
        virtual void Save(T value) = 0;
        virtual void Load() = 0;
        void ResetToDefault() { _value = _defaultValue; }

        const std::string& Key() const { return _key; }
        operator T() const { return _value; }

    protected:
        std::string _key;
        T _defaultValue{};
        T _value{};
    };

    // Stored as the int 1/0 under its bare key, without flushing the store.
    class DebugBooleanField : public IDebugField<bool> {
    public:
        using IDebugField<bool>::IDebugField;
        void Save(bool value) override;
        void Load() override;
    };

    // Lives in memory only.
    template <typename T>
    class DebugEnumField : public IDebugField<T> {
    public:
        using IDebugField<T>::IDebugField;
        void Save(T) override {}
        void Load() override {}
        int CompareTo(const DebugEnumField& other) const { return CompareTo(other.Value()); }
        int CompareTo(T value) const {
            using U = std::underlying_type_t<T>;
            const U a = static_cast<U>(this->_value), b = static_cast<U>(value);
            return a < b ? -1 : (a > b ? 1 : 0);
        }
    };

    // The switches, made together in this order.
    static inline DebugBooleanField PlayInteractive{"PlayInteractive", true};
    static inline DebugBooleanField ForceDailyReward{"ForceDailyReward", false};
    static inline DebugBooleanField DisableCloudStorage{"DisableCloudStorage", false};
    static inline DebugBooleanField IgnoreMinLevelForInterstitial{"IgnoreMinLevelForInterstitial", false};
    static inline DebugEnumField<Screens::LuckyWheel::ELuckyWheelItemType> ForceDailyItem{
        "ForceDailyItem", Screens::LuckyWheel::ELuckyWheelItemType::None};
    static inline DebugEnumField<ELanguage> Language{"Language", ELanguage::None};
    static inline DebugEnumField<Ads::EAdsGroup> AdsGroup{"AdsGroup", Ads::EAdsGroup::ALL};
    static inline DebugBooleanField ShowFreeGameButton{"ShowFreeGameButton", false};

    // Reads every bool switch back from the settings store (a switch never stored keeps its default);
    // a developer build's overlay does this at start, an ordinary build never.
    static void Load();
    // Every switch back to its default in memory (the engine's stop; stored values stay).
    static void ResetToDefaults();

    static bool IsEnableByDefault() { return _isEnableByDefault; }
    // Creates (empty) or deletes the marker file when the value changes; when that fails the flag
    // keeps following the file (whether it exists).
    static void SetIsEnableByDefault(bool value);
    static bool CheckEnableByDefaultFile();
    // Gives the language switch to the language's own lookup (LocalizationLinks) at the game's start.
    static void LinkFoundation();
    static std::string ENABLE_BY_DEFAULT_FILE_NAME();

private:
    static inline bool _isEnableByDefault = false;
};

}  // namespace Vantor
