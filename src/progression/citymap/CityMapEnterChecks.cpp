// The checks the enter sequence asks one by one (welcome back, festival
// rewards, level-replay postcards, the account-login reward, the launch
// reports, the daily challenge, the streak popups, Zuze, Discord, the player
// profile, rolling offers, event icons), the map's own reward popups (welcome
// back, fresh user, data loss), the customer-support popup and the party-bus
// banner.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/ZuzePopup.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/Festival.h"
#include "contracts/events/PartyBus.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using namespace citymap_detail;
using engine::GameObject;

namespace {

// A double, so an absence keeps its fraction: 129600 seconds are 1.5 days, not 1.
constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;
// Appended directly to the persistent data path, so the leading slash is needed.
constexpr const char* kStreakBundleFile = "/StreakEvent/StreakEventAssets/StreakEvent";

// Draws the balances a released counter held back.
void RefreshHud() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
}

// Callers change the PopUpManager flags or its popup list first and call this last, so the queue
// is read again with their change in it. Without a manager nothing happens.
void RebuildQueue() {
  if (PopUpManager* queue = PopUpManager::Instance()) queue->ReadDetailsForcefully();
}

// The currency-sourced report of a gem reward of the map.
void ReportGemReward(const char* sourceType, int gems) {
  // The amount is counted as monetized, then the three offer and pitch ids are set to the text
  // "null" before the sourced report goes out, so ids left by an earlier offer do not stay in
  // Global beside a map reward.
  GameManagerWallet::AddMonetized(0, gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  GameManagerWallet::ReportSourced(0, gems, {sourceType, "null"});
}

// Only pays and syncs the experience that follows from it; the claim handlers call ReportGemReward
// separately.
void GrantGems(int gems) {
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"City Map"});
  PlayerExperience::IncreaseXPForSourceAndSync();
}

// The streak's main popup, loaded when it is not yet; one loaded already
// shown is closed again through its back handling and reported.
void LoadStreakMainPopup(contracts::StreakEvent& streak) {
  // Makes the function cheap to call twice: CheckStreakOnEnter reaches it from two of its steps,
  // and once the popup is loaded the later call returns here.
  if (streak.IsMainPopupLoaded()) return;
  PopUp* popup = streak.LoadMainPopup();
  const bool closedByBack = streak.OnBack();
  if (PopUpManager* queue = PopUpManager::Instance(); queue && popup) {
    // The popup is compared by pointer and added only when absent, so the queue does not list the
    // same object twice.
    const bool listed = std::any_of(queue->popUpList.begin(), queue->popUpList.end(),
                                    [popup](const engine::Ref<PopUp>& p) { return p.get() == popup; });
    if (!listed) queue->popUpList.emplace_back(popup);
  }
  if (closedByBack) engine::Log::Error("Error: Streak Main popup is active by default");
}

}  // namespace

// --- Welcome back -----------------------------------------------------------------------------------------------

void CitySelectionState::CheckWelcomeBackReward() {
  // Measures the absence from the stored session time and either shows the gift or stamps the
  // present time. The path that shows the gift returns before the stamp, which leaves the stored
  // time for OnClickClaimWelcomeBackReward to replace.
  const int64_t now = Global::ConvertDatetimeToTimestamp(engine::DateTime::Now());
  // With no stored time yet, the present is stored first and read back below, so a first start
  // counts as an absence of 0 days.
  if (Global::previousSessionInTimeStamp() == 0) Global::set_previousSessionInTimeStamp(static_cast<int>(now));
  const int stored = Global::previousSessionInTimeStamp();
  const auto record = contracts::Get<contracts::RemoteConfig>().WelcomeBackFirebaseData();
  engine::Log::Info("WelcomeBackData +++ 3 ++++ " + std::string(record ? "record" : "null") + " Saved Time " +
                    std::to_string(stored));
  if (record && !record->killSwitch && stored != 0) {
    engine::Log::Info("--->>> SessionHandler.instance.previousWeekDaySessionData.sessionStartTime:    " +
                      std::to_string(stored));
    // Both ends counted from the same epoch, so the absence is the time between the two entries.
    const double days = static_cast<double>(now - stored) / kSecondsPerDay;
    engine::Log::Info("WelcomeBackData +++ 4 ++++ TotalDays Time " + std::to_string(days));
    // The threshold comes from the remote record, not from the flag's name. With inActiveDays at
    // 15, an absence of 1300000 seconds is about 15.05 days and shows the gift, while 1200000
    // seconds is about 13.9 and does not.
    if (days >= record->inActiveDays && !isFifteenDayRewardChecked) {
      isFifteenDayRewardChecked = true;
      SetShownWithParent(welcomeBackRewardPopUp.get(), true);
      SetCurrentCityMapScreen(false, false);
      // The absence is stamped over only by the claim: a game closed or killed
      // with the gift on screen offers it again at the next start.
      return;
    }
  }
  Global::set_previousSessionInTimeStamp(static_cast<int>(now));
}

