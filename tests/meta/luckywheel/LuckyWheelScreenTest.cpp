// The lucky wheel screen: spins and video offers, coin steps per day, respins, chests, and draws
// that cannot be granted.
#include <gtest/gtest.h>

#include <cmath>

#include "RewardsWorld.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/GameRecorders.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/UIChestOpenScreen.h"
#include "meta/UILuckyWheelScreen.h"
#include "devtools/DebugProperties.h"
#include "engine/core/Clock.h"
#include "foundation/SoundManager.h"
#include "meta/luckywheel/LuckyWheelAnimationHandler.h"
#include "meta/luckywheel/LuckyWheelAnimationItem.h"
#include "meta/luckywheel/UILuckyWheelAnimItem.h"
#include "meta/luckywheel/UILuckyWheelDynamicItem.h"
#include "meta/luckywheel/UILuckyWheelGoldItem.h"
#include "services/ScriptedAdsService.h"

using namespace Vantor;
using namespace Vantor::Screens::LuckyWheel;
using Testing::RewardsWorld;
using Type = ELuckyWheelItemType;
using Words::EInventoryItem;

namespace {

// Runs the real wheel popup frame by frame in a test world and checks what a turn pays, stores and
// shows. A test usually forces the outcome with SetForceDailyItem, opens the popup, taps Spin and
// steps until Rotating() turns false. Grants fall at the draw, so wallet counts can be read right
// after the tap, while the sectors, the respin and the chest popup follow over later frames. The
// popup pointer is null until Open has run. The stored spins belong to the world's wallet, so they
// carry over when a test closes and reopens the popup.
class LuckyWheelScreenTest : public ::testing::Test {
protected:
    // Adds to the stored spins instead of setting them, so Open(0) reopens the popup with whatever
    // is left. A failed ASSERT in here leaves only this helper; the calling test goes on.
    void Open(int spins) {
        if (spins > 0) Words::InventoryController::Instance()->Increment(EInventoryItem::DAILY_SPIN, spins, true);
        popup = UILuckyWheelScreen::Instance();
        ASSERT_TRUE(popup);
        popup->Show(true, false);
        ASSERT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::OPEN; }));
    }
    // Taps Spin and waits for the end of the whole turn (reward effects included).
    void SpinToEnd() {
        world.Tap(popup->_rotateButton->GetGameObject());
        // Checked before waiting because a refused spin would otherwise pass unnoticed: the wait
        // below ends at once when nothing turns.
        ASSERT_TRUE(popup->Rotating());
        ASSERT_TRUE(world.StepUntil([this] { return !popup->Rotating(); }));
    }
    bool Shown(const engine::Ref<engine::Button>& button) const { return button->GetGameObject()->ActiveSelf(); }
    // Reads the coin sectors in wheel order and skips other kinds by the failed cast. The test
    // wheel has two of them, so the result is a pair such as {10, 10}.
    std::vector<int> GoldValues() const {
        std::vector<int> values;
        for (const auto& sector : popup->_wheel->_items)
            if (auto* gold = dynamic_cast<UILuckyWheelGoldItem*>(sector.Get())) values.push_back(gold->Value());
        return values;
    }

    RewardsWorld world;
    UILuckyWheelScreen* popup = nullptr;
};

}  // namespace

