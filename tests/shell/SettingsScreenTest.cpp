// The settings popup: its switches, its buttons and the support mail.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ShellWorld.h"
#include "engine/core/Engine.h"
#include "foundation/GameConstants.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "sdk/share/FakeShareSheet.h"
#include "sdk/share/ShareService.h"
#include "foundation/SoundManager.h"
#include "foundation/StringTools.h"
#include "foundation/VibrationManager.h"
#include "services/RemoteConfig.h"
#include "puzzle/LevelsManager.h"
#include "shell/AppDataManager.h"
#include "shell/ApplicationController.h"
#include "shell/UISettingsScreen.h"

using namespace Vantor;
using Vantor::Screens::SettingsToggleUI;
using Vantor::Screens::UISettingsScreen;
using Vantor::Testing::ShellWorld;

namespace {

// The support mail's body: the saved data's JSON and the line that says it was cut, if any.
struct SupportMail {
    // Keyed by the location's position as decimal text, counted from "0". In each entry the tests
    // read a LocationState of 2 for the location being played and 3 for a completed one.
    nlohmann::json states;
    // Begins with its opening parenthesis; stays empty when the mail carries the data without such
    // a line.
    std::string cutLine;
};

// Takes the link apart in the reverse order of its making: prefix, percent codes, line breaks,
// Base64, JSON. The checks are EXPECT because gtest's ASSERT needs a function that returns void,
// so a wrong prefix is reported and the decoding goes on from the same offset.
SupportMail ReadSupportMail(const std::string& url) {
    const std::string start = "mailto:help@pellow.example?subject=Feedback&body=";
    EXPECT_EQ(url.rfind(start, 0), 0u) << url;
    std::string body;
    // "%2B" gives 0x2B, a plus sign; the extra two steps plus the loop's own one pass over all
    // three characters. A plus sign that is not encoded is kept as it stands and not read as a
    // space, which matters because Base64 uses it.
    for (std::size_t i = start.size(); i < url.size(); ++i) {
        if (url[i] == '%') {
            body += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            body += url[i];
        }
    }
    const std::string breaks = "\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(body.rfind(breaks, 0), 0u) << body;  // five line breaks, then the data in Base64
    SupportMail mail;
    // Base64 holds neither line breaks nor parentheses, so two breaks followed by a parenthesis
    // can only be the line after the data. The search starts behind the five leading breaks.
    const std::size_t cut = body.find("\r\n\r\n(", breaks.size());
    // The 4 skips the two line breaks and keeps the parenthesis.
    if (cut != std::string::npos) mail.cutLine = body.substr(cut + 4);
    // Without a cut line `cut` is npos; the length is then still far beyond the text, and substr
    // stops at the end of the body.
    mail.states = nlohmann::json::parse(StringTools::Base64Decode(body.substr(breaks.size(), cut - breaks.size())));
    return mail;
}

class SettingsScreenTest : public ::testing::Test {
protected:
    // Leaves every test with an open popup in the menu scene. The instance is read a second time
    // after Show, because the pointer kept must be the live popup and not a resources wrapper. A
    // failed ASSERT in here keeps the test body from running.
    void SetUp() override {
        world.EnterMenu();
        ASSERT_NE(UISettingsScreen::Instance(), nullptr);
        UISettingsScreen::Instance()->Show(true, false);
        world.Advance(0.5);
        settings = UISettingsScreen::Instance();
        ASSERT_FALSE(settings->IsResourcesWrapper());
        ASSERT_EQ(settings->ScreenState(), UI::EScreenState::OPEN);
        // Lets the tests count clips from zero, without those played on the way into the popup.
        world.ClearPlayedSounds();
    }

    // The name must exist, since the result is used without a check. Inactive objects are found
    // too.
    SettingsToggleUI* Toggle(const char* name) { return ShellWorld::FindObject(name)->GetComponent<SettingsToggleUI>(); }
    // Taps the first object of that name in tree order, so a name that several switches share
    // reaches only the first of them.
    void Tap(const char* name) { world.Tap(ShellWorld::FindObject(name)); }
    // Counts by a part of the clip's name; each match adds one.
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& sound : world.PlayedSounds()) n += sound.clip.find(clip) != std::string::npos;
        return n;
    }
    // The knob's horizontal offset from its anchor: negative for off and positive for on, resting
    // at -21 or 21 once the slide is over.
    float Knob(const char* toggle) {
        return ShellWorld::FindObject(toggle)->GetTransform()->Find("Track/Knob")->GetRectTransform()->AnchoredPosition().x;
    }

    ShellWorld world;
    UISettingsScreen* settings = nullptr;
};

}  // namespace