void CitySelectionState::OnClickClaimWelcomeBackReward() {
  // Lifted before the gems are added, so that RefreshHud at the end can draw the new balance.
  MainMenuState::dontUpdateHUD = false;
  PlayTapSound();
  SetShownWithParent(welcomeBackRewardPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
  const auto record = contracts::Get<contracts::RemoteConfig>().WelcomeBackFirebaseData();
  // A record that is gone by now, or a negative amount in it, pays 0 gems; the popup still closes
  // and the time is still stamped.
  const int gems = record ? std::max(0, record->gemsToGive) : 0;
  GrantGems(gems);
  // Starts the next absence from the claim, so the time that earned this gift is not counted
  // again.
  Global::set_previousSessionInTimeStamp(static_cast<int>(Global::ConvertDatetimeToTimestamp(engine::DateTime::Now())));
  ReportGemReward("Welcome Back Reward", gems);
  RefreshHud();
}

// --- The festival, level replay, the account login ----------------------------------------------------------------

void CitySelectionState::OnPopupStateChanged() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  if (!festival.IsRVFEnabled()) {
    // A festival switched off (or not in the game) is a normal state of the map, not a fault.
    engine::Log::Info("RVF: Feature is disabled");
    return;
  }
  // The two checks may raise PopUpManager flags and CheckForEventEnd follows them. The queue is
  // rebuilt after all three, so one rebuild takes in whatever they changed.
  CheckForUnclaimedRewards();
  CheckRvfGoldenFridgeReward();
  festival.CheckForEventEnd();
  RebuildQueue();
}

void CitySelectionState::CheckForUnclaimedRewards() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  // Only raises the flag. When nothing is unclaimed, the flag keeps the value it had.
  if (festival.IsEventEnded() && festival.HasUnclaimedRewards())
    PopUpManager::set_IsRvfUnclaimedRewardEnabledForUser(true);
}

void CitySelectionState::CheckRvfGoldenFridgeReward() {
  if (contracts::Get<contracts::Festival>().ShouldGoldenRewardAutoPopup())
    PopUpManager::set_IsRvfGoldenFridgeRewardsEnabledForUser(true);
}

void CitySelectionState::ChekForLevelReplayabilityPopups() {
  // Without an unclaimed postcard the queue is not rebuilt, which spares the work on an ordinary
  // entry.
  if (!contracts::Get<contracts::LevelReplay>().GetUnclaimedPostCardInAllCities()) return;
  PopUpManager::set_IsPostCardPieceEarnEnabledForUser(true);
  RebuildQueue();
}

void CitySelectionState::CheckForCVLoginReward() {
  // Same pattern as the postcards: ask, raise the flag, then rebuild so that the queue sees it.
  if (!contracts::Get<contracts::CloudSave>().CanClaimCVLoginReward()) return;
  PopUpManager::set_IsCVRewardPopupEnableForUser(true);
  RebuildQueue();
}

void CitySelectionState::CheckForEventAssetBundle() {
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  if (!replay.IsEventAssetLoaded()) replay.LoadEventAssets();
}