TEST_F(LuckyWheelScreenTest, InstanceIsTheRealWheelAndZeroSpinsOfferAVideoOnlyWhenOneIsReady) {
    Open(0);
    EXPECT_EQ(UILuckyWheelScreen::Instance(), popup);
    EXPECT_EQ(Vantor::UILuckyWheelScreen::Instance(), popup);
    EXPECT_FALSE(Shown(popup->_rotateButton));
    EXPECT_FALSE(Shown(popup->_adsButton));  // no advertising: the note instead of the button
    EXPECT_TRUE(popup->_adsUnavailablePanel->ActiveSelf());
    EXPECT_EQ(popup->_spinsText->GetText(), "");
    // The button is hidden at this point, so the tap must not start a turn.
    world.Tap(popup->_rotateButton->GetGameObject());
    EXPECT_FALSE(popup->Rotating());

    struct Case {
        EAdsShownResult result;
        int spins;
    };
    // The order matters: a failed or skipped video leaves zero spins, so the offer is still there
    // for the next case. The shown video has to come last, since its one spin hides the offer.
    for (const Case c : {Case{EAdsShownResult::Failed, 0}, Case{EAdsShownResult::Skipped, 0}, Case{EAdsShownResult::Shown, 1}}) {
        auto& ads = Testing::ScriptedAdsService::Install();
        ads.result = c.result;
        // The popup is already open, so it has to be told to look again before the offer from the
        // newly installed service replaces the note.
        popup->CheckSpinTime();
        ASSERT_TRUE(Shown(popup->_adsButton));
        EXPECT_FALSE(popup->_adsUnavailablePanel->ActiveSelf());
        world.Tap(popup->_adsButton->GetGameObject());
        EXPECT_EQ(popup->Spins(), c.spins) << ToString(c.result);
        EXPECT_EQ(RewardsWorld::Count(EInventoryItem::DAILY_SPIN), c.spins);
        EXPECT_EQ(Shown(popup->_rotateButton), c.spins > 0);
        EXPECT_EQ(Shown(popup->_adsButton), c.spins == 0);
    }
    // The bar moves to its new value over BarSeconds, so it is read only once that time has
    // passed.
    world.Advance(UILuckyWheelScreen::BarSeconds);
    EXPECT_FLOAT_EQ(popup->_energySlider->Value(), 1.0f);  // one spin of one: the bar is full
    EXPECT_EQ(popup->_spinsText->GetText(), "");
}

TEST_F(LuckyWheelScreenTest, ASpinSpendsOneStoredSpinAndTheCloseWaitsForTheTurn) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    // Forced before the tap, because the sector is drawn as soon as the turn starts.
    UILuckyWheelScreen::SetForceDailyItem(Type::LETTER_SELECT);
    Open(3);
    EXPECT_EQ(actions.Count(EGameAction::Popup_Enable), 1);
    EXPECT_EQ(popup->_spinsText->GetText(), "3/3");
    world.Tap(popup->_rotateButton->GetGameObject());
    EXPECT_TRUE(popup->Rotating());
    // The spin is spent at the tap, not at the end of the turn: 3 becomes 2 in the text and in the
    // inventory while the wheel still moves.
    EXPECT_EQ(popup->_spinsText->GetText(), "2");
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::DAILY_SPIN), 2);
    EXPECT_EQ(actions.Count(EGameAction::RewardWheelSpin), 1);
    world.Tap(popup->_rotateButton->GetGameObject());  // no second turn while one runs
    popup->OnCloseClick();                              // nor a close
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::DAILY_SPIN), 2);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);

    // Moves the clock while the wheel turns. The last spin time read after the turn must match
    // this hour converted to UTC, 13 - 3 = 10.
    world.GetClock().SetLocalNow(engine::DateTime(2024, 5, 15, 13, 0, 0, 0, engine::DateTimeKind::Local));
    ASSERT_TRUE(world.StepUntil([this] { return !popup->Rotating(); }));
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::LETTER_SELECT), 2);
    EXPECT_EQ(PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily_spin_last_time).Hour(), 10);  // 13:00 local, UTC+3
    popup->OnCloseClick();
    EXPECT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }));
    EXPECT_EQ(actions.Count(EGameAction::Popup_Disable), 1);

    // One spin shows no count; the last one spent brings the video offer back.
    Words::InventoryController::Instance()->Decrement(EInventoryItem::DAILY_SPIN, 1, true);
    // Three spins were added, one was spent and one was taken away, so exactly one is left without
    // adding more.
    Open(0);
    EXPECT_EQ(popup->_spinsText->GetText(), "");
    SpinToEnd();
    EXPECT_FALSE(Shown(popup->_rotateButton));
    EXPECT_TRUE(popup->_adsUnavailablePanel->ActiveSelf());
}

