#pragma once
// The delivery event's remote record ("TRV_VoredEvent", cached under
// "VoredEventFirebaseData") and the player's day, saved as JSON by field name.
// A record missing members keeps their defaults; a text that gives no record
// leaves the default record, which keeps the event switched off.
//
// Every time of the record is in minutes on the server clock; the saved
// instants are whole seconds since 1970 UTC, 0 meaning "not set".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/remoteconfig/RemoteConfigDataHandler.h"
#include "engine/json/JsonRecord.h"

namespace events::vored {

struct VoredEventNotificationData {
  TRV_JSON_FIELDS(VoredEventNotificationData, notificationTitle, notificationMsg)
  std::string notificationTitle;
  std::string notificationMsg;
};

// One row of the smiley table: a delivery made with more than minThreshold
// percent of its window left earns smileyToGive.
struct VoredEventSmileyReductionData {
  TRV_JSON_FIELDS(VoredEventSmileyReductionData, minThreshold, smileyToGive)
  float minThreshold = 0;
  int32_t smileyToGive = 0;
};

struct VoredEventMilestoneData {
  TRV_JSON_FIELDS(VoredEventMilestoneData, mileStoneNum, mileStoneReward)
  // The day's smiley total at which it is reached.
  int32_t mileStoneNum = 0;
  std::string mileStoneReward;
};

// One weekday's milestones, in ascending order; the last is the day's final.
struct VoredEventData {
  TRV_JSON_FIELDS(VoredEventData, eventActiveDay, voredEventMilestoneData)
  // 0 Sunday ... 6 Saturday.
  int32_t eventActiveDay = 0;
  std::vector<VoredEventMilestoneData> voredEventMilestoneData;
};

struct VoredEventFirebaseData {
  TRV_JSON_FIELDS(VoredEventFirebaseData, enableFeature, enableNotification, enableWatchAdFeature, eventStartHour,
                  eventStartMins, unlockAtXp, awaitTime, failedAwaitTime, preparationTime, deliveryTime,
                  maxFoodAvailable, deliveryReward, bundleVersion, orderReceivedNotification, orderReadyNotification,
                  orderAboutToFail, voredEventSmileyReductionData, voredEventData)
  bool enableFeature = false;
  bool enableNotification = false;
  bool enableWatchAdFeature = true;
  // Carried only: the event's day always starts at 00:00 of the server date.
  int32_t eventStartHour = 0;
  int32_t eventStartMins = 0;
  int32_t unlockAtXp = 6;
  float awaitTime = 60;
  float failedAwaitTime = 60;
  float preparationTime = 10;
  float deliveryTime = 60;
  int32_t maxFoodAvailable = 20;
  std::string deliveryReward = "gp_3";
  std::string bundleVersion = "V_1.0";
  VoredEventNotificationData orderReceivedNotification{"Order Received", ""};
  VoredEventNotificationData orderReadyNotification{"Order Ready", ""};
  VoredEventNotificationData orderAboutToFail{"Order About T Fail", ""};
  std::vector<VoredEventSmileyReductionData> voredEventSmileyReductionData;
  std::vector<VoredEventData> voredEventData;

  // The first entry of that weekday, or none.
  const VoredEventData* GetCurrentEventData(int dayOfWeek) const;
  // The smileys of the first row, in list order, whose threshold is below
  // percentLeft; 0 when none is.
  int GetSmilyBasedOnProportion(float percentLeft) const;
};

// The steps of one order.
enum class VoredGamePlayState : int32_t {
  AwaitNextOrderState = 0,
  OrderReceivedState = 1,
  PreparationState = 2,
  OrderReadyState = 3,
  DeliveryFailedState = 4,
  DeliverySuccessState = 5,
  EventCompletedSate = 6,
  EventPausedSate = 7,
};

// A reward booked by a delivery and not paid yet.
struct VoredPendingReward {
  TRV_JSON_FIELDS(VoredPendingReward, rewardId, isMilestone, trackingTag)
  std::string rewardId;
  bool isMilestone = false;
  // The order number of a delivery reward, "ms_<n>" of a milestone's.
  std::string trackingTag;
  bool operator==(const VoredPendingReward&) const = default;
};

struct VoredEventProgressionData {
  TRV_JSON_FIELDS(VoredEventProgressionData, currentActiveDay, currentStateStartTime, currentStateEndTime, currentState,
                  currentMileStoneNum, prevMileStoneNum, deliveryRewardToGive, milestoneRewardToGive,
                  canForceAwakeState, smilyReceived, timeSpent, orderIds, completedMilestone, orderId,
                  isAnnouncementPopupShown, isInfoPopupShown, canTriggerStateAnim, isOrderDelivered, isLastOrderFailed,
                  pendingRewards)
  // 00:00 of the day's server date; 0 before the first day.
  int64_t currentActiveDay = 0;
  int64_t currentStateStartTime = 0;
  int64_t currentStateEndTime = 0;
  VoredGamePlayState currentState = VoredGamePlayState::AwaitNextOrderState;
  // Smileys of the day.
  int32_t currentMileStoneNum = 0;
  // The total when pending rewards were last paid out.
  int32_t prevMileStoneNum = 0;
  // The last delivery's rewards while they wait (what the screens show).
  std::string deliveryRewardToGive;
  std::string milestoneRewardToGive;
  bool canForceAwakeState = false;
  int32_t smilyReceived = 0;
  // Whole minutes from the window's start to the last delivery.
  int32_t timeSpent = 0;
  std::vector<int32_t> orderIds;
  std::vector<int32_t> completedMilestone;
  // The order's number within the day, from 1.
  int32_t orderId = 0;
  bool isAnnouncementPopupShown = false;
  bool isInfoPopupShown = false;
  bool canTriggerStateAnim = false;
  bool isOrderDelivered = false;
  bool isLastOrderFailed = false;
  // Every reward booked and not paid, oldest first: a later delivery adds to
  // the list and never takes the place of one still waiting.
  std::vector<VoredPendingReward> pendingRewards;

  // Clears the day; keeps the order step, the announcement and info flags,
  // the step's animation and the last outcome. Pending rewards stay: they are
  // the player's whatever day it is.
  void ResetEventParameter();
  // Brings a restored or damaged record into range; true when it changed.
  bool Normalise();
};

// The weekday (0 Sunday) of an instant in whole seconds since 1970 UTC.
int VoredWeekdayOf(int64_t unixSeconds);

class VoredEventFirebaseDataHandler
    : public Corvane::Tarvello::Dependepncy::RemoteConfigRecordHandler<VoredEventFirebaseData,
                                                                       ::VoredEventFirebaseDataHandler> {
 public:
  static constexpr std::string_view kPreferenceKey = "VoredEventFirebaseData";
  VoredEventFirebaseDataHandler() : RemoteConfigRecordHandler(std::string(kPreferenceKey)) {}

  std::string FirebaseVoredEventData() const { return firebaseData(); }
  void SetVoredEventData() { ApplyData(); }
  const VoredEventFirebaseData& voredEventFirebaseData() const { return record(); }

  // The registry's handler while it is the event's; the default record otherwise.
  static VoredEventFirebaseData Current();
  // Puts this class in the registry in place of the stand-in.
  static void Register();
};

}  // namespace events::vored