// --- Launch reports ------------------------------------------------------------------------------------------------

void CitySelectionState::CheckAndSendFirebaseEvents() {
  // The guard is set before anything is sent, so coming back to the map does not report the launch
  // again while it stays set.
  if (isAppLaunchCalled) return;
  isAppLaunchCalled = true;
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  // cityID counts from 0 and the reports count streets from 1, so cityID 0 is sent as street 1.
  const int street = Global::cityID + 1;
  const int level = Global::levelNoForAnalytics();
  static constexpr contracts::AnalyticsEventName kDayLaunch[] = {contracts::AnalyticsEventName::d0_app_launch,
                                                                 contracts::AnalyticsEventName::d1_app_launch,
                                                                 contracts::AnalyticsEventName::d2_app_launch};
  const int age = Global::GetPlayerAge();
  // The age is also the index into the table above, so the range check must match its three
  // entries: age 0 sends d0_app_launch, age 2 sends d2_app_launch, and age 3 sends no day event.
  if (age >= 0 && age <= 2) analytics.SendFirebaseEvent(kDayLaunch[age], street, level);
  const SavedKeyName tracked = Global::CatalogueKey(kFirstLaunchTrackedKey);
  // Unlike the flag above, this mark is kept in the saved preferences and written out at once, so
  // first_launch is not sent again at a later start.
  if (tracked.GetInt(0) == 0) {
    analytics.SendFirebaseEvent(contracts::AnalyticsEventName::first_launch, street, level);
    tracked.SetInt(1);
    engine::PlayerPrefs::Save();
  }
}

// --- The partner daily challenge ---------------------------------------------------------------------------------

void CitySelectionState::HandleDailyChallengeAPICall() {
  contracts::DailyChallenge& challenge = contracts::Get<contracts::DailyChallenge>();
  // Until the unlock condition is met the event process is not started. Completion is handled
  // after the start, and only when the bonus is reported as withdrawn.
  if (!challenge.IsUnlockConditionMet()) return;
  challenge.StartEventProcess();
  if (challenge.IsBonusKcashWithdrawn()) challenge.CompleteChallenge(challenge.levelWinStatus());
}

// --- The streak event ----------------------------------------------------------------------------------------------

void CitySelectionState::CheckAndDownLoadStreakEventAB() {
  engine::Log::Info("Auto popup CheckAndDownLoadStreakEventAB start");
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  const auto remote = streak.RemoteBundleVersion();
  // An unknown remote version counts as different, so nothing is then loaded from disk and the
  // choice falls to the download below.
  const bool sameVersion = remote && *remote == streak.LocalBundleVersion();
  if (sameVersion) streak.LoadBundleFromDisk(engine::Paths::persistentDataPath() + kStreakBundleFile);
  // The download covers two cases: the versions differ, or they match but the copy on disk did not
  // load. Both wait until isTopOnFTUECompleted is true, whereas the load from disk above does not.
  if (streak.isTopOnFTUECompleted() && (!sameVersion || !streak.IsBundleLoaded())) streak.LoadStreakEventBundle(true);
  engine::Log::Info("Auto popup CheckAndDownLoadStreakEventAB end");
}

void CitySelectionState::UpdateStreakRestore() {
  engine::Log::Info("Auto popup UpdateStreakRestore start");
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  // A streak still in Restore is settled here: the present milestone is kept as the previous one,
  // the status goes back to None, and both are saved. Other statuses are left for
  // CheckForStreakAutoPopup to read.
  if (streak.streakStatus() == contracts::StreakStatus::Restore) {
    streak.set_prevMilestoneNum(streak.milestoneNum());
    streak.set_streakStatus(contracts::StreakStatus::None);
    streak.SaveProgressData();
  }
  engine::Log::Info("Auto popup UpdateStreakRestore end");
}

