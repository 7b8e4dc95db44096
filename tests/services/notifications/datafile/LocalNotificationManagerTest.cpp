// The data file's reminders: reading the file (member names in any letter
// case, absent members, an unreadable file), the moments of each kind (from
// the last arrival, the street played last, the run's start, the weekly
// ones), and the permission question with each status the platform gives.

#include <gtest/gtest.h>

#include "app/popups/PNPermissionManager.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Notifications.h"
#include "engine/core/Log.h"
#include "services/notifications/NotificationTestSupport.h"
#include "services/notifications/NotificationsService.h"
#include "services/notifications/datafile/LocalNotificationManager.h"
#include "services/notifications/schedule/NotificationManager.h"
#include "state/global/Global.h"

namespace notifications_test {
namespace {

using notifications::LapsedNotification;
using notifications::LocalNotificationManager;
using notifications::NotificationData;
using Status = platform::NotificationPermissionStatus;

constexpr long long kDay = 86400;

// Takes the arrival as text, in the form DateTime prints, and converts it on each call, so the
// reading of a stored date is exercised too. No text means the player has no saved arrival.
struct FakeDailyReward : contracts::DailyReward {
  std::optional<std::string> arrived;
  std::optional<engine::DateTime> lastTimeUserArrived() override {
    if (!arrived) return std::nullopt;
    return Global::ConvertDate(*arrived);
  }
};

// Names and texts are derived from the id, so 310 gives "title310" and a mixed-up reminder shows
// in a comparison. The meaning of the day depends on where the reminder is put: a count of days
// for lapsed and retention ones, a weekday starting with Sunday as 0 for the weekly ones.
LapsedNotification Reminder(int day, int hours, int minutes, int id) {
  LapsedNotification r;
  r.Day = day;
  r.notifyTime = {hours, minutes};
  r.NotificationName = "n" + std::to_string(id);
  r.NotificationTitle = "title" + std::to_string(id);
  r.NotificationMessage = "message" + std::to_string(id);
  r.NotificationId = id;
  return r;
}

TEST(NotificationDataFile, MembersMatchInAnyLetterCaseAndAbsentOnesStayEmpty) {
  // Mixes several letter cases on purpose. A member of the wrong type, here text where a list
  // belongs, is treated like an absent one, and an unknown member is skipped; neither makes the
  // whole file unreadable.
  std::optional<NotificationData> data = NotificationData::Parse(R"({
    "retentionNotificationList": [{"day": 3, "notifyTime": {"hours": 9, "MINUTES": 5},
                                   "notificationTitle": "T", "NotificationId": 7}],
    "SUPERCHEFNOTIFICATION": {"Day": 2, "NotificationMessage": "M"},
    "LevelSpecificNotificationsList": "not a list",
    "Unknown": 1
  })");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->RetentionNotificationList.size(), 1u);
  const LapsedNotification& r = data->RetentionNotificationList[0];
  EXPECT_EQ(r.Day, 3);
  EXPECT_EQ(r.notifyTime.Hours, 9);
  EXPECT_EQ(r.notifyTime.Minutes, 5);
  EXPECT_EQ(r.NotificationTitle, "T");
  EXPECT_EQ(r.NotificationId, 7);
  ASSERT_TRUE(data->SuperChefNotification);
  EXPECT_EQ(data->SuperChefNotification->NotificationMessage, "M");
  EXPECT_TRUE(data->LapsedNotificationList.empty());
  EXPECT_TRUE(data->LevelSpecificNotificationsList.empty());
  EXPECT_FALSE(data->GenericStarHaulNotification);
  EXPECT_FALSE(data->CarnivalChallengeEndNotification);

