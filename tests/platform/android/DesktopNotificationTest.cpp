// The desktop's local notifications through the bridge: every permission and
// notification status the bridge knows, delivery as a desktop notice when the
// engine clock reaches the fire time, replacing a pending one and cancelling a
// shown one; a notification that arrives while the game runs raised as the
// notification-received event.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/TextTableService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using platform::NotificationPermissionStatus;
using platform::NotificationStatus;

constexpr const char* kNotice = "[Notice] Your food is ready: Come back to the kitchen";

class DesktopNotificationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    Localization::ResetForTests();
    // The notification texts come from the text table, as in the program.
    InstallTextTableForRun(engine());
    AndroidNative::ResetForTests();
    engine::Application::ResetForTests();
    engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
    Localization::LoadCsv(
        "KEY,English,Chinese,German,Spanish,French,Indonesian,Italian,Japanese,Korean,Portuguese,Russian,Arabic,Hindi\n"
        "notifTitle,Your food is ready,,,,,,,,,,,,\n"
        "notifBody,Come back to the kitchen,,,,,,,,,,,,\n");
    layer = platform::InstallDesktopAndroidPlatform(engine());
    bridge = engine::GameObject::Create("AndroidNative")->AddComponent<AndroidNative>();
    Step();
  }
  void TearDown() override {
    AndroidNative::ResetForTests();
    Localization::ResetForTests();
    engine::Application::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  void Notify(int seconds, int id, const std::string& title = "notifTitle") {
    bridge->SendNotification("n", title, "notifBody", seconds, id, "large", "small", "sound", "", true);
  }
  size_t Notices(const engine::LogCapture& log) const {
    size_t n = 0;
    for (const auto& m : log.messages())
      if (m.text.rfind("[Notice] ", 0) == 0) ++n;
    return n;
  }

  std::shared_ptr<platform::DesktopAndroidPlatform> layer;
  AndroidNative* bridge = nullptr;
};

TEST_F(DesktopNotificationTest, ADueNotificationIsDeliveredOnceFromTheFrame) {
  engine::LogCapture log;
  Notify(60, 7);
  EXPECT_EQ(layer->CheckNotificationStatus(7), NotificationStatus::Scheduled);
  Step(239, 0.25f);  // 59.75 s
  EXPECT_EQ(Notices(log), 0u);
  EXPECT_EQ(layer->scheduled().count(7), 1u);

  Step(1, 0.25f);  // 60 s: the frame delivers it
  EXPECT_TRUE(log.Contains(engine::LogType::Log, kNotice));
  EXPECT_EQ(layer->delivered().count(7), 1u);
  EXPECT_EQ(layer->CheckNotificationStatus(7), NotificationStatus::Delivered);
  Step(40, 0.25f);
  EXPECT_EQ(Notices(log), 1u) << "shown once";
}

TEST_F(DesktopNotificationTest, StatusFollowsTheClockEvenBetweenFrames) {
  Notify(1, 3);
  clock().Advance(1.0);
  engine::LogCapture log;
  EXPECT_EQ(layer->CheckNotificationStatus(3), NotificationStatus::Delivered);
  EXPECT_TRUE(log.Contains(kNotice));
}