void CitySelectionState::LoadPrefabsForStreakAutoPopup() {
  engine::Log::Info("Auto popup LoadPrefabsForStreakAutoPopup start");
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  // Needs the bundle that CheckAndDownLoadStreakEventAB may have loaded just before. If it is not
  // loaded yet, this step does nothing and does not wait for it.
  if (streak.IsFeatureEnabled() && streak.IsBundleLoaded()) {
    LoadStreakMainPopup(streak);
    RebuildQueue();
  }
  engine::Log::Info("Auto popup LoadPrefabsForStreakAutoPopup end");
}

void CitySelectionState::CheckForStreakAutoPopup() {
  engine::Log::Info("Auto popup CheckForStreakAutoPopup Start");
  contracts::StreakEvent& streak = contracts::Get<contracts::StreakEvent>();
  const bool loaded = streak.IsBundleLoaded();
  const bool running = streak.currentState() == contracts::StreakEventState::Running;
  const bool ftueDone = streak.isTopOnFTUECompleted();
  engine::Log::Info("Auto popup CheckForStreakAutoPopup bundleData:" + std::to_string(loaded) +
                    " currentState:" + std::to_string(running) + " isTopOnFTUECompleted:" + std::to_string(ftueDone));
  if (loaded && running && ftueDone) {
    LoadStreakMainPopup(streak);
    // The popup is queued for a player who has not seen the main screen, or while the streak has a
    // status other than None. A seen screen with status None leaves the queue as it is.
    if (!streak.isMainScreenSeenOnce() || streak.streakStatus() != contracts::StreakStatus::None) {
      PopUpManager::set_IsStreakEventPopupEnableForUser(true);
      RebuildQueue();
    }
  }
  engine::Log::Info("Auto popup CheckForStreakAutoPopup end");
}

// --- Zuze, Discord, the player profile, rolling offers, rate-us, event icons ----------------------------------

void CitySelectionState::CheckForZuzePopup() { contracts::Get<contracts::ZuzePopup>().CheckAndEnableZuzePopup(); }

// The decision and the enabling both sit behind the Social contract; the map only gives the moment
// in the enter sequence.
void CitySelectionState::CheckForDiscordPopup() { contracts::Get<contracts::Social>().CheckAndEnableDiscordPopups(); }

void CitySelectionState::CheckForPlayerProfilePopup() {
  contracts::Social& social = contracts::Get<contracts::Social>();
  // The load is asked for only while the bundle is due, so repeated entries to the map do not
  // request it each time.
  if (social.IsPlayerProfileBundleDue()) social.LoadPlayerProfileBundle(true);
}

void CitySelectionState::CheckForRollingOfferEventRunning() {
  contracts::Get<contracts::Offers>().CheckForRollingOfferEventRunning();
}

void CitySelectionState::HandleRateUsPopUpByLevelFrequency() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->CheckForRateUsPopUp();
}

// Both icons are refreshed whatever state their events are in; the refresh itself is left to the
// two contracts.
void CitySelectionState::RefreshEventIconsOnEnter() {
  contracts::Get<contracts::StreakEvent>().RefreshIconState();
  contracts::Get<contracts::RaceEvent>().RefreshIconState();
  engine::Log::Info(std::string(EventIconsLogTag) + " CitySelectionState: refreshed streak/race event icons.");
}

void CitySelectionState::TryShowInterstitalAds() {
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  // An ad that is not ready is skipped with a log line; nothing here waits for it or tries again.
  if (ads.IsInterstitialAdReady("")) {
    engine::Log::Info("[Kinoa Admon] OnEnter of CitySelection - Interstitial Ad ready. Show Ad");
    ads.ShowInterstitialAd("Level_Earning_Booster");
  } else {
    engine::Log::Info("[Kinoa Admon] OnEnter of CitySelection - Interstitial Ad not ready so cannot show Ad");
  }
}

// --- The party-bus banner --------------------------------------------------------------------------------------------

