/*
 * Erases a player's progress in one of two forms, Reset or DeleteProfile, and then restarts the
 * game from the loading scene or, for a reset over an open demo level, from the main menu. Wipe
 * drives it in a fixed order: read the values to keep into KeptValues, delete the saved data,
 * write the kept values back, put features and statistics at their starting values, then load the
 * next scene through Leave. A value that has to survive therefore needs both a read before
 * UnloadGlobal::ResetAllPlayerPrefData and a write after it.
 */
#include "app/wipe/ProgressWipe.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/wipe/MailTo.h"
#include "content/bundles/Game.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Missions.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/PauseScreen.h"
#include "contracts/PopUps.h"
#include "contracts/Quests.h"
#include "contracts/ScreenHost.h"
#include "contracts/Session.h"
#include "contracts/Settings.h"
#include "contracts/Social.h"
#include "contracts/Splash.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "core/net/NetworkUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/global/GlobalTypes.h"
#include "state/reset/UnloadGlobal.h"
#include "state/snapshot/GameData.h"
#include "state/snapshot/PBGameData.h"

using Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies;
using Corvane::Tarvello::ZuzePopup::ZuzePopupProgress;
using engine::PlayerPrefs;
using Vessik::Engine::Utilities::NetworkUtility;

// The saved lifetime statistics the wipe sets to 0 or false.
// clang-format off
#define WIPE_SAVED_STATISTICS(X)                                                                                     \
  X(totalNoOfRedPastaServed) X(totalNumberOfRedPastaSauceBurnt) X(noOfLevelCompletedInADay) X(noOfHappyCustomer)     \
  X(isEarnedFromStoreFreeSection) X(noOfLevelsClearedWithoutLosingCustomerConsecutively)                             \
  X(noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ) X(noOfCustomerServedWearingGlasses)                      \
  X(totalNoOfCoffeeServed) X(totalNoCustomersLost) X(totalNoOfDishesBurned) X(totalCoinsEarnedThroughoutTheGame)     \
  X(totalTipsEarned) X(noOfDaysPlayerPlayed) X(totalCoinsSpent) X(totalGemsSpent) X(totalNoOfTimesLevelFailed)       \
  X(totalCoinsCollectedFromDailyReward) X(totalGemsCollectedFromDailReward) X(totalNoOfDrinksServed)                 \
  X(totalNoOfChickenWingsServed) X(totalNoOfCustomersServed) X(noOfLevelClearedWithoutBurningDishInARow)             \
  X(totalCoinsCollectedByCompletingTask) X(noOfAnyLevelClearedWithoutLosingCustomer) X(TotalNoOfPeachIcedTeaServed) \
  X(totalNoOfChocolateTruffleServed) X(totalNoOfWaffleServed) X(totalNoOfCakeBaked)                                  \
  X(RepetALevelRightAfterPlayingIt) X(noOfCakeServedWithCherry) X(NoOfSandwichWithCheesServedInSandwichStreet)       \
  X(noOfCookiesServed) X(NoOfMainDishesServedInSandwichStreet) X(noOfKidsServedInSandwichStreet)                     \
  X(totalNoOfColaServedInSandwichStreet) X(totalNoOfDrinksServedInSandwichStreet) X(NoOfBBQPorkChopServed)           \
  X(NoOfBreakfastPanCakeServed) X(NoOfBreakfastIngredientsServed) X(BreakfastDanishPastryUnlock) X(PancakeUnlocked)  \
  X(BaconUnlocked) X(SausageUnlocked) X(BakedBeanUnlocked) X(NoOfCornPancakeServed)                                  \
  X(NoOfCustomersServedInBreakfast) X(isAutoCookerEnabledForBreakfast) X(isAutoCookerPurchasedForBreakFast)          \
  X(isAutoCookerUnlockedForBreakFast) X(isAutoCookerPurchasedTimerEndBreakFast) X(isAutoCookerEnabledForIceCream)    \
  X(isAutoCookerPurchasedForIceCream) X(isAutoCookerUnlockedForIceCream) X(isAutoCookerPurchasedTimerEndIceCream)    \
  X(NoOfCodServed) X(NoOfCrumpetServed) X(NoOfCherryTartServed) X(NoOfCustomerServedInSpaceStreet) X(NoOfRamenServed) \
  X(noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet) X(noOfCustomerServerdInRamenStreetIn8Secs)       \
  X(NoOfBowlTacoserved) X(NoOfCustomersServedIn7SecondsTaco)                                                         \
  X(noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet)
// clang-format on

