// Local notifications: channels, reminders on delivery days, the hint-word reminder, quiet hours,
// permission reports and recorded notifications.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "foundation/PlayerPrefsManager.h"
#include "sdk/notifications/FakeLocalNotifications.h"
#include "sdk/notifications/NotificationsService.h"
#include "sdk/notifications/RecordedNotifications.h"
#include "services/FirebaseMessagingController.h"
#include "services/RemoteConfig.h"
#include "shell/ShellWorld.h"
#include "shell/notifications/NotificationManager.h"

using namespace Vantor;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Puts a fake notification platform under the manager and starts each test with fresh remote
// values.
class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        // Drops the remote values of an earlier test, so a list of delivery days cannot carry
        // over.
        RemoteConfigs::RemoteConfig::ResetInstance();
        sdk::notifications::NotificationsService::Set(platform);
    }
    ~NotificationsTest() override { sdk::notifications::NotificationsService::Set(nullptr); }

    // Takes the raw JSON text, so tests can also pass lists that cannot be read. It must run
    // before the days are first used, because they are read once per run.
    static void Days(const std::string& json) {
        RemoteConfigs::RemoteConfig::Instance()->SetValue(RemoteConfigs::ERemoteConfigKey::notifications_days, json);
    }
    NotificationManager& Manager() { return *NotificationManager::Instance(); }
    std::vector<int> ScheduledIds() const {
        std::vector<int> ids;
        for (const auto& n : platform->scheduled) ids.push_back(n.id);
        return ids;
    }
    // All test times are in May 2024 and local, since quiet hours go by the player's own clock.
    static DateTime Local(int day, int hour, int minute) { return DateTime(2024, 5, day, hour, minute, 0, 0, DateTimeKind::Local); }

    Testing::ShellWorld world;
    std::shared_ptr<sdk::notifications::FakeLocalNotifications> platform =
        std::make_shared<sdk::notifications::FakeLocalNotifications>();
};

}  // namespace

// The second call must change nothing: still three channels, one cancel and one dismissal.
TEST_F(NotificationsTest, SettingUpRegistersTheChannelsOnceAndClearsEverything) {
    Manager().Initialize();
    Manager().Initialize();
    ASSERT_EQ(platform->channels.size(), 3u);
    EXPECT_EQ(platform->channels[1].id, "HintWord");
    EXPECT_EQ(platform->channels[1].name, "Hint Word");
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::notification_init));
    EXPECT_EQ(platform->cancels, 1);
    EXPECT_EQ(platform->dismissals, 1);
    EXPECT_TRUE(world.HasLog("NotificationManager -> OnNotificationInitialized"));
    Manager().InitializeAndAllowNext();
    EXPECT_TRUE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::request_notification_permission));
}

// A reminder is scheduled once for each day in the list, with ids counting up from a base.
TEST_F(NotificationsTest, RemindersNeedTheSetUpAndComeOnEachDeliveryDay) {
    Days("[1, 3]");
    Manager().Schedule1DayRetentionNotification();
    EXPECT_TRUE(platform->scheduled.empty());  // not set up on this device yet
    Manager().Initialize();
    Manager().Schedule1DayRetentionNotification();
    // Two days give two reminders, 100 for day 1 and 101 for day 3. Separate ids keep one from
    // replacing the other.
    EXPECT_EQ(ScheduledIds(), (std::vector<int>{100, 101}));
    const DateTime now = engine::Clock::Now();
    // Compared down to the minute, so the seconds that pass during the test do not matter.
    EXPECT_EQ(platform->scheduled[1].deliveryTime.ToString("yyyyMMddHHmm"), now.AddDays(3).ToString("yyyyMMddHHmm"));
    EXPECT_EQ(platform->scheduled[0].group, "Game");
    EXPECT_EQ(platform->scheduled[0].smallIcon, "icon_0");
    EXPECT_EQ(platform->scheduled[0].largeIcon, "large_icon_0");
    EXPECT_FALSE(platform->scheduled[0].title.empty());
    // The world starts on 15 May at noon, so the reminder for day 1 falls on 16 May at the same
    // hour.
    EXPECT_TRUE(world.HasLog("NotificationManager -> ScheduleNotification: 16-05-24 12:00:00 +03:00 - "));
}

// An empty list is valid and means no reminders, while text that is not a list falls back to day
// 1.
TEST_F(NotificationsTest, DeliveryDaysComeFromTheRemoteList) {
    struct Case {
        const char* json;
        std::vector<int> days;
    };
    const Case cases[] = {{"[2,5]", {2, 5}}, {"[]", {}}, {"three", {1}}, {"[1,\"x\"]", {1}}};
    for (const Case& c : cases) {
        // Without a new world the days read for the first case would be returned for all the
        // others.
        Testing::ShellWorld fresh;  // read once per run
        Days(c.json);
        EXPECT_EQ(NotificationManager::DeliveryDays(), c.days) << c.json;
    }
}

