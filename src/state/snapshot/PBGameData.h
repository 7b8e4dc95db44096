#pragma once
// The records of the cloud copy. The cloud document holds the snapshot
// PBGameData under "gameData" and one street record under "City_" and the
// street id (SaveCityForPB for streets 0 to 11, SaveCityAfterBubbleTeaForPB
// from 12 on). Each record is written with the engine's JSON writer, one member
// per field, named like the field and in declaration order; reading a document
// fills the same fields by name. Field names, order and initial values are the
// document's format: copies saved by earlier versions of the game and the
// cloud copies on other devices rely on them, so the odd spellings stay.
//
// Texts that the game leaves unset are std::optional (written as null); lists
// that are absent until sized are std::optional too. The records of features
// built on top of the player state (leagues, festival, events, offers, partner
// modules) travel as JSON nodes, null until the feature hands its record over.

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/json/JsonRecord.h"
#include "state/global/GlobalLinks.h"

using PBText = std::optional<std::string>;

// The purchase history; the store keeps the same record under its own key.
struct IapData {
  struct PurchaseData {
    TRV_JSON_FIELDS(PurchaseData, purchaseTime, priceInUsd)
    PBText purchaseTime;  // server date and time of the purchase
    float priceInUsd = 0.0f;
  };
  TRV_JSON_FIELDS(IapData, purchaseDataList)
  std::vector<PurchaseData> purchaseDataList;

  // Whether a restored history takes the place of the one `held` (none when
  // null): only when it has purchases or nothing is held, so a copy without
  // purchases never empties a history. Restoring it grants nothing.
  static bool RestoredReplaces(const IapData& restored, const IapData* held) {
    return !restored.purchaseDataList.empty() || !held || held->purchaseDataList.empty();
  }
};

// One in-game achievement (or one mission, as SaveCityMissions).
struct SaveCityAchievements {
  TRV_JSON_FIELDS(SaveCityAchievements, name, isUnlocked, isClaimed, currentProgress)
  PBText name;
  bool isUnlocked = false;
  bool isClaimed = false;
  // The count towards the target; none in a copy an older build wrote,
  // whose restore leaves the device's own count as it is.
  std::optional<int> currentProgress;
};

struct SaveCityMissions {
  TRV_JSON_FIELDS(SaveCityMissions, name, isUnlocked, isClaimed)
  PBText name;
  bool isUnlocked = false;
  bool isClaimed = false;
};

// One upgradeable kitchen item. The three kinds share the fields.
struct SaveKitchenItem {
  TRV_JSON_FIELDS(SaveKitchenItem, name, isUnlocked, level, timeRemaining, isUpgradeStarted, startDate, timeProgress,
                  currentUpgradeLevel)
  PBText name;
  bool isUnlocked = false;
  int level = 0;
  int timeRemaining = 0;
  bool isUpgradeStarted = false;
  int startDate = 0;
  float timeProgress = 0.0f;
  int currentUpgradeLevel = 0;
};
struct SaveKitchenIngredients : SaveKitchenItem {
  TRV_JSON_FIELDS_DERIVED(SaveKitchenIngredients, SaveKitchenItem)
};
struct SaveKitchenProducts : SaveKitchenItem {
  TRV_JSON_FIELDS_DERIVED(SaveKitchenProducts, SaveKitchenItem)
};
struct SaveKitchenAppliances : SaveKitchenItem {
  TRV_JSON_FIELDS_DERIVED(SaveKitchenAppliances, SaveKitchenItem)
};

// A list whose entries may be null (the game creates the lists with empty
// slots and the cloud glue fills them).
template <class T>
using PBSlots = std::optional<std::vector<std::optional<T>>>;

// One street, streets 0 to 11.
struct SaveCityForPB {
  TRV_JSON_FIELDS(SaveCityForPB, name, isUnlocked, unlockedLevels, lastLevelPopUpShowedPerCity,
                  allStarLevelsCountPerCity, ingredients, products, appliances, cityMissions, interiorUpgrade,
                  kitchenUpgradeDetails, ingredientUpgradeDetails, productUpgradeDetails)
  PBText name;
  bool isUnlocked = false;
  int unlockedLevels = 0;
  bool lastLevelPopUpShowedPerCity = false;
  int allStarLevelsCountPerCity = 0;
  PBSlots<SaveKitchenIngredients> ingredients;
  PBSlots<SaveKitchenProducts> products;
  PBSlots<SaveKitchenAppliances> appliances;
  PBSlots<SaveCityMissions> cityMissions;
  // One JSON text per catalogue entry.
  std::optional<std::vector<PBText>> interiorUpgrade;
  std::optional<std::vector<PBText>> kitchenUpgradeDetails;
  std::optional<std::vector<PBText>> ingredientUpgradeDetails;
  std::optional<std::vector<PBText>> productUpgradeDetails;
};

