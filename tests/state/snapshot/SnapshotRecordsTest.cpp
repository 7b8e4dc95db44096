// The cloud document's records: member names, order and initial values are
// the document's format, so they are compared with the expected JSON.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "state/experience/ProgressionFakes.h"
#include "state/snapshot/PBGameData.h"

namespace state_test {
namespace {

// Builds the compact text of a JSON array by hand, so long initial lists can be compared without
// being written out. Repeat("15", 3) gives [15,15,15] and a count of 0 gives []. The item goes in
// as it is, so a text item has to bring its own quotes, as the dailyBonusTimer row below does.
std::string Repeat(const std::string& item, int count) {
  std::string out = "[";
  // The comma is put in front of each item but the first, which leaves none after the last one and
  // no spaces anywhere. The text has to match what Dump writes, character for character.
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + item;
  return out + "]";
}

using SnapshotRecords = StateTest;

// Pins the names and their order, not the values. Spelling and letter case count as well:
// isChallengeEnabled stands beside isChallangeUnlocked, and isAutoCookerEnabledForBreakfast beside
// isAutoCookerPurchasedForBreakFast. Evening out such a name in the record would write a different
// key, and a document saved under the earlier one would no longer fill that member.
TEST_F(SnapshotRecords, SnapshotMembersAreWrittenInTheDocumentOrder) {
  // One name per member, in the order in which they are written. A member added to the record has
  // to be entered here at the same position, and the count below raised with it.
  const std::vector<std::string> expected = {"coins",
                                             "gems",
                                             "playerExperience",
                                             "playerExperienceTarget",
                                             "playerLevel",
                                             "saveCityAchievements",
                                             "starsInEachLevel",
                                             "citiesUnlocked",
                                             "latestLevelUnlockedPerCity",
                                             "isCollectAllCoinsOnBoardingDone",
                                             "isAutoCookerUnlockedForPasta",
                                             "isAutoCookerUnlockedForMaxicon",
                                             "isAutoCookerEnabledForPasta",
                                             "isAutoCookerEnabledForMaxicon",
                                             "isAutoCookerPurchased",
                                             "isAutoCookerPurchasedForMaxicon",
                                             "IsSpecialItem_1_Unlocked",
                                             "IsSpecialItem_2_Unlocked",
                                             "ChocolateTruffleUnlocked",
                                             "ChurrosUnlocked",
                                             "BBQKeyLimePieUnlock",
                                             "DonutUnlocked",
                                             "asianPuddingUnlocked",
                                             "isAutoCookerUnlockedForAsian",
                                             "isAutoCookerEnabledForAsian",
                                             "isAutoCookerPurchasedForAsian",
                                             "BreakfastDanishPastryUnlock",
                                             "isAutoCookerEnabledForBreakfast",
                                             "isAutoCookerPurchasedForBreakFast",
                                             "isAutoCookerUnlockedForBreakFast",
                                             "CakePopUnlocked",
                                             "isAutoCookerEnabledForIceCream",
                                             "isAutoCookerPurchasedForIceCream",
                                             "isAutoCookerUnlockedForIceCream",
                                             "CupCakeUnlocked",
                                             "cherryTartUnlocked",
                                             "isAutoCookerEnabledForBubbleTea",
                                             "isAutoCookerPurchasedForBubbleTea",
                                             "isAutoCookerUnlockedForBubbleTea",
                                             "FortuneCookiesUnlocked",
                                             "IsCityUnlockOnboardingDone",
                                             "roundRobinIndexForChallenge",
                                             "totalChallengeLevelsPerCity",
                                             "isChallengeEnabled",
                                             "isChallangeUnlocked",
                                             "isChallangeCompleted",
                                             "isChallangeRewardClaimed",
                                             "latestChallangeLevelUnlocked",
                                             "isChallangeTimerEnd",
                                             "challangeTimer",
                                             "starsAchievedPerChallangeLevel",
                                             "challangeElapsedTime",
                                             "CookiesUnlocked",
                                             "challangeStartDate",
                                             "challangeStartMonth",
                                             "challangeStartYear",
                                             "challangeStartTime",
                                             "challengeFirstTime",
                                             "isPitchingSystemVariableSet",
                                             "canShowPitchingSystem",
                                             "IsStarterPackShown",
                                             "IsPurchasedHigherThanStarterPack",
                                             "PurchasedIAP_ID",
                                             "IsPurchasedStarterPack",
                                             "CityIDStr",
                                             "IsStarterPackTimerEnded",
                                             "IsStarterPackTimerStarted",
                                             "isGoogleplayLoggedinOnce",
                                             "isFBLoggedinOnce",
                                             "isFBLikedOnce",
                                             "fbLikePopShown",
                                             "isTwitterFollowed",
                                             "twitterFollowedPopShown",
                                             "isDataMigrationDone",
                                             "isIOSDataMigrationDone",
                                             "isAutoOvenEnabledForBBQ",
                                             "isAutoOvenPurchasedForBBQ",
                                             "isAutoOvenUnlockedForBBQ",
                                             "isExteriorUpgradeOnBoardingDone",
                                             "isFBLaunchedOnce",
                                             "startDateAutoCookerAvailableForPasta",
                                             "startDateAutoCookerAvailableForTexMex",
                                             "startDateAutoCookerAvailableForAsian",
                                             "startDateAutoOvenAvailableForBBQ",
                                             "startDateAutoCookerAvailableForBreakFast",
                                             "startDateAutoCookerAvailableForIceCream",
                                             "startDateAutoCookerAvailableForBubbleTea",
                                             "firstLaunchDate",
                                             "sessionCount",
                                             "challengeCountForAnalytics",
                                             "totalOffersCompleted",
                                             "statPastaLevel",
                                             "totalPartiesStarted",
                                             "iapData",
                                             "totalChallengesBoughtin",
                                             "lastPartyStartTime",
                                             "lastPartyClaimTime",
                                             "totalUsdSpentOnIap",
                                             "totalAdRevenue",
                                             "lastAdEventTrackedForSingular",
                                             "lastAdEventTrackedForFacebook",
                                             "dailyBonusTimer",
                                             "isRewardGivenForDataLoss",
                                             "offerBuyCounterDuringChineseEventPB",
                                             "playerTypePB",
                                             "noOfPurchasesDonePB",
                                             "after_LevelAttempt",
                                             "before_LevelAttempt",
                                             "IsVLPromoDownloaded",
                                             "leagueLeaderboardData",
                                             "rvfNoBurnBooster",
                                             "rvfJukeBoxBooster",
                                             "rvfGameData",
                                             "streakEventProgressData",
                                             "raceEventProgress",
                                             "zuzePopupProgress",
                                             "discordPopupProgress",
                                             "rvfEventData",
                                             "rvfUserData",
                                             "rvfEventPlayed",
                                             "rvfEventID",
                                             "levelReplayabilityGameData",
                                             "levelReplayabilityTimerData",
                                             "googlePlayPointsSkuData",
                                             "zadudUvAruziraGameData",
                                             "zadudUvAruziraTimerData",
                                             "zadudUvAruziraLevelPickData",
                                             "zadudUvAruziraPreviousLevelPickData",
                                             "TOFEventId",
                                             "TotalCappedTvAdsWatched",
                                             "TotalCappedTvAdsWatchedInDay",
                                             "LastCappedTvAdWatchedTime",
                                             "MergeEvent",
                                             "voredEventProgressionData",
                                             "RidoVEData",
                                             "cVProgressionData",
                                             "streetPopupData",
                                             "playerProfileData",
                                             "rollingOffersData",
                                             "xsollaProgressData",
                                             "dailyChallengeProgressData",
                                             "crossPromotionProgressData",
                                             "kinoaProgression",
                                             "noAdsProgressData",
                                             "featureKeys"};
  // Checks the list above rather than the record. Two neighbouring string literals without a comma
  // between them join into one name, so a lost comma would leave 144 entries. The assertion then
  // stops here with a plain number instead of a long mismatch between two lists.
  ASSERT_EQ(expected.size(), 145u);
  // A default record is enough for the names, because members without a value are expected too:
  // starsInEachLevel is null in a fresh record and still has its place in the list.
  const engine::JsonNode doc = engine::ToJsonNode(PBGameData{});
  // Comparing vectors goes position by position, so two swapped members fail although the set of
  // names is the same.
  EXPECT_EQ(doc.keys(), expected);
}

// Covers a selection of members, picked over the different kinds of initial value. The date row
// depends on the fixture's clock: noon on the first of January is expected as 01/01/2026 00:00:00,
// so the day is kept and the time of day is dropped to midnight.
TEST_F(SnapshotRecords, FreshSnapshotHoldsItsInitialValues) {
  // The engine clock starts at 2026-01-01 12:00 local time.
  const engine::JsonNode doc = engine::ToJsonNode(PBGameData{});
  // The text of one untouched achievement. Both name and currentProgress are null here, which is
  // not the same as an empty text, and the order of the four keys counts because the whole text is
  // compared.
  const std::string emptyAchievement = R"({"name":null,"isUnlocked":false,"isClaimed":false,"currentProgress":null})";
  // Pairs a member's name with the exact text expected for its value. The text is a std::string
  // because many rows are put together by Repeat at run time.
  struct Member {
    const char* name;
    std::string json;
  };
  // Three ways of being empty are kept apart: null for a list or text that was not set
  // (citiesUnlocked, CityIDStr), a pair of quotes for an empty text (lastPartyClaimTime), and an
  // object with an empty list for iapData. Number types show as well: coins is the integer 0,
  // while totalUsdSpentOnIap is written 0.0. Lists of fixed length start full, such as 24 times 15
  // for totalChallengeLevelsPerCity.
  const Member members[] = {
      {"coins", "0"},
      {"playerLevel", "0"},
      {"saveCityAchievements", Repeat(emptyAchievement, 59)},
      {"starsInEachLevel", "null"},
      {"citiesUnlocked", "null"},
      {"totalChallengeLevelsPerCity", Repeat("15", 24)},
      {"isChallengeEnabled", Repeat("false", 24)},
      {"latestChallangeLevelUnlocked", Repeat("1", 24)},
      {"isChallangeTimerEnd", Repeat("false", 24)},
      {"challangeTimer", Repeat("0", 24)},
      {"starsAchievedPerChallangeLevel", Repeat("0", 960)},
      {"challangeStartTime", "null"},
      {"challengeFirstTime", "false"},
      {"canShowPitchingSystem", "false"},
      {"PurchasedIAP_ID", "0"},
      {"CityIDStr", "null"},
      {"startDateAutoCookerAvailableForPasta", R"("")"},
      {"firstLaunchDate", R"("01/01/2026 00:00:00")"},
      {"iapData", R"({"purchaseDataList":[]})"},
      {"lastPartyClaimTime", R"("")"},
      {"totalUsdSpentOnIap", "0.0"},
      {"dailyBonusTimer", Repeat(R"("")", 24)},
      {"playerTypePB", "0"},
      {"after_LevelAttempt", Repeat("0", 960)},
      {"before_LevelAttempt", Repeat("0", 960)},
      {"leagueLeaderboardData", "null"},
      {"rvfEventID", "9"},
      {"LastCappedTvAdWatchedTime", "null"},
      {"noAdsProgressData", "null"},
  };
  for (const Member& m : members) {
    // Presence is asserted on its own because null is a valid expected value:
    // leagueLeaderboardData has to be in the document and hold null. A missing name ends the test
    // at once, while a wrong value further down lets the remaining rows run.
    ASSERT_TRUE(doc.HasKey(m.name)) << m.name;
    // The comparison is on the written text, so 0 and 0.0 differ here although they are equal as
    // numbers.
    EXPECT_EQ(doc[m.name].Dump(), m.json) << m.name;
  }
}

// Sets a few members of each record and compares the complete text, so the members left alone are
// pinned too, with their defaults and their places.
TEST_F(SnapshotRecords, StreetAndPurchaseRecordsMatchTheirDocumentForm) {
  SaveCityAfterBubbleTeaForPB street;
  street.isUnlocked = true;
  street.unlockedLevels = 12;
  // Creates two empty slots, of which the second alone is filled further down. The result shows
  // both levels of null: the first slot becomes a null inside the appliances list, while
  // cityMissions, which was not set at all, is null as a whole.
  street.appliances = std::vector<std::optional<SaveKitchenAppliances>>(2);
  // Three members of the appliance are set. The others, such as isUnlocked and startDate, are
  // still written, as false and 0, and are not left out for being at their defaults.
  SaveKitchenAppliances oven;
  oven.name = "Oven";
  oven.level = 3;
  // One half has an exact binary form, so the expected 0.5 does not depend on how a float is
  // rounded when written.
  oven.timeProgress = 0.5f;
  (*street.appliances)[1] = oven;
  // An upgrade entry is a text that happens to contain JSON. It has to come out as a quoted string
  // with its inner quotes escaped, not as a nested object, and the entry without a value comes out
  // as null.
  street.interiorUpgrade = std::vector<PBText>{std::nullopt, std::string(R"({"id":1})")};
  street.startDateAutoCookerAvailable = "03/17/2024 08:09:10";
  street.specialItemUnlocked = 1;
  // The adjacent raw literals join into one line of JSON without spaces. Inside a raw literal a
  // backslash is an ordinary character, so the ones around id are part of the expected output.
  EXPECT_EQ(engine::ToJson(street),
            R"({"name":null,"isUnlocked":true,"unlockedLevels":12,"lastLevelPopUpShowedPerCity":false,)"
            R"("allStarLevelsCountPerCity":0,"ingredients":null,"products":null,"appliances":[null,)"
            R"({"name":"Oven","isUnlocked":false,"level":3,"timeRemaining":0,"isUpgradeStarted":false,)"
            R"("startDate":0,"timeProgress":0.5,"currentUpgradeLevel":0}],"cityMissions":null,)"
            R"("interiorUpgrade":[null,"{\"id\":1}"],"kitchenUpgradeDetails":null,"ingredientUpgradeDetails":null,)"
            R"("productUpgradeDetails":null,"isAutoCookerEnabled":false,"isAutoCookerPurchased":false,)"
            R"("isAutoCookerUnlocked":false,"startDateAutoCookerAvailable":"03/17/2024 08:09:10",)"
            R"("specialItemUnlocked":1})");