// The in-memory per-level mission tallies the wipe sets to 0 or false.
// clang-format off
#define WIPE_LEVEL_TALLIES(X)                                                                                         \
  X(isGamePlayState) X(noOfCustomersLostInALevel) X(upgradeCostForMission) X(allLevelComplete) X(isCustomerLost)     \
  X(noOfPastaServedInALevel) X(noOfCustomerWhoPayedTipInALevel) X(noOfChocolateTruffleOrderedInALevel)               \
  X(noOfCheeseCakeServedInALevel) X(noOfChocolateTruffleServedInALevel) X(totalTipRecievedInALevel)                  \
  X(noOfCoffeeServedIn3Seconds) X(isEarningDifferenceFromTargetIs200) X(discardDishesIntoDustbinInALevel)            \
  X(noOfPizzaServedIn10Seconds) X(noOfPizzaServedIn5Seconds) X(noOfLemonIcedTeaServedIn7Seconds)                     \
  X(noOfChickenWingsServedIn8Seconds) X(isDishBurned) X(isPastasInAllPlates) X(isMainDishMadeInKitchen)              \
  X(isDishDumpInDustbinWhileEarningZero) X(isdifferentPizzaOnTableTop) X(noOfQuesadillaServedIn4Seconds)             \
  X(noOfSmoothiesServedIn7Seconds) X(noOfNeutronZingServedIn7Seconds) X(noOfQuesadillaServedIn10Seconds)             \
  X(noOfStartSteakServedIn4Seconds) X(noOfStartSteakServedIn10Seconds) X(noOfChimichangaServedIn6Seconds)            \
  X(noOfAstroBurritoServedIn6Seconds) X(isCollectMoneyOf4PeopleFromLeftToRight)                                      \
  X(isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet) X(isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel)            \
  X(isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4)                                                          \
  X(isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet) X(isFillTheTabletopWithDifferentDishes)            \
  X(isCollectTipFromEveryCustomer) X(isCollectTipFromEveryCustomerInBBQ) X(isCollectTipFromEveryCustomerInSpaceStreet) \
  X(leaveBurntMealMoreThanAMinute) X(noOfCustomersGaveTipInALevel) X(isCollectTipFromEveryCustomerInRamenStreet)     \
  X(isEveryBakeryAppUpgrdToLv1) X(noOfCakeServedIn5Seconds) X(noOfHotCholteServedIn5sec)                             \
  X(TotalNoOfCoinsCollectedFromRTtoLT) X(TotalNoOfCakesServedIn8Sec) X(isdifferentCakeOnTableTop)                    \
  X(isCustomerWentSad) X(waffleKeepOnTableTimeInSec) X(noOfKidServedInALevel) X(isSandwichMadewithAllIngredients)    \
  X(isGrillEmptyFor5Sec) X(is4CoinsPickedInASec) X(TotalNoOfSandWichServedIn3Sec) X(noOfGreenTeaServedIn8Seconds)    \
  X(noOfTofuServedIn7Seconds) X(noOfPuddingServedIn2Seconds) X(customersComingOrederInAsianStreat)                   \
  X(noOfBBQPork_N_ZucchiniServedIn10Seconds) X(noOfBBQRootBeersServe3In6Seconds) X(noOfBBQCornDogsServe3In6Seconds)  \
  X(noOfBBQMac_N_CheeseServe3In6Seconds) X(noOframenGyozaServe3In6Seconds) X(noOfBreakfastCustomerServeIn1Seconds)   \
  X(noOfBreakfast2EggsServeIn3Seconds) X(noOfBreakfast2PancakeServeIn7Seconds) X(noOfBreakfast2JuiceServeIn2Seconds) \
  X(noOfBreakfast4SausageServeIn6Seconds) X(noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds)                        \
  X(noOfWomenServedInALevelBreakFast) X(isFillTheTabletopWithDifferentDishesInBreakfastCity)                         \
  X(isBreakfastEggPanEmptyFor6Sec) X(sausageKeepOnTableTimeInSec) X(isLevelCompleteUsingOneTableTop)                 \
  X(noOfWaffleStreetWaffleServe3In3Seconds) X(noOfRedVelvetHotChocolateServe3In3Seconds)                             \
  X(noOfWaffleMade3In7Seconds) X(noOfServe3BubbleTeasIn5Seconds)                                                     \
  X(isMake3PortionsOfBobaPearlsWithoutReleasingYourFinger) X(isCollectTipFromEveryCustomerInTacoStreet)
// clang-format on

namespace {

void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}

// An empty reference is skipped, so a popup or screen that is not in the current scene does not
// stop the wipe.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void HideWithParent(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* go = object.get();
  if (!go) return;
  go->SetActive(false);
  // The parent goes too, so whatever else hangs under the same parent as the settings screen
  // disappears with it.
  if (engine::GameObject* parent = go->parentObject()) parent->SetActive(false);
}