// CAT already shows a letter, while DOG and EMU are fully hidden. The tie goes to the earlier
// word, so the text names DOG.
TEST_F(NotificationsTest, TheHintWordReminderNamesTheMostClosedWord) {
    Manager().Initialize();
    Manager().ScheduleHintWordNotification({{"CAT", "C**"}, {"DOG", "***"}, {"EMU", "***"}}, 200, {Local(16, 12, 0)},
                                           ENotificationChannel::HintWord);
    ASSERT_EQ(platform->scheduled.size(), 1u);
    EXPECT_NE(platform->scheduled[0].body.find("DOG"), std::string::npos) << platform->scheduled[0].body;
    EXPECT_EQ(platform->scheduled[0].group, "HintWord");
    // Without words there is nothing to remind of, so the count stays at one.
    Manager().ScheduleHintWordNotification({}, 200, Local(16, 12, 0));
    EXPECT_EQ(platform->scheduled.size(), 1u);
    EXPECT_FALSE(Manager().ScheduleHintWordNotification());  // no level in play
}

// Only the hour changes; the date and minutes stay. Hours before 9 become 9, so 05:30 turns into
// 09:30. Hours from 22 on become 21, so 23:10 moves back to 21:10. 21:59 is still allowed.
TEST_F(NotificationsTest, QuietHoursKeepRemindersBetweenNineAndTwentyOne) {
    const std::pair<DateTime, DateTime> cases[] = {
        {Local(14, 5, 30), Local(14, 9, 30)},  {Local(14, 23, 10), Local(14, 21, 10)}, {Local(14, 22, 0), Local(14, 21, 0)},
        {Local(14, 21, 59), Local(14, 21, 59)}, {Local(14, 9, 0), Local(14, 9, 0)},     {Local(14, 0, 0), Local(14, 9, 0)},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(NotificationManager::ClampSilentTime(time).ToString("yyyyMMddHHmm"), expected.ToString("yyyyMMddHHmm"))
            << time.ToString("HH:mm");
}

// Each resume clears old notifications, but the permission result goes to analytics once per run.
TEST_F(NotificationsTest, AResumeReportsTheGrantedPermissionOncePerRunAndClearsEveryTime) {
    Manager().Initialize();
    auto tracked = [&] {
        int n = 0;
        for (const auto& call : world.analytics->calls) n += call.eventId == Analytics::EAnalyticsEvent::NotificationRequestResult;
        return n;
    };
    Manager().TestPause();
    EXPECT_EQ(platform->cancels, 1);  // a pause does nothing
    Manager().TestResume();
    Manager().TestResume();
    EXPECT_EQ(tracked(), 1);
    // One cancel from the set-up and one from each of the two resumes.
    EXPECT_EQ(platform->cancels, 3);
    EXPECT_EQ(platform->dismissals, 3);
}

// This implementation writes reminders to a file instead of showing them, so the test looks at the
// stored list and at the absence of delivery events.
TEST(RecordedNotificationsTest, ScheduledNotificationsAreRecordedInTheDataFolderAndNeverShown) {
    engine::testing::World world;
    sdk::notifications::RecordedNotifications notifications;
    ASSERT_TRUE(notifications.Initialize({}));
    int delivered = 0;
    notifications.onNotificationDelivered.Add([&](int) { ++delivered; });
    sdk::notifications::LocalNotification reminder;
    reminder.id = 7777;
    reminder.title = "Test";
    reminder.deliveryTime = DateTime(2024, 5, 15, 12, 0, 5, 0, DateTimeKind::Local);
    notifications.Schedule(reminder);
    reminder.title = "Test again";
    notifications.Schedule(reminder);  // the same id replaces
    // The file lies directly in the application's data folder, not in a subfolder.
    EXPECT_EQ(notifications.FilePath().parent_path(), engine::Application::PersistentDataPath());
    const auto recorded = notifications.Scheduled();
    // Two calls with id 7777 leave one entry, and it carries the later title.
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].title, "Test again");
    EXPECT_EQ(recorded[0].deliveryTime.ToString("HH:mm:ss"), "12:00:05");
    world.Advance(6);
    // Six more seconds pass and still no delivery event is raised, because a reminder is stored
    // and nothing more.
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(world.HasLog("Notifications (local, recorded, not shown) -> scheduled id = 7777"));
    notifications.CancelAllScheduled();
    EXPECT_TRUE(notifications.Scheduled().empty());
}
