// The analytics manager: masks reaching their providers, calls held until it exists, the first
// frame's launch, the overlay's log-only mode and payments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/DevUI.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "services/AnalyticsManager.h"

using namespace Vantor;
using namespace Vantor::Analytics;

namespace {

// An event core that takes no payments; it writes what it receives into a shared log as
// "<core>:<call>".
class EventOnlyCore : public IAnalyticsManagerCoreBase, public IAnalyticsManagerEvent {
public:
    // The log is held by reference and must outlive the core. All cores of a test write into the
    // same list, which is what makes their order comparable.
    EventOnlyCore(std::string name, EAnalyticsFlags flag, std::vector<std::string>& log)
        : _name(std::move(name)), _flag(flag), _log(log) {}
    EAnalyticsFlags Flag() const override { return _flag; }
    std::string Name() const override { return _name; }
    // Ready from the start, so any delay seen in a test comes from the manager and not from the
    // core.
    bool IsInitialized() const override { return true; }
    void TrackEvent(const std::string& eventName) override { _log.push_back(_name + ":" + eventName); }
    // The suffix is the number of parameters. "+0" means a call with an empty map, while no suffix
    // means the overload without a map.
    void TrackEvent(const std::string& eventName, const AnyValueMap& info) override {
        _log.push_back(_name + ":" + eventName + "+" + std::to_string(info.size()));
    }

protected:
    std::string _name;
    EAnalyticsFlags _flag;
    std::vector<std::string>& _log;
};

// An event core that also takes payments.
class ScriptedCore : public EventOnlyCore, public IAnalyticsManagerPurchase {
public:
    using EventOnlyCore::EventOnlyCore;
    // Records only the transaction id, so these tests do not check the product, price or currency
    // that arrive here.
    void TrackPayment(const std::string& transactionId, const std::string&, float, const std::string&) override {
        _log.push_back(_name + ":pay " + transactionId);
    }
};

// The manager is not built in the constructor, because some tests need calls made before it exists
// and others need different cores.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The overlay switch is static and outlives a test, so it is cleared both before and after
    // each one. Left on, it would keep events from the cores of the next test.
    AnalyticsManagerTest() { DevUI::SetActive(false); }
    ~AnalyticsManagerTest() override { DevUI::SetActive(false); }

    // A manager with the device's provider lists: events 4, 2, 16, 8; payments 4, 16, 64.
    AnalyticsManager* CreateManager() {
        // The order of the cores below is the order in which they receive each event. Only AM and
        // FI implement the purchase interface, so a payment for all providers reaches just these
        // two.
        auto* manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        manager->Initialize(AnalyticsManager::Cores{
            std::make_shared<ScriptedCore>("AM", EAnalyticsFlags::AppMetrica, log),
            std::make_shared<EventOnlyCore>("FB", EAnalyticsFlags::Facebook, log),
            std::make_shared<ScriptedCore>("FI", EAnalyticsFlags::Firebase, log),
            std::make_shared<EventOnlyCore>("AF", EAnalyticsFlags::AppsFlyer, log),
        });
        return manager;
    }

