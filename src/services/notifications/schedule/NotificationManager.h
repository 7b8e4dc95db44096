#pragma once
// The game's local reminders. Nothing stays scheduled while the game is in
// front: leaving (the app paused, focus lost, quit) saves the session records
// and schedules a fresh set from the state of that moment, in one fixed
// order; coming back records which reminder most likely brought the player
// back (Global::notificationType) and cancels every scheduled and shown
// notification. Everything goes through the phone bridge AndroidNative.

#include <string>
#include <vector>

#include "core/savedkeys/SavedKeys.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/DateTime.h"
#include "services/notifications/schedule/ReminderRecords.h"

namespace notifications {

inline constexpr SavedKey kNotificationKeyList[] = {
    // The moment the time away is measured from, as an invariant date text.
    {"notificationStartDate", SavedKeyScope::DeviceOnly},
};
inline constexpr SavedKeyTable kNotificationKeys{"Notifications", kNotificationKeyList};

class NotificationManager : public engine::Behaviour {
 public:
  TRV_COMPONENT(NotificationManager, "NotificationManager")

  static NotificationManager* Instance() { return _instance.get(); }

  // --- Data set on the object (the built-in set: DefaultReminders) ---
  std::string notificationSound = "honk";
  std::vector<DailyRewardNotification> dailyRewardNotification;
  std::vector<IncompleteOnboardingNotification> incompleteOnboardingNotification;
  std::vector<DaysNotification> nudgeOnboardingNotification;
  std::vector<DaysNotification> nudgeGemsNotification;
  std::vector<DaysNotification> nudgeLocationNotification;
  std::vector<LimitedEventNotification> autoCookerNotification;
  std::vector<LimitedEventNotification> challengeNotification;
  std::vector<UpgradeNotification> upgradeNotification;
  std::vector<SeasonalEventNotification> seasonalEventNotification;
  std::vector<SeasonalEventNotification> eventReminderNotification;
  std::vector<ConverterNotification> converterNotification;
  // Puts the built-in reminder records on this object.
  void UseDefaultReminders();

  // --- State of the passes ---
  bool isTriggerChallenge = false;
  engine::TimeSpan challengeDate;
  engine::DateTime startDateAutoCookerAvailableForPasta;
  engine::DateTime endDate;
  engine::DateTime startDateAutoCookerAvailableForTexMex;
  engine::DateTime endDateTexMex;
  // The challenge reminder was scheduled in this run.
  static inline bool firedChallengeNotification1 = false;
  static inline bool firedChallengeNotification2 = false;

  // One scheduling pass.
  void SetNotificationAccordingToOverallPriority();
  // The away check: which reminder most likely brought the player back.
  void CalculateDifferenceInLaunchDate();
  // Every scheduled and shown notification.
  static void CancelAllNotification();
  // "Days", "Hours", "Minutes" to seconds; any other unit is seconds already.
  static int ConvertTimeToSeconds(int time, const std::string& unit);
  // The saved "notificationStartDate" text.
  static std::string NotificationStartDate();
  static void set_NotificationStartDate(const std::string& value);
  // The two auto-cooker offers' start dates (and their ends, 72 hours later).
  void LoadDate();
  void LoadDateTexMex();

  // The away type for a number of calendar days away; empty below one day.
  static std::string AwayTypeForDays(int days);
  // The moment of a weekly reminder: weekday `day` (0 Sunday) at hours:minutes;
  // when that is today and the moment has passed, the same day next week.
  static engine::DateTime WeeklyMoment(engine::DateTime now, int day, int hours, int minutes);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  static void ResetForTests();

 private:
  void Leave();
  void Return();
  void Send(const std::string& name, const std::string& title, const std::string& message, long long delaySeconds,
            int id, const std::string& smallIcon = kSmallIcon);
  std::string Pick(const std::vector<std::string>& descriptions) const;
  std::string ObjectName() const;

  void ChallengeBookkeeping();
  void SetDailyRewardNotification();
  void SetIncompleteOnboardingNotification();
  void SetLimitedEventNotification();
  void SetNudgeNotification();
  void SetUpgradeNotification();
  void SetKitchenUpgradeNotification();
  void SetSeasonalEventNotification();
  void SetChineseEventNotification();
  void SetConverterNotification();
  void SetTowerNotifications();

  static constexpr const char* kSmallIcon = "notify_icon_small";
  static inline engine::Ref<NotificationManager> _instance;
};

}  // namespace notifications
