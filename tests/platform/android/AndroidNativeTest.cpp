// The phone bridge over a scripted platform layer: referrer parsing (also of
// malformed referrers), the advertising-id cache, every permission and
// notification status, the network type, the editor defaults, registration
// and the delayed quit; and the desktop layer it falls back on.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localisation/Localization.h"
#include "app/localisation/TextTableService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "platform/android/AndroidNative.h"
#include "platform/android/AndroidPlatform.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace {

using platform::NotificationPermissionStatus;
using platform::NotificationStatus;
using Parts = AndroidNative::ReferrerParts;

// The split is by position, not by key name: the piece before the first "&" gives the first value,
// the next piece the second, and each value is what follows the first "=" up to another "=". So
// "a=b=c&d=e=f" yields "b" and "e". A missing value becomes the literal text "null", while one
// that is present but blank stays an empty string, as "utm_source=&utm_medium=" shows.
TEST(AndroidReferrer, ParsesWellFormedAndMalformedReferrers) {
  struct Case {
    const char* referrer;
    Parts expected;
  } cases[] = {
      {"", {"null", "null"}},
      {"utm_source=google-play&utm_medium=organic", {"google-play", "organic"}},
      {"utm_source=ads&utm_medium=cpc&utm_campaign=x", {"ads", "cpc"}},  // later pieces ignored
      {"utm_source=google-play", {"google-play", "null"}},               // no second piece
      {"utm_source=google-play&", {"google-play", "null"}},              // empty second piece
      {"&utm_medium=organic", {"null", "organic"}},                      // empty first piece
      {"garbage", {"null", "null"}},                                     // no "=" at all
      {"utm_source&utm_medium", {"null", "null"}},                       // pieces without "="
      {"utm_source=&utm_medium=", {"", ""}},                             // present but empty values
      {"a=b=c&d=e=f", {"b", "e"}},                                       // the second part only
      {"=&=", {"", ""}},
      {"&&&", {"null", "null"}},
  };
  for (const auto& c : cases) {
    // Names the referrer in a failure message, since the cases share one expectation line.
    SCOPED_TRACE(c.referrer);
    EXPECT_EQ(AndroidNative::ParseReferrer(c.referrer), c.expected);
  }
}

// Bridge tests share process-wide state: the registered bridge, the player prefs, the globals, the
// localisation and the application platform. It is reset both before and after each test, so that
// neither leftovers from elsewhere nor a failed test can leak into the next one.
class AndroidNativeTest : public testing_support::EngineTest {
 protected:
  // The order matters. The base set-up comes first because the later lines use engine(), and the
  // application is reset before the platform is chosen so that the reset cannot undo the choice.
  // The scripted layer is installed before a test creates its bridge.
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
    layer = std::make_shared<platform::ScriptedAndroidPlatform>();
    // The fixture and the engine share this one object, so whatever a test scripts on the layer is
    // what the bridge gets as its answer.
    engine().SetService<platform::AndroidPlatform>(layer);
    // Only the English column is filled; the other twelve languages are left blank. Tests that
    // expect translated text therefore rely on English being the language in use.
    Localization::LoadCsv(
        "KEY,English,Chinese,German,Spanish,French,Indonesian,Italian,Japanese,Korean,Portuguese,Russian,Arabic,Hindi\n"
        "notifTitle,Your food is ready,,,,,,,,,,,,\n"
        "notifBody,Come back to the kitchen,,,,,,,,,,,,\n");
  }
  // Undoes the set-up roughly in reverse, with the base class last.
  void TearDown() override {
    AndroidNative::ResetForTests();
    Localization::ResetForTests();
    engine::Application::ResetForTests();
    Global::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // The component belongs to its game object, so the returned pointer must not be used once that
  // object is destroyed.
  AndroidNative* MakeBridge(const char* name = "AndroidNative") {
    return engine::GameObject::Create(name)->AddComponent<AndroidNative>();
  }

  // Leaves only the delay, the id and the texts to vary. The default title and message are keys of
  // the table loaded in the set-up, so the layer should receive the English sentences and not the
  // keys.
  void Notify(AndroidNative& bridge, int seconds, int id, const std::string& title = "notifTitle",
              const std::string& message = "notifBody") {
    bridge.SendNotification("n", title, message, seconds, id, "large", "notify_icon_small", "sound", "", true);
  }

  std::shared_ptr<platform::ScriptedAndroidPlatform> layer;
};