TEST_F(DesktopNotificationTest, DueNotificationsArriveInFireTimeOrder) {
  Notify(30, 2, "second");
  Notify(10, 9, "first");
  Notify(30, 1, "tie");
  engine::LogCapture log;
  EXPECT_EQ(layer->DeliverDue(clock().UtcNowUnixMs() + 29'999), 1);
  EXPECT_EQ(layer->DeliverDue(clock().UtcNowUnixMs() + 30'000), 2);
  auto messages = log.messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].text, "[Notice] first: Come back to the kitchen");
  EXPECT_EQ(messages[1].text, "[Notice] tie: Come back to the kitchen") << "equal times go by id";
  EXPECT_EQ(messages[2].text, "[Notice] second: Come back to the kitchen");
}

TEST_F(DesktopNotificationTest, EveryPermissionStatusPassesThroughAndOnlyAllowedSchedulesAndShows) {
  for (int value = 0; value <= 5; ++value) {
    SCOPED_TRACE(value);
    layer->set_notificationPermission(static_cast<NotificationPermissionStatus>(value));
    EXPECT_EQ(bridge->AreNotificationsEnabledForAndroid(), value);
    Notify(5, 100 + value);
    EXPECT_EQ(layer->scheduled().count(100 + value), value == 1 ? 1u : 0u);
  }

  // Scheduled while allowed, due after the permission was taken away: dropped.
  layer->set_notificationPermission(NotificationPermissionStatus::Allowed);
  Notify(5, 200);
  layer->set_notificationPermission(NotificationPermissionStatus::Denied);
  engine::LogCapture log;
  Step(24, 0.25f);
  EXPECT_EQ(Notices(log), 0u);
  EXPECT_EQ(layer->CheckNotificationStatus(200), NotificationStatus::Unknown);
}

TEST_F(DesktopNotificationTest, EveryNotificationStatusLeadsTheBridgeItsOwnWay) {
  // Unknown: scheduled anew.
  EXPECT_EQ(layer->CheckNotificationStatus(1), NotificationStatus::Unknown);
  Notify(60, 1, "old");

  // Scheduled: replaced, with its new text and fire time; only the new one shows.
  clock().Advance(30.0);
  Notify(60, 1);
  ASSERT_EQ(layer->scheduled().size(), 1u);
  engine::LogCapture log;
  Step(120, 0.25f);  // the old fire time passes
  EXPECT_EQ(Notices(log), 0u);
  Step(120, 0.25f);
  EXPECT_EQ(Notices(log), 1u);
  EXPECT_TRUE(log.Contains(kNotice));

  // Delivered: the bridge takes the shown one away and schedules nothing.
  ASSERT_EQ(layer->CheckNotificationStatus(1), NotificationStatus::Delivered);
  Notify(60, 1);
  EXPECT_EQ(layer->CheckNotificationStatus(1), NotificationStatus::Unknown);
  EXPECT_TRUE(layer->scheduled().empty());
  EXPECT_TRUE(layer->delivered().empty());
  Step(260, 0.25f);
  EXPECT_EQ(Notices(log), 1u);

  // Unavailable: the system cannot tell, so the bridge schedules anew, which
  // replaces whatever is pending under the id.
  layer->set_statusQueriesAvailable(false);
  Notify(60, 4, "first");
  Notify(60, 4);
  EXPECT_EQ(layer->CheckNotificationStatus(4), NotificationStatus::Unavailable);
  ASSERT_EQ(layer->scheduled().count(4), 1u);
  EXPECT_EQ(layer->scheduled().at(4).title, "Your food is ready");
  Step(240, 0.25f);
  EXPECT_EQ(Notices(log), 2u);
}

TEST_F(DesktopNotificationTest, CancellingReachesPendingAndShownNotifications) {
  Notify(1, 1);
  Notify(1, 2);
  Notify(60, 3);
  Step(8, 0.25f);
  ASSERT_EQ(layer->delivered().size(), 2u);

  bridge->CancelPendingNotification(1);  // shown: taken from the tray
  EXPECT_EQ(layer->delivered().count(1), 0u);
  bridge->CancelPendingNotification(3);  // pending: never shown
  engine::LogCapture log;
  Step(260, 0.25f);
  EXPECT_EQ(Notices(log), 0u);

  Notify(60, 5);
  layer->CancelAllDisplayedNotifications();
  EXPECT_TRUE(layer->delivered().empty());
  EXPECT_EQ(layer->scheduled().size(), 1u) << "the pending one stays";
  bridge->CancelAllNotification();
  EXPECT_TRUE(layer->scheduled().empty());
}

TEST_F(DesktopNotificationTest, ABridgeWithoutALayerInstallsTheDesktopOneIntoTheEngine) {
  engine().RemoveService<platform::AndroidPlatform>();
  Notify(2, 11);
  auto* installed = dynamic_cast<platform::DesktopAndroidPlatform*>(engine().FindService<platform::AndroidPlatform>());
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(installed->scheduled().count(11), 1u);
  engine::LogCapture log;
  Step(8, 0.25f);
  EXPECT_TRUE(log.Contains(kNotice));

  // The replaced layer no longer delivers from the frame.
  Notify(2, 12);
  auto scripted = std::make_shared<platform::ScriptedAndroidPlatform>();
  engine().SetService<platform::AndroidPlatform>(scripted);
  Step(8, 0.25f);
  EXPECT_EQ(Notices(log), 1u);
}

// Every notification the frame shows reaches the received event's handlers
// once, in delivery order; one dropped unseen does not. A handler removed, by
// its owner or by another handler in the middle of a delivery, hears no more.
TEST_F(DesktopNotificationTest, ShownNotificationsRaiseTheReceivedEventOnceAndRemovedHandlersHearNoMore) {
  std::vector<int> first;
  std::vector<int> second;
  int secondKey = 0;
  const int firstKey = platform::AddNotificationReceivedHandler([&](const platform::LocalNotification& n) {
    first.push_back(n.id);
    if (n.id == 9) platform::RemoveNotificationReceivedHandler(secondKey);
  });
  secondKey =
      platform::AddNotificationReceivedHandler([&](const platform::LocalNotification& n) { second.push_back(n.id); });

  Notify(10, 4);
  Notify(20, 9);
  Step(40, 0.25f);  // 10 s: id 4 shown
  EXPECT_EQ(first, std::vector<int>{4});
  EXPECT_EQ(second, std::vector<int>{4});
  Step(80, 0.25f);  // 30 s: id 9 shown, the second handler removed before its turn
  EXPECT_EQ(first, (std::vector<int>{4, 9}));
  EXPECT_EQ(second, std::vector<int>{4}) << "removed in the middle of the delivery";

  layer->set_notificationPermission(NotificationPermissionStatus::Denied);
  Notify(1, 5);  // not scheduled while denied
  layer->set_notificationPermission(NotificationPermissionStatus::Allowed);
  Notify(1, 6);
  layer->set_notificationPermission(NotificationPermissionStatus::Denied);
  Step(8, 0.25f);  // id 6 comes due while denied: dropped unseen
  EXPECT_EQ(first, (std::vector<int>{4, 9}));

  platform::RemoveNotificationReceivedHandler(firstKey);
  layer->set_notificationPermission(NotificationPermissionStatus::Allowed);
  Notify(1, 7);
  Step(8, 0.25f);
  EXPECT_EQ(layer->delivered().count(7), 1u);
  EXPECT_EQ(first, (std::vector<int>{4, 9})) << "its owner removed it";
  platform::RemoveNotificationReceivedHandler(firstKey);  // twice: ignored
}

}  // namespace