TEST_F(LuckyWheelScreenTest, CoinSectorsStepUpAfterEachWinForTheDay) {
    UILuckyWheelScreen::SetForceDailyItem(Type::Gold);
    // Three spins go to the loop below and the fourth to the next day.
    Open(4);
    EXPECT_EQ(GoldValues(), (std::vector<int>{10, 10}));
    // With steps 10, 20 and 50, the first win pays 10 and both sectors move to 20, the second pays
    // 20 and they move to 50, the third pays 50 and they stay on the last step. The coins add up
    // to 10, 30 and then 80.
    const int steps[][2] = {{10, 20}, {20, 50}, {50, 50}};  // granted, then shown
    int coins = 0;
    for (const auto& step : steps) {
        world.Tap(popup->_rotateButton->GetGameObject());
        coins += step[0];
        EXPECT_EQ(RewardsWorld::Coins(), coins);  // granted at the draw
        ASSERT_TRUE(world.StepUntil([this] { return !popup->Rotating(); }));
        EXPECT_EQ(GoldValues(), (std::vector<int>{step[1], step[1]}));
    }
    // Reopened on the same day the steps stay; on the next day they start again.
    popup->OnCloseClick();
    // The popup must be fully closed first; otherwise the wait for OPEN inside Open could be met
    // by the earlier showing.
    ASSERT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }));
    Open(0);
    EXPECT_EQ(GoldValues(), (std::vector<int>{50, 50}));
    popup->OnCloseClick();
    ASSERT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }));
    // Only the date has to change for the steps to start over; the spin left from the day before
    // is still stored.
    world.GetClock().SetLocalNow(engine::DateTime(2024, 5, 16, 9, 0, 0, 0, engine::DateTimeKind::Local));
    Open(0);
    EXPECT_EQ(GoldValues(), (std::vector<int>{10, 10}));
    SpinToEnd();
    // The restarted first step pays 10 again, so 80 becomes 90.
    EXPECT_EQ(RewardsWorld::Coins(), coins + 10);
}

// While the result shows (the sector's flash, the amount flying into the coins), every coin sector
// still reads the amount paid, its number unsquashed; the step-up follows.
TEST_F(LuckyWheelScreenTest, ACoinSectorStepsUpOnlyAfterItsResultWasShown) {
    UILuckyWheelScreen::SetForceDailyItem(Type::Gold);
    Open(1);
    // This object is active only while the win is on show, which makes it the marker for the end
    // of the result.
    engine::GameObject* effect = popup->_animationItems.at(Type::Gold)->GetGameObject();
    world.Tap(popup->_rotateButton->GetGameObject());
    ASSERT_EQ(RewardsWorld::Coins(), 10);
    // The effect is inactive both before and after it plays, so inactive alone proves nothing. It
    // counts as gone only after it has been seen active.
    bool effectSeen = false, effectGone = false;
    for (int frame = 0; popup->Rotating(); ++frame) {
        // Bounds the loop, so a turn that never ends fails the test instead of hanging it.
        ASSERT_LT(frame, 3000);
        world.Step();
        if (effect->ActiveSelf()) effectSeen = true;
        else if (effectSeen) effectGone = true;
        // Once the effect has gone the sectors may step up on any frame, so the old amount is no
        // longer demanded.
        if (effectGone) continue;
        EXPECT_EQ(GoldValues(), (std::vector<int>{10, 10}));
        for (const auto& sector : popup->_wheel->_items)
            if (auto* gold = dynamic_cast<UILuckyWheelGoldItem*>(sector.Get()))
                EXPECT_FLOAT_EQ(gold->_valueText->GetRectTransform()->LocalScale().x, 1.0f);
    }
    // Fails too if the effect never appeared, in which case the step-up was never compared with
    // it.
    EXPECT_TRUE(effectGone);
    EXPECT_EQ(GoldValues(), (std::vector<int>{20, 20}));
}