TEST_F(SettingsScreenTest, TheSwitchesShowTheSettingsAndEachTapFlipsAndSavesOne) {
    SoundManager* sound = SoundManager::Instance();
    EXPECT_TRUE(Toggle("Sound")->Status());
    EXPECT_TRUE(Toggle("Music")->Status());
    // A fresh installation on this platform starts without vibration.
    EXPECT_FALSE(Toggle("Vibration")->Status());
    // The search also covers inactive objects, so this shows that the switch is there but hidden.
    EXPECT_FALSE(ShellWorld::FindObject("Autozoom")->ActiveSelf());
    EXPECT_LT(Knob("Vibration"), 0.0f);

    Tap("Track");  // the sound switch comes first
    EXPECT_FALSE(sound->SoundOn());
    // The fallback is true, so a false can only come from a value that was really saved.
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_sound, true));
    EXPECT_EQ(Played("check_box_click"), 0);  // turning the sound off is silent
    // The knob slides; its exact resting place can be read only after this time.
    world.Advance(0.3);
    EXPECT_FALSE(Toggle("Sound")->Status());
    EXPECT_FLOAT_EQ(Knob("Sound"), -21.0f);
    Tap("Track");
    EXPECT_TRUE(sound->SoundOn());
    // Still one after two taps: the first switched the sound off and was silent, the second
    // switched it on and was heard.
    EXPECT_EQ(Played("check_box_click"), 1);

    // Each switch has a child named Track, so the later ones are reached through their own parent.
    world.Tap(ShellWorld::FindObject("Music")->GetTransform()->Find("Track")->GetGameObject());
    EXPECT_FALSE(sound->MusicOn());
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_music, true));

    world.Tap(ShellWorld::FindObject("Vibration")->GetTransform()->Find("Track")->GetGameObject());
    EXPECT_TRUE(UISettingsScreen::Vibration());
    EXPECT_TRUE(VibrationManager::IsEnable());
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_vibration));
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(Knob("Vibration"), 21.0f);
}

TEST_F(SettingsScreenTest, BackToMenuInTheMenuOnlyClosesThePopupShareAndRateReachOutside) {
    // The menu is already the active scene, so the button has nothing to load and the popup just
    // closes.
    Tap("LoadMenu");
    world.Advance(0.4);
    EXPECT_EQ(settings->ScreenState(), UI::EScreenState::CLOSE);
    EXPECT_FALSE(ScenesController::IsLoading());

    // The popup was closed but not destroyed, so the same pointer serves for the buttons that
    // follow.
    settings->Show(false, false);
    // Records the requests in place of the platform's share sheet, so the test can read what would
    // have been shared.
    auto sheet = std::make_shared<sdk::share::FakeShareSheet>();
    sdk::share::ShareService::Set(sheet);
    Tap("Share");
    ASSERT_EQ(sheet->requests.size(), 1u);
    EXPECT_EQ(sheet->requests[0].title, LocalizationManager::GetLocalization(ELocalizationItem::SharingFromSettingsTextTitle));
    EXPECT_NE(world.analytics->Last(Analytics::EAnalyticsEvent::ShareGameLink), nullptr);
    // The sheet is installed through a static call, so it is taken out again once its request has
    // been read.
    sdk::share::ShareService::Set(nullptr);

    Tap("Rate");
    EXPECT_EQ(world.OpenedUrls().back(), GameConstants::RateUrl());
    EXPECT_NE(world.analytics->Last(Analytics::EAnalyticsEvent::RateUsClick), nullptr);
}

TEST_F(SettingsScreenTest, TheSupportMailGoesOnlyToAPlainRemoteAddress) {
    RemoteConfigs::RemoteConfig* config = RemoteConfigs::RemoteConfig::Instance();
    ASSERT_NE(config, nullptr);
    struct Case {
        const char* address;
        bool opens;
    };
    // Only the plain address opens a link. The empty one, the one whose query part would add a
    // recipient and the one with two at signs must each open nothing.
    for (const Case& c : {Case{"", false}, Case{"help@pellow.example", true},
                          Case{"help@pellow.example?cc=all@else.example", false}, Case{"a@b@c", false}}) {
        SCOPED_TRACE(c.address);
        // The popup stays open through the loop, so each tap has to use the address set at that
        // moment and not one kept from when it was shown.
        config->SetValue(RemoteConfigs::ERemoteConfigKey::mail_support, c.address);
        const std::size_t before = world.OpenedUrls().size();
        Tap("Contact");
        // The number of links is compared before the last one is read; otherwise a link left from
        // an earlier case could pass for this one.
        ASSERT_EQ(world.OpenedUrls().size(), before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(world.OpenedUrls().back(),
                      "mailto:help@pellow.example?subject=Feedback&body=Hello%21%20%0d%0a%20My%20question%20is%3a%20");
        }
    }

    // With the saved data: five line breaks, then the locations' states as Base64 JSON; the locked
    // locations that do not fit are left out, from the last.
    config->SetValue(RemoteConfigs::ERemoteConfigKey::mail_support, "help@pellow.example");
    UISettingsScreen::SendEmail(true);
    const std::string url = world.OpenedUrls().back();
    // The limit holds for the finished link, with its prefix and percent codes, not for the data
    // before encoding.
    EXPECT_LE(url.size(), UISettingsScreen::MaxMailLinkLength);
    const SupportMail mail = ReadSupportMail(url);
    // Must come first: `mail` is const, and a const JSON object may not be indexed with a key it
    // lacks.
    ASSERT_TRUE(mail.states.contains("0"));
    EXPECT_EQ(mail.states["0"]["LocationState"], 2);  // the first location is the current one
    const std::size_t count = AppDataManager::GetLocationsStates().size();
    EXPECT_EQ(mail.cutLine, fmt::format("(saved data cut to {0} of {1} locations)", mail.states.size(), count));
    // With n entries and every position below n present, the kept ones are exactly the first n:
    // three entries must be "0", "1" and "2".
    for (std::size_t i = 0; i < mail.states.size(); ++i) EXPECT_TRUE(mail.states.contains(std::to_string(i))) << i;
}