// One street, streets 12 and above: the street record and its auto-cooker.
struct SaveCityAfterBubbleTeaForPB : SaveCityForPB {
  TRV_JSON_FIELDS_DERIVED(SaveCityAfterBubbleTeaForPB, SaveCityForPB, isAutoCookerEnabled, isAutoCookerPurchased,
                          isAutoCookerUnlocked, startDateAutoCookerAvailable, specialItemUnlocked)
  bool isAutoCookerEnabled = false;
  bool isAutoCookerPurchased = false;
  bool isAutoCookerUnlocked = false;
  std::string startDateAutoCookerAvailable;
  int specialItemUnlocked = 0;
};

// The snapshot of the player's global progress.
struct PBGameData {
  // Streets in the per-street lists and absolute level slots of the lists
  // that are not sized from the global state.
  static constexpr int kStreets = 24;
  static constexpr int kLevelSlots = 960;
  static constexpr int kAchievementSlots = 59;

  // The constructor's values that are not plain zeros: see the members.
  PBGameData();

  TRV_JSON_FIELDS(
      PBGameData, coins, gems, playerExperience, playerExperienceTarget, playerLevel, saveCityAchievements,
      starsInEachLevel, citiesUnlocked, latestLevelUnlockedPerCity, isCollectAllCoinsOnBoardingDone,
      isAutoCookerUnlockedForPasta, isAutoCookerUnlockedForMaxicon, isAutoCookerEnabledForPasta,
      isAutoCookerEnabledForMaxicon, isAutoCookerPurchased, isAutoCookerPurchasedForMaxicon, IsSpecialItem_1_Unlocked,
      IsSpecialItem_2_Unlocked, ChocolateTruffleUnlocked, ChurrosUnlocked, BBQKeyLimePieUnlock, DonutUnlocked,
      asianPuddingUnlocked, isAutoCookerUnlockedForAsian, isAutoCookerEnabledForAsian, isAutoCookerPurchasedForAsian,
      BreakfastDanishPastryUnlock, isAutoCookerEnabledForBreakfast, isAutoCookerPurchasedForBreakFast,
      isAutoCookerUnlockedForBreakFast, CakePopUnlocked, isAutoCookerEnabledForIceCream,
      isAutoCookerPurchasedForIceCream, isAutoCookerUnlockedForIceCream, CupCakeUnlocked, cherryTartUnlocked,
      isAutoCookerEnabledForBubbleTea, isAutoCookerPurchasedForBubbleTea, isAutoCookerUnlockedForBubbleTea,
      FortuneCookiesUnlocked, IsCityUnlockOnboardingDone, roundRobinIndexForChallenge, totalChallengeLevelsPerCity,
      isChallengeEnabled, isChallangeUnlocked, isChallangeCompleted, isChallangeRewardClaimed,
      latestChallangeLevelUnlocked, isChallangeTimerEnd, challangeTimer, starsAchievedPerChallangeLevel,
      challangeElapsedTime, CookiesUnlocked, challangeStartDate, challangeStartMonth, challangeStartYear,
      challangeStartTime, challengeFirstTime, isPitchingSystemVariableSet, canShowPitchingSystem, IsStarterPackShown,
      IsPurchasedHigherThanStarterPack, PurchasedIAP_ID, IsPurchasedStarterPack, CityIDStr, IsStarterPackTimerEnded,
      IsStarterPackTimerStarted, isGoogleplayLoggedinOnce, isFBLoggedinOnce, isFBLikedOnce, fbLikePopShown,
      isTwitterFollowed, twitterFollowedPopShown, isDataMigrationDone, isIOSDataMigrationDone, isAutoOvenEnabledForBBQ,
      isAutoOvenPurchasedForBBQ, isAutoOvenUnlockedForBBQ, isExteriorUpgradeOnBoardingDone, isFBLaunchedOnce,
      startDateAutoCookerAvailableForPasta, startDateAutoCookerAvailableForTexMex, startDateAutoCookerAvailableForAsian,
      startDateAutoOvenAvailableForBBQ, startDateAutoCookerAvailableForBreakFast,
      startDateAutoCookerAvailableForIceCream, startDateAutoCookerAvailableForBubbleTea, firstLaunchDate, sessionCount,
      challengeCountForAnalytics, totalOffersCompleted, statPastaLevel, totalPartiesStarted, iapData,
      totalChallengesBoughtin, lastPartyStartTime, lastPartyClaimTime, totalUsdSpentOnIap, totalAdRevenue,
      lastAdEventTrackedForSingular, lastAdEventTrackedForFacebook, dailyBonusTimer, isRewardGivenForDataLoss,
      offerBuyCounterDuringChineseEventPB, playerTypePB, noOfPurchasesDonePB, after_LevelAttempt, before_LevelAttempt,
      IsVLPromoDownloaded, leagueLeaderboardData, rvfNoBurnBooster, rvfJukeBoxBooster, rvfGameData,
      streakEventProgressData, raceEventProgress, zuzePopupProgress, discordPopupProgress, rvfEventData, rvfUserData,
      rvfEventPlayed, rvfEventID, levelReplayabilityGameData, levelReplayabilityTimerData, googlePlayPointsSkuData,
      zadudUvAruziraGameData, zadudUvAruziraTimerData, zadudUvAruziraLevelPickData, zadudUvAruziraPreviousLevelPickData,
      TOFEventId, TotalCappedTvAdsWatched, TotalCappedTvAdsWatchedInDay, LastCappedTvAdWatchedTime, MergeEvent,
      voredEventProgressionData, RidoVEData, cVProgressionData, streetPopupData, playerProfileData, rollingOffersData,
      xsollaProgressData, dailyChallengeProgressData, crossPromotionProgressData, kinoaProgression, noAdsProgressData,
      featureKeys)