// Everything the wipe keeps, read before anything is deleted.
struct KeptValues {
  bool isFreshUserAwardedWithGems = false;
  bool IsFirstLaunch = false;
  // Stays empty when its owner gives no value. The write-back then skips the setter, so no
  // invented default is stored; OpenDemoLevel alone is read as false when empty.
  std::optional<bool> launchedOnce;
  std::optional<contracts::AdManagerTimers> adTimers;
  std::optional<int> TotalAdsViewedCount;
  bool isFirstSpinDoneThenResetForAd = false;
  std::optional<bool> OpenDemoLevel;
  bool ow_engagement_1 = false;
  bool ow_engagement_2 = false;
  bool ow_engagement_3 = false;
  // The type follows Global's getter, so the copy cannot be narrowed when that type changes. The
  // getter has to return by value for this: a reference would follow the deletion instead of
  // keeping the old value.
  decltype(Global::noOfPurchasesDone()) noOfPurchasesDone{};
  decltype(Global::SessionCount()) SessionCount{};
  decltype(Global::challengeCountForAnalytics()) challengeCountForAnalytics{};
  decltype(Global::totalOffersCompleted()) totalOffersCompleted{};
  std::optional<IapData> iapData;
  decltype(Global::totalUsdSpentOnIap()) totalUsdSpentOnIap{};
  decltype(Global::FirstLaunchDate()) FirstLaunchDate{};
  decltype(Global::statPastaLevel()) statPastaLevel{};
  decltype(Global::totalPartiesStarted()) totalPartiesStarted{};
  bool googleAutoLogin = false;
  std::optional<std::string> PlayfabID;
  std::optional<bool> promotionIsDownloaded;
  std::optional<bool> PlayerJoinedThroughInvite;
  bool isUpgradeTimerEnabled = false;
  bool earlyUnlockOffer = false;
  // Reset only.
  bool IsAgreementPopUpShown = false;
  decltype(Global::oldLanguageSelected()) oldLanguageSelected{};
  std::optional<contracts::PersistentStarterPackValues> starterPack;
  // Delete only.
  bool isGoogleplayLoggedinOnce = false;
  // Level replay.
  std::optional<std::string> eventABVersion;
  // Filled by KeepLevelReplayAndAnnouncements and not by ReadKeptValues. It is a list of pairs
  // because a profile deletion leaves out the streets that have no local version.
  std::vector<std::pair<CityStateID, std::string>> bundleVersions;
  // Popup queue and announcement.
  std::optional<bool> IsGPPAnnouncementEnabledForUser;
  std::optional<ZuzePopupProgress> zuzePopupProgress;
};

// Collects the values in one place while the saved data is still whole. A field added here is lost
// unless one of the later steps writes it back. The fields marked for one form keep their defaults
// in the other, so their write-back must test the form as well.
KeptValues ReadKeptValues(WipeForm form) {
  const bool reset = form == WipeForm::Reset;
  KeptValues kept;
  kept.isFreshUserAwardedWithGems = Global::isFreshUserAwardedWithGems();
  kept.IsFirstLaunch = Global::IsFirstLaunch();
  kept.launchedOnce = contracts::Get<contracts::Social>().launchedOnce();
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  kept.adTimers = ads.adTimers();
  kept.TotalAdsViewedCount = ads.TotalAdsViewedCount();
  kept.isFirstSpinDoneThenResetForAd = Global::isFirstSpinDoneThenResetForAd();
  kept.OpenDemoLevel = contracts::Get<contracts::Splash>().OpenDemoLevel();
  kept.ow_engagement_1 = Global::ow_engagement_1();
  kept.ow_engagement_2 = Global::ow_engagement_2();
  kept.ow_engagement_3 = Global::ow_engagement_3();
  kept.noOfPurchasesDone = Global::noOfPurchasesDone();
  kept.SessionCount = Global::SessionCount();
  kept.challengeCountForAnalytics = Global::challengeCountForAnalytics();
  kept.totalOffersCompleted = Global::totalOffersCompleted();
  // The pointer is only borrowed. Copying the record keeps it unchanged whatever the deletion does
  // to the store's own object; a null pointer leaves iapData empty and nothing is written back.
  if (const IapData* purchases = contracts::Get<contracts::Store>().SwrveIapData()) kept.iapData = *purchases;
  kept.totalUsdSpentOnIap = Global::totalUsdSpentOnIap();
  kept.FirstLaunchDate = Global::FirstLaunchDate();
  kept.statPastaLevel = Global::statPastaLevel();
  kept.totalPartiesStarted = Global::totalPartiesStarted();
  kept.googleAutoLogin = Global::googleAutoLogin();
  kept.PlayfabID = contracts::Get<contracts::CloudSave>().PlayfabID();
  kept.promotionIsDownloaded = contracts::Get<contracts::Offers>().PromotionIsDownloaded();
  kept.PlayerJoinedThroughInvite = contracts::Get<contracts::Social>().PlayerJoinedThroughInvite();
  kept.isUpgradeTimerEnabled = Global::isUpgradeTimerEnabled();
  kept.earlyUnlockOffer = Global::earlyUnlockOffer();
  if (reset) {
    kept.IsAgreementPopUpShown = Global::IsAgreementPopUpShown();
    kept.oldLanguageSelected = Global::oldLanguageSelected();
    // Read here, with the rest, so that the reset keeps them: read after the
    // deletion they could only come back as their defaults.
    kept.starterPack = contracts::Get<contracts::Offers>().savedValues();
  } else {
    kept.isGoogleplayLoggedinOnce = Global::isGoogleplayLoggedinOnce();
  }
  return kept;
}