    engine::testing::World world;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(AnalyticsManagerTest, EachMaskReachesItsProvidersInListOrder) {
    CreateManager();
    struct Case {
        EAnalyticsFlags mask;
        std::vector<std::string> reached;
    };
    // One parameter, hence the "+1" in every expected entry.
    const AnyValueMap info{{"level", std::string("1_1")}};
    // The masks go from widest to narrowest: GameEventProviders leaves out AppsFlyer,
    // SocialEventProviders leaves out Firebase as well, and NONE reaches nobody.
    for (const Case& c :
         {Case{EAnalyticsFlags::ALL, {"AM:LevelStart+1", "FB:LevelStart+1", "FI:LevelStart+1", "AF:LevelStart+1"}},
          Case{GameEventProviders, {"AM:LevelStart+1", "FB:LevelStart+1", "FI:LevelStart+1"}},
          Case{SocialEventProviders, {"AM:LevelStart+1", "FB:LevelStart+1"}},
          Case{EAnalyticsFlags::AppMetrica, {"AM:LevelStart+1"}}, Case{EAnalyticsFlags::NONE, {}}}) {
        log.clear();
        AnalyticsManager::TrackEvent(EAnalyticsEvent::LevelStart, info, c.mask);
        EXPECT_EQ(log, c.reached) << static_cast<int32_t>(c.mask);
    }
    log.clear();
    AnalyticsManager::TrackEvent(EAnalyticsEvent::ClearAppData, EAnalyticsFlags::Facebook);
    EXPECT_EQ(log, std::vector<std::string>{"FB:ClearAppData"});
    EXPECT_TRUE(world.HasLog("TrackEvent: ClearAppData"));
}

TEST_F(AnalyticsManagerTest, CallsMadeBeforeTheManagerGoOutFirstAndOnlyOnce) {
    AnalyticsManager::TrackEvent(EAnalyticsEvent::FirstAppLaunch, AnyValueMap{}, EAnalyticsFlags::ALL);
    AnalyticsManager::TrackPayment("t0", "gold", 1.0f, "EUR", EAnalyticsFlags::ALL);
    AnalyticsManager::TrackEvent(EAnalyticsEvent::SessionStart, EAnalyticsFlags::AppMetrica);
    // The payment waits in the same queue as the events, which is how its place between them is
    // kept.
    EXPECT_EQ(AnalyticsManager::CachedEvents().size(), 3u);
    EXPECT_TRUE(world.HasLog(engine::LogType::Warning, "AnalyticsManager -> Cache event: FirstAppLaunch"));
    EXPECT_TRUE(log.empty());

    CreateManager();
    AnalyticsManager::TrackEvent(EAnalyticsEvent::LevelStart, EAnalyticsFlags::AppMetrica);
    // The three held calls come before LevelStart, each with the mask it was made with.
    // FirstAppLaunch for all gives four entries, the payment two, since FB and AF take none, and
    // SessionStart one. The new LevelStart makes eight.
    EXPECT_EQ(log, (std::vector<std::string>{"AM:FirstAppLaunch+0", "FB:FirstAppLaunch+0", "FI:FirstAppLaunch+0",
                                             "AF:FirstAppLaunch+0", "AM:pay t0", "FI:pay t0", "AM:SessionStart",
                                             "AM:LevelStart"}));
    EXPECT_TRUE(AnalyticsManager::CachedEvents().empty());
    // A second call after the queue was emptied shows that held calls are not sent again with each
    // new event.
    log.clear();
    AnalyticsManager::TrackEvent(EAnalyticsEvent::LevelComplete, EAnalyticsFlags::AppMetrica);
    EXPECT_EQ(log, std::vector<std::string>{"AM:LevelComplete"});
}

TEST_F(AnalyticsManagerTest, AManagerWithoutCoresHoldsAndItsFirstFrameTracksTheLaunch) {
    auto* manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    // The first frame makes the manager track its launch by itself. It has no cores yet, so the
    // call is held although the manager exists.
    world.Step();
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(AnalyticsManager::CachedEvents().size(), 1u);
    EXPECT_EQ(AnalyticsManager::CachedEvents().front().eventId, EAnalyticsEvent::AppLaunch);
    manager->Initialize(AnalyticsManager::Cores{std::make_shared<ScriptedCore>("AM", EAnalyticsFlags::AppMetrica, log)});
    AnalyticsManager::TrackEvent(EAnalyticsEvent::LevelStart, EAnalyticsFlags::ALL);
    // The launch was tracked with three parameters and LevelStart through the overload without a
    // map. The mask ALL reaches only AM, the one core present.
    EXPECT_EQ(log, (std::vector<std::string>{"AM:AppLaunch+3", "AM:LevelStart"}));
}

TEST_F(AnalyticsManagerTest, TheDeveloperOverlayLogsEventsWithoutSendingUnlessForced) {
    CreateManager();
    DevUI::SetActive(true);
    AnalyticsManager::TrackEvent(EAnalyticsEvent::WordTry, AnyValueMap{{"tries_count", 3}, {"is_dublicate", true}},
                                 EAnalyticsFlags::AppMetrica);
    AnalyticsManager::TrackPayment("t1", "gold", 1.0f, "EUR", EAnalyticsFlags::ALL);
    // The overlay stops payments as well as events.
    EXPECT_TRUE(log.empty());
    // The logged parameters keep the order they were given in, with 3 as a number and true as a
    // boolean.
    EXPECT_TRUE(world.HasLog(R"(AnalyticsManager -> TrackEvent: WordTry -> {"tries_count":3,"is_dublicate":true})"));
    AnalyticsManager::SetForceSendAnalyticsForDev(true);
    AnalyticsManager::TrackEvent(EAnalyticsEvent::WordTry, AnyValueMap{}, EAnalyticsFlags::AppMetrica);
    // Only the event tracked after forcing is here. The earlier event and payment were dropped,
    // not held for later.
    EXPECT_EQ(log, std::vector<std::string>{"AM:WordTry+0"});
}

TEST_F(AnalyticsManagerTest, PaymentsSkipSwitchedOffProviders) {
    // Built by hand because the usual set has no Appodeal core. All three cores take payments, so
    // a missing entry can only come from the switch.
    auto* manager = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    manager->Initialize(AnalyticsManager::Cores{
        std::make_shared<ScriptedCore>("AM", EAnalyticsFlags::AppMetrica, log),
        std::make_shared<ScriptedCore>("FI", EAnalyticsFlags::Firebase, log),
        std::make_shared<ScriptedCore>("AP", EAnalyticsFlags::Appodeal, log),
    });
    AnalyticsManager::SetEnableAnalytics(EAnalyticsFlags::Appodeal, false);
    AnalyticsManager::TrackPayment("t2", "gold", 4.99f, "EUR", EAnalyticsFlags::ALL);
    EXPECT_EQ(log, (std::vector<std::string>{"AM:pay t2", "FI:pay t2"}));
    // The log line prints the flag as its number, which is 64 for Appodeal.
    EXPECT_TRUE(world.HasLog("SetEnableStatistic: 64 false"));
    // Events do not consult the switch.
    log.clear();
    AnalyticsManager::TrackEvent(EAnalyticsEvent::AppLaunch, EAnalyticsFlags::Appodeal);
    EXPECT_EQ(log, std::vector<std::string>{"AP:AppLaunch"});
    AnalyticsManager::SetEnableAnalytics(EAnalyticsFlags::Appodeal, true);
    log.clear();
    // With the provider switched on again, the same kind of payment that was skipped above goes
    // through.
    AnalyticsManager::TrackPayment("t3", "gold", 4.99f, "EUR", EAnalyticsFlags::Appodeal);
    EXPECT_EQ(log, std::vector<std::string>{"AP:pay t3"});
}
