#pragma once
#include <string>
#include <nlohmann/json.hpp>
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

// One inventory item: the player's count, or in the default inventory the count granted once,
// the coin price and the level from which it is unlocked.
// JSON: {"count", "default_count", "coins_price", "initialize_level"}.
class InventoryItemModel {
public:
    static constexpr int DefaultCoinsPrice = 25;

    InventoryItemModel() = default;
    explicit InventoryItemModel(int count) : _count(count) {}

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    int DefaultCount() const { return _defaultCount; }
    int CoinsPrice() const { return _coinsPrice; }
    bool CanBuyByCoins() const { return _coinsPrice > 0; }
    const std::string& InitializeLevel() const { return _initializeLevel; }

    void Increment(int value) { _count += value; }
    // Never below 0.
    void Decrement(int value);
    // True without a level or an unlock level, else when the level is at or after it.
    bool IsUnlocked(const LevelItem* level) const;

    friend void from_json(const nlohmann::json& json, InventoryItemModel& item);
    friend void to_json(nlohmann::ordered_json& json, const InventoryItemModel& item);

private:
    int _count = 0;
    int _defaultCount = 0;
    int _coinsPrice = DefaultCoinsPrice;
    std::string _initializeLevel;
};

}  // namespace Vantor::Words