void LeaveEventModes() {
  // These two are static fields of the running program, which a scene change does not clear, so
  // they are set by hand.
  Global::isSuperChefGameMode = false;
  Global::isPelbinEventGameMode = false;
  Global::set_PelbinEventMilestone1Collected(false);
  Global::set_PelbinEventMilestone2Collected(false);
  Global::set_PelbinEventMilestone3Collected(false);
  Global::set_PelbinEventMilestone4Collected(false);
  Global::set_PelbinEventMilestone5Collected(false);
  Global::set_PelbinEventMilestone6Collected(false);
  Global::set_PelbinEventMilestone7Collected(false);
  Global::set_PelbinEventMilestone8Collected(false);
  Global::set_PelbinEventMilestone9Collected(false);
  Global::set_PelbinEventMilestone10Collected(false);
  Global::set_PelbinEventRecipeUnlockNo("000");
  contracts::Get<contracts::PelbinEvent>().set_e_pelbinEvent_MilestoneRunning(
      contracts::PelbinEventMilestone::Milestone_1);
  Global::set_PelbinEventLikesCollected(0);
  // Unlike the likes above, these do not go to 0: 50 tickets and 3 pastries are stored. Folding
  // the lines into a zeroing loop would change the result.
  Global::set_PelbinEventTicketsCollected(50);
  Global::set_PelbinEventTastyPastryCount(3);
  Global::set_Piggy_Bank_Status("");
}

// Completes KeptValues with the values of the level replay, the popup queue and the announcement.
// Wipe calls it directly before the deletion, the last moment at which they can still be read.
void KeepLevelReplayAndAnnouncements(WipeForm form, KeptValues& kept) {
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  kept.eventABVersion = replay.GetLocalEventABVersion();
  // The end is inclusive, so NOWHERE gets an entry like the streets before it.
  for (int id = static_cast<int>(CityStateID::CITY0); id <= static_cast<int>(CityStateID::NOWHERE); ++id) {
    const auto street = static_cast<CityStateID>(id);
    // A profile deletion skips streets without a local version. A reset takes each id, so whatever
    // GetLocalBundleVersion answers for a street without one is written back too.
    if (form == WipeForm::DeleteProfile && !replay.HasLocalBundleVersion(street)) continue;
    kept.bundleVersions.emplace_back(street, replay.GetLocalBundleVersion(street));
  }
  kept.IsGPPAnnouncementEnabledForUser = contracts::Get<contracts::PopUps>().IsGPPAnnouncementEnabledForUser();
  if (auto zuze = ZuzePopupDependencies::ZuzePopupManager()) kept.zuzePopupProgress = zuze->ZuzePopupProgress();
}

// Has to follow the deletion directly, before the steps that reset single features. The optional
// values are written only if they were read; the Global values are written in any case, except the
// two that belong to one form.
void WriteBackFirstGroup(WipeForm form, const KeptValues& kept) {
  if (kept.zuzePopupProgress) {
    // The manager is looked up again and not held since the read, because it may be gone by now;
    // the kept progress is then dropped.
    if (auto zuze = ZuzePopupDependencies::ZuzePopupManager()) zuze->set_ZuzePopupProgress(*kept.zuzePopupProgress);
  }
  if (kept.IsGPPAnnouncementEnabledForUser)
    contracts::Get<contracts::PopUps>().set_IsGPPAnnouncementEnabledForUser(*kept.IsGPPAnnouncementEnabledForUser);
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  if (kept.eventABVersion) replay.SetLocalEventABVersion(*kept.eventABVersion);
  for (const auto& [street, version] : kept.bundleVersions) replay.SetLocalBundleVersion(street, version);
  Global::set_isUpgradeTimerEnabled(kept.isUpgradeTimerEnabled);
  Global::set_earlyUnlockOffer(kept.earlyUnlockOffer);
  if (kept.PlayerJoinedThroughInvite)
    contracts::Get<contracts::Social>().set_PlayerJoinedThroughInvite(*kept.PlayerJoinedThroughInvite);
  if (kept.promotionIsDownloaded)
    contracts::Get<contracts::Offers>().set_PromotionIsDownloaded(*kept.promotionIsDownloaded);
  if (kept.PlayfabID) contracts::Get<contracts::CloudSave>().set_PlayfabID(*kept.PlayfabID);
  Global::set_googleAutoLogin(kept.googleAutoLogin);
  if (form == WipeForm::DeleteProfile) Global::set_isGoogleplayLoggedinOnce(kept.isGoogleplayLoggedinOnce);
  Global::set_FirstLaunchDate(kept.FirstLaunchDate);
  Global::set_statPastaLevel(kept.statPastaLevel);
  Global::set_totalPartiesStarted(kept.totalPartiesStarted);
  // ReadKeptValues fills this for a reset only. Without the test a profile deletion would store a
  // default-built value as the old language.
  if (form == WipeForm::Reset) Global::set_oldLanguageSelected(kept.oldLanguageSelected);
}

