// The reminders in the running program: the start-up scene puts the main
// schedule and the data file's manager in place, the data file's reminders
// wait on the phone at the menus, a player who leaves finds the built-in
// ones scheduled, and coming back clears them all.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "platform/android/AndroidPlatform.h"
#include "program/ProgramInProcess.h"
#include "services/notifications/datafile/LocalNotificationManager.h"
#include "services/notifications/schedule/NotificationManager.h"

namespace {

class RemindersWiringTest : public programtest::ProgramInProcessTest {
 protected:
  RemindersWiringTest() : ProgramInProcessTest("reminders-wiring", "RemindersWiringPassword#1") {}

  platform::DesktopAndroidPlatform* Phone() {
    return dynamic_cast<platform::DesktopAndroidPlatform*>(engine_.FindService<platform::AndroidPlatform>());
  }
};

TEST_F(RemindersWiringTest, LeavingSchedulesTheRemindersAndComingBackClearsThem) {
  programtest::ReturningPastaPlayer(6, 7, 10);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_NE(notifications::NotificationManager::Instance(), nullptr);
  ASSERT_NE(notifications::LocalNotificationManager::Instance(), nullptr);
  platform::DesktopAndroidPlatform* phone = Phone();
  ASSERT_NE(phone, nullptr) << "the desktop stands in for the phone";
  // The data file's reminders were scheduled after the main schedule's start cleared the phone.
  EXPECT_FALSE(phone->scheduled().empty());

  engine_.SetPaused(true);
  EXPECT_TRUE(phone->scheduled().count(3)) << "the daily reward's reminder";
  engine_.SetPaused(false);
  EXPECT_TRUE(phone->scheduled().empty());
  EXPECT_TRUE(phone->delivered().empty());
}

}  // namespace