// The wheel comes to rest with the drawn sector's own wedge under the pointer.
TEST_F(LuckyWheelScreenTest, TheSectorUnderThePointerIsTheOneGranted) {
    constexpr int Width = 540, Height = 960;
    // The check reads drawn pixels, so it is skipped where nothing can be drawn offscreen.
    if (!world.UseOffscreenRenderer(Width, Height)) GTEST_SKIP() << "no offscreen renderer here";
    engine::NullRenderer quiet(Width, Height);
    // One spin for each turn in the list. Every type comes up twice, so the second round starts
    // from where earlier turns left the wheel and not from its first position.
    Open(6);
    for (const Type type : {Type::LETTER_SELECT, Type::Energy, Type::Gold, Type::LETTER_SELECT, Type::Energy, Type::Gold}) {
        SCOPED_TRACE(ToString(type));
        UILuckyWheelScreen::SetForceDailyItem(type);
        DailyRewardItemUI* won = nullptr;  // the one sector of the type (coin sectors share one colour)
        for (const auto& sector : popup->_wheel->_items)
            if (sector->Type() == type) won = sector.Get();
        ASSERT_NE(won, nullptr);
        // The turn is played without drawing; its last frame is drawn.
        engine::Renderer::SetCurrent(&quiet);
        SpinToEnd();
        // The drawing renderer has to be back before the step, or the resting frame would go to
        // the null renderer and the pixels read below would be stale.
        engine::Renderer::SetCurrent(&world.GetRenderer());
        world.Step();
        // A spot on the pointer's line, between the hub and the sectors' names.
        const engine::Vector2 centre = engine::RectTransformUtility::ScreenCenter(popup->_wheel->GetRectTransform());
        const engine::Vector2 tip = engine::RectTransformUtility::ScreenCenter(
            popup->_wheel->GetTransform()->Find("Pointer")->GetGameObject()->GetRectTransform());
        const auto hub = popup->_wheel->GetTransform()->Find("Hub")->GetGameObject()->GetRectTransform()->GetWorldCorners();
        // Pixels per layout unit, taking the hub as 160 units wide. A hub drawn 80 pixels wide
        // gives 0.5, which puts the spot 125 * 0.5 = 62.5 pixels from the centre, outside the
        // hub's radius of 40.
        const float unit = (hub[2].x - hub[0].x) / 160.0f;
        const engine::Vector2 towards = tip - centre;
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
        // Dividing by the length leaves only the direction to the pointer, so the distance from
        // the centre does not depend on where the pointer sits.
        const engine::Vector2 spot{centre.x + towards.x / length * 125 * unit, centre.y + towards.y / length * 125 * unit};
        const std::vector<std::uint8_t> pixels = world.GetRenderer().ReadPixelsRgb(nullptr);
        // Screen y grows upwards while the picture's rows are counted from the top, hence the
        // flip; each pixel takes three bytes. A spot at (270, 700) is in row 260, so its index is
        // (260 * 540 + 270) * 3 = 422010.
        const std::size_t i =
            (static_cast<std::size_t>(Height - static_cast<int>(spot.y)) * Width + static_cast<int>(spot.x)) * 3;
        const engine::Color wedge =
            won->GetTransform()->Find("Wedge")->GetGameObject()->GetComponent<engine::Image>()->GetColor();
        // The component holds channels from 0 to 1 and the picture from 0 to 255, so the wedge
        // colour is scaled before comparing, with 12 levels of tolerance.
        EXPECT_NEAR(pixels[i], wedge.r * 255, 12);
        EXPECT_NEAR(pixels[i + 1], wedge.g * 255, 12);
        EXPECT_NEAR(pixels[i + 2], wedge.b * 255, 12);
    }
}

TEST_F(LuckyWheelScreenTest, ARespinTurnsBackTwiceForFreeAndGrantsItsOwnResult) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    UILuckyWheelScreen::SetForceDailyItem(Type::Respin);
    Open(2);
    world.Tap(popup->_rotateButton->GetGameObject());
    // The first draw was already made by the tap, so changing the forced type now affects only the
    // draw of the respin.
    UILuckyWheelScreen::SetForceDailyItem(Type::Gold);  // what the respin lands on
    // The second spin action marks the start of the respin, the moment from which its rotation is
    // measured.
    ASSERT_TRUE(world.StepUntil([&] { return actions.Count(EGameAction::RewardWheelSpin) == 2; }));
    const float afterFirst = popup->_wheel->Angle();
    ASSERT_TRUE(world.StepUntil([this] { return !popup->Rotating(); }));
    // The angle must fall by more than one full turn. The exact amount depends on the sector it
    // stops at, so only this bound is checked.
    EXPECT_LT(popup->_wheel->Angle(), afterFirst - 360.0f);  // two turns the other way
    // Two spins were stored and only the first turn took one.
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::DAILY_SPIN), 1);
    EXPECT_EQ(RewardsWorld::Coins(), 10);
}