// Puts back the session, purchase and ad records, so that a player who has paid does not look like
// one who never bought anything. The agreement mark is written for a reset only, since a profile
// deletion never read it and would store false.
void WriteBackPurchasesAndAds(WipeForm form, const KeptValues& kept) {
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (kept.TotalAdsViewedCount) ads.set_TotalAdsViewedCount(*kept.TotalAdsViewedCount);
  Global::set_SessionCount(kept.SessionCount);
  Global::set_challengeCountForAnalytics(kept.challengeCountForAnalytics);
  Global::set_totalOffersCompleted(kept.totalOffersCompleted);
  if (kept.iapData) contracts::Get<contracts::Store>().set_SwrveIapData(*kept.iapData);
  Global::set_totalUsdSpentOnIap(kept.totalUsdSpentOnIap);
  Global::set_noOfPurchasesDone(kept.noOfPurchasesDone);
  if (form == WipeForm::Reset) Global::set_IsAgreementPopUpShown(kept.IsAgreementPopUpShown);
  Global::set_isFirstSpinDoneThenResetForAd(kept.isFirstSpinDoneThenResetForAd);
  if (kept.adTimers) ads.set_adTimers(*kept.adTimers);
}

// Runs after the upgrades, missions and piggy bank have been reset, so these flags end with their
// old values whatever those steps did. A player who was past the first launch is still past it
// after the wipe.
void WriteBackLaunchFlags(const KeptValues& kept) {
  if (kept.launchedOnce) contracts::Get<contracts::Social>().set_launchedOnce(*kept.launchedOnce);
  Global::set_ow_engagement_1(kept.ow_engagement_1);
  Global::set_ow_engagement_2(kept.ow_engagement_2);
  Global::set_ow_engagement_3(kept.ow_engagement_3);
  Global::set_IsFirstLaunch(kept.IsFirstLaunch);
  Global::set_isFreshUserAwardedWithGems(kept.isFreshUserAwardedWithGems);
}

// Takes the copy Wipe made of Global::citiesDownloaded before the deletion. It has to be a copy,
// because the list itself may have changed by the time this runs.
void RestoreDownloadedStreets(const std::vector<bool>& downloaded) {
  for (size_t i = 0; i < downloaded.size(); ++i) {
    const int street = static_cast<int>(i);
    Global::Indexed::set_citiesDownloaded(street, downloaded[i]);
    // The saved value is written first and the list in memory is filled from it, so the two agree.
    // The size test covers a list that is shorter than the copy: with a copy of 12 and a list of
    // 10, streets 10 and 11 are saved but not put into the list.
    if (i < Global::citiesDownloaded.size()) Global::citiesDownloaded[i] = Global::Indexed::citiesDownloaded(street);
  }
  Game::SaveBundleVersionAfterReset();
}

// The two forms clear different loaded marks: a reset clears MissionSystemManager's and a profile
// deletion clears NewMissionManager's, and the other mark stays as it was. The rest is the same
// for both.
void ResetAchievementsAndMissions(WipeForm form) {
  Global::allLevelComplete = false;
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  if (form == WipeForm::Reset) {
    missions.set_MissionSystemManagerIsMissionLoaded(false);
  } else {
    missions.set_NewMissionManagerIsMissionLoaded(false);
  }
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.set_isAchievementsLoaded(false);
  // The clearing comes before the loading; in the other order it would hit what had just been
  // loaded.
  achievements.ClearAchievementProgress();
  achievements.LoadCustomAchievements();
  contracts::Get<contracts::Notifications>().set_firedChallengeNotification1(false);
  // Taken by reference, since a copy of each entry would leave the array as it was.
  for (auto& stars : Global::starsAchievedPerLevel) stars = 0;
}

// Only the local cloud copy, directly in the persistent data folder: the name
// is fixed, and a link of that name is removed itself, never followed.
void DeleteLocalCloudCopy() {
  const std::string path = ProgressWipe::LocalCloudCopyPath();
  // Empty when the data folder is not an absolute path; nothing is deleted then.
  if (path.empty()) return;
  engine::File::Delete(path);
}

// With a connection the local copy goes, and the saved game in the cloud goes too, provided that
// keepCloudSave is false and a cloud load was called. So a wipe with keepCloudSave set deletes the
// local file alone. Without a connection neither copy is deleted and only the load mark is
// cleared.
void ResetCloud(bool keepCloudSave) {
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
  if (NetworkUtility::IsInternetConnection()) {
    DeleteLocalCloudCopy();
    if (!keepCloudSave && cloud.isLoadCalled()) cloud.DeleteSavedGame();
  } else {
    cloud.set_isLoadCalled(false);
  }
}

// The player starts again at level 1 with 0 points. The target comes from the catalogue's table;
// with no table lastTarget keeps the value it has.
void ResetExperience() {
  PlayerExperience::set_PL(1);
  PlayerExperience::set_PX(0);
  if (const contracts::PlayerXP* table = contracts::Get<contracts::UpgradeCatalogue>().playerXP())
    PlayerExperience::set_lastTarget(table->initialTarget);
  // Raised last, so whoever reads this mark finds the level and the points already reset.
  contracts::Get<contracts::CloudSave>().set_isResetDone(true);
}

