/*
 * Works with two inventories: the player's, which Increment and Decrement change, and a default
 * one from remote configuration, which answers for prices, unlock levels and starting counts.
 * Awake loads both. Each change edits the entry, saves if asked, and then raises the event with
 * the new count. CheckInitInventoryItem links the two by adding an unlocked item's default count
 * to the player's inventory once.
 */
#include "puzzle/InventoryController.h"
#include <algorithm>
#include "engine/core/Debug.h"
#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/RemoteConfigValues.h"

namespace Vantor::Words {

InventoryItemsModel InventoryController::Load(bool withPrefs) {
    if (withPrefs && PlayerPrefsManager::HasKey(EPlayerPrefsKey::inventory_items)) {
        // Stored text that is empty or cannot be parsed is treated as absent, so the remote
        // definition is tried next.
        if (auto stored = ParseStringValue(PlayerPrefsManager::GetString(EPlayerPrefsKey::inventory_items))) return *stored;
    }
    if (auto remote = ParseStringValue(RemoteConfigs::RemoteConfigValues::inventory_items())) return *remote;
    return {};
}

std::optional<InventoryItemsModel> InventoryController::ParseStringValue(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return InventoryItemsModel::FromJson(text);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return std::nullopt;
    }
}

bool InventoryController::IsHint(EInventoryItem item) {
    const int value = static_cast<int>(item);
    if (value < 11 || value > 25) return false;
    // Bit n stands for item value n + 11. 0x4C7F has bits 0 to 6, 10, 11 and 14 set, so item 21
    // shifts by 10 and gives true, while item 18 shifts by 7 and gives false. The range check
    // above keeps the shift between 0 and 14.
    return ((0x4C7F >> (value - 11)) & 1) != 0;
}

void InventoryController::Awake() {
    MonoBehaviourCreatedSingleton<InventoryController>::Awake();
    // An object that is not the singleton instance stops here, before it subscribes or loads
    // anything.
    if (!IsInstance()) return;
    SetDontDestroy();
    GameEventsManager::onHappenedGlobalAction.Add(this, &InventoryController::OnGameEventHandler);
    _inventory = Load(true);
    _defaultInventory = Load(false);
}

void InventoryController::OnDestroy() {
    GameEventsManager::onHappenedGlobalAction.Remove(this, &InventoryController::OnGameEventHandler);
    MonoBehaviourCreatedSingleton<InventoryController>::OnDestroy();
}

void InventoryController::OnGameEventHandler(EGameAction action, const std::any&) {
    if (action != EGameAction::ClearData) return;
    // Unsubscribes here as well as in OnDestroy, so no further event is handled if the destruction
    // takes effect later.
    GameEventsManager::onHappenedGlobalAction.Remove(this, &InventoryController::OnGameEventHandler);
    engine::Object::Destroy(GetGameObject());
}

void InventoryController::Save() {
    PlayerPrefsManager::SetString(EPlayerPrefsKey::inventory_items, _inventory.ToJson(), false, true);
}

const InventoryItemModel* InventoryController::GetInventoryItem(EInventoryItem item, bool checkCurrent,
                                                                bool checkDefault) const {
    // The player's entry wins when both are checked. The returned pointer refers into this
    // controller's own inventories, and is null when no searched one has the item.
    if (checkCurrent)
        if (const auto* current = _inventory.Find(item)) return current;
    return checkDefault ? _defaultInventory.Find(item) : nullptr;
}

int InventoryController::GetCount(EInventoryItem item) const {
    const auto* entry = _inventory.Find(item);
    return entry ? entry->Count() : 0;
}

int InventoryController::GetDefaultCount(EInventoryItem item) const {
    const auto* entry = _defaultInventory.Find(item);
    return entry ? entry->DefaultCount() : 0;
}

int InventoryController::GetCoinsPrice(EInventoryItem item) const {
    // Read from the default inventory, so a price saved with the player's entry has no effect
    // here.
    const auto* entry = _defaultInventory.Find(item);
    return entry ? std::max(0, entry->CoinsPrice()) : 0;
}

bool InventoryController::IsUnlocked(EInventoryItem item, const LevelItem* level) const {
    const auto* entry = _defaultInventory.Find(item);
    return entry && entry->IsUnlocked(level);
}

void InventoryController::Increment(EInventoryItem item, int value, bool autoSave) {
    // A missing entry is created with the value as its count and the model's defaults for the
    // rest: price 25 and no unlock level.
    if (auto* entry = _inventory.Find(item))
        entry->Increment(value);
    else
        _inventory.GetItems().emplace(item, InventoryItemModel(value));
    if (autoSave) Save();
    OnChangeInventoryItemCount(item);
}

void InventoryController::Decrement(EInventoryItem item, int value, bool autoSave) {
    // An item without an entry is not created, but the save and the event still follow, and the
    // event reports 0.
    if (auto* entry = _inventory.Find(item)) entry->Decrement(value);
    if (autoSave) Save();
    OnChangeInventoryItemCount(item);
}

void InventoryController::OnChangeInventoryItemCount(EInventoryItem item) {
    if (!onChangeInventoryItemCount.Empty()) onChangeInventoryItemCount.Invoke(item, GetCount(item));
}

bool InventoryController::CheckInitInventoryItem(EInventoryItem item, const LevelItem* level) {
    if (!IsUnlocked(item, level)) return false;
    const std::string postfix = Words::ToString(item);
    if (PlayerPrefsManager::IsMarked(EPlayerPrefsKey::set_default_inventory_item, postfix)) return false;
    // Marked before the grant, because Increment raises the change event and a listener that calls
    // back here must find the item already marked. A default count of 0 also uses up the grant.
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::set_default_inventory_item, postfix, true, false, true);
    Increment(item, GetDefaultCount(item), true);
    return HasCount(item);
}

}  // namespace Vantor::Words
