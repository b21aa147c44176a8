// The link receiver: query splitting, links handled after the menu starts, records without secret
// values, failed backends and push messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/GameRecorders.h"
#include "sdk/links/FakeLinksSdk.h"
#include "sdk/links/LinksService.h"
#include "sdk/notifications/FakePushMessages.h"
#include "sdk/notifications/PushService.h"
#include "services/FirebaseController.h"
#include "services/FirebaseDynamicLinksController.h"
#include "services/FirebaseMessagingController.h"
#include "shell/ShellWorld.h"

using namespace Vantor;
using Firebase::FirebaseDynamicLinksController;
using Firebase::FirebaseMessagingController;
using Query = FirebaseDynamicLinksController::QueryCollection;
using sdk::links::DynamicLink;

namespace {

// Puts the query into both the full address and the separate query field, so the two cannot
// disagree in a test.
DynamicLink Link(const std::string& query) { return DynamicLink{"pellow://link?" + query, query}; }

// Gives each test fake link and push services and collects every query the receiver raises, in
// order of arrival.
class LinkReceiverTest : public ::testing::Test {
protected:
    LinkReceiverTest() {
        // The services are installed before a test initializes a controller, so that the
        // controllers find the fakes.
        sdk::links::LinksService::Set(links);
        sdk::notifications::PushService::Set(push);
        FirebaseDynamicLinksController::onReceiveDynamicLink.Add([this](const Query& q) { received.push_back(q); });
    }
    ~LinkReceiverTest() override {
        // The services are shared by the whole process, so the fakes are taken out again before
        // the next test.
        sdk::links::LinksService::Set(nullptr);
        sdk::notifications::PushService::Set(nullptr);
    }
    // The mobile backend passes its check (it takes a few frames).
    void BackendReady() {
        Firebase::FirebaseController::Instance()->Initialize();
        // Stops as soon as the backend is ready. The limit of 300 frames turns a check that never
        // ends into a failed test instead of a hang.
        for (int i = 0; i < 300 && !Firebase::FirebaseController::Initialized(); ++i) world.Step();
        ASSERT_TRUE(Firebase::FirebaseController::Initialized());
    }
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const Query& q : received) types.push_back(q.Get("type").value_or("<none>"));
        return types;
    }
    int Tracked() const {
        int n = 0;
        // The comparison adds 1 for each matching event and 0 for the others.
        for (const auto& call : world.analytics->calls) n += call.eventId == Analytics::EAnalyticsEvent::OpenByDynamicLink;
        return n;
    }

    // Declared first, so the world is built before the fakes and destroyed after them.
    Testing::ShellWorld world;
    std::shared_ptr<sdk::links::FakeLinksSdk> links = std::make_shared<sdk::links::FakeLinksSdk>();
    std::shared_ptr<sdk::notifications::FakePushMessages> push = std::make_shared<sdk::notifications::FakePushMessages>();
    std::vector<Query> received;
};

}  // namespace

// Fixes the exact splitting rules, including odd input that must give a result and not fail.
TEST(LinkQueryTest, QueryTextsSplitIntoNameValuePairs) {
    struct Case {
        const char* text;
        Query expected;
    };
    // Text up to the first question mark is dropped and later ones belong to the value, so a?b=1?c
    // gives b = 1?c. A part with two equals signs, like a=b=c, keeps its name with an empty value.
    // Percent codes stay as they are.
    const Case cases[] = {
        {"type=BONUS&value=gift1&text=hi", Query{{"type", "BONUS"}, {"value", "gift1"}, {"text", "hi"}}},
        {"https://host/path?type=BONUS&value=gift1&text=hi", Query{{"type", "BONUS"}, {"value", "gift1"}, {"text", "hi"}}},
        {"?type=BONUS&value=gift1&text=hi", Query{{"type", "BONUS"}, {"value", "gift1"}, {"text", "hi"}}},
        {"flag&a=b=c", Query{{"flag", ""}, {"a", ""}}},
        {"a?b=1?c", Query{{"b", "1?c"}}},
        {"text=%D0%94", Query{{"text", "%D0%94"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FirebaseDynamicLinksController::ParseQueryString(c.text), c.expected) << c.text;

    // Names ignore case and repeated ones are joined with a comma, so type and TYPE become one
    // entry. An empty value is still present, while an absent name gives nullopt.
    const Query repeated = FirebaseDynamicLinksController::ParseQueryString("type=BONUS&TYPE=DEV&value=");
    EXPECT_EQ(repeated.Get("Type"), "BONUS,DEV");
    EXPECT_EQ(repeated.Get("value"), "");
    EXPECT_EQ(repeated.Get("text"), std::nullopt);
}

// Links can arrive before the game is able to act on them. They wait in a cache, are raised in
// order when the menu starts, and a repeated link is dropped both before and after that point.
TEST_F(LinkReceiverTest, LinksOfTheLoadingSceneAreHandledAfterTheMenuStartsInOrderAndOnce) {
    links->Deliver(Link("type=BONUS&value=first"));  // before anyone listens
    FirebaseDynamicLinksController::Initialize();   // the loading scene
    // A ready backend makes the receiver listen, which also fetches the link delivered before.
    // Raising the queries still has to wait for the menu.
    BackendReady();
    links->Deliver(Link("type=SET_BALANCE&value=B"));
    links->Deliver(Link("type=BONUS&value=first"));  // the same link again
    EXPECT_TRUE(received.empty());
    // Three links were delivered, but the repeated one is not stored again.
    EXPECT_EQ(FirebaseDynamicLinksController::CachedLinks().size(), 2u);
    EXPECT_FALSE(FirebaseDynamicLinksController::IsInitialized());

    world.EnterMenu();  // the application controller's start completes the receiver
    EXPECT_TRUE(FirebaseDynamicLinksController::IsInitialized());
    EXPECT_EQ(Types(), (std::vector<std::string>{"BONUS", "SET_BALANCE"}));
    EXPECT_EQ(Tracked(), 2);
    auto* call = world.analytics->Last(Analytics::EAnalyticsEvent::OpenByDynamicLink);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*call, "uri")), "pellow://link?type=SET_BALANCE&value=B");
    // The receiver is complete now, so this link is handled during the delivery without passing
    // through a wait.
    links->Deliver(Link("type=DEV&value=abc_de"));
    call = world.analytics->Last(Analytics::EAnalyticsEvent::OpenByDynamicLink);
    EXPECT_EQ(ToText(*Testing::AnalyticsRecorder::Param(*call, "uri")), "pellow://link?type=DEV");  // no value

    links->Deliver(Link("type=BONUS&value=first"));
    links->Deliver(DynamicLink{"pellow://link", ""});  // no query: tracked, nothing raised
    // Three queries: the two cached ones and DEV. The repeated bonus link adds nothing, and the
    // link without a query raises nothing.
    EXPECT_EQ(received.size(), 3u);
    // The link without a query is tracked as the fourth event; the repeated one is not tracked.
    EXPECT_EQ(Tracked(), 4);
}