void CitySelectionState::CheckForConverterTimerEnd() {
  // Shows the banner once the converter's timer has run out. Both times must be known, the end
  // must not lie after MapNow(), the banner must not have been seen, and the casino feature must
  // be off; otherwise the banner is hidden.
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  const std::optional<std::int64_t> sent = offers.ConverterTimerStaredTime();
  const std::optional<std::int64_t> ends = offers.ConverterTimerEndTime();
  const bool due =
      sent && ends && *ends <= MapNow().Ticks() && !offers.SeenBanner() && Global::TRV_Feature_Enabled() == 0;
  GameObject* banner = partyBusBanner.get();
  if (!due) {
    SetShown(banner, false);
    return;
  }
  engine::AudioSource* audio = Alive(banner) ? banner->GetComponent<engine::AudioSource>() : nullptr;
  // Muted before the banner is shown, so neither a sound that starts with it nor the clip below is
  // heard with effects switched off.
  if (audio && !Global::isSfxOn()) audio->set_mute(true);
  // A party-bus level past the pictures keeps the picture the banner has.
  if (auto truck = citymap::At(cityMapTruckSprite, Global::partyBusLevel()); truck && partyBusRewardCameRefTruckImg)
    partyBusRewardCameRefTruckImg->set_sprite(*truck);
  // Switched off and on again, so the banner goes through a fresh activation even when it was
  // already showing.
  SetShown(banner, false);
  SetShown(banner, true);
  // Marked as seen on showing, not on a tap, so the next run of this check finds it no longer due
  // and hides the banner.
  offers.set_SeenBanner(true);
  if (audio && audio->clip()) audio->PlayOneShot(audio->clip());
}

// --- Customer support ------------------------------------------------------------------------------------------------

void CitySelectionState::EnableCustomerSupportPopup() {
  // The map's canvas is hidden behind the popup only when the shown map has one: the index is
  // checked against the list and the entry against null. DisableCustomerSupportPopup makes the
  // same test before it brings the canvas back.
  SetShownWithParent(customerSupportPopup.get(), true);
  const int shown = CurrentMapState();
  if (shown >= 0 && shown < static_cast<int>(CityMapScreenCanvas.size()) && CityMapScreenCanvas[shown])
    SetCurrentCityMapScreen(false, false);
  if (OnMap()) LocalLizeForSaletext();
}

void CitySelectionState::DisableCustomerSupportPopup() {
  PopUpManager::set_IsCustomerSupportEnabledForUser(false);
  PlayTapSound();
  MenuSystem* host = MenuSystem::instance();
  // Read once before the states are entered again below, so the later decisions rest on the state
  // in which the popup was closed.
  const StateID current = CurrentStateID();
  if (current == StateID::LevelSelectionState && host) {
    // Closed over the level selection, the popup makes that state run its OnEnter again, which
    // sets the screen up anew without a change of state.
    for (const auto& state : host->states)
      if (state && state->stateID == StateID::LevelSelectionState) state->OnEnter();
  }
  SetShownWithParent(customerSupportPopup.get(), false);
  const int shown = CurrentMapState();
  if (shown >= 0 && shown < static_cast<int>(CityMapScreenCanvas.size()) && CityMapScreenCanvas[shown])
    SetCurrentCityMapScreen(true, false);
  // The cruise lesson needs PL() of at least 7 and the map as the current state. The offer check
  // and the location discount below need only the map.
  if (PlayerExperience::PL() >= 7 && current == StateID::CitySelectionState)
    contracts::Get<contracts::CityMapLive>().ShowCruiseRoyaleOnBoarding();
  if (current == StateID::CitySelectionState) {
    contracts::Get<contracts::Offers>().CheckOfferPackTriggerCondition();
    ShowLocationDiscount(citymap::kDiscountStreet);
  }
}

// --- The fresh-user and data-loss rewards ------------------------------------------------------------------------

void CitySelectionState::EnableFreshUserRewardPopup() {
  // All four conditions must hold: a fresh user, not yet paid, the reward switched on, and the
  // welcoming lesson not finished.
  if (!Global::isFreshUser() || Global::isFreshUserAwardedWithGems() || !Global::isFreshUserRewardSwitchOn ||
      Global::isWelcomingOnBoardingDone())
    return;
  SetShownWithParent(freshUserGemRewardPopup.get(), true);
  SetCurrentCityMapScreen(false, false);
}

