// The analytics provider cores: build order, attribution milestones, conversion data, app-open
// links, and held calls of the backend and social cores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/PlayerPrefsManager.h"
#include "services/FacebookController.h"
#include "services/analytics/AnalyticsConfigs.h"
#include "services/analytics/AppMetricaObject.h"
#include "services/analytics/AppsFlyerAnalyticsManagerCore.h"
#include "services/analytics/FacebookAnalyticsManagerCore.h"
#include "services/analytics/FirebaseAnalyticsManagerCore.h"
#include "services/analytics/YandexAppMetricaAnalyticsManagerCore.h"
#include "tests/services/remote/MobileBackendWorld.h"

using namespace Vantor;
using namespace Vantor::Analytics;
using sdk::mobile::AnalyticsParameter;

namespace {

class ProviderCoresTest : public ::testing::Test {
protected:
    // Keeps the order of sending and leaves out the values.
    std::vector<std::string> AttributionEventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, values] : world.attribution->events) names.push_back(name);
        return names;
    }

    Testing::MobileBackendWorld world;
};

}  // namespace

TEST_F(ProviderCoresTest, TheConfigsBuildTheCoresInTheirOrder) {
    AnalyticsConfigs configs;
    // The keys are set before the cores are built, because building hands them on: the third one
    // is the attribution key checked below.
    configs.SetKeys({"AppMetrica", "", "dev-key"});
    std::vector<EAnalyticsFlags> flags;
    for (const auto& core : configs.GetAnalytics()) flags.push_back(core->Flag());
    EXPECT_EQ(flags, (std::vector<EAnalyticsFlags>{EAnalyticsFlags::AppMetrica, EAnalyticsFlags::Facebook,
                                                   EAnalyticsFlags::Firebase, EAnalyticsFlags::Appodeal,
                                                   EAnalyticsFlags::AppsFlyer}));
    // Building the list is enough to start attribution and to create the object that receives its
    // callbacks.
    EXPECT_EQ(world.attribution->appId, "com.vantor.pellow");
    EXPECT_EQ(world.attribution->devKey, "dev-key");
    EXPECT_EQ(world.attribution->callbackObject, "AppsFlyerTrackerCallbacks");
    EXPECT_NE(engine::GameObject::Find("AppsFlyerTrackerCallbacks"), nullptr);
}

TEST_F(ProviderCoresTest, AttributionGetsADayMilestoneBeforeTheDayLaunchOnChosenDays) {
    AppsFlyerAnalyticsManagerCore core("key", "app", false);
    struct Case {
        const char* day;
        std::vector<std::string> events;
    };
    // Days 7 and 30 send an event of their own ahead of the general one, while day 5 sends only
    // the general one. "x" is not a number, and the general event still goes out.
    for (const Case& c : {Case{"7", {"AppLaunchInDay_7", "AppLaunchInDay"}}, Case{"5", {"AppLaunchInDay"}},
                          Case{"30", {"AppLaunchInDay_30", "AppLaunchInDay"}}, Case{"x", {"AppLaunchInDay"}}}) {
        world.attribution->events.clear();
        core.TrackEvent("AppLaunchInDay", AnyValueMap{{"loc_code", std::string("en")}, {"game_day", std::string(c.day)}});
        EXPECT_EQ(AttributionEventNames(), c.events) << c.day;
    }
    world.attribution->events.clear();
    // The day may also be an integer: 14 gives a milestone just as the text "7" does.
    core.TrackEvent("AppLaunchInDay", AnyValueMap{{"game_day", 14}, {"new_user", true}, {"none", AnyValue{}}});
    ASSERT_EQ(world.attribution->events.size(), 2u);
    // The milestone carries no values; they all go with the general event.
    EXPECT_TRUE(world.attribution->events[0].second.empty());
    // Every value becomes text, and the parameter that holds no value is left out instead of being
    // sent empty.
    EXPECT_EQ(world.attribution->events[1].second,
              (AppsFlyerAnalyticsManagerCore::Texts{{"game_day", "14"}, {"new_user", "True"}}));
}

