#pragma once
// The records of the built-in reminders: delays in days, minutes or seconds,
// the notification's name, and its title and message as text keys of the
// localisation (the bridge looks them up). A description list holds the
// message keys one of which is picked at random.

#include <string>
#include <vector>

namespace notifications {

struct DaysNotification {
  int day = 0;
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::string notificationImageName;
  std::string notificationId;
};

struct DailyRewardNotification {
  int day = 0;
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};

struct IncompleteOnboardingNotification {
  int minutes = 0;
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};

struct LimitedEventNotification {
  int cityID = 0;
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};

struct UpgradeNotification {
  int seconds = 0;
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::string notificationName1;
  std::string notificationTitle1;
  std::string notificationMessage1;
  std::string notificationImageName;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};

struct SeasonalEventNotification {
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::string notificationImageName;
  int notificationId = 0;
};

struct ConverterNotification {
  std::string notificationName;
  std::string notificationTitle;
  std::string notificationMessage;
  std::string notificationId;
};

}  // namespace notifications