TEST_F(SettingsScreenTest, ASupportMailTooLongForMailOpenersKeepsTheProgressAndSaysWhatIsLeftOut) {
    RemoteConfigs::RemoteConfig::Instance()->SetValue(RemoteConfigs::ERemoteConfigKey::mail_support,
                                                      "help@pellow.example");
    Words::LevelsManager* manager = ApplicationController::GetLevelManager(Words::ELocationType::Simple);
    ASSERT_NE(manager, nullptr);
    const int locations = manager->LocationsCount();
    // Locations are counted from 1 here but from 0 in the mail. With 10 locations this opens
    // number 9, so position 8 is current, 0 to 7 are completed and 9 stays locked.
    manager->OpenLevels(locations - 1, 1, true);  // all done up to the one before the last; the last locked
    UISettingsScreen::SendEmail(true);
    const std::string url = world.OpenedUrls().back();
    EXPECT_LE(url.size(), UISettingsScreen::MaxMailLinkLength);
    const SupportMail mail = ReadSupportMail(url);
    const int kept = static_cast<int>(mail.states.size());
    // Leaves room for the current location and at least two completed ones; the next check makes
    // sure that something was really cut.
    ASSERT_GT(kept, 2);
    ASSERT_LT(kept, locations);
    EXPECT_EQ(mail.cutLine, fmt::format("(saved data cut to {0} of {1} locations)", kept, locations));
    // The locked last location went first, then the oldest completed ones: the newest stay, with the current.
    for (int position = 0; position < locations; ++position) {
        // With 10 locations and 4 kept, this is true from 10 - 1 - 4 = 5 up to 8: the current
        // location and the three completed just before it.
        const bool expected = position >= locations - 1 - kept && position < locations - 1;
        EXPECT_EQ(mail.states.contains(std::to_string(position)), expected) << position;
    }
    EXPECT_EQ(mail.states[std::to_string(locations - 2)]["LocationState"], 2);
    EXPECT_EQ(mail.states[std::to_string(locations - 3)]["LocationState"], 3);
}

TEST_F(SettingsScreenTest, ThePageRewardIsPaidOnceAndOpensTheBrowserOnlyWhenTheGameWasNotLeft) {
    const int coins = ApplicationController::PlayerDataManager().CoinsCount();
    const std::size_t opened = world.OpenedUrls().size();
    // The social app took the player away within 0.2 s: no browser.
    settings->OnFBLikeClick();
    // The pause has to come before the time runs on, because the choice between app and browser
    // falls 0.2 s after the click.
    engine::Engine::SendApplicationPause(true);
    engine::Engine::SendApplicationPause(false);
    world.Advance(0.25);
    EXPECT_EQ(world.OpenedUrls().size(), opened);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins + UISettingsScreen::CoinsForFbLikePage());
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::fb_like));
    ASSERT_NE(world.analytics->Last(Analytics::EAnalyticsEvent::FbLikeForCoins), nullptr);
    // Once per popup.
    settings->OnFBLikeClick();
    world.Advance(0.25);
    EXPECT_EQ(ApplicationController::PlayerDataManager().CoinsCount(), coins + UISettingsScreen::CoinsForFbLikePage());

    // A new popup, and no social app: the page opens in the browser.
    settings->Hide(false, true);
    // From here on `settings` points to a destroyed popup and must not be used; the frame after it
    // lets the removal happen before Instance() is asked for a new one.
    engine::Object::Destroy(settings->GetGameObject());
    world.Step();
    UISettingsScreen::Instance()->Show(false, false);
    world.Step();
    UISettingsScreen::Instance()->OnFBLikeClick();
    world.Advance(0.25);
    // Counted from the start of the test, so this also proves that the first popup opened no page
    // with either click.
    ASSERT_EQ(world.OpenedUrls().size(), opened + 1);
    EXPECT_EQ(world.OpenedUrls().back(), UISettingsScreen::SocialPageWebUrl);
}
