#pragma once
// Turns the deep links that the link receiver raises into actions by their "type" and "value":
// a bonus chest once per value, opening a locked location, the support mail or the log files,
// an analytics campaign, a levels balance, deleting the data folder, developer switches and
// completing the current level. Unknown kinds and values are ignored. The developer kinds
// (opening a location, a levels balance, deleting the data folder, completing the level, sharing
// the log files) act only in a developer build or while developer mode is on; a bonus link grants
// only the reward pools the balance tables list for links.
#include <optional>
#include <string>
#include <vector>

#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "services/FirebaseDynamicLinksController.h"
#include "shell/links/EFirebaseDynamicLinksType.h"

namespace Vantor {

class DynamicLinksController : public MonoBehaviourCreatedSingleton<DynamicLinksController> {
public:
    using QueryCollection = Firebase::FirebaseDynamicLinksController::QueryCollection;

    // Listens to the link receiver, once however often it is called.
    static void Initialize();

    virtual void OnReceiveDynamicLink(const QueryCollection& collection);
    // Opens a bonus link's chest, whose claim grants it and uses the value up: answers whether the
    // popup opened (not for a pool that links may not grant or that has no active row).
    static bool OnReceiveReward(const std::string& value, const std::optional<std::string>& text);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnReceiveOpenLocation(const std::optional<std::string>& value);
    virtual void OnReceiveLevelComplete();
    virtual void OnReceiveContactUs(const std::optional<std::string>& value);
    virtual void OnSetCampaign(const std::optional<std::string>& value);
    virtual void OnSetLocationsBalance(const std::optional<std::string>& value);
    virtual void OnClearDataHandler(const std::optional<std::string>& value);
    virtual void OnDevModeHandler(const std::optional<std::string>& value);

private:
    void OnReceiveBonus(const std::optional<std::string>& value, const std::optional<std::string>& text);
    void Listen();
    static void ResetStatics();

    static inline std::vector<std::string> _pendingBonuses;  // popups open and not claimed yet
};

}  // namespace Vantor
