/*
 * Wires each button that is set to one timing routine, MakeAdapter, whose debug flag is the sole
 * difference between the two clicks.
 */
#include "devtools/TestSceneManager.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameLog.h"
#include "services/ads/AppodealAdsManager.h"

namespace Vantor {

void TestSceneManager::Awake() {
    if (_initButton) _initButton->onClick.Add(GetGameObject(), [this] { OnInitButtonClick(); });
    if (_initWithLogsButton) _initWithLogsButton->onClick.Add(GetGameObject(), [this] { OnInitWithLogsButtonClick(); });
}

void TestSceneManager::MakeAdapter(bool debug) {
    // The inner block destroys the adapter before the clock is read again, so the figure includes
    // its destructor.
    const auto start = std::chrono::steady_clock::now();
    { Ads::AppodealAdsManager adapter(_adsKey, debug, nullptr); }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    GameLog::LogError("TestSceneManager -> OnInitButtonClick -> sw = '{0}'", elapsed.count());
}

}  // namespace Vantor
