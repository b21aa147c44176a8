#pragma once
#include <any>
#include <optional>
#include <string>
#include "engine/core/Event.h"
#include "foundation/EGameAction.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/InventoryItemsModel.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// The player's boosters and hints, and the default inventory defined by remote configuration
// (default counts, coin prices, unlock levels). Announces every change of a count.
class InventoryController : public MonoBehaviourCreatedSingleton<InventoryController> {
public:
    // The stored inventory (withPrefs), else the remote definition, else an empty one.
    static InventoryItemsModel Load(bool withPrefs);
    // None (logged) for a text that does not read.
    static std::optional<InventoryItemsModel> ParseStringValue(const std::string& text);
    // Hints and boosters: 11 to 17, 21, 22 and 25.
    static bool IsHint(EInventoryItem item);

    void Save();
    const InventoryItemModel* GetInventoryItem(EInventoryItem item, bool checkCurrent, bool checkDefault) const;
    int GetCount(EInventoryItem item) const;
    bool HasCount(EInventoryItem item) const { return GetCount(item) > 0; }
    int GetDefaultCount(EInventoryItem item) const;
    // A negative price reads as 0; 0 without a default entry.
    int GetCoinsPrice(EInventoryItem item) const;
    bool IsUnlocked(EInventoryItem item, const LevelItem* level) const;
    void Increment(EInventoryItem item, int value, bool autoSave);
    void Decrement(EInventoryItem item, int value, bool autoSave);
    void OnChangeInventoryItemCount(EInventoryItem item);
    // Grants the item's default count once, when it is first unlocked; whether the player now
    // holds some.
    virtual bool CheckInitInventoryItem(EInventoryItem item, const LevelItem* level);
    virtual void OnGameEventHandler(EGameAction action, const std::any& data);

    engine::Event<EInventoryItem, int> onChangeInventoryItemCount;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    InventoryItemsModel _inventory;
    InventoryItemsModel _defaultInventory;
};

}  // namespace Vantor::Words
