/*
 * Decides when the behaviour offer opens. EnableHandlers registers counting rules with the event
 * manager; a rule that is met calls OnActionHandler, which shows the current offer and uses up the
 * session's one appearance. SessionStart and ClearData give that appearance back. The state is
 * static, so it is shared by the offers of different scenes and outlives each of them. A separate
 * countdown for long absence is -1 when idle, 2 when armed and 0 when due.
 */
#include "store/SpecialOffer1UI.h"

#include "engine/core/Clock.h"
#include "foundation/CountActionHandler.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor::Store {

namespace {
bool PurchasePopupOpen() {
    return GameStateController::HasInstance() && static_cast<bool>(GameStateController::Instance().InIapPopups);
}
}  // namespace

void SpecialOffer1UI::ResetStatics() {
    _canShownInCurrentSession = true;
    _needShownInNewLevel = -1;
    // An empty list is what lets the next EnableHandlers build the rules again.
    _handlers.clear();
    _openedAction.reset();
}

bool SpecialOffer1UI::CanShow() { return _canShownInCurrentSession && _needShownInNewLevel == 0 && !PurchasePopupOpen(); }

bool SpecialOffer1UI::CheckShow() {
    if (_needShownInNewLevel >= 0 || !_canShownInCurrentSession) return false;
    const engine::DateTime now = engine::Clock::UtcNow();
    // With no stored time the default is `now`, so the difference is 0 days and a first session
    // doesn't arm the rule.
    const engine::DateTime last = PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::last_session_time, now);
    // Times are cut to midnight so that calendar days count: from the 1st at 23:00 to the 4th at
    // 01:00 is 50 hours but 3 days, which is enough.
    const auto day = [](const engine::DateTime& t) { return engine::DateTime(t.Year(), t.Month(), t.Day()); };
    if ((day(now) - day(last)).TotalDays() < 3) return false;
    _needShownInNewLevel = 2;
    return true;
}

void SpecialOffer1UI::EnableHandlers() {
    EngineStatics::Register(&ResetStatics);
    BaseSpecialOfferUI<SpecialOffer1UI>::EnableHandlers();
    // A later offer finds the shared rules already registered; adding them again would count each
    // action twice.
    if (!_handlers.empty()) return;
    CreateHandlers();
    for (const auto& handler : _handlers) GameEventsManager::AddActionHandler(handler);
}

void SpecialOffer1UI::CreateHandlers() {
    // The old rules must leave the event manager before the list is cleared, since the list is
    // what identifies them here.
    for (const auto& handler : _handlers) GameEventsManager::DeleteActionHandler(handler);
    _handlers.clear();
    using A = EGameAction;
    const auto add = [](A action, std::vector<A> resets, int count, float maxDelay) {
        _handlers.push_back(std::make_shared<CountActionHandler>(action, std::move(resets), count, maxDelay, &OnActionHandler));
    };
    add(A::Shuffle_Finish, {A::Level_Start, A::SessionStart}, 5, -1);
    add(A::Shuffle_Finish, {A::SessionStart}, 15, -1);
    add(A::Ads_Reward_Complete, {A::SessionStart}, 2, 60);
    add(A::Ads_Reward_Complete, {A::SessionStart}, 19, -1);
    add(A::Ads_Interstitial_Complete, {A::SessionStart}, 10, -1);
}

void SpecialOffer1UI::OnActionHandler(IActionHandler* handler) {
    if (!_canShownInCurrentSession) return;
    // Without an offer in this scene there is nothing to show; the session keeps its appearance.
    SpecialOffer1UI* offer = Instance();
    if (!offer) return;
    const auto detected = handler ? handler->DetectActions() : std::vector<EGameAction>{};
    // The last detected action is stored as the reason for opening, before Show, so it is already
    // set while the offer opens. A null handler or an empty list clears the reason left from an
    // earlier opening.
    if (detected.empty()) _openedAction.reset();
    else _openedAction = detected.back();
    offer->Show(true, false);
    _canShownInCurrentSession = false;
}

void SpecialOffer1UI::OnGameEventHandler(EGameAction action, const std::any&) {
    switch (action) {
        case EGameAction::SessionStart:
            _canShownInCurrentSession = true;
            _needShownInNewLevel = -1;
            // Must follow the two resets: CheckShow refuses to arm while a countdown is set or the
            // session's appearance is used.
            CheckShow();
            break;
        case EGameAction::ClearData:
            _canShownInCurrentSession = true;
            _needShownInNewLevel = -1;
            break;
        case EGameAction::Level_Start:
            // Two level starts take the countdown from 2 to 0, where it stays; going on to -1
            // would mean idle again.
            if (_canShownInCurrentSession && _needShownInNewLevel > 0) --_needShownInNewLevel;
            break;
        default: break;
    }
}

void SpecialOffer1UI::OnBeforeShow() {
    // Cleared here as well, so an opening that doesn't come from a counting rule also uses up the
    // session's appearance.
    _canShownInCurrentSession = false;
    BaseSpecialOfferUI<SpecialOffer1UI>::OnBeforeShow();
}

}  // namespace Vantor::Store
