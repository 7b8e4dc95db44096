#pragma once
// The features' records of the cloud-save document, as they are stored: one
// JSON object per record, one member per field, named like the field and in
// declaration order. Stored documents and other devices' copies rely on the
// names (odd spellings included) and on the text forms: numbers kept as text
// are decimal and read back as 32-bit integers; dates are the invariant
// date-and-time text (MM/dd/yyyy HH:mm:ss).

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace cloudsave::records {

// The party bus (coins into gems after a cool-down). startTime is the start
// as whole seconds from 1970-01-01 05:30 of its wall-clock time, or the date
// text when that count is below 1 (the empty date).
struct PartyBusData {
  TRV_JSON_FIELDS(PartyBusData, startTime, isCooldownTimerActive, isRewardClaimed, busLevel, noOfClaims,
                  noOfParticipates)
  std::string startTime;
  bool isCooldownTimerActive = false;
  bool isRewardClaimed = false;
  std::string busLevel;
  std::string noOfClaims;
  std::string noOfParticipates;
};

struct PartyBusInfoData {
  TRV_JSON_FIELDS(PartyBusInfoData, isInfoOnBoardingSeen)
  bool isInfoOnBoardingSeen = false;
};

struct StarCollectData {
  TRV_JSON_FIELDS(StarCollectData, isTimerStarted, isTimerEnded, eventStartDate, eventEndDate, collectedStars,
                  currentEventVersionNum, currentAssetVersionNum, gemsEarned, milestone1Collected, milestone2Collected,
                  milestone3Collected, eventCompletedDate)
  bool isTimerStarted = false;
  bool isTimerEnded = false;
  int eventStartDate = 0;
  int eventEndDate = 0;
  int collectedStars = 0;
  int currentEventVersionNum = 0;
  int currentAssetVersionNum = 0;
  int gemsEarned = 0;
  bool milestone1Collected = false;
  bool milestone2Collected = false;
  bool milestone3Collected = false;
  int eventCompletedDate = 0;
};

struct IAPElementData {
  TRV_JSON_FIELDS(IAPElementData, id, maxCount, startDate, isExpired)
  std::string id;
  std::string maxCount;
  std::string startDate;
  bool isExpired = false;
};
struct IAPElementList {
  TRV_JSON_FIELDS(IAPElementList, list)
  std::vector<IAPElementData> list;
};

struct OfferCount {
  TRV_JSON_FIELDS(OfferCount, uniqueId, count)
  std::string uniqueId = "OFFER_COUNT";
  int count = 0;
};

// The super-chef event. Its two dates are the UTC date and time of the
// event's start and end stamps.
struct SuperChefData {
  TRV_JSON_FIELDS(SuperChefData, superChefEventStartDate_Data, superChefEventEndDate_Data,
                  superChefEventStartOnBoardingDone_Data, superChefEventTastyPastryOnBoardingDone_Data,
                  superChefEventGetStartedClicked_Data, superChefEventRunningVersion_Data, superChefEventCityID_Data,
                  superChefEventMilestine1Claimed_Data, superChefEventMilestine2Claimed_Data,
                  superChefEventMilestine3Claimed_Data, superChefEventEndedForCheck_Data,
                  superChefEventLikesCollected_Data, superChefEventTicketsCollected_Data,
                  superChefEventTastyPastryCollected_Data, superChefEventNoBurnOnBoardingDone_Data,
                  superChefEventEndedVersion_Data)
  std::string superChefEventStartDate_Data;
  std::string superChefEventEndDate_Data;
  bool superChefEventStartOnBoardingDone_Data = false;
  bool superChefEventTastyPastryOnBoardingDone_Data = false;
  bool superChefEventGetStartedClicked_Data = false;
  std::string superChefEventRunningVersion_Data;
  std::string superChefEventCityID_Data;
  bool superChefEventMilestine1Claimed_Data = false;
  bool superChefEventMilestine2Claimed_Data = false;
  bool superChefEventMilestine3Claimed_Data = false;
  bool superChefEventEndedForCheck_Data = false;
  std::string superChefEventLikesCollected_Data;
  std::string superChefEventTicketsCollected_Data;
  std::string superChefEventTastyPastryCollected_Data;
  bool superChefEventNoBurnOnBoardingDone_Data = false;
  std::string superChefEventEndedVersion_Data;
};

struct ResturantUnlockData {
  TRV_JSON_FIELDS(ResturantUnlockData, isResturantOfferShownForCity_Data)
  std::vector<bool> isResturantOfferShownForCity_Data;
};

struct PelbinEventData {
  TRV_JSON_FIELDS(PelbinEventData, pelbinEventEndDateForUser_Data, pelbinEventStartOnBoarding_Data,
                  pelbinEventTastyPastryOnBoardingDone_Data, pelbinEventNoBurnOnBoardingDone_Data,
                  pelbinEventLikesCollected_Data, pelbinEventRunningVersion_Data, pelbinEventTicketsCollected_Data,
                  pelbinEventEndedVersion_Data, pelbinEventEndedForCheck_Data)
  std::string pelbinEventEndDateForUser_Data;
  bool pelbinEventStartOnBoarding_Data = false;
  bool pelbinEventTastyPastryOnBoardingDone_Data = false;
  bool pelbinEventNoBurnOnBoardingDone_Data = false;
  std::string pelbinEventLikesCollected_Data;
  std::string pelbinEventRunningVersion_Data;
  std::string pelbinEventTicketsCollected_Data;
  std::string pelbinEventEndedVersion_Data;
  bool pelbinEventEndedForCheck_Data = false;
};

struct PelbinCookBookData {
  TRV_JSON_FIELDS(PelbinCookBookData, pelbinRecipeUnlocked_Data)
  std::string pelbinRecipeUnlocked_Data;
};

struct PiggyData {
  TRV_JSON_FIELDS(PiggyData, piggyBankTimerStartDate_Data, piggyBankGemCollected_Data, xpForCurrentPiggyBank,
                  piggyBankVariant_Data, piggyBankMaster_Data)
  std::string piggyBankTimerStartDate_Data;
  int piggyBankGemCollected_Data = 0;
  int xpForCurrentPiggyBank = 0;
  std::string piggyBankVariant_Data;
  std::string piggyBankMaster_Data;
};

}  // namespace cloudsave::records