TEST_F(LuckyWheelScreenTest, AChestIsGrantedAtTheDrawAndOnlyShownAfterTheTurn) {
    auto& analytics = world.Recorder<Testing::AnalyticsRecorder>();
    UILuckyWheelScreen::SetForceDailyItem(Type::Chest);
    Open(1);
    world.Tap(popup->_rotateButton->GetGameObject());
    // The contents of the chest are in the wallet before the wheel has stopped; the chest popup
    // later only presents them.
    EXPECT_EQ(RewardsWorld::Coins(), 40);
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::LETTER_NEXT), 1);
    const auto* call = analytics.Last(Analytics::EAnalyticsEvent::ChestOpening);
    ASSERT_TRUE(call);
    EXPECT_EQ(std::get<std::string>(*Testing::AnalyticsRecorder::Param(*call, "reward_id")), "wheel_chest_a");

    UIChestOpenScreen* chest = UIChestOpenScreen::Instance();
    ASSERT_TRUE(world.StepUntil([chest] { return chest->ScreenState() == UI::EScreenState::OPEN; }));
    ASSERT_TRUE(chest->Row());
    EXPECT_EQ(chest->Row()->UID(), "wheel_chest_a");
    // The popup opens with no reward reason, in keeping with a chest that has already been paid
    // out.
    EXPECT_EQ(chest->Reason(), ERewardsReason::NONE);
    EXPECT_TRUE(popup->Rotating());  // the turn ends with the chest popup
    // The claim button is not ready as soon as the popup opens, so the tap waits until it accepts
    // input.
    ASSERT_TRUE(world.StepUntil([chest] { return chest->_claimButton->Interactable(); }));
    EXPECT_FALSE(chest->_x2ButtonRect->GetGameObject()->ActiveSelf());
    world.Tap(chest->_claimButton->GetGameObject());
    ASSERT_TRUE(world.StepUntil([this] { return !popup->Rotating(); }));
    EXPECT_EQ(RewardsWorld::Coins(), 40);  // nothing granted twice
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::LETTER_NEXT), 1);
}

// OnDropItem both decides and pays: a true result means the reward is already in the wallet. The
// calls are therefore counted against the coins at the end.
TEST_F(LuckyWheelScreenTest, TheDrawRefusesWhatCannotBeGranted) {
    Open(1);
    DailyRewardItemUI* chestSector = nullptr;
    for (const auto& sector : popup->_wheel->_items)
        if (sector->Type() == Type::Chest) chestSector = sector.Get();
    ASSERT_TRUE(chestSector);
    const auto inactive = std::make_shared<LuckyWheelItemModel>(Type::Chest, 10, std::vector<std::string>{"wheel_off"});
    EXPECT_FALSE(popup->OnDropItem(chestSector, inactive));  // a reward id with no active row
    // The sector's own reward has an active row, so this call is accepted and pays the 40 coins
    // checked below.
    EXPECT_TRUE(popup->OnDropItem(chestSector, popup->_wheel->RewardOf(chestSector)));
    EXPECT_FALSE(popup->OnDropItem(chestSector, nullptr));
    EXPECT_TRUE(world.HasLog("DailyRewardUI -> OnDropItem -> type = Chest result = False"));

    // A forced type accepts only its own sectors; one that the wheel does not carry changes nothing.
    DailyRewardItemUI* letterSector = nullptr;
    for (const auto& sector : popup->_wheel->_items)
        if (sector->Type() == Type::LETTER_SELECT) letterSector = sector.Get();
    ASSERT_TRUE(letterSector);
    const auto letterItem = popup->_wheel->RewardOf(letterSector);
    UILuckyWheelScreen::SetForceDailyItem(Type::Chest);
    EXPECT_FALSE(popup->OnDropItem(letterSector, letterItem));
    // No sector of the test wheel has this type. Such a force is ignored, so the same letter
    // sector refused a moment ago is now accepted.
    UILuckyWheelScreen::SetForceDailyItem(Type::WORD_SELECT);
    EXPECT_TRUE(popup->OnDropItem(letterSector, letterItem));
    EXPECT_EQ(RewardsWorld::Coins(), 40);  // only the accepted chest above was granted
}

