/*
 * Adds to the shared subscription popup its fine print, with a separate note under the test store,
 * and builds the popup on demand when none is alive.
 */
#include "store/subscriptions/UISubscription3Screen.h"

#include "foundation/LocalizationManager.h"
#include "sdk/store/LocalTestStore.h"
#include "sdk/store/StoreService.h"
#include "store/subscriptions/SubscriptionTexts.h"
#include "store/subscriptions/UISubscription3ScreenPrefab.h"

namespace Vantor::Screens::Subscriptions {

UISubscription3Screen* UISubscription3Screen::Instance() {
    if (UISubscription3Screen* popup = UI::PopupScreenSingleton<UISubscription3Screen>::Instance()) return popup;
    // Nothing new is built while the engine shuts down, so callers must expect null.
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UISubscription3ScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UISubscription3Screen>() : nullptr;
}

// Hides the base Setup, which isn't virtual: only a call on this type with these Parts stores the
// fine print.
void UISubscription3Screen::Setup(const Parts& parts) {
    UIBaseSubscriptionScreen<UISubscription3Screen>::Setup(parts);
    _descriptionText = parts.descriptionText;
    _localizationParamsManager = parts.localizationParamsManager;
    _testStoreNote = parts.testStoreNote;
}

void UISubscription3Screen::SetCurrentItem(const Plan& plan, bool canTrial, bool animated, bool force) {
    // The base may return early for an unchanged plan; the fine print below is refreshed all the
    // same.
    UIBaseSubscriptionScreen<UISubscription3Screen>::SetCurrentItem(plan, canTrial, animated, force);
    if (_descriptionText)
        _descriptionText->SetText(SubscriptionTexts::Term(
            _localizationParamsManager, ELocalizationGroup::IAP,
            {{"USER_ID", LocalizationManager::GetLocalization(ELocalizationItem::Subscriptions_UserId_GooglePlay)},
             {"STORE_ID", LocalizationManager::GetLocalization(ELocalizationItem::Subscriptions_StoreId_GooglePlay)}}));
    // The test store charges nothing and renews nothing: its note stands in for the store's terms.
    const bool testStore = dynamic_cast<sdk::store::LocalTestStore*>(sdk::store::StoreService::Get().get()) != nullptr;
    if (_testStoreNote) _testStoreNote->SetActive(testStore);
    // Swapped only when both exist, so a layout without the note keeps its description even under
    // the test store.
    if (_descriptionText && _testStoreNote) _descriptionText->GetGameObject()->SetActive(!testStore);
}

}  // namespace Vantor::Screens::Subscriptions
