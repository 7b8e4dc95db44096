/*
 * Reads the reminder data file, turns each reminder's moment into a delay in seconds on the device
 * clock and hands it to the Android bridge. Start and the settled permission both go through
 * NotificationPermissionCheckDone, which reads the file and then rebuilds the whole schedule from
 * notificationData. The permission routine only asks, waits and reports the status to its
 * callback; scheduling again takes a separate call of NotificationPermissionCheckDone. One manager
 * is kept in _instance, and a duplicate destroys itself in Awake.
 */
#include "services/notifications/datafile/LocalNotificationManager.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

#include "app/popups/PNPermissionManager.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Session.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "platform/android/AndroidNative.h"
#include "services/notifications/schedule/NotificationManager.h"
#include "state/global/Global.h"

namespace notifications {

namespace {

using engine::JsonNode;

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts are needed since std::tolower is undefined for negative char values, which bytes outside
// ASCII can give.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The member of `key` in any letter case; null when absent or not an object.
const JsonNode* Member(const JsonNode& object, std::string_view key) {
  if (!object.IsObject()) return nullptr;
  // The first match in file order wins when two keys differ only in letter case.
  for (size_t i = 0; i < object.Count(); ++i)
    if (SameLetters(object.KeyAt(i), key)) return &object[i];
  return nullptr;
}

// An absent member, one of another type and a failed conversion all give 0, so a reminder without
// "Day" counts as day 0. A number written as a string is accepted too.
int IntOf(const JsonNode& object, std::string_view key) {
  const JsonNode* n = Member(object, key);
  if (!n || !(n->IsNumber() || n->IsString())) return 0;
  try {
    return n->AsInt();
  } catch (const std::exception&) {
    return 0;
  }
}

std::string TextOf(const JsonNode& object, std::string_view key) {
  const JsonNode* n = Member(object, key);
  return n && n->IsString() ? n->text() : std::string();
}

// Only a value that is not an object is refused. A record with missing members is kept, with zeros
// and empty texts in their place.
std::optional<LapsedNotification> ReminderOf(const JsonNode* n) {
  if (!n || !n->IsObject()) return std::nullopt;
  LapsedNotification r;
  r.Day = IntOf(*n, "Day");
  if (const JsonNode* t = Member(*n, "NotifyTime")) r.notifyTime = {IntOf(*t, "Hours"), IntOf(*t, "Minutes")};
  r.NotificationName = TextOf(*n, "NotificationName");
  r.NotificationTitle = TextOf(*n, "NotificationTitle");
  r.NotificationMessage = TextOf(*n, "NotificationMessage");
  r.NotificationImageName = TextOf(*n, "NotificationImageName");
  r.NotificationId = IntOf(*n, "NotificationId");
  return r;
}

// Items that are not objects are dropped and the rest close up: [A, null, C] puts C at index 1.
// This matters for LevelSpecificNotificationsList, which SetNotifications reads by position.
std::vector<LapsedNotification> ListOf(const JsonNode& root, std::string_view key) {
  std::vector<LapsedNotification> list;
  const JsonNode* n = Member(root, key);
  if (!n || !n->IsArray()) return list;
  for (const JsonNode& item : n->items())
    if (std::optional<LapsedNotification> r = ReminderOf(&item)) list.push_back(*r);
  return list;
}

// False without a bridge, which lets the waiting loop of PermissionRoutine end.
bool PermissionPending(AndroidNative* bridge) {
  return bridge && bridge->AreNotificationsEnabledForAndroid() ==
                       static_cast<int>(platform::NotificationPermissionStatus::RequestPending);
}

}  // namespace

// A list or reminder of the wrong type is left empty without failing the rest of the file.
std::optional<NotificationData> NotificationData::Parse(const std::string& json) {
  JsonNode root;
  if (!JsonNode::TryParse(json, root) || !root.IsObject()) return std::nullopt;
  NotificationData data;
  data.RetentionNotificationList = ListOf(root, "RetentionNotificationList");
  data.LapsedNotificationList = ListOf(root, "LapsedNotificationList");
  data.GenericStarHaulNotification = ReminderOf(Member(root, "GenericStarHaulNotification"));
  data.CarnivalChallengeStartNotification = ReminderOf(Member(root, "CarnivalChallengeStartNotification"));
  data.CarnivalChallengeEndNotification = ReminderOf(Member(root, "CarnivalChallengeEndNotification"));
  data.SuperChefNotification = ReminderOf(Member(root, "SuperChefNotification"));
  data.LevelSpecificNotificationsList = ListOf(root, "LevelSpecificNotificationsList");
  return data;
}

// --- The schedule ------------------------------------------------------------------------------------

bool LocalNotificationManager::ReadNotificationDataFromFile() {
  // Cleared before loading, so a failed read cannot leave the data of an earlier one behind.
  notificationData.reset();
  std::optional<std::string> text = engine::Resources::LoadText(NotificationJsonFileName);
  if (!text) {
    engine::Log::Warning("[Notification] data file \"" + NotificationJsonFileName + "\" is missing");
    return false;
  }
  notificationData = NotificationData::Parse(*text);
  if (!notificationData) {
    engine::Log::Warning("[Notification] data file \"" + NotificationJsonFileName + "\" is not readable");
    return false;
  }
  return true;
}

void LocalNotificationManager::CancelAllNotification() {
  if (AndroidNative* bridge = AndroidNative::instance()) bridge->CancelAllNotification();
}

void LocalNotificationManager::SetNotification(const std::string& notificationName,
                                               const std::string& notificationTitle,
                                               const std::string& notificationMessage, engine::DateTime time,
                                               int notificationId, const std::string& imageName) {
  AndroidNative* bridge = AndroidNative::instance();
  if (!bridge) return;
  // The bridge takes a delay rather than a moment. A moment two hours ahead gives 7200, and one
  // already past gives a negative number.
  const double seconds = (time - engine::DateTime::Now()).TotalSeconds();
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  const int delay = static_cast<int>(std::clamp<double>(seconds, INT32_MIN, INT32_MAX));
  bridge->SendNotification(notificationName, notificationTitle, notificationMessage, delay, notificationId, "",
                           "notify_icon_small", notificationSound, imageName, true);
}

engine::DateTime LocalNotificationManager::GetWeeklyNotificationTime(int day, NotifyTime notifyTime) {
  return NotificationManager::WeeklyMoment(engine::DateTime::Now(), day, notifyTime.Hours, notifyTime.Minutes);
}

engine::DateTime LocalNotificationManager::GetStreetNotificationTime(NotifyTime notifyTime) {
  const engine::DateTime now = engine::DateTime::Now();
  engine::DateTime moment = now.Date().AddHours(notifyTime.Hours).AddMinutes(notifyTime.Minutes);
  // At 20:15 a reminder for 18:30 moves to tomorrow at 18:30, while one for 21:00 stays today.
  if (notifyTime.Hours < now.Hour()) moment = moment.AddDays(1);
  return moment;
}

void LocalNotificationManager::SetNotifications() {
  // Leaves before the cancelling below, so without data the reminders already scheduled stay.
  if (!notificationData) return;
  const NotificationData& data = *notificationData;
  // Comes before any scheduling: called later, it would also remove the reminders just set.
  CancelAllNotification();

  // Counted from the last arrival the daily reward saw; from now without one.
  const std::optional<engine::DateTime> arrived = contracts::Get<contracts::DailyReward>().lastTimeUserArrived();
  // With a last arrival on Monday at 09:00, a reminder with Day 3 falls on Thursday at 09:00. Its
  // notifyTime plays no part here.
  const engine::DateTime base =
      arrived ? *arrived : contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp();
  for (const LapsedNotification& r : data.LapsedNotificationList)
    SetNotification(r.NotificationName, r.NotificationTitle, r.NotificationMessage, base.AddDays(r.Day),
                    r.NotificationId, "");

  const int street = Global::LatestPlayedCityID();
  // The street number is the index into the list. A negative number, or a street beyond the end of
  // the list, gets no street reminder.
  if (street >= 0 && static_cast<size_t>(street) < data.LevelSpecificNotificationsList.size()) {
    const LapsedNotification& r = data.LevelSpecificNotificationsList[static_cast<size_t>(street)];
    SetNotification(r.NotificationName, r.NotificationTitle, r.NotificationMessage,
                    GetStreetNotificationTime(r.notifyTime), r.NotificationId, "general2");
  }

  const engine::DateTime now = engine::DateTime::Now();
  // Day counts from now and also picks the image: Day 3 is due in 72 hours and uses "day_3".
  for (const RetentionNotification& r : data.RetentionNotificationList)
    SetNotification(r.NotificationName, r.NotificationTitle, r.NotificationMessage, now.AddDays(r.Day),
                    r.NotificationId, "day_" + std::to_string(r.Day));

  // Here Day is a weekday and not a count of days, so 5 means Friday. A reminder missing from the
  // file is skipped.
  auto weekly = [this](const std::optional<LapsedNotification>& r, const std::string& image) {
    if (!r) return;
    SetNotification(r->NotificationName, r->NotificationTitle, r->NotificationMessage,
                    GetWeeklyNotificationTime(r->Day, r->notifyTime), r->NotificationId, image);
  };
  weekly(data.GenericStarHaulNotification, "");
  weekly(data.SuperChefNotification, "");
  weekly(data.CarnivalChallengeStartNotification, "carnival_starts");
  weekly(data.CarnivalChallengeEndNotification, "carnival_ends");
}

// When the file cannot be read, SetNotifications is not reached and the existing schedule is not
// cancelled.
void LocalNotificationManager::NotificationPermissionCheckDone() {
  if (ReadNotificationDataFromFile()) SetNotifications();
}

// --- The permission question -------------------------------------------------------------------------

engine::Routine LocalNotificationManager::PermissionRoutine(std::function<void(int)> callback) {
  co_yield nullptr;
  AndroidNative* bridge = AndroidNative::instance();
  if (bridge) bridge->RequestNotificationPermission();
  while (PermissionPending(AndroidNative::instance())) co_yield nullptr;
  // Fetched again because the bridge may have changed during the wait. Without one the status is
  // NotRequested, so the callback still gets an answer.
  bridge = AndroidNative::instance();
  const int status = bridge ? bridge->AreNotificationsEnabledForAndroid()
                            : static_cast<int>(platform::NotificationPermissionStatus::NotRequested);
  engine::Log::Info("Push Permission Status: " + PNPermissionManager::StatusName(status));
  if (callback) callback(status);
}

// The routine uses no member of this manager, so it does not depend on the manager living until
// the answer comes.
engine::Routine LocalNotificationManager::CheckForLocalPushPermissions(std::function<void(int)> callback) {
  return PermissionRoutine(std::move(callback));
}

// --- Life cycle --------------------------------------------------------------------------------------

LocalNotificationManager* LocalNotificationManager::Instance() {
  // May pick an object whose Awake has not run yet; Awake then finds itself as the kept instance
  // and carries on.
  if (!_instance) _instance = engine::FindObjectOfType<LocalNotificationManager>();
  return _instance.get();
}

void LocalNotificationManager::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void LocalNotificationManager::Start() {
  // Keeps a duplicate from scheduling, should its Start still run after Awake has asked for its
  // destruction.
  if (_instance.get() != this) return;
  NotificationPermissionCheckDone();
}

void LocalNotificationManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the kept manager.
  if (_instance.get() == this) _instance = nullptr;
}

void LocalNotificationManager::OnApplicationQuit() {
  if (_instance.get() == this) _instance = nullptr;
}

void LocalNotificationManager::ResetForTests() { _instance = nullptr; }

}  // namespace notifications
