// The built-in reminder records: delays, names and the text keys of the
// localisation (assets/resources/Localization.csv).

#include "services/notifications/schedule/NotificationManager.h"

namespace notifications {

namespace {

// Fills the record by position, so the arguments must follow the member order of DaysNotification.
// The last two members stay empty.
DaysNotification Days(int day, const char* name, const char* title, const char* message) {
  return DaysNotification{day, name, title, message, "", ""};
}

}  // namespace

// Each assignment replaces a whole list, so a second call gives the same records again instead of
// adding to them, and records set earlier are lost. The PN_ strings are keys and not display
// texts, so a renamed key must be renamed in the localisation as well.
void NotificationManager::UseDefaultReminders() {
  notificationSound = "honk";
  // The Desc1 key stands twice, as the single message and as the first of the two variants; a
  // change of the key has to reach both places.
  dailyRewardNotification = {{1,
                              "DailyReward",
                              "PN_DailyReward_Title",
                              "PN_DailyReward_Desc1",
                              {"PN_DailyReward_Desc1", "PN_DailyReward_Desc2"},
                              "3"}};
  incompleteOnboardingNotification = {{30,
                                       "IncompleteOnboarding",
                                       "PN_Onboarding_Title",
                                       "PN_Onboarding_Desc1",
                                       {"PN_Onboarding_Desc1", "PN_Onboarding_Desc2"},
                                       "0"}};
  // The number in the name goes with the Desc key and not with the day: NudgeOnboarding3 is the
  // record for day 5 and uses Desc3.
  nudgeOnboardingNotification = {Days(2, "NudgeOnboarding1", "PN_NudgeOnboarding_Title", "PN_NudgeOnboarding_Desc1"),
                                 Days(3, "NudgeOnboarding2", "PN_NudgeOnboarding_Title", "PN_NudgeOnboarding_Desc2"),
                                 Days(5, "NudgeOnboarding3", "PN_NudgeOnboarding_Title", "PN_NudgeOnboarding_Desc3"),
                                 Days(7, "NudgeOnboarding4", "PN_NudgeOnboarding_Title", "PN_NudgeOnboarding_Desc4")};
  nudgeGemsNotification = {Days(2, "NudgeGems1", "PN_NudgeGems_Title", "PN_NudgeGems_Desc1"),
                           Days(4, "NudgeGems2", "PN_NudgeGems_Title", "PN_NudgeGems_Desc2"),
                           Days(7, "NudgeGems3", "PN_NudgeGems_Title", "PN_NudgeGems_Desc3")};
  // Has the same days as the gems list, 2, 4 and 7, so the names are what tells the two sets
  // apart.
  nudgeLocationNotification = {Days(2, "NudgeLocation1", "PN_NudgeLocation_Title", "PN_NudgeLocation_Desc1"),
                               Days(4, "NudgeLocation2", "PN_NudgeLocation_Title", "PN_NudgeLocation_Desc2"),
                               Days(7, "NudgeLocation3", "PN_NudgeLocation_Title", "PN_NudgeLocation_Desc3")};
  // The single message is empty here and the texts stand only in the list of variants, unlike the
  // daily reward, which fills both. The challenge record below has the same shape.
  autoCookerNotification = {
      {0, "AutoCooker", "PN_AutoCooker_Title", "", {"PN_AutoCooker_Desc1", "PN_AutoCooker_Desc2"}, "4"}};
  challengeNotification = {
      {0, "Challenge", "PN_Challenge_Title", "", {"PN_Challenge_Desc1", "PN_Challenge_Desc2"}, "4"}};
  // Name, title and message appear twice in this record with equal values, so an edit to one set
  // leaves the other as it was.
  upgradeNotification = {{0,
                          "UpgradeDone",
                          "PN_Upgrade_Title",
                          "PN_Upgrade_Desc1",
                          "UpgradeDone",
                          "PN_Upgrade_Title",
                          "PN_Upgrade_Desc1",
                          "",
                          {"PN_Upgrade_Desc1", "PN_Upgrade_Desc2"},
                          "2"}};
  // The two records share a title and differ in name, message key and closing number.
  seasonalEventNotification = {{"SeasonalStart", "PN_Seasonal_Title", "PN_Seasonal_Desc1", "", 50},
                               {"SeasonalLater", "PN_Seasonal_Title", "PN_Seasonal_Desc2", "", 51}};
  // The Chinese New Year offer reads entries 0 to 3 and 6.
  eventReminderNotification = {{"ChineseStart", "PN_Chinese_Title", "PN_Chinese_Desc1", "", 0},
                               {"ChineseDay2", "PN_Chinese_Title", "PN_Chinese_Desc2", "", 0},
                               {"ChineseDay3", "PN_Chinese_Title", "PN_Chinese_Desc3", "", 0},
                               {"ChineseLastDay", "PN_Chinese_Title", "PN_Chinese_Desc4", "", 0},
                               {"ChineseUnused5", "PN_Chinese_Title", "PN_Chinese_Desc2", "", 0},
                               {"ChineseUnused6", "PN_Chinese_Title", "PN_Chinese_Desc2", "", 0},
                               {"ChineseEndsSoon", "PN_Chinese_Title", "PN_Chinese_Desc5", "", 0}};
  // The closing value is text here, not a number as in the seasonal records, and differs for each
  // of the three.
  converterNotification = {{"Converter1", "PN_Converter_Title", "PN_Converter_Desc1", "100"},
                           {"Converter2", "PN_Converter_Title", "PN_Converter_Desc2", "101"},
                           {"Converter3", "PN_Converter_Title", "PN_Converter_Desc3", "102"}};
}

}  // namespace notifications