TEST_F(AndroidNativeTest, OneBridgeIsRegisteredAndItRegistersTheChannelOnStart) {
  EXPECT_EQ(AndroidNative::instance(), nullptr);
  AndroidNative* first = MakeBridge();
  EXPECT_EQ(AndroidNative::instance(), first);
  auto* secondObject = MakeBridge("Second")->gameObject();
  // A Ref tests false once its object is destroyed, whereas the raw pointer would dangle after the
  // step.
  engine::Ref<engine::GameObject> second = secondObject;
  Step();
  EXPECT_FALSE(second);  // the newcomer removed its own object
  EXPECT_EQ(AndroidNative::instance(), first);
  // Two bridges were created but there is one channel, so the duplicate registers none.
  ASSERT_EQ(layer->channels.size(), 1u);
  EXPECT_EQ(layer->channels[0], (platform::NotificationChannel{"Tarvello", "Default Channel", "Generic Notifications",
                                                               platform::NotificationImportance::High}));

  // Unregistered: the lookup finds the bridge among the loaded scene objects.
  AndroidNative::_instance = nullptr;
  EXPECT_EQ(AndroidNative::instance(), first);
  // Destroyed with its object: the registration goes too.
  engine::Destroy(first->gameObject());
  // The destroy request takes effect during a step, so the registration is checked only
  // afterwards.
  Step();
  // Looks at the field itself first, because instance() also searches the scene and could hide a
  // stale registration.
  EXPECT_FALSE(AndroidNative::_instance);
  EXPECT_EQ(AndroidNative::instance(), nullptr);
}

TEST_F(AndroidNativeTest, ReferrerIsReadAndSplitIntoSourceAndMedium) {
  auto* bridge = MakeBridge();
  layer->referrer = "utm_source=google-play&utm_medium=organic";
  bridge->SendReferrerData();
  EXPECT_EQ(bridge->referrerData, "utm_source=google-play&utm_medium=organic");
  EXPECT_EQ(bridge->acquisitionSource, "google-play");
  EXPECT_EQ(bridge->medium, "organic");

  layer->referrer = "";
  bridge->SendReferrerData();
  // A second read overwrites the values of the first, so "google-play" does not survive an empty
  // referrer.
  EXPECT_EQ(bridge->acquisitionSource, "null");
  EXPECT_EQ(bridge->medium, "null");

  layer->referrer = "broken";  // the start sequence must go on
  EXPECT_NO_THROW(bridge->SendReferrerData());
  EXPECT_EQ(bridge->acquisitionSource, "null");
}

TEST_F(AndroidNativeTest, AdvertisingIdIsCachedAndFailuresAreLogged) {
  auto* bridge = MakeBridge();
  {
    // The capture is confined to this block, which covers just the failing call.
    engine::LogCapture log;
    // With no id scripted the lookup fails. The caller gets an empty string instead of an
    // exception, and the failure is logged twice, as an error and as an exception.
    EXPECT_EQ(bridge->GetAndroidAdvertiserId(), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "advertising id client is not available"));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "advertising id client is not available"));
  }
  // A failure is not cached, which is what lets the next call ask the layer again and succeed.
  EXPECT_FALSE(bridge->advertisementId);
  layer->advertisingId = "ad-1234";
  EXPECT_EQ(bridge->GetAndroidAdvertiserId(), "ad-1234");
  layer->advertisingId = "other";
  EXPECT_EQ(bridge->GetAndroidAdvertiserId(), "ad-1234");
  // Three requests make two layer calls: the failed one and the first success. The third is
  // answered from the cache, so the changed id "other" is not seen.
  EXPECT_EQ(layer->advertisingIdCalls, 2);
}