TEST_F(ProviderCoresTest, ConversionDataSelectsTheCampaignInLowerCase) {
    AppsFlyerAnalyticsManagerCore core("key", "app", false);
    // Creating the core registers the listener. The test stops here if it is missing, since it is
    // called directly below.
    ASSERT_NE(world.attribution->listener, nullptr);
    world.attribution->listener->didReceiveConversionData(R"({"campaign":"Spring_FB","media_source":"x"})");
    const auto* call = world.analytics.Last(EAnalyticsEvent::Campaign);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*call, "item_id")), "spring_fb");
    EXPECT_EQ(call->mask, GameEventProviders);
    // The lower-case name is stored as well as sent, so the checks after the bad data can show
    // that it was not overwritten.
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "spring_fb");
    // Bad data is logged and selects nothing.
    world.attribution->listener->didReceiveConversionData("{oops");
    world.attribution->listener->didReceiveConversionData(R"({"af_status":"Organic"})");
    EXPECT_EQ(PlayerPrefsManager::GetString(EPlayerPrefsKey::ads_campaign), "spring_fb");
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "AppsFlyerAnalyticsManagerCore -> OnReceiveConversionData"));
}

TEST_F(ProviderCoresTest, AppOpenLinksWaitForAListenerAndBadOnesAreDropped) {
    AppsFlyerAnalyticsManagerCore core("key", "app", false);
    auto* listener = world.attribution->listener;
    // Nobody listens yet, so good links are stored. Of the three calls only this one leaves a
    // link: the second has no URI in it, and the third is not valid JSON.
    listener->onAppOpenAttribution(R"({"link":"pellow://open?level=3"})");
    listener->onAppOpenAttribution(R"({"link":"no uri here"})");
    listener->onAppOpenAttribution("[broken");
    EXPECT_EQ(AppsFlyerAnalyticsManagerCore::GetReceivedAppOpenAttribution(),
              std::vector<std::string>{"pellow://open?level=3"});
    EXPECT_TRUE(world.HasLog("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution  = "));
    // Emptied so that the last check can tell whether the next link was stored.
    AppsFlyerAnalyticsManagerCore::ClearReceivedAppOpenAttribution();
    std::vector<std::string> heard;
    AppsFlyerAnalyticsManagerCore::onReceiveAppOpenAttribution.Add([&](const std::string& uri) { heard.push_back(uri); });
    listener->onAppOpenAttribution(R"({"link":"https://pellow.example/l"})");
    EXPECT_EQ(heard, std::vector<std::string>{"https://pellow.example/l"});
    // With a listener present the link goes straight to it and is not stored too, so it cannot be
    // handled twice.
    EXPECT_TRUE(AppsFlyerAnalyticsManagerCore::GetReceivedAppOpenAttribution().empty());
}

TEST_F(ProviderCoresTest, TheBackendCoreWaitsForReadinessAndSendsTypedParameters) {
    FirebaseAnalyticsManagerCore core;
    core.TrackEvent("FirebaseRemoteConfigLoaded", AnyValueMap{{"success", true}, {"time", 3}, {"money", 4.5f}});
    core.TrackPayment("t1", "gold_2", 4.99f, "EUR");
    // Events and payments wait in one queue, which keeps them in the order they were made.
    EXPECT_EQ(core.HeldCalls(), 2u);
    EXPECT_TRUE(world.backend->events.empty());

    world.MakeBackendReady();
    ASSERT_EQ(world.backend->events.size(), 2u);
    const auto& event = world.backend->events[0];
    EXPECT_EQ(event.name, "FirebaseRemoteConfigLoaded");
    ASSERT_EQ(event.parameters.size(), 3u);
    // std::get throws on a different type, so these lines check the types as well: the boolean
    // arrives as text, the int as a 64-bit integer and the float as a double. 4.5 is exact in both
    // float and double, so widening does not change it.
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), "True");
    EXPECT_EQ(std::get<int64_t>(event.parameters[1].value), 3);
    EXPECT_DOUBLE_EQ(std::get<double>(event.parameters[2].value), 4.5);
    // The warning does not cost the event a parameter; all three were found above.
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning,
                             "FirebaseAnalyticsManagerCore: TrackEvent FirebaseRemoteConfigLoaded: unsupported type of parameter"));
    // A payment becomes an ordinary event named "purchase", with the product id as its first
    // parameter.
    const auto& purchase = world.backend->events[1];
    EXPECT_EQ(purchase.name, "purchase");
    ASSERT_EQ(purchase.parameters.size(), 3u);
    EXPECT_EQ(purchase.parameters[0].name, "item_id");
    EXPECT_EQ(std::get<std::string>(purchase.parameters[0].value), "gold_2");
    EXPECT_EQ(purchase.parameters[2].name, "currency");
    // Once ready, calls go out at once.
    core.TrackEvent("AppLaunch");
    EXPECT_EQ(world.backend->events.size(), 3u);
    EXPECT_EQ(core.HeldCalls(), 0u);
}

