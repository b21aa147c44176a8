/*
 * Builds the starter kit's popup from the shared special offer layout and adds a countdown to it.
 * The layout supplies the frame and item slots, this code adds the timer pill, and the offer
 * component is attached last and given the timer, which it starts before each show.
 */
#include "store/UISpecialOfferStarterKitPrefab.h"

#include "engine/core/Prefabs.h"
#include "foundation/ui/Palette.h"
#include "foundation/ui/UITimerText.h"
#include "store/ShopIcons.h"
#include "store/SpecialOfferLayout.h"
#include "store/UISpecialOfferStarterKit.h"

namespace Vantor::Store {

engine::GameObject* UISpecialOfferStarterKitPrefab::Build(engine::Transform* parent) {
    using Words::EInventoryItem;
    constexpr EInAppPurchaseItem item = EInAppPurchaseItem::special_offer_starter_kit;
    auto parts = SpecialOfferLayout::Build(parent, "UISpecialOfferStarterKit", item,
                                           {EInventoryItem::COINS, EInventoryItem::NO_ADS, EInventoryItem::LETTER_NEXT},
                                           SortingOrder);
    // The countdown sits in a small dark pill under the title.
    engine::Transform* panel = parts.frame.panel->GetTransform();
    // The radius is half of the height 70, which rounds the ends fully.
    engine::Image* pill = Screens::ShellUI::Panel(panel, "Timer", {-150, 355}, {320, 70}, UI::Palette::Ink, 35);
    // The pill is only a display, so it must not catch taps.
    pill->SetRaycastTarget(false);
    engine::Text* label =
        Screens::ShellUI::Label(pill->GetTransform(), "Time", "", {0, 0}, {300, 64}, 44, engine::Color::White(), true);
    auto* timer = pill->GetGameObject()->AddComponent<UI::UITimerText>();
    timer->SetTextComponent(label);
    auto* offer = SpecialOfferLayout::Attach<UISpecialOfferStarterKit>(parts, item);
    // Without this reference the offer skips the countdown, as OnBeforeShow tests it for null.
    offer->_timerText = timer;
    return offer->GetGameObject();
}

engine::GameObject* UISpecialOfferStarterKitPrefab::BuildWrapper(engine::Transform* parent) {
    // Registered here too, so the wrapper's path is known without another call.
    engine::Prefabs::Register(Path, &Build);
    return Screens::ShellUI::Wrapper<UISpecialOfferStarterKit>(parent, "UISpecialOfferStarterKit", Path);
}

}  // namespace Vantor::Store
