// The locations config as the game reads it, its level files loaded and every location looked up
// in both languages.
#include "FuzzWorld.h"
#include "foundation/ELanguage.h"
#include "puzzle/LocationItem.h"
#include "puzzle/LocationsConfigs.h"

using namespace Vantor;
using namespace Vantor::Words;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellow_fuzz::Begin();
    const nlohmann::json json = nlohmann::json::parse(pellow_fuzz::Text(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    LocationsConfigs configs;
    try {
        from_json(json, configs);
    } catch (const std::exception&) {
        return 0;  // the game logs an unreadable config and goes on without it
    }
    configs.Initialize();
    for (const ELocationType type : {ELocationType::Simple, ELocationType::FreeGame}) {
        LocationsContainer* container = configs.GetLocationContainer(type);
        if (!container) continue;
        for (const ELanguage language : {ELanguage::English, ELanguage::Russian}) {
            for (const LocationItemPtr& location : container->GetLocations(language)) {
                if (!location) continue;
                const LocationItemPtr found = container->GetLocation(location->LocationIndex(), language);
                pellow_fuzz::Check(found && found->LocationIndex() == location->LocationIndex(),
                                   "a listed location is not found by its index");
            }
            container->GetLastLocation(language);
        }
        container->GetBalancesKeys();
        container->ResetBalancesLocations();
        container->ResetRuntimeLocations();
    }
    configs.Deinitialize();
    return 0;
}