TEST_F(LuckyWheelScreenTest, ASpinThatCanWinNothingIsRefusedAndKeepsTheSpin) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    Open(1);
    // Only chests may be won, and no chest has a row to grant.
    for (const auto& sector : popup->_wheel->_items)
        if (sector->Type() == Type::Chest) popup->_wheel->RewardOf(sector.Get())->SetRewards({"wheel_off"});
    // The force rules out every other type and the loop above left each chest without a row, so
    // the draw has no candidate.
    UILuckyWheelScreen::SetForceDailyItem(Type::Chest);
    world.Tap(popup->_rotateButton->GetGameObject());
    // Gives a late start time to show itself before the state is checked.
    world.Advance(1);
    EXPECT_FALSE(popup->Rotating());
    EXPECT_EQ(popup->Spins(), 1);
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::DAILY_SPIN), 1);
    EXPECT_EQ(actions.Count(EGameAction::RewardWheelSpin), 0);
    // A refused spin must not be saved as the last one either.
    EXPECT_FALSE(PlayerPrefsManager::HasKey(EPlayerPrefsKey::daily_spin_last_time));
    EXPECT_TRUE(Shown(popup->_rotateButton));
    EXPECT_EQ(RewardsWorld::Coins(), 0);
}

namespace {

// Takes the place of the sound manager in the scene, so the popup's sounds can be counted instead
// of heard.
class RecordingSounds : public SoundManager {
public:
    std::vector<ESound> played;
    // Keeps only the sound and drops the callback, so code that waits for a sound to end is never
    // called back.
    void PlaySound(ESound sound, float, float, bool, std::function<void()>) override { played.push_back(sound); }
};

}  // namespace

TEST_F(LuckyWheelScreenTest, AFreeTurnSpendsNoSpinAndTheLastSpinTimeCanBeForcedADayBack) {
    auto& actions = world.Recorder<Testing::GameActionsRecorder>();
    EXPECT_EQ(UILuckyWheelScreen::LastSpinTime(), engine::DateTime::MinValue());
    UILuckyWheelScreen::SetForceDailyItem(Type::Gold);
    Open(1);
    // Called directly, Rotate starts a turn without charging for it; the charge belongs to the tap
    // on the Spin button.
    popup->Rotate();
    EXPECT_TRUE(popup->Rotating());
    popup->Rotate();  // a turn is under way: nothing
    EXPECT_EQ(actions.Count(EGameAction::RewardWheelSpin), 1);
    ASSERT_TRUE(world.StepUntil([this] { return !popup->Rotating(); }));
    EXPECT_EQ(RewardsWorld::Count(EInventoryItem::DAILY_SPIN), 1);
    EXPECT_EQ(popup->Spins(), 1);
    const engine::DateTime turned = UILuckyWheelScreen::LastSpinTime();
    EXPECT_EQ(turned, PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily_spin_last_time));
    EXPECT_NE(turned, engine::DateTime::MinValue());

    DebugProperties::ForceDailyReward.SetValue(true);
    const engine::DateTime forced = UILuckyWheelScreen::LastSpinTime();
    // The property is shared by the whole process, so it is switched off before any check and
    // cannot leak into later tests.
    DebugProperties::ForceDailyReward.SetValue(false);
    EXPECT_EQ(forced, engine::Clock::UtcNow() - engine::TimeSpan::FromDays(1));
    // Reading the forced time also saves it: the stored value is now one day before the clock's
    // UTC time.
    EXPECT_EQ(PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily_spin_last_time), forced);
}

