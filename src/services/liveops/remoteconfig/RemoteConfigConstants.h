/*
 * Gathers the texts by which remote configuration is looked up: the member names inside an
 * experiment envelope and the names of the keys themselves. It holds no logic and no changing
 * state. Each constant is an inline constexpr pointer, so files that include the header share one
 * object, and it converts to std::string or std::string_view where either is wanted. Comparing two
 * of these pointers with == compares addresses, not letters, so one side must be a
 * std::string_view first. The quoted text has to match the published key letter for letter, while
 * a constant's own name matters only to the code that uses it.
 */
#pragma once
// The remote configuration's key and member names.

namespace liveops::RemoteConfigConstants {

// The experiment envelope's members.
inline constexpr const char* ExperimentRunningStatus = "runningStatus";
// This and the next two name members inside one key's JSON value. They are not keys, so asking the
// service for them by name is no use.
inline constexpr const char* ExperimentName = "experimentName";
inline constexpr const char* VariantName = "variantName";
inline constexpr const char* ExperimentData = "experimentData";

// Feature keys, in the dispatch pass's order.
inline constexpr const char* PlaneFeature_2 = "Plane_Feature_2";
// The TRV_ prefix is not a rule in this group: Plane_Feature_2, AnnouncementPopup,
// InterstitialAdsData, CV_Login, AdsData and Xsolla go without it, so a key cannot be built from a
// constant's name.
inline constexpr const char* StarterPack = "TRV_NewStarterPack";
inline constexpr const char* OfferData = "TRV_OfferData";
// The Exp ending belongs to the constant alone. The text is also the beginning of
// TRV_LeaderboardCarnival, so keys must be compared whole, not by prefix.
inline constexpr const char* LeaderboardExp = "TRV_Leaderboard";
inline constexpr const char* XpRewardRebalancingExp = "TRV_XpRewardRebalancing";
inline constexpr const char* SpecialItemRefillExp = "TRV_SpecialItemRefill";
inline constexpr const char* KitchenUpgradeTimerExp = "TRV_KitchenUpgradeTimer";
inline constexpr const char* BrazilEarlyUnlock = "TRV_BrazilStreetEarlyUnlock";
inline constexpr const char* LeaderboardCarnivalExp = "TRV_LeaderboardCarnival";
inline constexpr const char* CustomizedInterstitial = "TRV_CustomizedInterstitial";
inline constexpr const char* FriendRefer = "TRV_FriendRefer";
inline constexpr const char* UpdatedLevelData = "TRV_UpdatedLevelData";
inline constexpr const char* RvfFeature = "TRV_RuvaneFestival";
inline constexpr const char* LevelReplayabilityFeature = "TRV_LevelReplayability";
inline constexpr const char* CustomizedEtBooster = "TRV_CustomizedEtBooster";
inline constexpr const char* GPPFeature = "TRV_GooglePlayPoints";
inline constexpr const char* ZadudUvAruziraFeature = "TRV_ZadudUvAruzira";
inline constexpr const char* Rewards = "TRV_Rewards";
inline constexpr const char* CityUnlock = "TRV_CityUnlock";
inline constexpr const char* TapMechanics = "TRV_TapMechanics";
inline constexpr const char* PiggyBankData = "TRV_PiggyBankData";
inline constexpr const char* IAPData = "TRV_IAPData";
inline constexpr const char* DynamicData = "TRV_DynamicData";
// The underscore before Data is part of this key and the next one, while StarHaulData's text has
// no Data in it.
inline constexpr const char* PartyBusData = "TRV_PartyBus_Data";
inline constexpr const char* CarnivalData = "TRV_Carnival_Data";
inline constexpr const char* StarHaulData = "TRV_StarHaul";
inline constexpr const char* SeasonalEventData = "TRV_SeasonalEvent";
inline constexpr const char* DebugTool = "TRV_DebugTool";
inline constexpr const char* PlatformVariables = "TRV_PlatformVariables";
inline constexpr const char* WelcomeBack = "TRV_WelcomeBack";
inline constexpr const char* DailyRewards = "TRV_DailyRewards";
inline constexpr const char* RateUsData = "TRV_RateUsData";
inline constexpr const char* RateUsNative = "TRV_RateUs_Native";
inline constexpr const char* CappedTv = "TRV_CappedTv";
inline constexpr const char* StreakEvent = "TRV_StreakEvent";
inline constexpr const char* RaceEvent = "TRV_RaceEvent";
// This text begins both of the two keys after it; a lookup by prefix would mix up three separate
// values.
inline constexpr const char* MergeEvent = "TRV_MergeEvent";
inline constexpr const char* MergeEventEnergySystem = "TRV_MergeEvent_EnergySystem";
inline constexpr const char* MergeEventExtensionDeal = "TRV_MergeEvent_ExtensionDeal";
inline constexpr const char* DiscordPopup = "TRV_DiscordPopup";
inline constexpr const char* ZuzePopup = "TRV_ZuzePopup";
inline constexpr const char* StreetAnnouncementPopup = "AnnouncementPopup";
inline constexpr const char* VoredEvent = "TRV_VoredEvent";
inline constexpr const char* IAPStreetPurchase = "TRV_IAPStreetPurchase";
inline constexpr const char* RestaurantUnlock = "TRV_RestaurantUnlock";
inline constexpr const char* Balancy = "TRV_Balancy";
inline constexpr const char* SuperChefData = "TRV_SuperChef";
inline constexpr const char* InterstitialAdsData = "InterstitialAdsData";
// The key ends in capital VE, unlike the constant; case counts in a comparison of texts.
inline constexpr const char* Ridove = "TRV_RidoVE";
inline constexpr const char* CVLogin = "CV_Login";
// The same letters end InterstitialAdsData, so a substring search would find both keys.
inline constexpr const char* AdsData = "AdsData";
inline constexpr const char* PlayerProfile = "TRV_PlayerProfile";
inline constexpr const char* RollingOffers = "TRV_RollingOffers";
inline constexpr const char* Xsolla = "Xsolla";
inline constexpr const char* KGenDailyChallenge = "TRV_KGen_DailyChallenge";
inline constexpr const char* CrossPromotion = "TRV_CrossPromotion";
inline constexpr const char* NoAds = "TRV_NoAds";
inline constexpr const char* SkuIds = "TRV_SkuIDConfig";
inline constexpr const char* Trophee = "TRV_Trophee";
inline constexpr const char* Kinoa = "TRV_Kinoa";
inline constexpr const char* ThemesAB = "TRV_Themes";
inline constexpr const char* ForcedWin = "TRV_ForcedWin";
inline constexpr const char* MiniStore = "TRV_MiniStore";

// Named, never read by the pass.
inline constexpr const char* RetentionKitchenUpgrade = "TRV_RetentionKitchenUpgrade";
inline constexpr const char* RetentionMysteryReward = "TRV_RetentionMysteryReward";
inline constexpr const char* QuizBytes = "TRV_QuizBytes";
inline constexpr const char* OnlineMode = "OnlineMode";
inline constexpr const char* PocketsFull = "TRV_PocketsFull";
// Logged after activation only.
inline constexpr const char* TestColor = "TRV_TestColor";

}  // namespace liveops::RemoteConfigConstants
