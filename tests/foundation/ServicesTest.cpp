// The services seen from the foundation: remote defaults and converters, analytics events and their
// parameters, the rate request and mail links.
#include <gtest/gtest.h>

#include "FoundationWorld.h"
#include "GameRecorders.h"
#include "engine/platform/PlayerPrefs.h"
#include "foundation/LocalizationManager.h"
#include "foundation/GameConstants.h"
#include "foundation/MailSender.h"
#include "services/AnalyticsController.h"
#include "shell/ApplicationController.h"
#include "services/AnalyticsParamsNames.h"
#include "services/RemoteConfigConverters.h"
#include "services/RemoteConfigValues.h"

using namespace Vantor;
using namespace Vantor::Analytics;
using Vantor::RemoteConfigs::RemoteConfigConverters;
using Vantor::RemoteConfigs::RemoteConfigValues;
using Rec = Vantor::Testing::AnalyticsRecorder;

namespace {
// Service calls are made directly and judged by what leaves them: the returned value, the
// analytics call caught by the recorder, or the link the world notes instead of opening.
// FoundationWorld supplies the packed remote defaults and the saved data that some of the events
// read. Parameters are looked up by name and unpacked with std::get, which throws if the stored
// type is not the expected one, so types are checked along with values.
class ServicesTest : public ::testing::Test {
protected:
    Testing::FoundationWorld world;
    Rec& analytics = world.Recorder<Rec>();
};
}  // namespace

TEST_F(ServicesTest, RemoteValuesReadThePackedDefaults) {
    EXPECT_EQ(RemoteConfigValues::start_coins_count(), 50);
    EXPECT_TRUE(RemoteConfigValues::ads_banner_enable());
    EXPECT_EQ(RemoteConfigValues::coins_for_solve_word(), 0);  // "3x" is not a number
    EXPECT_EQ(RemoteConfigValues::mail_support(), "help@example.org");
    EXPECT_EQ(RemoteConfigValues::hint_tovin_idle_delay(), 0);  // no item: the code default
    EXPECT_EQ(RemoteConfigValues::inventory_items(), "");
}

