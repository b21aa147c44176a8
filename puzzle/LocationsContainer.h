#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>
#include "foundation/ELanguage.h"
#include "puzzle/LocationBalanceItem.h"
#include "puzzle/LocationStreamingItem.h"
#include "services/ERemoteConfigKey.h"

namespace Vantor::Words {

// The level files of one location type: their texts filed by language and balance, parsed into
// locations when the locations of a language are first asked for.
class LocationsContainer {
public:
    using Locations = std::vector<LocationItemPtr>;
    // Balance id -> files, in load order.
    using Balances = std::vector<std::pair<std::string, LocationBalanceItem>>;
    using SavedFileCallback = std::function<void(const LocationStreamingItem&, const std::optional<std::string>&)>;

    LocationsContainer();
    explicit LocationsContainer(RemoteConfigs::ERemoteConfigKey remoteKey);
    virtual ~LocationsContainer() = default;

    void Initialize();
    void Deinitialize();
    void LoadResourcesLocations();
    virtual bool HasLocations() const;
    // The configured level files that were missing, unreadable or empty at the last load.
    const std::vector<std::string>& MissingFiles() const { return _missingFiles; }
    // Number of languages with loaded texts.
    virtual int CountLocations() const;

    // The balance in use: the remote value of the container's key, "DEFAULT" when it is empty.
    const std::string& CurrentBalance();
    void SetCurrentBalance(std::string balance);

    const Locations& GetLocations();
    const Locations& GetLocations(ELanguage language);
    // The locations of the language under the balance in use, falling back to "DEFAULT" and
    // then to the first balance.
    std::optional<Locations> GetRuntimeLocations(ELanguage language);
    // A language without texts takes the balances of the first loaded language.
    Balances* GetBalances(ELanguage language);
    std::optional<Locations> GetLocations(ELanguage language, Balances& balances, const std::string& balanceId);
    LocationItemPtr GetLocation(int locationIndex);
    LocationItemPtr GetLocation(int locationIndex, ELanguage language);
    LocationItemPtr GetNextLocation(int locationIndex);
    LocationItemPtr GetPreviousLocation(int locationIndex);
    LocationItemPtr GetLastLocation();
    LocationItemPtr GetLastLocation(ELanguage language);
    std::vector<std::string> GetBalancesKeys();

    // Parses a level file; an error is logged with the file's name and gives none.
    static LocationItemPtr DeserializeLocation(const LocationStreamingItem& fileItem, const std::string& text);
    // Reads <data folder>/<configsPath>/<language>/<file name> when it exists.
    void LoadSavedFile(const std::string& configsPath, const LocationStreamingItem& fileItem,
                       const SavedFileCallback& callback) const;
    void ResetBalancesLocations();
    void ResetRuntimeLocations();
    void AddLocationFile(LocationStreamingItem fileItem);
    void ClearLocationsFiles();
    const std::vector<LocationStreamingItem>& LocationStreamingItems() const { return _locationStreamingItems; }
    RemoteConfigs::ERemoteConfigKey RemoteKey() const { return _remoteKey; }

    // {"remoteKey": name, "locationStreamingItems": [...]}
    static LocationsContainer FromJson(const nlohmann::json& json);

private:
    void AddText(const LocationStreamingItem& fileItem, std::string text);

    RemoteConfigs::ERemoteConfigKey _remoteKey;
    std::vector<LocationStreamingItem> _locationStreamingItems;
    std::vector<std::string> _missingFiles;
    std::vector<std::pair<ELanguage, Balances>> _resourcesLocations;
    std::string _currentBalance;
    std::map<ELanguage, Locations> _runtimeLocations;
};

}  // namespace Vantor::Words