  // These fail as a whole: empty text, text that is not JSON, a list at the top level where an
  // object is needed, and an object that breaks off.
  for (const char* bad : {"", "not json", "[1, 2]", "{\"RetentionNotificationList\": ["}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(NotificationData::Parse(bad));
  }
}

class DataFileTest : public ReminderTest {
 protected:
  void SetUp() override {
    ReminderTest::SetUp();
    LocalNotificationManager::ResetForTests();
  }
  void TearDown() override {
    LocalNotificationManager::ResetForTests();
    ReminderTest::TearDown();
  }
  // A manager that has not started yet, with `data` as its file's content.
  LocalNotificationManager* Manager(NotificationData data) {
    auto* m = engine::GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
    // The engine runs Start on the first step. A name without a file keeps that Start from loading
    // the shipped reminders into a test that supplies its own.
    m->NotificationJsonFileName = "NoSuchNotificationFile";
    m->notificationData = std::move(data);
    return m;
  }
  void Schedule(NotificationData data) {
    // Forgets the previous batch, so DelayOf and SentIds speak of this call alone.
    // SetNotifications is called directly, without waiting for Start.
    phone->sent.clear();
    Manager(std::move(data))->SetNotifications();
  }
};

TEST_F(DataFileTest, LapsedRemindersCountFromTheLastArrival) {
  NotificationData data;
  data.LapsedNotificationList = {Reminder(3, 0, 0, 310), Reminder(7, 0, 0, 311)};
  auto reward = std::make_shared<FakeDailyReward>();
  engine().SetService<contracts::DailyReward>(reward);
  reward->arrived = engine::DateTime(2027, 1, 5, 8, 0, 0).ToString();
  Schedule(data);
  EXPECT_EQ(phone->cancelAllScheduledCalls, 1);  // cancelled first
  EXPECT_EQ(SentIds(), (std::vector<int>{310, 311}));
  // The run's now is Wednesday, 6 January 2027, 10:00. Three days after the arrival on the 5th at
  // 8:00 is the 8th at 8:00, which is 1 day and 22 hours away, or two days less two hours.
  EXPECT_EQ(DelayOf(310), 2 * kDay - 2 * 3600);
  EXPECT_EQ(DelayOf(311), 6 * kDay - 2 * 3600);
  EXPECT_EQ(Sent(310)->title, "title310");

  // Without a saved arrival: from now.
  reward->arrived.reset();
  Schedule(data);
  EXPECT_EQ(DelayOf(310), 3 * kDay);
}

TEST_F(DataFileTest, StreetReminderIsTheLastPlayedStreetsAtItsTimeOfDay) {
  NotificationData data;
  // The position in the list is the street's number, so street 0 gets reminder 330 and street 1
  // gets 331; street 2 has no entry.
  data.LevelSpecificNotificationsList = {Reminder(0, 18, 0, 330), Reminder(0, 9, 30, 331)};
  struct Case {
    const char* what;
    // The expected delays fit a day chosen by whole hours. At 10:15 the hour is past 9, so 9:30
    // moves to tomorrow, 23 hours and 15 minutes away. At 9:45 the hour is still 9, so the day
    // stays today, the moment has already passed and nothing is scheduled.
    int street;
    engine::DateTime now;
    long long delay;  // -1: not scheduled
  } cases[] = {
      {"9:30 made at 10:15: tomorrow", 1, engine::DateTime(2027, 1, 6, 10, 15, 0), 23 * 3600 + 15 * 60},
      {"9:30 made at 9:45: today, passed", 1, engine::DateTime(2027, 1, 6, 9, 45, 0), -1},
      {"9:30 made at 8:00: today", 1, engine::DateTime(2027, 1, 6, 8, 0, 0), 5400},
      {"the first street's at 18:00", 0, engine::DateTime(2027, 1, 6, 10, 0, 0), 8 * 3600},
      {"a street beyond the list", 2, engine::DateTime(2027, 1, 6, 10, 0, 0), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetNow(c.now);
    Global::set_LatestPlayedCityID(c.street);
    Schedule(data);
    EXPECT_EQ(DelayOf(c.street == 0 ? 330 : 331), c.delay);
    EXPECT_LE(phone->sent.size(), 1u);  // only that street's
  }
}

TEST_F(DataFileTest, RetentionRemindersCountFromNowAndWeeklyOnesFallOnTheirDay) {
  NotificationData data;
  data.RetentionNotificationList = {Reminder(3, 0, 0, 301), Reminder(1, 0, 0, 300)};
  data.GenericStarHaulNotification = Reminder(5, 18, 0, 320);        // Friday 18:00
  data.SuperChefNotification = Reminder(3, 19, 0, 321);              // Wednesday 19:00: today
  data.CarnivalChallengeStartNotification = Reminder(3, 9, 0, 322);  // Wednesday 9:00: passed, next week
  data.CarnivalChallengeEndNotification = Reminder(0, 18, 0, 323);   // Sunday 18:00
  Schedule(data);                                                    // Wednesday 10:00
  // Reminders go out in the order of the file, not by due time: 301 is due after three days and
  // still comes before 300, due after one.
  EXPECT_EQ(SentIds(), (std::vector<int>{301, 300, 320, 321, 322, 323}));
  EXPECT_EQ(DelayOf(301), 3 * kDay);
  EXPECT_EQ(DelayOf(300), kDay);
  // From Wednesday 10:00 to Friday 18:00 is two days and eight hours. The weekly one set for
  // Wednesday 9:00 was missed by an hour, so it lands a week later less that hour, while 19:00 on
  // the same day is still nine hours ahead.
  EXPECT_EQ(DelayOf(320), 2 * kDay + 8 * 3600);
  EXPECT_EQ(DelayOf(321), 9 * 3600);
  EXPECT_EQ(DelayOf(322), 7 * kDay - 3600);
  EXPECT_EQ(DelayOf(323), 4 * kDay + 8 * 3600);
}

TEST_F(DataFileTest, AnUnreadableOrMissingFileSchedulesAndCancelsNothing) {
  auto* m = Manager({});
  // An empty set of reminders is not the same as no file, so the content has to be removed to get
  // the state of an unread one.
  m->notificationData.reset();
  Step();  // Start reads "NoSuchNotificationFile"
  EXPECT_FALSE(m->notificationData);
  // Cancelling counts as a call as well: a failed read must leave the reminders scheduled by an
  // earlier run in place.
  EXPECT_TRUE(phone->NoNotificationCalls());
}

TEST_F(DataFileTest, TheShippedFileSchedulesEveryKindOnStart) {
  // Keeps the component's own file name, so Start reads the file that ships with the app.
  auto* m = engine::GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
  Step();
  ASSERT_TRUE(m->notificationData);
  const NotificationData& data = *m->notificationData;
  EXPECT_FALSE(data.RetentionNotificationList.empty());
  EXPECT_FALSE(data.LapsedNotificationList.empty());
  // The street reminder is looked up by position, so a list shorter than the number of cities
  // would leave the last streets without one.
  EXPECT_EQ(data.LevelSpecificNotificationsList.size(), static_cast<size_t>(Global::totalNumberOfCities));
  EXPECT_TRUE(data.GenericStarHaulNotification && data.SuperChefNotification &&
              data.CarnivalChallengeStartNotification && data.CarnivalChallengeEndNotification);
  // Every reminder went out (the street's may have passed for today), each
  // under an id of its own and none of the main schedule's.
  EXPECT_GE(phone->sent.size(), data.RetentionNotificationList.size() + data.LapsedNotificationList.size() + 4);
  std::set<int> ids;
  for (const auto& n : phone->sent) {
    // The insertion reports false for an id already in the set. Two reminders sharing an id could
    // replace each other on the device.
    EXPECT_TRUE(ids.insert(n.id).second) << n.id;
    // Ids below 200 and from 2000 to 3002 belong to the main schedule, so 310 passes here and 2500
    // would fail.
    EXPECT_FALSE(n.id < 200 || (n.id >= 2000 && n.id <= 3002)) << n.id;
  }
}

TEST_F(DataFileTest, OneManagerIsKept) {
  auto* first = Manager({});
  auto* secondObject = Manager({})->gameObject();
  // The reference turns false once its object is destroyed, which a plain pointer could not tell.
  // The duplicate's object goes and the first manager stays the instance.
  engine::Ref<engine::GameObject> second = secondObject;
  Step();
  EXPECT_EQ(LocalNotificationManager::Instance(), first);
  EXPECT_FALSE(second);
}

// --- The permission question ---

class PermissionAskTest : public DataFileTest {
 protected:
  // Runs the routine through the service, as the permission popup does.
  void Ask() {
    host = engine::GameObject::Create("Host")->AddComponent<LocalNotificationManager>();
    // The host is there to run the coroutine. Without content or a readable file, its own Start
    // schedules nothing that could disturb the counts.
    host->notificationData.reset();
    host->NotificationJsonFileName = "NoSuchNotificationFile";
    host->StartCoroutine(contracts::Get<contracts::Notifications>().CheckForLocalPushPermissions(
        [this](int status) { answers.push_back(status); }));
  }
  void SetUp() override {
    DataFileTest::SetUp();
    // Puts the real notifications service in place, since Ask and the popup both reach the routine
    // through the service contract.
    notifications::InstallNotificationsForRun(engine());
  }
  LocalNotificationManager* host = nullptr;
  std::vector<int> answers;
};

TEST_F(PermissionAskTest, AStatusThatIsNotPendingIsPassedOnAtOnce) {
  // The pending status is left out of this list, as it is the one the routine waits on; the next
  // test covers it.
  for (int status : {0, 1, 2, 3, 5}) {
    SCOPED_TRACE(status);
    answers.clear();
    phone->permissionRequests = 0;
    phone->permission = static_cast<Status>(status);
    // With no outcome set for the request, asking leaves the status as it was, so the number
    // passed on is the one put in above.
    phone->permissionOnRequest.reset();
    Ask();
    EXPECT_EQ(phone->permissionRequests, 0);  // one frame first
    Step(2);
    // The platform is asked once whatever the status, even when permission was already given.
    EXPECT_EQ(phone->permissionRequests, 1);
    EXPECT_EQ(answers, std::vector<int>{status});
  }
}

TEST_F(PermissionAskTest, APendingAnswerIsWaitedFor) {
  phone->permission = Status::NotRequested;
  // The request itself moves the status to pending, as when the system's question opens on top of
  // the app.
  phone->permissionOnRequest = Status::RequestPending;
  Ask();
  // Ten frames without an answer show that the routine keeps waiting instead of passing on the
  // pending status.
  Step(10);
  EXPECT_TRUE(answers.empty());
  phone->permission = Status::Allowed;  // the player answered
  Step(2);
  // Allowed has the value 1, and the callback comes once even though the status was polled over
  // many frames.
  EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(PermissionAskTest, ThePopupsOkButtonAsksThroughTheService) {
  engine::GameObject::Create("PNPermissionManager")->AddComponent<PNPermissionManager>();
  phone->permission = Status::NotRequested;
  phone->permissionOnRequest = Status::Allowed;
  PNPermissionManager::Instance()->HandleNativePopupForAndroid();
  // The popup starts the routine itself, so there is no callback to look at here; the request
  // reaching the platform is the proof that the button is connected.
  Step(3);
  EXPECT_EQ(phone->permissionRequests, 1);
}

}  // namespace
}  // namespace notifications_test
