/*
 * Turns a plan into the texts and badge of one card look, and shows or hides that look at once or
 * with a fade. SetSubscriptionItem runs the price, name and badge steps, each of which copes with
 * missing parts. SetActive is separate: it touches the canvas group and the game object, never the
 * texts.
 */
#include "store/subscriptions/UISubscriptionButtonInfo.h"

#include <fmt/format.h>

#include "engine/ui/UITweens.h"
#include "store/subscriptions/SubscriptionTexts.h"

namespace Vantor::Screens::Subscriptions {

namespace {
void Show(const engine::Ref<engine::Text>& text, bool active) {
    if (text) text->GetGameObject()->SetActive(active);
}
}  // namespace

void UISubscriptionButtonInfo::Setup(const Parts& parts) {
    _gameObject = parts.gameObject;
    _canvasGroup = parts.canvasGroup;
    _animSpeed = parts.animSpeed;
    _interactable = parts.interactable;
    _nameText = parts.nameText;
    _priceText = parts.priceText;
    _laterText = parts.laterText;
    _freeText = parts.freeText;
    _freeTextParams = parts.freeTextParams;
    _topPanel = parts.topPanel;
    _profitText = parts.profitText;
    _profitTextParams = parts.profitTextParams;
    _popularText = parts.popularText;
    _perWeekText = parts.perWeekText;
}

void UISubscriptionButtonInfo::SetSubscriptionItem(const Store::SubscriptionItem& plan, bool canTrial,
                                                   std::optional<int> profit) {
    SetPrice(plan);
    SetItemName(plan, canTrial);
    SetProfit(profit);
}

std::string UISubscriptionButtonInfo::PerWeekPrice(const Store::SubscriptionItem& plan) {
    std::string number, prefix, postfix;
    const float perDay = plan.GetPriceNumberByPeriod();
    // An empty result means no weekly price can be shown. Otherwise the per-day number is scaled
    // to seven days: 0.25 with prefix "$" and no postfix gives "$1.75".
    if (perDay <= 0 || !plan.TryGetPriceString(number, prefix, postfix)) return {};
    return prefix + fmt::format("{:.2f}", perDay * 7) + postfix;
}

void UISubscriptionButtonInfo::SetPrice(const Store::SubscriptionItem& plan) {
    // The plan's id is the stem of its localisation keys: "_Price" is added here and "_Title" in
    // SetItemName.
    const std::string id = Store::ToString(plan.ItemId());
    if (_priceText)
        _priceText->SetText(SubscriptionTexts::Term(id + "_Price", ELocalizationGroup::IAP, {{"PRICE", plan.Price()}}));
    if (!_perWeekText) return;
    // A weekly plan's price already says it; a price the game cannot read shows none.
    const std::string perWeek =
        plan.SubscriptionPeriod() == IAP::ESubscriptionPeriod::Week ? std::string() : PerWeekPrice(plan);
    _perWeekText->SetText(SubscriptionTexts::Term(PerWeekKey, ELocalizationGroup::IAP, {{"PRICE", perWeek}}));
    Show(_perWeekText, !perWeek.empty());
}

void UISubscriptionButtonInfo::SetItemName(const Store::SubscriptionItem& plan, bool canTrial) {
    if (_nameText) _nameText->SetText(SubscriptionTexts::Term(Store::ToString(plan.ItemId()) + "_Title", ELocalizationGroup::IAP));
    // A look without a trial text keeps showing the name, even when the plan has a trial to offer.
    if (!_freeText) {
        Show(_nameText, true);
        return;
    }
    // Both the caller's permission and the plan's own trial are needed; the trial texts then take
    // the place of the name.
    const bool trial = canTrial && plan.HasTrial();
    Show(_nameText, !trial);
    Show(_freeText, trial);
    Show(_laterText, trial);
    if (trial)
        _freeText->SetText(SubscriptionTexts::Term(_freeTextParams, ELocalizationGroup::IAP,
                                                   {{"COUNT", std::to_string(plan.TrialPeriod())}}));
}

// No value or a negative one hides the badge, 0 shows the "Popular" text, and 25 shows the saving
// text with COUNT set to 25.
void UISubscriptionButtonInfo::SetProfit(std::optional<int> profit) {
    if (!_topPanel || !_popularText || !_profitText || !profit || *profit < 0) {
        // Switching off the panel is enough when there is one; without it the two texts are hidden
        // one by one.
        if (_topPanel) _topPanel->SetActive(false);
        else {
            Show(_popularText, false);
            Show(_profitText, false);
        }
        return;
    }
    _topPanel->SetActive(true);
    Show(_popularText, *profit == 0);
    Show(_profitText, *profit > 0);
    if (*profit > 0)
        _profitText->SetText(SubscriptionTexts::Term(_profitTextParams, ELocalizationGroup::IAP,
                                                     {{"COUNT", std::to_string(*profit)}}));
}

void UISubscriptionButtonInfo::SetVisible(bool active) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
        // A look set up as not interactable stays so even while visible.
        _canvasGroup->SetInteractable(active && _interactable);
        _canvasGroup->SetBlocksRaycasts(active && _interactable);
    }
    if (_gameObject) _gameObject->SetActive(active);
}

void UISubscriptionButtonInfo::SetActive(bool active, bool animated) {
    // An earlier fade is stopped first, so that two fades never drive the same canvas group after
    // quick switches.
    _sequence.Kill(false);
    if (!animated || !_canvasGroup) {
        SetVisible(active);
        return;
    }
    _canvasGroup->SetInteractable(false);
    // The object must be active before a fade in, while a fade out keeps it active until the end
    // so the fade can be seen.
    if (active && _gameObject) _gameObject->SetActive(true);
    _sequence = engine::UITweens::Fade(_canvasGroup.Get(), active ? 1.0f : 0.0f, _animSpeed)
                    .OnComplete([this, active] {
                        // The canvas group may be gone by the time the fade ends, so it is checked
                        // again here.
                        if (!_canvasGroup) return;
                        _canvasGroup->SetInteractable(active && _interactable);
                        _canvasGroup->SetBlocksRaycasts(active && _interactable);
                        if (!active && _gameObject) _gameObject->SetActive(false);
                    });
}

}  // namespace Vantor::Screens::Subscriptions
