/*
 * Declares the common base of the item buttons: settings come in through HintParts, and almost
 * every step from state to tap is virtual so that a subclass can replace just one. UpdateState
 * sets _hintState and the panels, and OnButtonClick asks CanButtonClick before calling UseItem. A
 * subclass that overrides the click alone bypasses that check.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "gameplay/screen/UIBaseGameHelpButton.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor::Words {

// A help button that spends an inventory item: an owned one first, else its coin price. Shows
// the owned count, the price or the lock by level.
class UIHintButton : public UIBaseGameHelpButton {
public:
    using Texts = std::vector<engine::Ref<engine::Text>>;

    void OnButtonClick() override;
    void OnGameEventHandler(EGameAction action, const std::any& data) override;
    void OnLevelInit(const LevelItemPtr& level) override;
    using UIBaseGameHelpButton::UpdateState;
    // Overriding one overload hides the base class's others, so the using line above keeps the
    // call without arguments available.
    void UpdateState(const LevelItemPtr& level) override;

    virtual void UpdateState(bool canUse, bool isLocked, bool hasCount, bool canBuy);
    // May show a message or open the shop, so call it only for a real tap.
    virtual bool CanButtonClick(EInventoryItem item);
    virtual void UseItem();
    virtual bool CanBuyItem();
    virtual void OnUnavailableButtonClick();
    virtual void OnLockedButtonClick();
    virtual void OnOpenShopClick();
    virtual void PlayPressEffect();
    virtual bool IsUnlocked();
    virtual bool IsUnlocked(const LevelItemPtr& level);
    virtual bool CanBuyByCoins();
    virtual int GetCoinsPrice();
    virtual void UpdatePrice();
    virtual void UpdatePrice(int price);
    virtual bool HasCount();
    virtual int GetCount();
    virtual void OnChangeInventoryItemCount(EInventoryItem item, int count);
    virtual void UpdateCount();
    virtual void SetTexts(const Texts& labels, const std::string& text);

    EInventoryItem InventoryItem() const { return _inventoryItem; }
    const Panels& LockedPanels() const { return _lockedPanels; }
    const Panels& CountPanels() const { return _countPanels; }
    const Panels& PricePanels() const { return _pricePanels; }
    const Texts& CountTexts() const { return _countTexts; }
    const Texts& PriceTexts() const { return _priceTexts; }

    // Raw pointers for setup only; SetupHint converts them to references that the button keeps.
    struct HintParts {
        EInventoryItem item = EInventoryItem::LETTER_NEXT;
        bool checkCompleteAfterUseIt = true;
        bool canLocked = false;
        std::vector<engine::RectTransform*> lockedPanels;
        bool hasCount = false;
        // Keeps the grey veil off when none is owned and there is no coin price; the state is
        // still NO_COUNT.
        bool useWithoutCount = false;
        std::vector<engine::RectTransform*> countPanels;
        std::vector<engine::Text*> countTexts;
        bool hasPrice = false;
        std::vector<engine::RectTransform*> pricePanels;
        std::vector<engine::Text*> priceTexts;
    };
    void SetupHint(const HintParts& parts);

protected:
    void Start() override;
    void OnDestroy() override;

    // These defaults hold until SetupHint runs, and by them the button has no lock, count or
    // price.
    EInventoryItem _inventoryItem = EInventoryItem::LETTER_NEXT;
    bool _checkCompleteAfterUseIt = false;
    bool _canLocked = false;
    Panels _lockedPanels;
    bool _hasCount = false;
    bool _useWithoutCount = false;
    Panels _countPanels;
    Texts _countTexts;
    bool _hasPrice = false;
    Panels _pricePanels;
    Texts _priceTexts;
};

}  // namespace Vantor::Words