// Expands the two name lists at the top of the source: each saved name becomes a setter call and
// each level tally an assignment. A new statistic is added to its list and needs no line here, but
// a name in a list must have a matching setter or field or the build stops.
void ZeroStatistics(WipeForm form) {
// The empty braces give each setter the zero of its own type, 0 for a count and false for a flag,
// so one macro serves both kinds.
#define WIPE_ZERO_SAVED(name) Global::set_##name({});
  WIPE_SAVED_STATISTICS(WIPE_ZERO_SAVED)
#undef WIPE_ZERO_SAVED
  if (form == WipeForm::DeleteProfile) {
    // Wipe sets these two for a reset itself, before the deletion. For a profile deletion they are
    // set here, after it, so each form does it once.
    Global::set_isAutoCookerEnabledForPasta(false);
    Global::set_IsSpecialItem_2_Unlocked(0);
  }
// A plain assignment and no setter, because the tallies are fields in memory.
#define WIPE_ZERO_FIELD(name) Global::name = {};
  WIPE_LEVEL_TALLIES(WIPE_ZERO_FIELD)
#undef WIPE_ZERO_FIELD
  contracts::Get<contracts::UpgradeCatalogue>().set_extraTipAmount(0);
  contracts::Get<contracts::Social>().set_isCityUnlockedUsingCustomerSupport(false);
  // Starts at 1, so the first street keeps its state: {true, true, true} becomes {true, false,
  // false}. An empty list is left alone.
  for (size_t i = 1; i < Global::citiesUnlocked.size(); ++i) Global::citiesUnlocked[i] = false;
  Global::levelAllStars.clear();
  Global::ResetFlurryData();
}

void SetGamePause(bool paused) { contracts::Get<contracts::PauseScreen>().set_isGamePause(paused); }

void ChangeToMainMenu() {
  // Without a menu system the state change is skipped, and the scene load that follows still takes
  // place.
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::MainMenuState, false);
}

// The menu state and the Global values are set before the scene is asked for, so that Splash finds
// them in place when it starts.
void RestartFromSplash() {
  ChangeToMainMenu();
  Global::m_bIsRefreshFromSettings = true;
  Global::previousSceneName = "";
  engine::SceneManager::LoadScene("Splash");
}

// Chooses the next scene. A profile deletion goes to Splash at once. A reset goes to Splash when
// the demo level is disabled, or when it is enabled but not open; enabled and open, it leads to
// MainMenu. Anything the next scene needs must be stored before the LoadScene call of its branch,
// as each branch ends there.
void Leave(WipeForm form) {
  if (form == WipeForm::DeleteProfile) {
    Global::m_bIsRefreshFromSettings = true;
    ChangeToMainMenu();
    Global::previousSceneName = "";
    engine::SceneManager::LoadScene("Splash");
    return;
  }
  // Cleared ahead of the branches, so that of these six requests only loadLevelSelectionScreen,
  // raised again in the demo branch, can still be standing when a reset loads its scene.
  Global::loadCitySelectionStateFromIngame = false;
  Global::loadCitySelectionState = false;
  Global::loadInteriorUpgradeScreen = false;
  Global::loadExteriorUpgradeScreen = false;
  Global::loadLevelSelectionScreen = false;
  Global::loadLevelResetScreen = false;
  if (!Global::isDemoLevelEnabled) {
    // With the demo level disabled it counts as completed and not open. Wipe has stored the same
    // two values earlier, so this branch does not depend on what the steps in between did to them.
    Global::set_IsDemoLevelCompleted(true);
    contracts::Get<contracts::Splash>().set_OpenDemoLevel(false);
    RestartFromSplash();
    return;
  }
  // Wipe wrote the kept flag back after the deletion, so this tells whether the demo level was
  // open before the wipe and not what the deletion left behind.
  if (contracts::Get<contracts::Splash>().OpenDemoLevel()) {
    // The player wiped over the open demo level: straight to the first
    // street's level map, which lives in the main menu scene.
    Global::cityID = 0;
    Global::loadLevelSelectionScreen = true;
    Global::loadInteriorUpgradeScreen = false;
    Global::loadExteriorUpgradeScreen = false;
    Global::isGamePlayState = false;
    // Lowered once the test above has used it; left standing, it would send the next reset down
    // this branch again.
    contracts::Get<contracts::Splash>().set_OpenDemoLevel(false);
    // This path goes past the demo level, so the two onboarding marks and the completed mark are
    // set by hand.
    Global::set_isPastaOnBoardingDone(true);
    Global::set_isCoffeeOnBoardingDone(true);
    Global::set_IsDemoLevelCompleted(true);
    Global::previousSceneName = "MainMenu";
    Global::loadTime = engine::Time::realtimeSinceStartup();
    engine::SceneManager::LoadScene("MainMenu");
    return;
  }
  RestartFromSplash();
}

}  // namespace

// Gives either an absolute path or an empty text, so a caller has to test for empty before it
// touches a file.
std::string ProgressWipe::LocalCloudCopyPath() {
  const std::string folder = engine::Paths::persistentDataPath();
  // Never a name relative to the working folder.
  if (!engine::Path::IsPathRooted(folder)) return {};
  return engine::Path::Combine(folder, LocalCloudCopyFileName);
}

