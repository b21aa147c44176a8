/*
 * Turns the configured level files into locations, chosen by language and balance.
 * LoadResourcesLocations reads the texts and AddText files them in config order. GetLocations then
 * picks a balance through GetRuntimeLocations and caches the list per language; the lookups by
 * index, by neighbour and for the last location work on that list. SetCurrentBalance does not
 * touch the cached lists, so a new balance shows in an already cached language only after
 * ResetRuntimeLocations.
 */
#include "puzzle/LocationsContainer.h"
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <fmt/format.h>
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "foundation/LocalizationManager.h"
#include "puzzle/JsonFields.h"
#include "services/RemoteConfigController.h"

namespace Vantor::Words {

namespace {
constexpr const char* kDefaultBalance = "DEFAULT";

// Returns a pointer into the vector, which goes stale when a balance is added.
LocationBalanceItem* FindBalance(LocationsContainer::Balances& balances, const std::string& balanceId) {
    for (auto& [id, item] : balances)
        if (id == balanceId) return &item;
    return nullptr;
}
}  // namespace

LocationsContainer::LocationsContainer() : LocationsContainer(RemoteConfigs::ERemoteConfigKey::locations_balance) {}

LocationsContainer::LocationsContainer(RemoteConfigs::ERemoteConfigKey remoteKey) : _remoteKey(remoteKey) {}

// The cached lists go first, so the next GetLocations builds them from the newly loaded texts.
void LocationsContainer::Initialize() {
    ResetRuntimeLocations();
    LoadResourcesLocations();
}

// The configured file entries are kept, so Initialize can load the texts again.
void LocationsContainer::Deinitialize() {
    _resourcesLocations.clear();
    _missingFiles.clear();
}

void LocationsContainer::LoadResourcesLocations() {
    _resourcesLocations.clear();
    _missingFiles.clear();
    // Config order matters: the first file that loads decides the fallback language, and the first
    // one within a language decides its last fallback balance.
    for (const auto& fileItem : _locationStreamingItems) {
        std::optional<std::string> text = engine::Resources::LoadText(fileItem.File);
        if (text && !text->empty()) {
            AddText(fileItem, std::move(*text));
            continue;
        }
        // A level file of the config that is not there is a broken installation.
        const char* what = text ? "empty" : engine::Resources::Exists(fileItem.File) ? "unreadable" : "missing";
        engine::Debug::LogError(
            fmt::format("LocationsContainer -> LoadResourcesLocations -> level file '{}' is {}", fileItem.File, what));
        _missingFiles.push_back(fileItem.File);
    }
}

void LocationsContainer::AddText(const LocationStreamingItem& fileItem, std::string text) {
    auto language = std::find_if(_resourcesLocations.begin(), _resourcesLocations.end(),
                                 [&](const auto& entry) { return entry.first == fileItem.Language; });
    if (language == _resourcesLocations.end()) {
        // Adding an entry may move the vector's storage and invalidates the end iterator, so the
        // iterator is taken again afterwards.
        _resourcesLocations.emplace_back(fileItem.Language, Balances{});
        language = std::prev(_resourcesLocations.end());
    }
    Balances& balances = language->second;
    LocationBalanceItem* balance = FindBalance(balances, fileItem.Balance);
    if (!balance) balance = &balances.emplace_back(fileItem.Balance, LocationBalanceItem{}).second;
    balance->AddLocationBridge(fileItem, std::move(text));
}

bool LocationsContainer::HasLocations() const { return CountLocations() != 0; }

int LocationsContainer::CountLocations() const { return static_cast<int>(_resourcesLocations.size()); }

// The remote value is read once and then kept. Setting an empty balance makes the next call read
// it again.
const std::string& LocationsContainer::CurrentBalance() {
    if (!_currentBalance.empty()) return _currentBalance;
    _currentBalance = RemoteConfigs::RemoteConfigController::GetValue<std::string>(_remoteKey, std::string());
    if (_currentBalance.empty()) _currentBalance = kDefaultBalance;
    return _currentBalance;
}

void LocationsContainer::SetCurrentBalance(std::string balance) { _currentBalance = std::move(balance); }

const LocationsContainer::Locations& LocationsContainer::GetLocations() {
    return GetLocations(LocalizationManager::CurrentLanguage());
}

const LocationsContainer::Locations& LocationsContainer::GetLocations(ELanguage language) {
    // Creates an empty list for a new language. The map keeps its elements in place, so references
    // to other languages' lists stay valid until ResetRuntimeLocations.
    Locations& cached = _runtimeLocations[language];
    // An empty list does not count as cached, so a language without locations is looked up again
    // on each call.
    if (cached.empty()) cached = GetRuntimeLocations(language).value_or(Locations{});
    return cached;
}

// With "B" in use and only "A" loaded, "B" and "DEFAULT" both fail, and "A" is taken as the first
// balance.
std::optional<LocationsContainer::Locations> LocationsContainer::GetRuntimeLocations(ELanguage language) {
    Balances* balances = GetBalances(language);
    if (!balances) return std::nullopt;
    if (auto locations = GetLocations(language, *balances, CurrentBalance())) return locations;
    // The fallback is stored as the balance in use, so it also applies to languages looked up
    // later.
    SetCurrentBalance(kDefaultBalance);
    if (auto locations = GetLocations(language, *balances, CurrentBalance())) return locations;
    if (balances->empty()) return std::nullopt;
    SetCurrentBalance(balances->front().first);
    return balances->front().second.Locations();
}

// Null only when no text is loaded at all. The pointer is valid until the texts are loaded again
// or cleared.
LocationsContainer::Balances* LocationsContainer::GetBalances(ELanguage language) {
    if (_resourcesLocations.empty()) return nullptr;
    for (auto& [lang, balances] : _resourcesLocations)
        if (lang == language) return &balances;
    return &_resourcesLocations.front().second;
}

// Searches by balance id alone; nullopt for an unknown id lets GetRuntimeLocations try its next
// fallback.
std::optional<LocationsContainer::Locations> LocationsContainer::GetLocations(ELanguage, Balances& balances,
                                                                              const std::string& balanceId) {
    if (LocationBalanceItem* balance = FindBalance(balances, balanceId)) return balance->Locations();
    engine::Debug::LogWarning(fmt::format("LocationsContainer -> GetLocations -> balanceId = {}", balanceId));
    return std::nullopt;
}

LocationItemPtr LocationsContainer::GetLocation(int locationIndex) {
    return GetLocation(locationIndex, LocalizationManager::CurrentLanguage());
}

LocationItemPtr LocationsContainer::GetLocation(int locationIndex, ELanguage language) {
    for (const auto& location : GetLocations(language))
        if (location->LocationIndex() == locationIndex) return location;
    return nullptr;
}

// Neighbours are found by index, so a gap ends the chain: with indexes 3 and 5, the next location
// after 3 is null.
LocationItemPtr LocationsContainer::GetNextLocation(int locationIndex) { return GetLocation(locationIndex + 1); }

LocationItemPtr LocationsContainer::GetPreviousLocation(int locationIndex) { return GetLocation(locationIndex - 1); }

LocationItemPtr LocationsContainer::GetLastLocation() { return GetLastLocation(LocalizationManager::CurrentLanguage()); }

// Last in list order, whatever its index.
LocationItemPtr LocationsContainer::GetLastLocation(ELanguage language) {
    const auto& locations = GetLocations(language);
    return locations.empty() ? nullptr : locations.back();
}

// Keys come in load order, from the fallback language if the current one has no texts.
std::vector<std::string> LocationsContainer::GetBalancesKeys() {
    std::vector<std::string> keys;
    if (Balances* balances = GetBalances(LocalizationManager::CurrentLanguage()))
        for (const auto& entry : *balances) keys.push_back(entry.first);
    return keys;
}

LocationItemPtr LocationsContainer::DeserializeLocation(const LocationStreamingItem& fileItem, const std::string& text) {
    if (text.empty()) return nullptr;
    try {
        // The inner handlers add the file name and rethrow; the outer one catches that, logs it
        // and returns null, so a bad file does not stop the caller.
        try {
            return LocationItem::FromJson(nlohmann::json::parse(text));
        } catch (const nlohmann::json::exception& e) {
            // The reader's error, naming the file, with the first error nested as its cause.
            std::throw_with_nested(JsonReadError(fmt::format("{}, file {}", e.what(), fileItem.FileName())));
        } catch (const JsonReadError& e) {
            std::throw_with_nested(JsonReadError(fmt::format("{}, file {}", e.what(), fileItem.FileName())));
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("LocationsContainer -> DeserializeLocation -> fileItem.FileName = {}",
                                            fileItem.FileName()));
        engine::Debug::LogException(e);
        return nullptr;
    }
}

// The callback is not called for an absent file. It gets nullopt for a file that cannot be opened,
// and otherwise the content, which may be empty.
void LocationsContainer::LoadSavedFile(const std::string& configsPath, const LocationStreamingItem& fileItem,
                                       const SavedFileCallback& callback) const {
    const std::filesystem::path path = engine::Application::PersistentDataPath() / configsPath /
                                       ToString(fileItem.Language) / fileItem.FileName();
    std::error_code error;
    // With the error code this check does not throw, and a path that cannot be examined counts as
    // absent.
    if (!std::filesystem::exists(path, error)) return;
    std::optional<std::string> text;
    std::ifstream file(path, std::ios::binary);
    if (file) {
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
    } else {
        engine::Debug::LogError(fmt::format("LocationsContainer -> LoadSavedFile -> {}", path.string()));
    }
    if (callback) callback(fileItem, text);
}

// The cached lists per language are separate, so ResetRuntimeLocations is also needed before
// GetLocations asks the balances again.
void LocationsContainer::ResetBalancesLocations() {
    for (auto& [language, balances] : _resourcesLocations)
        for (auto& [id, balance] : balances) balance.ClearLocations();
}

// References returned by GetLocations become invalid, but a location still held by a shared
// pointer elsewhere lives on.
void LocationsContainer::ResetRuntimeLocations() { _runtimeLocations.clear(); }

// Only records the entry; its text is read by the next LoadResourcesLocations.
void LocationsContainer::AddLocationFile(LocationStreamingItem fileItem) { _locationStreamingItems.push_back(std::move(fileItem)); }

// Texts already loaded stay in use until the next load.
void LocationsContainer::ClearLocationsFiles() { _locationStreamingItems.clear(); }

LocationsContainer LocationsContainer::FromJson(const nlohmann::json& json) {
    JsonFields::RequireObject(json, "a locations container");
    LocationsContainer container;
    JsonFields::ReadEnum(json, "remoteKey", container._remoteKey, [](std::string_view name, RemoteConfigs::ERemoteConfigKey& out) {
        return EnumTable(RemoteConfigs::ERemoteConfigKey{}).ParseName(name, out, true);
    });
    if (const nlohmann::json* items = JsonFields::Find(json, "locationStreamingItems"); items && !items->is_null()) {
        // An absent or null list gives a container without files; another type that is not an
        // array is an error.
        if (!items->is_array()) JsonFields::Fail("locationStreamingItems", *items, "an array");
        for (const auto& item : *items) container.AddLocationFile(LocationStreamingItem::FromJson(item));
    }
    return container;
}

}  // namespace Vantor::Words