void CitySelectionState::OnClickClaimForFreshUserRewardPopup() {
  // A second tap before the popup closes must not pay twice.
  if (Global::isFreshUserAwardedWithGems()) return;
  PlayTapSound();
  // A negative configured value is paid as 0, so a claim cannot take gems away.
  const int gems = std::max(0, Global::gemValueForFreshUserReward);
  GrantGems(gems);
  // This is the flag the guard at the top reads. It is set within the same call as the payment,
  // well before the delayed close takes the button away.
  Global::set_isFreshUserAwardedWithGems(true);
  ReportGemReward("Fresh User Reward", gems);
  // The close is found by its name as text, so renaming DisableFreshUserRewardPopup means changing
  // this string too.
  Invoke("DisableFreshUserRewardPopup", kRewardPopupCloseDelaySeconds);
}

void CitySelectionState::DisableFreshUserRewardPopup() {
  SetShownWithParent(freshUserGemRewardPopup.get(), false);
  SetCurrentCityMapScreen(true, false);
}

void CitySelectionState::OnClickClaimForDataLossRewardPopup() {
  // The reward is paid once; a tap while the popup closes is ignored.
  if (IsInvoking("DisableDataLossRewardPopup")) return;
  PlayTapSound();
  const int gems = std::max(0, Global::gemValueForDataLossReward);
  GrantGems(gems);
  ReportGemReward("Data Loss Reward", gems);
  Global::set_isRewardGivenForDataLoss(true);
  const auto& pending = Global::listOfKeysToBePushedtoCloud;
  // The entry -1 is added only if it is not already pending, and the two cloud saves are requested
  // only in that case. With -1 already in the list, the reward relies on the save that is
  // outstanding.
  if (std::find(pending.begin(), pending.end(), -1) == pending.end()) {
    Global::AddToCloudSaveList(-1);
    contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
    cloud.SavePBGameDataToCloud();
    cloud.SaveAllDataToCloud();
  }
  Invoke("DisableDataLossRewardPopup", kRewardPopupCloseDelaySeconds);
}