// RecordedUri decides what part of a link may reach analytics and logs. It keeps a value only for
// certain types and reduces anything that does not fit the link form to the bare address.
TEST(LinkRecordsTest, AnalyticsAndLogsKeepNoSecretValueAndNothingOutsideTheLinkForm) {
    // One character more than the 64 that powers of two would suggest is not needed to read this:
    // 65 characters is simply too long for a recorded value.
    const std::string longValue(65, 'a');
    // Types may be given by name or number, and both must be treated alike: DEV and 7 lose the
    // value, as do CLEAR_DATA and 6. The order of the parts does not matter either, so
    // value=abc_de&TYPE=7 is recorded as type=7.
    const struct {
        std::string uri;
        const char* recorded;
    } cases[] = {
        {"pellow://link?type=BONUS&value=gift1&text=hi", "pellow://link?type=BONUS&value=gift1&text=hi"},
        {"pellow://link/?type=1&value=gift1", "pellow://link/?type=1&value=gift1"},
        {"pellow://link?type=DEV&value=abc_de", "pellow://link?type=DEV"},
        {"pellow://link?value=abc_de&TYPE=7", "pellow://link?type=7"},
        {"pellow://link?type=CLEAR_DATA&value=abcdefghijklmnopqr&text=x", "pellow://link?type=CLEAR_DATA"},
        {"pellow://link?type=6&value=abcdefghijklmnopqr", "pellow://link?type=6"},
        {"pellow://link?type=dev&value=abc_de", "pellow://link?type=dev"},  // not a kind the game knows
        {"pellow://link?type=BONUS&value=" + longValue, "pellow://link"},   // longer than the link form allows
        {"https://example.com/?type=BONUS&value=abc_de", "pellow://link"},
        {"pellow://link", "pellow://link"},
    };
    for (const auto& c : cases) EXPECT_EQ(FirebaseDynamicLinksController::RecordedUri(c.uri), c.recorded) << c.uri;
}

// After a failed check the receiver must not start listening, so a link stays in the service's own
// queue.
TEST_F(LinkReceiverTest, ABackendThatFailsItsCheckLeavesLinksWaiting) {
    FirebaseDynamicLinksController::Initialize();
    // Raises the result directly instead of running the real check, which would succeed in this
    // world.
    Firebase::FirebaseController::onInitialized.Invoke(false);
    links->Deliver(Link("type=BONUS&value=x"));
    EXPECT_EQ(links->pending.size(), 1u);  // nobody listens
    EXPECT_TRUE(received.empty());
}

// Subscribing needs a ready backend, and being initialized needs the application controller as
// well. Repeated calls must not add a second listener, or each message would be handled twice.
TEST_F(LinkReceiverTest, PushMessagesAreSubscribedOnceAndOnlyLogged) {
    // The early call is not lost: the listener appears below once the backend is ready, without
    // another call.
    FirebaseMessagingController::Initialize();  // the backend is not ready yet
    EXPECT_EQ(push->Listeners(), 0);
    BackendReady();
    EXPECT_EQ(push->Listeners(), 1);
    EXPECT_FALSE(FirebaseMessagingController::IsInitialized());  // no application controller yet
    world.EnterMenu();
    FirebaseMessagingController::Initialize();
    FirebaseMessagingController::Initialize();
    EXPECT_EQ(push->Listeners(), 1);
    EXPECT_TRUE(FirebaseMessagingController::IsInitialized());

    // Message logging is a shared switch, so it is turned on for this one message and off again at
    // once.
    FirebaseMessagingController::EnableLogs = true;
    push->Send({std::make_shared<sdk::notifications::PushMessage>(sdk::notifications::PushMessage{"m1", "data", true})});
    FirebaseMessagingController::EnableLogs = false;
    EXPECT_TRUE(world.HasLog("FirebaseMessagingController -> OnMessageReceived -> id = m1, type = data, opened = True"));
    // An argument without a message is reported as an error and must not throw. The line appears
    // although message logging is off.
    push->Send({});
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "FirebaseMessagingController -> OnMessageReceived -> e."));
}

// The same early call as in the test above, but the backend reports failure, so the waiting
// subscription must not be made.
TEST_F(LinkReceiverTest, AFailedBackendNeverSubscribesPushMessages) {
    FirebaseMessagingController::Initialize();
    Firebase::FirebaseController::onInitialized.Invoke(false);
    EXPECT_EQ(push->Listeners(), 0);
}