void ProgressWipe::OnClickReset() { Wipe(WipeForm::Reset); }

void ProgressWipe::ShowErrorPopUpForNoInternet() {
  SetShown(errorPopUpForNoInternet, true);
  PlayTap();
}

// Replaces the placeholders of the packaged text one after another: time, tracker id, push token,
// player id. Each pass works on the result of the pass before, so the order would matter only if
// an inserted value itself contained a later placeholder. A missing text gives an empty body and
// does not stop the deletion.
std::string ProgressWipe::DeleteMailBody() {
  std::optional<std::string> text = engine::Resources::LoadText(MailForDelete);
  if (!text) {
    engine::Log::Warning("The delete mail's text \"MailForDelete\" is missing; the mail goes without a body");
    return {};
  }
  // Taken in UTC, so the time in the mail does not depend on the device's time zone.
  std::string body = ReplaceAll(*text, "ReplaceTime", engine::DateTime::UtcNow().ToString());
  // Called for its effect and ahead of the next statement, which reads the id's four parts from
  // Global.
  contracts::Get<contracts::Analytics>().CalculateTrackerID();
  // The parts are joined without a separator: 12, 34, 56 and 78 would give "12345678".
  const std::string trackerId =
      engine::ToString(Global::udidForAmazonaPart1) + engine::ToString(Global::udidForAmazonaPart2) +
      engine::ToString(Global::udidForAmazonaPart3) + engine::ToString(Global::udidForAmazonaPart4);
  body = ReplaceAll(std::move(body), "ReplaceUIID", trackerId);
  body = ReplaceAll(std::move(body), "ReplaceFCMRegisterationID",
                    contracts::Get<contracts::Analytics>().pushMessageToken());
  return ReplaceAll(std::move(body), "ReplaceUserID", contracts::Get<contracts::CloudSave>().PlayfabID());
}

// Without a connection nothing is deleted and the player gets the popup instead. Otherwise the
// mail is built and opened before Wipe runs, because its body takes the player id, the tracker id
// and the push token from the profile as it still stands.
void ProgressWipe::OnClickConfirmDeleteProfile() {
  if (!NetworkUtility::IsInternetConnection()) {
    ShowErrorPopUpForNoInternet();
    return;
  }
  isConfirmDeletePressed = true;
  PlayTap();
  mailSubject = std::string(DeleteMailSubject);
  // Only the mail depends on the address: with none set a warning is logged, and the profile is
  // still deleted below.
  if (sendMailForGDPR.empty()) {
    engine::Log::Warning("No privacy address is set; the delete mail is not opened");
  } else {
    engine::Application::OpenURL(MailTo::Build(sendMailForGDPR, mailSubject, DeleteMailBody()));
  }
  Wipe(WipeForm::DeleteProfile);
}

