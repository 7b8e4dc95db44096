/*
 * Puts the reminder code between fakes that it reads and a phone whose list of sent notifications
 * the tests inspect. SetUp clears the statics, sets the clock and registers every service before
 * it creates the AndroidNative object, so that component finds them all in place when it wakes.
 * The fixture and the engine share the fakes, so a test changes a field at any time and the code
 * sees it on its next read. SentIds, DelayOf and Sent then search what the phone recorded.
 */
#pragma once
// A headless engine on a manual clock set to Wednesday 6 January 2027,
// 10:00 (local time = UTC), a scripted phone behind the bridge that records
// every notification, and the features the reminders read as fakes.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Offers.h"
#include "contracts/Session.h"
#include "contracts/Tutorial.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace notifications_test {

struct FakeTutorial : contracts::Tutorial {
  bool playing = false;
  bool onBoardingPlaying() override { return playing; }
};

// Counts the save requests and stores nothing.
struct FakeSession : contracts::Session {
  int saves = 0;
  void SaveSessionData() override { ++saves; }
};

// Starts with no cool-down and no times; an empty optional means that there is nothing to report,
// and a test fills in just what its case needs.
struct FakeBus : contracts::Offers {
  bool coolDown = false;
  std::optional<std::int64_t> endTicks;
  std::optional<std::string> chineseStart;
  std::optional<std::string> startDateChineseEvent() override { return chineseStart; }
  bool IsCoolDownPeriodOn() override { return coolDown; }
  std::optional<std::int64_t> ConverterTimerEndTime() override { return endTicks; }
};

struct FakeSeason : contracts::SeasonalEvent {
  std::optional<engine::DateTime> start;
  std::optional<engine::DateTime> seasonalEventStartDate() override { return start; }
};

struct FakeTower : contracts::TowerEvent {
  std::optional<contracts::TowerNotificationState> state;
  std::optional<contracts::TowerNotificationState> NotificationState() override { return state; }
};

// Can note how many notifications had been sent at the moment of each call, which shows its place
// in the order: a call made after two were sent appends 2. Without both pointers it just counts
// calls. It owns neither target, so both must outlive it.
struct FakeVored : contracts::VoredEvent {
  std::vector<size_t>* sentWhenCalled = nullptr;
  const platform::ScriptedAndroidPlatform* phone = nullptr;
  int calls = 0;
  void SetVoredNotification() override {
    ++calls;
    if (sentWhenCalled && phone) sentWhenCalled->push_back(phone->sent.size());
  }
};

class ReminderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    AndroidNative::ResetForTests();
    engine::Application::ResetForTests();
    // Comes after the reset above, which would otherwise undo the choice of platform.
    engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
    // The zero offset is what lets SetNow treat local time as UTC.
    clock().SetLocalOffsetSeconds(0);
    SetNow(engine::DateTime(2027, 1, 6, 10, 0, 0));
    phone = std::make_shared<platform::ScriptedAndroidPlatform>();
    engine().SetService<platform::AndroidPlatform>(phone);
    engine().SetService<contracts::Tutorial>(tutorial);
    engine().SetService<contracts::Session>(session);
    engine().SetService<contracts::Offers>(bus);
    engine().SetService<contracts::TowerEvent>(tower);
    engine().SetService<contracts::SeasonalEvent>(season);
    engine().SetService<contracts::VoredEvent>(vored);
    bridgeObject = engine::GameObject::Create("AndroidNative");
    bridgeObject->AddComponent<AndroidNative>();
  }
  void TearDown() override {
    AndroidNative::ResetForTests();
    engine::Application::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // The local wall clock (offset 0, so also UTC).
  void SetNow(engine::DateTime local) {
    // Relabels the time as UTC without shifting it, so 10:00 stays 10:00. With any other offset
    // Now() would differ from the time passed in.
    clock().SetUtcNowUnixMs(engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Utc).ToUnixTimeMilliseconds());
  }
  engine::DateTime Now() const { return engine::DateTime::Now(); }

  // Keeps the order of sending, and repeats an id that was sent twice.
  std::vector<int> SentIds() const {
    std::vector<int> ids;
    for (const auto& n : phone->sent) ids.push_back(n.id);
    return ids;
  }
  // Seconds from now until the notification of `id` fires; -1 when none was sent.
  long long DelayOf(int id) {
    for (const auto& n : phone->sent)
      if (n.id == id) return (n.fireTimeUnixMs - clock().UtcNowUnixMs()) / 1000;
    // A notification one second overdue gives -1 as well, so use Sent to tell whether there is
    // one.
    return -1;
  }
  // Points into the phone's own list, so use the result before anything more is sent.
  const platform::LocalNotification* Sent(int id) const {
    for (const auto& n : phone->sent)
      if (n.id == id) return &n;
    return nullptr;
  }

  std::shared_ptr<platform::ScriptedAndroidPlatform> phone;
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
  std::shared_ptr<FakeBus> bus = std::make_shared<FakeBus>();
  std::shared_ptr<FakeSeason> season = std::make_shared<FakeSeason>();
  std::shared_ptr<FakeTower> tower = std::make_shared<FakeTower>();
  std::shared_ptr<FakeVored> vored = std::make_shared<FakeVored>();
  engine::GameObject* bridgeObject = nullptr;
};

}  // namespace notifications_test