TEST_F(AndroidNativeTest, PermissionStatusPassesThroughAndOnlyAllowedSchedules) {
  auto* bridge = MakeBridge();
  // The bridge returns the enum as its plain number. Of the values 0 to 5 only 1 lets a
  // notification through.
  for (int value = 0; value <= 5; ++value) {
    SCOPED_TRACE(value);
    layer->permission = static_cast<NotificationPermissionStatus>(value);
    // The layer accumulates what was sent, so without this the success at 1 would still be counted
    // at 2.
    layer->sent.clear();
    EXPECT_EQ(bridge->AreNotificationsEnabledForAndroid(), value);
    Notify(*bridge, 60, 7);
    EXPECT_EQ(layer->sent.size(), value == 1 ? 1u : 0u);
  }
}

TEST_F(AndroidNativeTest, NotificationFollowsTheStatusOfItsId) {
  auto* bridge = MakeBridge();
  // A fixed clock makes the fire time exact: a delay of 90 seconds adds 90,000 ms to this value.
  clock().SetUtcNowUnixMs(1'700'000'000'000);
  layer->statusById = {
      {1, NotificationStatus::Unavailable}, {3, NotificationStatus::Scheduled}, {4, NotificationStatus::Delivered}};
  // The id 0 is overwritten for each case below; the other fields are the same for both.
  const platform::LocalNotification expected{
      0, "Tarvello", "Your food is ready", "Come back to the kitchen", "notify_icon_small", 1'700'000'000'000 + 90'000};

  for (int id : {1, 2}) {  // unavailable, unknown: scheduled anew with the explicit id
    SCOPED_TRACE(id);
    layer->sent.clear();
    Notify(*bridge, 90, id);
    ASSERT_EQ(layer->sent.size(), 1u);
    auto want = expected;
    want.id = id;
    EXPECT_EQ(layer->sent[0], want);
  }

  Notify(*bridge, 90, 3);  // scheduled: replaced
  // A replacement is recorded as an update under the same id and not as a new send.
  ASSERT_EQ(layer->updated.size(), 1u);
  EXPECT_EQ(layer->updated[0].id, 3);
  EXPECT_EQ(layer->updated[0].title, "Your food is ready");

  layer->sent.clear();
  Notify(*bridge, 90, 4);  // shown in the tray: removed, nothing new
  EXPECT_EQ(layer->cancelled, std::vector<int>{4});
  EXPECT_TRUE(layer->sent.empty());
  // The single update is still the one for id 3, so id 4 caused none.
  EXPECT_EQ(layer->updated.size(), 1u);

  // Plain texts that are no keys stay as they are.
  Notify(*bridge, 5, 9, "Hi there", "See you");
  EXPECT_EQ(layer->sent.back().title, "Hi there");
  EXPECT_EQ(layer->sent.back().text, "See you");
}

TEST_F(AndroidNativeTest, ShortDelaysScheduleNothing) {
  auto* bridge = MakeBridge();
  for (int seconds : {0, -5}) Notify(*bridge, seconds, 1);
  EXPECT_TRUE(layer->NoNotificationCalls());
  // One second is the shortest whole delay that schedules.
  Notify(*bridge, 1, 1);
  EXPECT_EQ(layer->sent.size(), 1u);
}

TEST_F(AndroidNativeTest, CancelAndSettingsReachTheLayer) {
  auto* bridge = MakeBridge();
  bridge->CancelPendingNotification(12);
  bridge->CancelAllNotification();
  bridge->OpenNotificationSettings();
  EXPECT_EQ(layer->cancelled, std::vector<int>{12});
  // One call on the bridge clears both kinds: notifications still waiting and those already
  // displayed.
  EXPECT_EQ(layer->cancelAllScheduledCalls, 1);
  EXPECT_EQ(layer->cancelAllDisplayedCalls, 1);
  EXPECT_EQ(layer->settingsOpened, 1);
  EXPECT_EQ(bridge->GetNotificationId(), -1);
  // Set after the bridge exists, so the answer must come from the layer at the time of the call.
  layer->googleAccount = true;
  EXPECT_TRUE(bridge->IsGoogleAccountAdded());
}

TEST_F(AndroidNativeTest, NetworkTypeNamesEachReachability) {
  auto* bridge = MakeBridge();
  struct Case {
    engine::NetworkReachability r;
    const char* expected;
  } cases[] = {{engine::NetworkReachability::NotReachable, "offline"},
               {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"},
               {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "Unknown"}};
  for (const auto& c : cases) {
    layer->reachability = c.r;
    EXPECT_EQ(bridge->GetNetworkType(), c.expected);
  }
}

TEST_F(AndroidNativeTest, EachScheduledReminderIsLoggedAndADroppedOneIsNot) {
  auto* bridge = MakeBridge();
  engine::LogCapture log;
  Notify(*bridge, 90, 7);
  // The log line quotes the translated title, not the key that was passed in.
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Reminder scheduled: id 7 in 90 s \"Your food is ready\""));
  // Without this the line for id 7 would still match the final check.
  log.Clear();
  Notify(*bridge, 0, 8);  // too soon
  // The second drop has a different cause: the 90 second delay is long enough, but permission is
  // denied.
  layer->permission = NotificationPermissionStatus::Denied;
  Notify(*bridge, 90, 9);
  EXPECT_FALSE(log.Contains("Reminder scheduled"));
}