void CitySelectionState::DisableDataLossRewardPopup() {
  SetShownWithParent(dataLossRewardPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
}

// --- Steps of the enter sequence -----------------------------------------------------------------------------

void CitySelectionState::LoadRewardedAds() {
  contracts::Get<contracts::Ads>().CheckAdStatus(contracts::AdPlacement::Kinoa);
}

void CitySelectionState::CheckForAnnouncementBundle() {
  contracts::Notifications& announcements = contracts::Get<contracts::Notifications>();
  // The bundle must be both unlocked for the player and due before it is loaded, so most
  // conditions are settled without touching the loader.
  if (announcements.IsAnnouncementUnlocked() && announcements.IsAnnouncementBundleDue())
    announcements.LoadAnnouncementBundle(true);
}

void CitySelectionState::CheckCrossPromotions() {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  const auto promotion = offers.crossPromotion();
  // Without promotion data there is nothing to offer or date, and the star check below is not
  // reached.
  if (!promotion) return;
  // Level 10 of the first street.
  const bool starred = citymap::At(Global::starsAchievedPerLevel, 9).value_or(0) > 0;
  if (!starred) return;
  // The start date is written only while it is empty, so later entries keep the first one. The
  // popup flag is raised on each entry until the promoted game is downloaded or the popup has been
  // seen.
  if (!promotion->isDownloaded && !promotion->isPopUpSeen) {
    if (promotion->promotionStartDate.empty()) {
      engine::Log::Info("Promotion Date Setted ");
      offers.set_PromotionStartDate(engine::DateTime::Now().ToString());
    }
    PopUpManager::set_IsVelmoraPopupEnabledForUser(true);
  }
  // The second promotion is dated on its own terms: it does not depend on the first one's popup,
  // and it raises no flag here.
  if (!promotion->isSwkDownloaded && promotion->swkPromotionStartDate.empty()) {
    engine::Log::Info("SWK Promotion Date Setted ");
    offers.set_SwkPromotionStartDate(engine::DateTime::Now().ToString());
  }
}

void CitySelectionState::ShowVenue() {
  // One flag decides which of the two venues stands on the map, so exactly one of the objects is
  // asked to show.
  const bool casino = Global::TRV_Feature_Enabled() != 0;
  SetShown(partyBus_MainObject.get(), !casino);
  SetShown(casino_MainObject.get(), casino);
  if (!casino) return;
  // The play and lock buttons are opposites of this one value. Both the experience level and the
  // finished cruise lesson are needed; reaching the level alone still shows the lock.
  const bool open =
      PlayerExperience::PL() >= Global::unlockCasinoExperienceLevel && Global::isCruiseRoyaleOnBoardingDone();
  SetShown(casinoPlayButton.get(), open);
  SetShown(casinoLockButton.get(), !open);
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (!offers.ConverterOwesVariantReward()) return;
  // The converter's reward had no place once the casino took the bus's spot: its gems come here.
  GameManagerWallet::Add(contracts::Currency::Gems, kConverterVariantGems, {"City Map"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  // The debt is settled only after the gems and the experience are booked, in the same call.
  offers.SettleVariantReward();
}

// Entering the map ends any chef event level: both events reset their start popups, and the mode
// and no-burn flags are cleared so the next ordinary level does not inherit them.
void CitySelectionState::ResetChefEventScreens() {
  contracts::Get<contracts::PelbinEvent>().ResetLevelStartPopUpOnMapEnter();
  Global::isPelbinEventGameMode = false;
  Global::isNoBurnBoosterOnForPelbin = false;
  contracts::Get<contracts::SuperChef>().ResetLevelStartPopUpOnMapEnter();
  Global::isSuperChefGameMode = false;
  Global::isNoBurnBoosterOn = false;
}

void CitySelectionState::CheckServerData() {
  // Offline nothing is marked as started, so a later entry with a connection can still make both
  // requests.
  if (!MenuSystem::CheckInternetConnection()) return;
  contracts::Session& session = contracts::Get<contracts::Session>();
  if (!session.partyBusDataReadingStarted()) {
    // Marked before the coroutine starts, so another entry while the sheet is still being read
    // does not start a second reading.
    session.set_partyBusDataReadingStarted(true);
    StartCoroutine(contracts::Get<contracts::PartyBus>().CheckPartyBusConfigSheet());
  }
  contracts::Store& store = contracts::Get<contracts::Store>();
  const std::string live = store.serverControlFileLiveVersion();
  // Any difference starts the download, not just a higher number: local "5" with live "4"
  // downloads as well. A live version of "-1" is left alone.
  if (store.serverControlFileLocalVersion() != live && live != "-1") store.StartServerControlDownload();
}

void CitySelectionState::GrantFacebookLoginReward() {
  contracts::Social& social = contracts::Get<contracts::Social>();
  // launchedOnce marks the reward as already given; it is set further down, after the payment, so
  // an entry that stops early can still pay later.
  if (!social.IsLoggedIn() || social.launchedOnce()) return;
  contracts::Store& store = contracts::Get<contracts::Store>();
  const auto coins = store.freePackCoinValue(0);
  const auto gems = store.freePackGemValue(0);
  // Without the store's free pack there is nothing to give yet; the reward waits for a later entry.
  if (!coins || !gems) return;
  // Coins and gems are each added to the earned total and to the balance, then reported together
  // as one reward. Both amounts are known by this point, so the player does not get one without
  // the other.
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, *coins);
  GameManagerWallet::Add(contracts::Currency::Coins, *coins, {"Facebook Login Reward"});
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, *gems);
  GameManagerWallet::Add(contracts::Currency::Gems, *gems, {"Facebook Login Reward"});
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddMonetized(*coins, *gems);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  GameManagerWallet::ReportSourced(*coins, *gems, {"Facebook Login Reward", "null"});
  social.set_launchedOnce(true);
  PlaySfx(SoundState::SFX_REWARDED);
  // The popup is optional: without the main menu the reward is already paid and marked, and only
  // the message is missed.
  if (MainMenuState* menu = MainMenuState::instance()) {
    const std::string text = Localization::Get("youEarnForLogin") + "\n" + Localization::Get("youEarned") + " " +
                             std::to_string(*coins) + " " + Localization::Get("coins") + ", " + std::to_string(*gems) +
                             " " + Localization::Get("singleGem");
    menu->DisplayNotificationPopUp(true, Localization::Get("awesome"), text);
  }
  if (SettingScript* settings = SettingScript::instance()) settings->CheckForFBLogin();
}

void CitySelectionState::CheckDailyReward() {
  contracts::DailyReward& daily = contracts::Get<contracts::DailyReward>();
  // With a connection and the reward still open, the server's time is asked for before the daily
  // reward starts.
  if (MenuSystem::CheckInternetConnection() && !daily.rewardRecieved()) {
    contracts::Get<contracts::Session>().GetServerTimeIfNotKnown();
    daily.StartCustom();
  } else if (daily.userCurrentDayInGame() < 1) {
    contracts::CityMapLive& live = contracts::Get<contracts::CityMapLive>();
    live.ShowOnBoarding();
    live.ShowCruiseRoyaleOnBoarding();
    daily.ShowOfferPopup();
    contracts::Get<contracts::Offers>().StartPitchTimer();
  }
}

void CitySelectionState::ShowOfferBadge() {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The badge text is "4" once the starter pack's timer has ended and "2" before that. With no
  // offer available the text is left as it was.
  if (offers.IsOfferAvailable()) offers.SetOfferBadgeText(offers.IsStarterPackTimerEnded() ? "4" : "2");
}

void CitySelectionState::ReturnFromLeagueLevelPick() {
  contracts::Leagues& leagues = contracts::Get<contracts::Leagues>();
  if (!leagues.ComingFromLevelSelection()) return;
  // Cleared as soon as it is read, so the return is handled once and the next entry to the map is
  // an ordinary one.
  leagues.set_ComingFromLevelSelection(false);
  if (leagues.IsForCarnival()) {
    isPlayButtonClicked = false;
    const int street = Global::cityIDForEnableChallenge();
    // The lookup may find no entry for the street, so it is tested before its value is read. An
    // entry that is true opens the stat screen, one that is false goes through the carnival's
    // cook-off button.
    if (!citymap::At(Global::isChallengeEnabled, street)) {
      engine::Log::Warning("[CitySelectionState] No carnival street to return to (" + std::to_string(street) + ")");
    } else if (*citymap::At(Global::isChallengeEnabled, street)) {
      SetStatScreen(street);
    } else {
      contracts::Get<contracts::Carnival>().OnClickCookOffButton(street);
    }
  } else {
    isPlayButtonClicked = true;
    const int street = leagues.PickedCityNumber();
    // Street numbers run from 0: with 6 streets, 5 opens the last one, while 6 or -1 only logs a
    // warning.
    if (street >= 0 && street < static_cast<int>(cities.size()))
      SetStatScreen(street);
    else
      engine::Log::Warning("[CitySelectionState] The picked league level names no street (" + std::to_string(street) +
                           ")");
  }
  // Cleared after both branches, since the choice between them reads it.
  leagues.set_IsForCarnival(false);
}

// The order matters. The bundle is loaded first because the popup comes from it, a Restore status
// is settled before the last step reads the status, and the popup is loaded and listed before it
// is queued. A bundle still downloading makes the later steps pass without a popup on this entry.
void CitySelectionState::CheckStreakOnEnter() {
  engine::Log::Info("Auto popup On Enter Streak Check Started");
  contracts::Get<contracts::StreakEvent>().WaitTillRewardIsDistributed();
  CheckAndDownLoadStreakEventAB();
  UpdateStreakRestore();
  LoadPrefabsForStreakAutoPopup();
  CheckForStreakAutoPopup();
}