  IapData history;
  // The braces fill purchaseTime and then priceInUsd, so they rely on the order in which the
  // purchase record declares them. As a float 4.99 is really about 4.98999977; the expected 4.99
  // holds if the writer picks the short form of the float and does not widen it to a double first.
  history.purchaseDataList.push_back({std::string("03/17/2024 08:09:10"), 4.99f});
  EXPECT_EQ(engine::ToJson(history),
            R"({"purchaseDataList":[{"purchaseTime":"03/17/2024 08:09:10","priceInUsd":4.99}]})");
}

// Covers reading a document with few members, as one from a smaller record would have: named
// members are taken over, absent ones keep the values a fresh record starts with, and an unknown
// name does not make the read fail.
TEST_F(SnapshotRecords, ADocumentFillsTheMembersItNamesAndKeepsTheRest) {
  // The values differ from the initial ones, so a member that was skipped would show: rvfEventID
  // starts at 9 and is 3 here, playerLevel starts at 0 and is 7.
  const auto read = engine::FromJson<PBGameData>(
      R"({"coins":1200,"playerLevel":7,"citiesUnlocked":[true,false,true],"rvfEventID":3,"playerTypePB":2,)"
      R"("leagueLeaderboardData":{"DisplayName":"Ana","points":[1,2]},"CityIDStr":"1,4","unknownMember":5})");
  // The result is dereferenced from here on, so a failed read has to end the test at this point.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->coins, 1200);
  EXPECT_EQ(read->playerLevel, 7);
  // The parentheses around the vector are needed: the preprocessor would otherwise split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ(read->citiesUnlocked, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(read->rvfEventID, 3);
  // The enum travels as its number, and 2 has to arrive as Payer. Renumbering the enum would
  // change what documents already saved mean.
  EXPECT_EQ(read->playerTypePB, TypeOfPayer::Payer);
  EXPECT_EQ(read->CityIDStr, "1,4");
  // This member is held as a JSON node, so its content comes back with the same keys, order and
  // nested list without a record type describing it.
  EXPECT_EQ(read->leagueLeaderboardData.Dump(), R"({"DisplayName":"Ana","points":[1,2]})");
  // The document does not name gems, so this and the next check look at what the read left alone.
  EXPECT_EQ(read->gems, 0);
  // The list keeps its 24 entries of 15 and is not emptied for being absent. Round brackets matter
  // in the expected vector: with braces it would hold the two numbers 24 and 15.
  EXPECT_EQ(read->totalChallengeLevelsPerCity, std::vector<int>(24, 15));

  // A feature record travels unchanged through a write and a read.
  const auto again = engine::FromJson<PBGameData>(engine::ToJson(*read));
  ASSERT_TRUE(again);
  // Comparing the two written texts covers the members that have no check of their own. It shows
  // that a second pass changes nothing; whether the first read took the right values is settled by
  // the checks above.
  EXPECT_EQ(engine::ToJson(*again), engine::ToJson(*read));
}

}  // namespace
}  // namespace state_test
