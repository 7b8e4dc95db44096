#pragma once
// The reminders of the data file "NotificationData" (a text resource): for a
// player who stays away (counted from the last arrival), a daily one for the
// street played last, retention ones counted from this run's start, and four
// weekly ones. They are scheduled once when the manager starts (and again when
// the permission question is settled). The manager also runs the platform's
// permission question for the permission popup.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"

namespace notifications {

struct NotifyTime {
  int Hours = 0;
  int Minutes = 0;
};

// A lapsed, retention, street or weekly reminder of the data file.
struct LapsedNotification {
  int Day = 0;
  NotifyTime notifyTime;
  std::string NotificationName;
  std::string NotificationTitle;
  std::string NotificationMessage;
  std::string NotificationImageName;
  int NotificationId = 0;
};
using RetentionNotification = LapsedNotification;

struct NotificationData {
  std::vector<RetentionNotification> RetentionNotificationList;
  std::vector<LapsedNotification> LapsedNotificationList;
  std::optional<LapsedNotification> GenericStarHaulNotification;
  std::optional<LapsedNotification> CarnivalChallengeStartNotification;
  std::optional<LapsedNotification> CarnivalChallengeEndNotification;
  std::optional<LapsedNotification> SuperChefNotification;
  std::vector<LapsedNotification> LevelSpecificNotificationsList;

  // The data file's JSON; member names match in any letter case and absent
  // members stay empty. Nothing when the text is not a JSON object.
  static std::optional<NotificationData> Parse(const std::string& json);
};

class LocalNotificationManager : public engine::Behaviour {
 public:
  TRV_COMPONENT(LocalNotificationManager, "LocalNotificationManager")

  // The kept instance; when none is, the first one among the loaded objects.
  static LocalNotificationManager* Instance();

  std::string notificationSound = "honk";
  std::string NotificationJsonFileName = "NotificationData";
  std::optional<NotificationData> notificationData;

  // Loads and parses the data file; false (logged) when it is missing or
  // unreadable, and notificationData is then empty.
  bool ReadNotificationDataFromFile();
  // The whole schedule: everything cancelled, then each reminder kind.
  void SetNotifications();
  // Read the file and schedule again, once the permission is settled.
  void NotificationPermissionCheckDone();
  static void CancelAllNotification();
  // One notification for the moment `time` (device clock).
  void SetNotification(const std::string& notificationName, const std::string& notificationTitle,
                       const std::string& notificationMessage, engine::DateTime time, int notificationId,
                       const std::string& imageName);
  // A weekly reminder's moment: weekday `day` (0 Sunday) at the time of day,
  // from now on; a moment already passed today moves to next week.
  static engine::DateTime GetWeeklyNotificationTime(int day, NotifyTime notifyTime);
  // The daily street reminder's moment: today at the time of day, or tomorrow
  // when its hour is earlier than the current one.
  static engine::DateTime GetStreetNotificationTime(NotifyTime notifyTime);

  // Shows the platform's permission question, waits while the answer is
  // pending and hands the final status (a NotificationPermissionStatus
  // number) to callback.
  engine::Routine CheckForLocalPushPermissions(std::function<void(int)> callback);
  // The same routine for a caller without a manager.
  static engine::Routine PermissionRoutine(std::function<void(int)> callback);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  static inline engine::Ref<LocalNotificationManager> _instance;
};

}  // namespace notifications