TEST_F(AndroidNativeTest, ThePermissionQuestionGoesToThePhone) {
  auto* bridge = MakeBridge();
  layer->permission = NotificationPermissionStatus::NotRequested;
  // The status the scripted layer takes on once asked. The bridge then reports it as 4.
  layer->permissionOnRequest = NotificationPermissionStatus::RequestPending;
  bridge->RequestNotificationPermission();
  EXPECT_EQ(layer->permissionRequests, 1);
  EXPECT_EQ(bridge->AreNotificationsEnabledForAndroid(), 4);

  engine::Application::SetPlatformForTests(engine::RuntimePlatform::LinuxEditor);
  bridge->RequestNotificationPermission();  // nobody to ask in the editor
  EXPECT_EQ(layer->permissionRequests, 1);

  // A desktop player is never asked: an unasked question reads as allowed.
  platform::DesktopAndroidPlatform desktop;
  desktop.set_notificationPermission(NotificationPermissionStatus::NotRequested);
  desktop.RequestNotificationPermission();
  EXPECT_EQ(desktop.notificationPermission(), NotificationPermissionStatus::Allowed);
  // Only an unasked question turns into allowed; a refusal survives the request.
  desktop.set_notificationPermission(NotificationPermissionStatus::Denied);
  desktop.RequestNotificationPermission();
  EXPECT_EQ(desktop.notificationPermission(), NotificationPermissionStatus::Denied);
}

TEST_F(AndroidNativeTest, EditorAnswersDefaultsWithoutAskingThePhone) {
  engine::Application::SetPlatformForTests(engine::RuntimePlatform::LinuxEditor);
  auto* bridge = MakeBridge();
  // The layer is scripted with answers that differ from the editor defaults, so a value that
  // leaked through would show.
  layer->googleAccount = true;
  layer->advertisingId = "ad";
  layer->permission = NotificationPermissionStatus::Denied;
  layer->referrer = "utm_source=a&utm_medium=b";

  EXPECT_EQ(bridge->GetAndroidAdvertiserId(), "");
  EXPECT_FALSE(bridge->IsGoogleAccountAdded());
  EXPECT_EQ(bridge->AreNotificationsEnabledForAndroid(), 1);
  bridge->SendReferrerData();
  EXPECT_EQ(bridge->acquisitionSource, "null");
  Notify(*bridge, 60, 1);
  bridge->OpenNotificationSettings();
  // The counters only count up, so a sum of zero means that none of the four questions reached the
  // layer.
  EXPECT_EQ(layer->advertisingIdCalls + layer->googleAccountCalls + layer->referrerCalls + layer->permissionCalls, 0);
  EXPECT_TRUE(layer->NoNotificationCalls());
  EXPECT_EQ(layer->settingsOpened, 0);

  bridge->CancelAllNotification();  // this one runs in the editor too
  EXPECT_EQ(layer->cancelAllScheduledCalls, 1);
}