// Both forms run through the same numbered steps with no early return, and the form decides single
// lines inside them. The steps pass their results on through the local copies `kept` and
// `downloaded`, so a step that reads must stay above step 8 and a step that restores must stay
// below it.
void ProgressWipe::Wipe(WipeForm form) {
  const bool reset = form == WipeForm::Reset;
  // Serves the cloud mark just below; ResetCloud asks for the connection again when its turn
  // comes.
  const bool online = NetworkUtility::IsInternetConnection();

  // 1. Session flags.
  if (reset && !online) Global::isDataFetchedFromCloud = false;
  // Raised before the first value is deleted and not lowered in this function, so it covers the
  // whole wipe up to the scene change.
  Global::skipSaveWhenReset = true;
  if (!reset) {
    Global::m_bIsRefreshFromSettings = true;
    // A paused game may have slowed or stopped the clock; the profile deletion puts it back to
    // normal speed before the scene changes.
    engine::Time::set_timeScale(1.0f);
  }
  contracts::Get<contracts::ScreenHost>().set_gameTimer(0.0f);

  // 2. The downloaded streets survive the wipe.
  const std::vector<bool> downloaded = Global::citiesDownloaded;
  GameData::isAllGameDataInit = false;
  contracts::Get<contracts::Offers>().ClearOfferShownForCities();

  // 3. Everything kept is read now, before anything is deleted.
  KeptValues kept = ReadKeptValues(form);
  if (reset) {
    Global::set_isAutoCookerEnabledForPasta(false);
    Global::set_IsSpecialItem_2_Unlocked(0);
  }

  // 4, 5. Out of the event modes.
  LeaveEventModes();
  Global::earlyUnlockAutoOpenPerSession = 1;
  contracts::Get<contracts::Leagues>().ResetLeaderboard();

  // 6, 7.
  KeepLevelReplayAndAnnouncements(form, kept);

  // 8. This player's saved game data, and nothing else of the store.
  UnloadGlobal::ResetAllPlayerPrefData();

  // 9 to 17. The kept values go back.
  WriteBackFirstGroup(form, kept);
  contracts::Get<contracts::Quests>().DeleteDatasOnResetGame();
  // A profile deletion does not bring the starter pack back: its values were not read for that
  // form and stay as the deletion left them.
  if (reset && kept.starterPack) contracts::Get<contracts::Offers>().set_savedValues(*kept.starterPack);
  if (!reset) {
    contracts::Social& facebook = contracts::Get<contracts::Social>();
    // Signing out belongs to the profile deletion alone; a reset leaves the player signed in. The
    // login mark is lowered before Logout, so anything that runs during the sign-out already finds
    // it false.
    if (facebook.IsLoggedIn()) {
      facebook.set_isPBFBLoginDone(false);
      facebook.Logout();
    }
  }
  // No kept value counts as false. If true was kept and the demo level is enabled, true is stored
  // and a reset later leaves for the main menu. If true was kept but the demo level is disabled,
  // false is stored and the demo is marked completed.
  bool openDemoLevel = kept.OpenDemoLevel.value_or(false);
  if (!Global::isDemoLevelEnabled) {
    Global::set_IsDemoLevelCompleted(true);
    openDemoLevel = false;
  }
  contracts::Get<contracts::Splash>().set_OpenDemoLevel(openDemoLevel);
  WriteBackPurchasesAndAds(form, kept);
  {
    contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
    upgrades.ResetUpgradeLevel();
    upgrades.ResetInteriorUpgradeTimer();
    upgrades.ResetObject();
  }
  contracts::Get<contracts::Missions>().ResetMissions();
  contracts::Get<contracts::Offers>().ResetPiggyBank();
  WriteBackLaunchFlags(kept);
  RestoreDownloadedStreets(downloaded);

  // 18 to 23. The features start afresh.
  ResetAchievementsAndMissions(form);
  ResetCloud(keepCloudSave);
  ResetExperience();
  ZeroStatistics(form);
  // Sound effects and music come back on, whatever the player had chosen before the wipe.
  Global::set_isSfxOn(true);
  Global::set_isBGMusicOn(true);
  contracts::Get<contracts::Offers>().ClearPitchSwitches();
  SetGamePause(false);
  contracts::Get<contracts::CityMapStatics>().set_isChallengeTimerEnd(false);
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  seasonal.set_isSeasonalEventRunning(false);
  seasonal.set_IsSeasonalEventClicked(0);
  if (SoundManager* sound = SoundManager::instance()) sound->StopBGSound();
  SetShown(closedClouds, true);
  // A street starts again with level 1 and not 0. The reference makes the loop write into the list
  // itself.
  for (int& level : Global::latestLevelUnlocked) level = 1;
  seasonal.ResetSeasonalVariable();
  {
    contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
    // Saved only now, after the upgrade resets further up and with latestLevelUnlocked back at 1,
    // so that the stored state is the one after the wipe.
    upgrades.SaveUpgradeLevel();
    upgrades.SaveObject();
  }

  // 24. The settings screen closes.
  SetShown(resetConfirmScreen, false);
  HideWithParent(settingScreen);

  // 25. The level numbers of the street being left.
  if (Global::cityID >= contracts::kFestivalStreet) {
    // Streets from kFestivalStreet upwards, that id included, load their level numbers by a call
    // of their own. This has to run before Leave, which can set cityID to 0.
    Global::LoadCurrentRVFLevel();
  } else {
    Global::LoadCurrentLevelOfCities();
  }
  // Lifted a second time, so that nothing since the first call, such as closing the settings
  // screen, can leave the game paused.
  SetGamePause(false);

  // 26. The first level's tutorial steps recorded at start-up.
  if (Global::ftue_temp_container.size() > 3) {
    // Entry 3 is the highest one read, hence the test for more than 3 entries. With a shorter list
    // the three marks stay as they are; entry 0 is not used here.
    Global::set_IsFTUE028_WhiteSaucePastaFTUEDone(Global::ftue_temp_container[1]);
    Global::set_IsFTUE029_L2_FTUETapOnPizzaBase_Done(Global::ftue_temp_container[2]);
    Global::set_IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done(Global::ftue_temp_container[3]);
  }

  // 27.
  // Only a daily reward that is there asks the clock for its new date.
  if (contracts::Served<contracts::DailyReward>()) {
    // A reset dates the reward by the session's server time, a profile deletion by the device's
    // own clock. Only the chosen side is evaluated, so a profile deletion does not ask the
    // session.
    contracts::Get<contracts::DailyReward>().set_firstLaunchDate(
        reset ? contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp() : engine::DateTime::Now());
  }
  // Stops at the end of the shorter list: with 5 entries in seg_container and 3 in
  // seg_temp_container, entries 3 and 4 keep their values.
  for (size_t i = 0; i < Global::seg_container.size() && i < Global::seg_temp_container.size(); ++i) {
    Global::seg_container[i] = Global::seg_temp_container[i];
  }
  contracts::Get<contracts::Settings>().SetLanguage();

  // 28.
  Leave(form);
}

#undef WIPE_SAVED_STATISTICS
#undef WIPE_LEVEL_TALLIES
