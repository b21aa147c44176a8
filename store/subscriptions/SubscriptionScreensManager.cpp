/*
 * Joins the remote placements with their screen items and saved states, passes game actions to
 * them and publishes an action when one fires. `Awake` subscribes to the actions, but until
 * `Initialize` has built the list there is nothing to pass them to. A placement reports whether
 * its state changed, and any change writes the list back to the preferences. Firing comes back
 * through `OnPlaceInvoke`, which runs inside the placement's `EventHandler`.
 */
#include "store/subscriptions/SubscriptionScreensManager.h"

#include <nlohmann/json.hpp>

#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/RemoteConfigValues.h"
#include "store/SubscriptionsManager.h"

namespace Vantor::Screens::Subscriptions {

void SubscriptionScreensManager::Awake() {
    MonoBehaviourCreatedSingleton<SubscriptionScreensManager>::Awake();
    // The base `Awake` must run first, as it settles which object is the instance. A duplicate
    // stops here, so actions are not handled twice.
    if (!IsInstance()) return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &SubscriptionScreensManager::OnGameEventHandler);
}

void SubscriptionScreensManager::OnDestroy() {
    // Asked before the base `OnDestroy` runs. A duplicate never subscribed and must not overwrite
    // the saves with its own list.
    if (IsInstance()) {
        SavePlaces();
        GameEventsManager::onHappenedGlobalAction.Remove(this, &SubscriptionScreensManager::OnGameEventHandler);
    }
    MonoBehaviourCreatedSingleton<SubscriptionScreensManager>::OnDestroy();
}

void SubscriptionScreensManager::Initialize() { CreatePlacesList(); }

// Reads a list as all or nothing: one bad row among ten gives none for all ten and an error in the
// log. An empty text also gives none, but without an error.
template <typename T>
std::optional<std::vector<T>> SubscriptionScreensManager::GetModelItems(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (!json.is_array()) throw std::invalid_argument("not a JSON array");
        std::vector<T> items;
        for (const auto& row : json) {
            if (!row.is_object()) throw std::invalid_argument("an entry is not a JSON object");
            items.push_back(T::Read(row));
        }
        return items;
    } catch (const std::exception& error) {
        GameLog::LogError("SubscriptionScreensManager -> GetModelItems: {0}", error.what());
        return std::nullopt;
    }
}

std::optional<std::vector<SubscriptionPlaceItemModel>> SubscriptionScreensManager::GetPlaceItems() {
    return GetModelItems<SubscriptionPlaceItemModel>(RemoteConfigs::RemoteConfigValues::subscription_screen_places());
}

std::optional<std::vector<SubscriptionScreenItemModel>> SubscriptionScreensManager::GetScreenItems() {
    return GetModelItems<SubscriptionScreenItemModel>(RemoteConfigs::RemoteConfigValues::subscription_screen_items());
}

std::optional<std::vector<SubscriptionPlaceItemSaveModel>> SubscriptionScreensManager::GetPlaceSaveItems() {
    return GetModelItems<SubscriptionPlaceItemSaveModel>(
        PlayerPrefsManager::GetString(EPlayerPrefsKey::subscriptions_places_saves));
}

void SubscriptionScreensManager::CreatePlacesList() {
    // The list is rebuilt from the saves, so counts and times carry over, while SESSION placements
    // start as not yet fired.
    _places.clear();
    if (RemoteConfigs::RemoteConfigValues::subscription_screen_places().empty()) return;
    const auto places = GetPlaceItems();
    const auto screens = GetScreenItems();
    const auto saves = GetPlaceSaveItems();
    // Missing or unreadable saves do not stop the build: the placements then start fresh. Without
    // either remote list there are no placements.
    if (!places || !screens) return;
    for (const SubscriptionPlaceItemModel& model : *places) {
        std::optional<SubscriptionScreenItemModel> screen;
        // The first match wins if ids repeat. With no match the placement is still created and can
        // fire, with `ScreenId` None.
        for (const auto& candidate : *screens)
            if (candidate.Id == model.ScreenItemId) {
                screen = candidate;
                break;
            }
        // Points into `saves`, which outlives the constructor call that copies the values out.
        const SubscriptionPlaceItemSaveModel* save = nullptr;
        if (saves)
            for (const auto& candidate : *saves)
                if (candidate.Id == model.Id) {
                    save = &candidate;
                    break;
                }
        auto placement = std::make_shared<SubscriptionPlaceItem>(model, std::move(screen), save);
        placement->onInvoke.Add(this, &SubscriptionScreensManager::OnPlaceInvoke);
        _places.push_back(std::move(placement));
    }
}

// With several placements of one place, the first in remote order is returned; null when there is
// none.
SubscriptionPlaceItem::Ptr SubscriptionScreensManager::GetPlaceItem(ESubscriptionPlace place) const {
    for (const auto& placement : _places)
        if (placement->Place() == place) return placement;
    return nullptr;
}

SubscriptionPlaceItem::Ptr SubscriptionScreensManager::GetPlaceItem(ESubscriptionScreen screen) const {
    for (const auto& placement : _places)
        if (placement->ScreenId() == screen) return placement;
    return nullptr;
}

void SubscriptionScreensManager::SavePlaces() {
    // An empty list removes the key, so no old states remain. `ClearData` relies on this.
    if (_places.empty()) {
        PlayerPrefsManager::DeleteKey(EPlayerPrefsKey::subscriptions_places_saves);
        return;
    }
    auto rows = nlohmann::ordered_json::array();
    // SESSION states are left out because the constructor would ignore them anyway.
    for (const auto& placement : _places)
        if (placement->Period() != ESubscriptionPeriod::SESSION) rows.push_back(placement->SaveModel().Write());
    PlayerPrefsManager::SetString(EPlayerPrefsKey::subscriptions_places_saves, rows.dump());
}

void SubscriptionScreensManager::OnGameEventHandler(EGameAction action, const std::any& data) {
    // The list is emptied before the object is destroyed, so the save in `OnDestroy` deletes the
    // key instead of writing the cleared player's states back.
    if (action == EGameAction::ClearData) {
        _places.clear();
        engine::Object::Destroy(GetGameObject());
        return;
    }
    // With a subscription, placements neither fire nor count.
    if (_places.empty() || SubscriptionsManager::HasSubscription()) return;
    bool changed = false;
    // A copy: a firing placement opens a popup, which may publish further actions.
    const auto places = _places;
    // `EventHandler` stands left of `||`, so it runs even after an earlier placement reported a
    // change; the other way round, later ones would miss the action. The copied pointers also keep
    // the placements alive if a nested `ClearData` empties `_places`.
    for (const auto& placement : places) changed = placement->EventHandler(action, data) || changed;
    // Saved at once, so a process that is killed keeps its counts and firing times.
    if (changed) SavePlaces();
}

// Opens no popup itself: the placement travels as the action's data, for listeners to read its
// screen and plans.
void SubscriptionScreensManager::OnPlaceInvoke(const SubscriptionPlaceItem::Ptr& placement) {
    GameEventsManager::LogActionHandler(EGameAction::Subscription_Screen_Invoke, placement);
}

}  // namespace Vantor::Screens::Subscriptions