TEST_F(LuckyWheelScreenTest, RewardHandlersActOnceThePopupHasHidden) {
    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<RecordingSounds>();
    Open(1);
    popup->OnOpenLettersReward();
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::CLOSING);
    const auto openLetter = [sounds] {
        return std::count(sounds->played.begin(), sounds->played.end(), ESound::wheel_open_letter);
    };
    // The hiding has started but the sound is queued until the popup is closed.
    EXPECT_EQ(openLetter(), 0);
    ASSERT_TRUE(world.StepUntil([this] { return popup->ScreenState() == UI::EScreenState::CLOSE; }));
    EXPECT_EQ(openLetter(), 1);
    world.Step(3);
    EXPECT_EQ(openLetter(), 1) << "a queued action runs once";

    // The ghost's seconds: granted at the sector picture's "invoke", the popup hides at "finish".
    Open(0);
    auto* sector = engine::GameObject::CreateUI("Sector")->AddComponent<UILuckyWheelDynamicItem>();
    auto* picture = engine::GameObject::CreateUI("Picture");
    // The builder makes the picture that the sector plays. RuntimeItemAs below returns the
    // component on that built object, not on the template.
    picture->SetBuilder([](engine::Transform* parent) {
        auto* made = engine::GameObject::CreateUI("Picture", parent);
        made->AddComponent<UILuckyWheelAnimItem>();
        return made;
    });
    sector->SetRuntimeItem(picture);
    auto* played = sector->RuntimeItemAs<UILuckyWheelAnimItem>();
    ASSERT_NE(played, nullptr);
    auto reward = std::make_shared<LuckyWheelItemModel>(Type::None, 1, std::vector<std::string>{"30"});
    const int banked = PlayerPrefsManager::GetInt(EPlayerPrefsKey::tovin_has_time);
    popup->OnTovinHintReward(sector, reward);
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::tovin_has_time), banked);
    // The grant comes at the half of the animation, and the extra 0.05 seconds carries the clock
    // past it. The item's only step is "30", so 30 is added.
    world.Advance(UILuckyWheelAnimItem::PlaySeconds / 2 + 0.05);
    EXPECT_EQ(PlayerPrefsManager::GetInt(EPlayerPrefsKey::tovin_has_time), banked + 30);
    EXPECT_EQ(popup->ScreenState(), UI::EScreenState::OPEN);
    world.Advance(UILuckyWheelAnimItem::PlaySeconds / 2);
    // The hiding may be under way or finished by now, so the test only asks that the popup is no
    // longer open.
    EXPECT_NE(popup->ScreenState(), UI::EScreenState::OPEN);
}

TEST(LuckyWheelAnimationsTest, AHandlerOnAnAnimatedChildPassesItsEventsToTheRewardAnimationAbove) {
    Testing::RewardsWorld world;
    auto* root = engine::GameObject::CreateUI("Reward");
    auto* animation = root->AddComponent<LuckyWheelAnimationItem>();
    // Puts the handler two levels below the animation, so it has to search past its direct parent
    // to find it.
    auto* child = engine::GameObject::CreateUI("Sparkles", engine::GameObject::CreateUI("Group", root->GetTransform())->GetTransform());
    auto* handler = child->AddComponent<LuckyWheelAnimationHandler>();
    std::vector<std::string> calls;
    animation->Play(nullptr, [&] { calls.push_back("invoke"); }, [&] { calls.push_back("next"); },
                    [&] { calls.push_back("finish"); });
    handler->AnimationHandle("invoke");
    handler->AnimationHandle("next");
    handler->AnimationHandle("other");
    // "end" is what runs the finish callback, and it also switches the reward object off. The
    // unknown "other" before it calls nothing.
    handler->AnimationHandle("end");
    EXPECT_EQ(calls, (std::vector<std::string>{"invoke", "next", "finish"}));
    EXPECT_FALSE(root->ActiveSelf());
    // Without a reward animation above it the handler does nothing.
    engine::GameObject::CreateUI("Alone")->AddComponent<LuckyWheelAnimationHandler>()->AnimationHandle("end");

    // A picture that is enabled again rests and forgets what it was to call.
    auto* pictureObject = engine::GameObject::CreateUI("Picture");
    auto* picture = pictureObject->AddComponent<UILuckyWheelAnimItem>();
    int picked = 0;
    // Both callbacks raise the same counter, so either one surviving the restart would show.
    picture->Play([&] { ++picked; }, [&] { ++picked; });
    pictureObject->SetActive(false);
    pictureObject->SetActive(true);
    EXPECT_FALSE(picture->IsPlaying());
    world.Advance(1);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(pictureObject->GetTransform()->LocalScale(), engine::Vector3::One());
}