// Uses no fixture: the converters are static and work from their argument alone.
TEST(RemoteConfigConverters, TextsToValues) {
    // Spaces around the number and a sign are accepted, but one stray character makes the whole
    // text 0, so "3x" is not 3. A number beyond the int range also gives 0 and is not cut to the
    // largest int.
    const std::vector<std::pair<std::string, int>> ints = {{"12", 12}, {" -4 ", -4}, {"+7", 7}, {"3x", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [text, value] : ints) EXPECT_EQ(RemoteConfigConverters::IntFromString(text), value) << text;
    // Case and outer spaces do not matter, but the word does: "1" is false.
    const std::vector<std::pair<std::string, bool>> bools = {{"true", true}, {" TRUE ", true}, {"False", false}, {"1", false}, {"", false}};
    for (const auto& [text, value] : bools) EXPECT_EQ(RemoteConfigConverters::BoolFromString(text), value) << text;
    EXPECT_FLOAT_EQ(RemoteConfigConverters::FloatFromString("2.5"), 2.5f);
    EXPECT_EQ(RemoteConfigConverters::FloatFromString("two"), 0.0f);
    EXPECT_EQ(RemoteConfigConverters::BoolToString(true), "true");
}

TEST_F(ServicesTest, LevelTimeBuckets) {
    // A label names the lower edge of its bucket: 59 seconds falls in "45s", and 1799, one second
    // short of half an hour, in "25m". From 1800 on there is one open bucket. A negative time
    // gives "0" without a unit, which keeps it apart from the real "0s".
    const std::vector<std::pair<int, std::string>> cases = {
        {-1, "0"}, {0, "0s"}, {4, "0s"}, {5, "5s"}, {59, "45s"}, {60, "1m"}, {1799, "25m"}, {1800, "30m"}, {99999, "30m"}};
    for (const auto& [seconds, label] : cases) EXPECT_EQ(AnalyticsController::LevelTimeBucket(seconds), label) << seconds;
}

TEST_F(ServicesTest, WordEventsCarryTheirParameters) {
    // The third argument is the number of words left: 1 marks the last word, 4 in the second call
    // does not.
    AnalyticsController::TrackWordComplete("", 12, 1, 3, EAnalyticsFlags::AppMetrica);
    const auto* empty = analytics.Last(EAnalyticsEvent::WordComplete);
    ASSERT_NE(empty, nullptr);
    // An empty word drops both "word" and "letters_count" instead of sending them empty.
    EXPECT_EQ(Rec::ParamNames(*empty), (std::vector<std::string>{"is_last_word", "left_words", "tries_count", "level_time"}));
    EXPECT_TRUE(std::get<bool>(*Rec::Param(*empty, "is_last_word")));

    AnalyticsController::TrackWordComplete("ЁЖИК", 12, 4, 3, EAnalyticsFlags::AppMetrica);
    const auto* word = analytics.Last(EAnalyticsEvent::WordComplete);
    EXPECT_EQ(Rec::ParamNames(*word),
              (std::vector<std::string>{"word", "letters_count", "is_last_word", "left_words", "tries_count", "level_time"}));
    // Letters are counted, not bytes: these four Cyrillic letters take eight bytes in UTF-8.
    EXPECT_EQ(std::get<int32_t>(*Rec::Param(*word, "letters_count")), 4);
    EXPECT_FALSE(std::get<bool>(*Rec::Param(*word, "is_last_word")));
}

TEST_F(ServicesTest, UsedHintCountsEachItemInTheSavedData) {
    // The number is the running count for this item, raised by each call: 1, then 2.
    for (int expected : {1, 2}) {
        AnalyticsController::TrackUsedHint(Words::EInventoryItem::LETTER_NEXT, EAnalyticsFlags::AppMetrica);
        const auto* call = analytics.Last(EAnalyticsEvent::UsedHint);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(std::get<std::string>(*Rec::Param(*call, "item_id")), "LETTER_NEXT");
        EXPECT_EQ(std::get<int32_t>(*Rec::Param(*call, "hint_number")), expected);
    }
    AnalyticsController::TrackUsedHint(Words::EInventoryItem::WORD_NEXT, EAnalyticsFlags::AppMetrica);
    // Another item has its own counter and starts at 1, leaving the first one at 2.
    EXPECT_EQ(std::get<int32_t>(*Rec::Param(*analytics.Last(EAnalyticsEvent::UsedHint), "hint_number")), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("_hint_use_numberLETTER_NEXT"), 2);
}

TEST_F(ServicesTest, EventsAreHeldUntilProvidersExist) {
    LocalizationManager::SetLanguage(ELanguage::Russian, true, false);
    // Tracked while no provider is there to take it, so the event has to wait in the cache.
    AnalyticsController::TrackSessionStart(EAnalyticsFlags::ALL);
    // Calling back() on an empty container is undefined, so the test must stop here if nothing was
    // held.
    ASSERT_FALSE(AnalyticsManager::CachedEvents().empty());
    const auto& held = AnalyticsManager::CachedEvents().back();
    EXPECT_EQ(held.eventId, EAnalyticsEvent::SessionStart);
    EXPECT_EQ(held.mask, EAnalyticsFlags::ALL);
    // The held event already has its shared parameters, including the language set above, so they
    // are filled in when tracking and not at delivery.
    EXPECT_EQ(Rec::ParamNames(held), (std::vector<std::string>{"loc_code", "session_number", "game_day"}));
    EXPECT_EQ(std::get<std::string>(*Rec::Param(held, "loc_code")), "ru");
}

TEST_F(ServicesTest, RateRequestOpensTheStorePageAndIsTracked) {
    ApplicationController::RateUs(UI::EScreenId::Settings);
    // Stops the test before the index below if no link was opened.
    ASSERT_EQ(world.OpenedUrls().size(), 1u);
    EXPECT_EQ(world.OpenedUrls()[0], GameConstants::RateUrl());
    const auto* call = analytics.Last(EAnalyticsEvent::RateUsClick);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::get<std::string>(*Rec::Param(*call, "window_name")), "Settings");
}

TEST_F(ServicesTest, MailLinksEscapeTheirTexts) {
    // Bytes are escaped one by one with lower-case hex digits, so each Cyrillic letter gives two
    // groups: "ж" becomes %d0%b6. Hyphen, underscore and dot stay as they are.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a b", "a%20b"}, {"1+1=2", "1%2b1%3d2"}, {"ёж", "%d1%91%d0%b6"}, {"plain-text_1.0", "plain-text_1.0"}};
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Tools::MailSender::EscapeURL(text), escaped) << text;
    Tools::MailSender::Send("help@example.org", "Level 1_2", "Hi & bye");
    ASSERT_EQ(world.OpenedUrls().size(), 1u);
    // The ampersand in the body must become %26, or a mail program would take it for the start of
    // another field. The address itself is not escaped, so its @ stays readable.
    EXPECT_EQ(world.OpenedUrls()[0], "mailto:help@example.org?subject=Level%201_2&body=Hi%20%26%20bye");
    EXPECT_NE(analytics.Last(EAnalyticsEvent::SendEmail), nullptr);
}