TEST_F(ProviderCoresTest, TheSecondAnalyticsSdkStartsOnlyWithItsPackedObject) {
    // Cleared so that a core counts as initialised only through what this test does.
    world.appMetrica->started = false;
    YandexAppMetricaAnalyticsManagerCore unnamed("");
    EXPECT_FALSE(unnamed.IsInitialized());
    // A name that no packed object has starts nothing.
    YandexAppMetricaAnalyticsManagerCore unpacked("AppMetrica");
    EXPECT_FALSE(unpacked.IsInitialized());
    // The failed start must not leave an empty object behind under that name.
    EXPECT_EQ(engine::GameObject::Find("AppMetrica"), nullptr);
    EXPECT_TRUE(world.HasLog("YandexAppMetricaAnalyticsManagerCore -> no packed object 'AppMetrica'"));

    // From here on the name has a packed object behind it, so the same argument that failed above
    // now starts the SDK.
    AppMetricaObject::Register();
    YandexAppMetricaAnalyticsManagerCore named("AppMetrica");
    EXPECT_TRUE(named.IsInitialized());
    ASSERT_NE(engine::GameObject::Find("AppMetrica"), nullptr);
    YandexAppMetricaAnalyticsManagerCore again("AppMetrica");  // the object is made once
    int objects = 0;
    // Adds one for each pointer that is not null.
    for (auto* object : engine::Object::FindObjectsOfType<AppMetricaObject>()) objects += object != nullptr;
    EXPECT_EQ(objects, 1);
    named.TrackPayment("t1", "gold", 2.5f, "USD");
    ASSERT_EQ(world.appMetrica->reports.size(), 1u);
    EXPECT_EQ(world.appMetrica->reports[0].kind, "revenue");
    EXPECT_DOUBLE_EQ(std::get<double>(world.appMetrica->reports[0].params[0].value), 2.5);
}

TEST_F(ProviderCoresTest, SocialEventsWaitWhileTheSocialNetworkIsNotReady) {
    // The held calls below exist only while the network is not ready. Where it starts ready, the
    // test would prove nothing and is skipped.
    if (Facebook::FacebookController::IsInit()) GTEST_SKIP() << "the social network starts ready here";
    FacebookAnalyticsManagerCore core;
    core.TrackEvent("AppLaunch");
    core.TrackEvent("LevelStart", AnyValueMap{{"level", std::string("1_2")}});
    EXPECT_EQ(core.HeldCalls(), 2u);
    // A ready event while still not initialised keeps them, in order, without looping.
    Facebook::FacebookController::onInitialize.Invoke();
    // Still two, so the calls were neither lost nor doubled by the attempt.
    EXPECT_EQ(core.HeldCalls(), 2u);
    EXPECT_TRUE(world.facebook->reports.empty());
}

TEST_F(ProviderCoresTest, HeldBackendCallsKeepTheirPlaceBeforeCallsMadeInTheReadyEvent) {
    // Declared empty first because the handler captures it by reference. The handler must be added
    // before the core exists, yet it runs only after the core has been built.
    std::unique_ptr<FirebaseAnalyticsManagerCore> core;
    // Heard before the core hears the ready event, as the remote configuration does.
    Firebase::FirebaseController::onInitialized.Add([&](bool) { core->TrackEvent("Segment"); });
    core = std::make_unique<FirebaseAnalyticsManagerCore>();
    core->TrackEvent("AppLaunch");
    // During this call the handler tracks Segment while AppLaunch is still held. The backend is
    // already ready, so sending Segment at once would put it first; the core has to let the held
    // call go before it.
    world.MakeBackendReady();
    std::vector<std::string> names;
    for (const auto& event : world.backend->events) names.push_back(event.name);
    EXPECT_EQ(names, (std::vector<std::string>{"AppLaunch", "Segment"}));
}