// Keeps preferences in memory and counts the saves, so the quit tests can tell when one happened.
// Reads and writes go to the inner store, while Save only counts.
struct CountingStore final : engine::PreferenceStore {
  engine::MemoryPreferenceStore inner;
  int saves = 0;
  std::optional<engine::PreferenceValue> Get(std::string_view k) override { return inner.Get(k); }
  void Set(std::string_view k, engine::PreferenceValue v) override { inner.Set(k, std::move(v)); }
  bool Has(std::string_view k) override { return inner.Has(k); }
  void Delete(std::string_view k) override { inner.Delete(k); }
  void DeleteAll() override { inner.DeleteAll(); }
  void Save() override { ++saves; }
  std::vector<std::string> Keys() override { return inner.Keys(); }
};

TEST_F(AndroidNativeTest, QuitSavesAtOnceAndQuitsHalfASecondLater) {
  auto store = std::make_shared<CountingStore>();
  engine().SetService<engine::PreferenceStore>(store);
  auto* bridge = MakeBridge();
  Step();
  bridge->QuitApp();
  // Checked before any further step, so the save happens within QuitApp itself and does not wait
  // for the delay.
  EXPECT_EQ(store->saves, 1);
  // Three steps of 0.125 s make 0.375 s, short of the half second; two more bring it to 0.625 s,
  // past it.
  Step(3, 0.125f);
  EXPECT_FALSE(engine().quitRequested());
  Step(2, 0.125f);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(AndroidNativeTest, QuitWithoutARegisteredBridgeOnlySaves) {
  auto store = std::make_shared<CountingStore>();
  engine().SetService<engine::PreferenceStore>(store);
  auto* bridge = MakeBridge();
  // Clearing the field is enough to drop the delayed quit, although the bridge is still in the
  // scene where instance() would find it.
  AndroidNative::_instance = nullptr;
  bridge->QuitApp();
  // Eight steps make one full second, twice the delay, so a pending quit would have fired by now.
  Step(8, 0.125f);
  EXPECT_EQ(store->saves, 1);
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(AndroidNativeTest, CallbackIsLogged) {
  auto* bridge = MakeBridge();
  engine::LogCapture log;
  bridge->AndroidNativeCallback("granted");
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Android Native] - AndroidNativeCallback: granted"));
}

TEST_F(AndroidNativeTest, DesktopLayerKeepsNotificationsAndFollowsTheEngineReachability) {
  auto desktop = std::make_shared<platform::DesktopAndroidPlatform>();
  // Takes the place of the scripted layer before the bridge is created, so the channel registered
  // on start goes to the desktop layer.
  engine().SetService<platform::AndroidPlatform>(desktop);
  auto* bridge = MakeBridge();
  Step();
  EXPECT_EQ(desktop->channels().size(), 1u);
  EXPECT_EQ(bridge->AreNotificationsEnabledForAndroid(), 1);
  EXPECT_EQ(bridge->GetAndroidAdvertiserId(), "");
  EXPECT_FALSE(bridge->IsGoogleAccountAdded());

  Notify(*bridge, 60, 1, "first");
  Notify(*bridge, 60, 1, "second");  // scheduled already: replaced
  Notify(*bridge, 60, 2);
  // Three requests leave two entries, because the desktop layer keeps them by id and the second
  // request for id 1 replaced the first.
  ASSERT_EQ(desktop->scheduled().size(), 2u);
  // The argument of at() is the notification id, not a position. "second" is no key in the table,
  // so it arrives unchanged.
  EXPECT_EQ(desktop->scheduled().at(1).title, "second");
  bridge->CancelPendingNotification(2);
  EXPECT_EQ(desktop->scheduled().count(2), 0u);
  bridge->CancelAllNotification();
  EXPECT_TRUE(desktop->scheduled().empty());

  // Set on the application and not on the layer: the desktop layer takes its answer from there.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(bridge->GetNetworkType(), "offline");
}

}  // namespace
