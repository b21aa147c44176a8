// The social network controller (start, login token, profile) and the cloud save through the store.
#include <gtest/gtest.h>

#include "devtools/DebugProperties.h"
#include "sdk/cloudsave/FakeCloudStore.h"
#include "services/CloudSaveManager.h"
#include "services/FacebookController.h"
#include "services/LocalCloudSaveWrapper.h"
#include "tests/services/backend/BackendWorld.h"

using namespace Vantor;
using Facebook::FacebookController;
using Testing::BackendWorld;

namespace {
// The scripted answers are looked up by this path, so it must match the controller's request
// exactly, including the order of the fields.
const std::string MePath = "me/?fields=id,name,first_name,last_name,email,picture.type(normal)";
}

// Walks through start, a login without a token, a cancelled one and a good one on the same
// controller, so the counters and answers add up from step to step.
TEST(FacebookControllerTest, InitialisationIsAnnouncedOnceAndALoginNeedsAToken) {
    BackendWorld world;
    int initialised = 0, logins = 0;
    // The events are static and outlive the test, while the handlers refer to its local counters.
    // The returned handles are kept so that both can be removed at the end.
    const auto a = FacebookController::onInitialize.Add([&] { ++initialised; });
    const auto b = FacebookController::onLogin.Add([&] { ++logins; });
    std::vector<bool> answers;
    FacebookController::Initialize([&](bool ok) { answers.push_back(ok); });
    FacebookController::Initialize([&](bool ok) { answers.push_back(ok); });
    // The second Initialize still answers its caller with true but raises no second event.
    // Activation is counted per call, hence 2.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(world.social->activations, 2);
    // The game shown again after the SDK's own screens counts as one more activation.
    world.social->ReportGameVisibility(false);
    EXPECT_EQ(world.social->activations, 2);
    world.social->ReportGameVisibility(true);
    EXPECT_EQ(world.social->activations, 3);

    world.social->loginAnswer = {};  // no error, no token
    FacebookController::LogIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(answers.back());
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(FacebookController::HasPermissions({}));  // logged out

    world.social->loginAnswer.cancelled = true;
    // The raw text holds a token even for a cancelled login, which gives the log check below
    // something to find if the text were ever written out.
    world.social->loginAnswer.rawResult = R"({"cancelled":true,"access_token":"tok-cancelled-7"})";
    FacebookController::LogIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(answers.back());
    world.social->loginAnswer.cancelled = false;
    world.social->loginAnswer.token = sdk::social::AccessToken{"tok", {"public_profile", "email"}};
    world.social->loginAnswer.rawResult = R"({"access_token":"tok-secret-1234","expires":5184000})";
    FacebookController::LogIn([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.back());
    EXPECT_EQ(logins, 1);
    // The login answers are logged by their outcome, never with their text (it carries the token).
    for (const char* outcome : {"no token", "cancelled", "token"})
        EXPECT_TRUE(world.HasLog(std::string("FacebookController -> Login -> result = ") + outcome)) << outcome;
    // The prefix covers both raw texts, "tok-cancelled-7" and "tok-secret-1234". The access token
    // itself is plain "tok", without the dash.
    EXPECT_FALSE(world.HasLog("tok-"));
    // The login asks for the full permission list, though the token came back with two of them.
    // What was granted must therefore be checked on its own.
    EXPECT_EQ(world.social->loginRequests.back(), FacebookController::Permissions());
    // An empty list passes once someone is logged in, since nothing is missing from it. The same
    // call was false while logged out, so it also serves as a login check.
    EXPECT_TRUE(FacebookController::HasPermissions({}));
    EXPECT_TRUE(FacebookController::HasPermissions({"email"}));
    EXPECT_FALSE(FacebookController::HasPermissions());  // no "user_friends"
    FacebookController::onInitialize.Remove(a);
    FacebookController::onLogin.Remove(b);
}

// The parser runs when the answer carries neither a cancellation nor an error. Those two win over
// the text, even when the text is a readable profile.
TEST(FacebookControllerTest, TheProfileIsReadFromTheGraphAnswer) {
    BackendWorld world;
    world.social->Initialize(nullptr);
    std::optional<Facebook::FBUserInfo> info;
    FacebookController::GetUserInfo([&](auto answer) { info = answer; });
    EXPECT_FALSE(info);  // logged out: nothing asked
    EXPECT_TRUE(world.social->graphRequests.empty());

    world.social->SetLoggedIn({"tok", FacebookController::Permissions()});
    struct Case {
        sdk::social::GraphAnswer answer;
        bool parsed;
        bool picture;
    };
    // A profile without a picture is still a profile, with HasPicture false. Unreadable text gives
    // no profile at all.
    const Case cases[] = {
        {{false, "", R"({"id":"1","name":"Kira","picture":{"data":{"url":"https://p.example/k.png","width":100}}})"},
         true,
         true},
        {{false, "", R"({"id":"1","name":"Kira"})"}, true, false},
        {{false, "", "not json"}, false, false},
        {{false, "timeout", ""}, false, false},
        {{true, "", R"({"id":"2","name":"Late"})"}, false, false},  // cancelled: no profile, whatever the text
        {{false, "denied", R"({"id":"3","name":"Error page"})"}, false, false},
    };
    for (const auto& c : cases) {
        world.social->graphAnswers[MePath] = c.answer;
        // Emptied before each case, so a profile left from an earlier one can't pass for this
        // one's answer.
        info.reset();
        FacebookController::GetUserInfo([&](auto answer) { info = answer; });
        EXPECT_EQ(info.has_value(), c.parsed) << c.answer.rawResult;
        EXPECT_EQ(info && info->HasPicture, c.picture);
    }
    EXPECT_TRUE(world.HasLog("FacebookController -> GetUserInfo -> OnLoad -> timeout"));
    EXPECT_TRUE(world.HasLog("FacebookController -> GetUserInfo -> OnLoad -> Cancelled"));
}

// Uses the plain engine world, which puts no fake social network in place. Here Initialize takes a
// null callback, and a login is still answered, with false.
TEST(FacebookControllerTest, TheLocalSocialNetworkNeverLogsAnyoneIn) {
    engine::testing::World world;
    bool answered = true;
    FacebookController::Initialize(nullptr);
    FacebookController::LogIn([&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_FALSE(FacebookController::IsLogin());
    EXPECT_FALSE(FacebookController::AccessToken());
}

// The manager talks to a wrapper around the store. The test keeps its own shared pointer to that
// store, so it can script loads and read what was saved.
TEST(CloudSaveTest, TheRecordIsLoadedAndSavedThroughTheStoreUnlessStorageIsSwitchedOff) {
    BackendWorld world;
    auto store = std::make_shared<sdk::cloudsave::FakeCloudStore>();
    CloudSaves::CloudSaveManager::SetWrapper(std::make_unique<CloudSaves::LocalCloudSaveWrapper>(store));
    auto& cloud = CloudSaves::CloudSaveManager::Instance();
    struct Case {
        std::optional<sdk::cloudsave::CloudLoad> answer;
        int uid;
    };
    // The cases run on one manager, so their order counts. 57 is loaded first and survives the two
    // unreadable records, an object without level_uid sets 1, and the failed load leaves it at 1.
    const Case cases[] = {
        {sdk::cloudsave::CloudLoad{true, R"({"level_uid": 57})", ""}, 57},
        {sdk::cloudsave::CloudLoad{true, "not json", ""}, 57},  // unchanged
        {sdk::cloudsave::CloudLoad{true, "[1]", ""}, 57},
        {sdk::cloudsave::CloudLoad{true, "{}", ""}, 1},
        {sdk::cloudsave::CloudLoad{false, "", "offline"}, 1},
    };
    for (const auto& c : cases) {
        store->loadAnswer = c.answer;
        cloud.LoadGame();
        EXPECT_EQ(cloud.GetSavedLevelUID(), c.uid) << (c.answer ? c.answer->data : "");
    }
    Words::LevelItem level;
    level.LevelUID = 12;
    cloud.SaveGame(level);
    // Saving writes the level's uid to the store but doesn't change the loaded record:
    // GetSavedLevelUID still gives 1 further down, not 12.
    EXPECT_EQ(store->saved, std::vector<std::string>{R"({"level_uid":12})"});

    // With storage off neither direction works: the second save adds nothing to the store, and the
    // waiting 99 is not loaded.
    DebugProperties::DisableCloudStorage.SetValue(true);
    cloud.SaveGame(level);
    store->loadAnswer = sdk::cloudsave::CloudLoad{true, R"({"level_uid": 99})", ""};
    cloud.LoadGame();
    EXPECT_EQ(store->saved.size(), 1u);
    EXPECT_EQ(cloud.GetSavedLevelUID(), 1);
    // The switch is global, so it is turned back on here, before the clear whose write is checked
    // in the store.
    DebugProperties::DisableCloudStorage.SetValue(false);
    cloud.ClearGame();
    // After a clear the two sides differ: the local value is 0, while the store receives a record
    // with uid 1.
    EXPECT_EQ(cloud.GetSavedLevelUID(), 0);
    EXPECT_EQ(store->saved.back(), R"({"level_uid":1})");
    // The manager outlives this test, so it is handed a wrapper without the scripted store, and
    // later tests don't load from it.
    CloudSaves::CloudSaveManager::SetWrapper(std::make_unique<CloudSaves::LocalCloudSaveWrapper>());
}