  // Wallet and experience.
  int coins = 0;
  int gems = 0;
  int playerExperience = 0;
  int playerExperienceTarget = 0;
  int playerLevel = 0;
  // One per in-game achievement, in the order of the achievement table.
  std::vector<SaveCityAchievements> saveCityAchievements;
  // Sized by GameData::DefineSize: per absolute level, per street, per street.
  std::optional<std::vector<int>> starsInEachLevel;
  std::optional<std::vector<bool>> citiesUnlocked;
  std::optional<std::vector<int>> latestLevelUnlockedPerCity;
  // Unlocks of desserts, special items and auto-cookers.
  bool isCollectAllCoinsOnBoardingDone = false;
  bool isAutoCookerUnlockedForPasta = false;
  bool isAutoCookerUnlockedForMaxicon = false;
  bool isAutoCookerEnabledForPasta = false;
  bool isAutoCookerEnabledForMaxicon = false;
  bool isAutoCookerPurchased = false;
  bool isAutoCookerPurchasedForMaxicon = false;
  int IsSpecialItem_1_Unlocked = 0;
  int IsSpecialItem_2_Unlocked = 0;
  int ChocolateTruffleUnlocked = 0;
  int ChurrosUnlocked = 0;
  int BBQKeyLimePieUnlock = 0;
  int DonutUnlocked = 0;
  int asianPuddingUnlocked = 0;
  bool isAutoCookerUnlockedForAsian = false;
  bool isAutoCookerEnabledForAsian = false;
  bool isAutoCookerPurchasedForAsian = false;
  int BreakfastDanishPastryUnlock = 0;
  bool isAutoCookerEnabledForBreakfast = false;
  bool isAutoCookerPurchasedForBreakFast = false;
  bool isAutoCookerUnlockedForBreakFast = false;
  int CakePopUnlocked = 0;
  bool isAutoCookerEnabledForIceCream = false;
  bool isAutoCookerPurchasedForIceCream = false;
  bool isAutoCookerUnlockedForIceCream = false;
  int CupCakeUnlocked = 0;
  int cherryTartUnlocked = 0;
  bool isAutoCookerEnabledForBubbleTea = false;
  bool isAutoCookerPurchasedForBubbleTea = false;
  bool isAutoCookerUnlockedForBubbleTea = false;
  int FortuneCookiesUnlocked = 0;
  bool IsCityUnlockOnboardingDone = false;
  // The carnival challenge.
  int roundRobinIndexForChallenge = 0;
  std::vector<int> totalChallengeLevelsPerCity;
  std::vector<bool> isChallengeEnabled;
  std::vector<bool> isChallangeUnlocked;
  std::vector<bool> isChallangeCompleted;
  std::vector<bool> isChallangeRewardClaimed;
  std::vector<int> latestChallangeLevelUnlocked;
  std::vector<bool> isChallangeTimerEnd;
  std::vector<int> challangeTimer;
  std::vector<int> starsAchievedPerChallangeLevel;
  int challangeElapsedTime = 0;
  int CookiesUnlocked = 0;
  int challangeStartDate = 0;
  int challangeStartMonth = 0;
  int challangeStartYear = 0;
  PBText challangeStartTime;
  bool challengeFirstTime = false;
  // Pitch offers and the social rewards.
  bool isPitchingSystemVariableSet = false;
  bool canShowPitchingSystem = false;
  bool IsStarterPackShown = false;
  bool IsPurchasedHigherThanStarterPack = false;
  int PurchasedIAP_ID = 0;
  bool IsPurchasedStarterPack = false;
  PBText CityIDStr;
  bool IsStarterPackTimerEnded = false;
  bool IsStarterPackTimerStarted = false;
  bool isGoogleplayLoggedinOnce = false;
  bool isFBLoggedinOnce = false;
  bool isFBLikedOnce = false;
  bool fbLikePopShown = false;
  bool isTwitterFollowed = false;
  bool twitterFollowedPopShown = false;
  bool isDataMigrationDone = false;
  bool isIOSDataMigrationDone = false;
  bool isAutoOvenEnabledForBBQ = false;
  bool isAutoOvenPurchasedForBBQ = false;
  bool isAutoOvenUnlockedForBBQ = false;
  bool isExteriorUpgradeOnBoardingDone = false;
  bool isFBLaunchedOnce = false;
  // Start times of the auto-cooker timers.
  std::string startDateAutoCookerAvailableForPasta;
  std::string startDateAutoCookerAvailableForTexMex;
  std::string startDateAutoCookerAvailableForAsian;
  std::string startDateAutoOvenAvailableForBBQ;
  std::string startDateAutoCookerAvailableForBreakFast;
  std::string startDateAutoCookerAvailableForIceCream;
  std::string startDateAutoCookerAvailableForBubbleTea;
  // Launches, purchases and advertising.
  std::string firstLaunchDate;
  int sessionCount = 0;
  int challengeCountForAnalytics = 0;
  int totalOffersCompleted = 0;
  int statPastaLevel = 0;
  int totalPartiesStarted = 0;
  IapData iapData;
  int totalChallengesBoughtin = 0;
  std::string lastPartyStartTime;
  std::string lastPartyClaimTime;
  float totalUsdSpentOnIap = 0.0f;
  float totalAdRevenue = 0.0f;
  float lastAdEventTrackedForSingular = 0.0f;
  float lastAdEventTrackedForFacebook = 0.0f;
  std::vector<std::string> dailyBonusTimer;
  bool isRewardGivenForDataLoss = false;
  int offerBuyCounterDuringChineseEventPB = 0;
  TypeOfPayer playerTypePB = TypeOfPayer::NonPayer;
  int noOfPurchasesDonePB = 0;
  std::vector<int> after_LevelAttempt;
  std::vector<int> before_LevelAttempt;
  bool IsVLPromoDownloaded = false;
  // The records of later features, each as its own JSON object.
  engine::JsonNode leagueLeaderboardData;
  int rvfNoBurnBooster = 0;
  int rvfJukeBoxBooster = 0;
  engine::JsonNode rvfGameData;
  engine::JsonNode streakEventProgressData;
  engine::JsonNode raceEventProgress;
  engine::JsonNode zuzePopupProgress;
  engine::JsonNode discordPopupProgress;
  engine::JsonNode rvfEventData;
  engine::JsonNode rvfUserData;
  engine::JsonNode rvfEventPlayed;
  int rvfEventID = 9;
  engine::JsonNode levelReplayabilityGameData;
  engine::JsonNode levelReplayabilityTimerData;
  engine::JsonNode googlePlayPointsSkuData;
  engine::JsonNode zadudUvAruziraGameData;
  engine::JsonNode zadudUvAruziraTimerData;
  engine::JsonNode zadudUvAruziraLevelPickData;
  engine::JsonNode zadudUvAruziraPreviousLevelPickData;
  int TOFEventId = 0;
  int TotalCappedTvAdsWatched = 0;
  int TotalCappedTvAdsWatchedInDay = 0;
  PBText LastCappedTvAdWatchedTime;
  engine::JsonNode MergeEvent;
  engine::JsonNode voredEventProgressionData;
  engine::JsonNode RidoVEData;
  engine::JsonNode cVProgressionData;
  engine::JsonNode streetPopupData;
  engine::JsonNode playerProfileData;
  engine::JsonNode rollingOffersData;
  engine::JsonNode xsollaProgressData;
  engine::JsonNode dailyChallengeProgressData;
  engine::JsonNode crossPromotionProgressData;
  engine::JsonNode kinoaProgression;
  engine::JsonNode noAdsProgressData;
  // The progress keys of the features' saved-key tables, as the store holds
  // them: an object of key -> {"i": int} | {"f": float} | {"s": text}
  // (GameData::CopyFeatureKeys). Null in copies saved before it existed,
  // which a restore then leaves as they are. Last, so the members before it
  // keep their places.
  engine::JsonNode featureKeys;
};
