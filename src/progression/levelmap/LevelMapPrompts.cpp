// What the level map starts for other features: the interstitial it may show
// on entering, the onboarding prompts of the first street (shown through the
// tutorial), the quests panel opened after a refresh, the automatic popups of
// the level replay, the streak event, the rolling offers and the rate-us
// popup, and the hooks of the partner daily challenge and the party bus.

#include <string>

#include "app/connectivity/InterstitialAdsFirebaseDataHandler.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Session.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/events/StarCollectEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using namespace levelmap_detail;
using engine::GameObject;
using Step = InGameBoardingIDs;

namespace {

constexpr float kLevel2CheckDelay = 0.1f;
constexpr float kStarterPackTriggerDelay = 1.0f;
constexpr float kLetsStartCookingDelay = 1.0f;
constexpr float kAchievementClaimStepDelay = 1.0f;
// The achievements screen's tab of the achievements.
constexpr int kAchievementsTab = 1;
// The appliance whose first upgrade the upgrade prompt waits for the coins of.
constexpr int kUpgradePromptAppliance = 2;

InterstitialAdsFirebaseData InterstitialSettings() {
  auto handler = Corvane::Tarvello::InterstitialAds::InterstitialAdsDependencies::InterstitialAdsFirebaseDataHandler();
  return handler ? handler->InterstitialEventFirebaseData() : InterstitialAdsFirebaseData{};
}

// The time service's time once fetched, else the device's clock.
engine::DateTime ServerNow() { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); }

// The coins of the street's third appliance upgrade at its first level;
// nothing when the street's table has no such entry.
std::optional<int> UpgradePromptCoins(int street) {
  const auto appliances = contracts::Get<contracts::UpgradeCatalogue>().applianceUpgrades(street);
  if (kUpgradePromptAppliance >= static_cast<int>(appliances.size())) return std::nullopt;
  const auto& entry = appliances[kUpgradePromptAppliance];
  if (!entry || entry->upgradeCostCoins.size() < 2) return std::nullopt;
  return entry->upgradeCostCoins[1];
}

// The street's first decoration, which the decor screen's lesson has the
// player buy, is not bought yet and the wallet pays it.
bool FirstDecorationPayable(int street) {
  const auto decorations = contracts::Get<contracts::UpgradeCatalogue>().exteriorUpgrades(street);
  if (decorations.empty() || !decorations.front()) return false;
  const auto& first = *decorations.front();
  if (first.upgradeLevel != 0 || first.upgradeCostCoins.size() < 2 || first.upgradeCostGolds.size() < 2) return false;
  return GameManagerWallet::TC() >= first.upgradeCostCoins[1] && GameManagerWallet::TG() >= first.upgradeCostGolds[1];
}

}  // namespace

// --- Interstitials ---------------------------------------------------------------------------------

bool LevelSelection::CanShowInterstitial() {
  const InterstitialAdsFirebaseData settings = InterstitialSettings();
  if (!settings.enableFeature) return false;
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (ads.IsCustomizedInterstitialEnabled()) {
    if (!ads.ShallDisplayInterstitial()) return false;
  } else if (Global::noOfPurchasesDone() >= 1) {
    return false;
  }
  if (PlayerExperience::PL() < settings.unlockAtXp) return false;
  const int attempts = Global::LevelAttemptCountInSession();
  const bool show = attempts >= settings.adIntervel;
  engine::Log::Info("[Interstitial] Level Count In Session - " + std::to_string(attempts) + " and Ad Interval - " +
                    std::to_string(settings.adIntervel) + " So can Show Intersitial Ads - " + TrueFalse(show));
  return show;
}

void LevelSelection::TryShowInterstitalAds() {
  const std::string placement(contracts::AdPlacementName(contracts::AdPlacement::LevelSelection));
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (!ads.IsInterstitialAdReady(placement)) {
    engine::Log::Info("[Kinoa Admon] OnEnter of LevelSelection - Interstitial Ad not ready so cannot show Ad");
    return;
  }
  engine::Log::Info("[Kinoa Admon] OnEnter of LevelSelection - Interstitial Ad ready. Show Ad");
  // Only an ad that played counts: one that did not leaves this map free to
  // try again and the attempts counted towards the next one.
  if (!ads.ShowInterstitialAd(placement)) return;
  canShow = false;
  Global::set_LevelAttemptCountInSession(0);
}

// --- Onboarding prompts ------------------------------------------------------------------------------

bool LevelSelection::ShowPrompt(InGameBoardingIDs step) {
  contracts::Tutorial& tutorial = OnBoarding();
  tutorial.DisplayInGameOnBoarding(step);
  if (!tutorial.IsStepObjectShown(step)) {
    // The step's screen is not built: the map goes on as if it had been seen.
    engine::Log::Info("[LevelSelection] Onboarding prompt " + std::to_string(static_cast<int>(step)) +
                      " has nothing on screen; skipped");
    return false;
  }
  tutorial.set_onBoardingPlaying(true);
  return true;
}

void LevelSelection::OnEnterOnBoardingDecisions(int street) {
  // A player who has levelled up skips the first street's welcome.
  if (PlayerExperience::PL() > 1) {
    Global::set_isWelcomingOnBoardingDone(true);
    Global::set_isLetsStartCookingOnBoardingDone(true);
  }
  // The welcome is the first street's; the quests' prompt waits for the streets after it.
  const bool firstStreet = street == 0;
  if (!Global::isWelcomingOnBoardingDone() && firstStreet && ShowPrompt(Step::LevelSelectionTapLevel1))
    CitySelectionState::isPlayButtonClicked = true;
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  // The level-2 prompt waits for a closed quests panel; a game without the
  // panel has none open, and the prompt does not wait for it.
  if (!quests.HasQuestPanel() || !quests.isUIActive()) Invoke("CheckForLevel2OnBoarding", kLevel2CheckDelay);
  if (!firstStreet && quests.isEligibleForQuest() && !Global::IsQuestActivatedOnBoardingDone())
    ShowPrompt(Step::YouWillGet3QuestsEveryday);
}

void LevelSelection::CheckForOnBoarding() {
  if (Global::isPlayerLevelUp()) return;
  // A popup of the queue over the map (the league's entry, an offer) has the
  // screen: the lessons wait until it closes, where their hand and guide
  // stood over the popup's panel.
  if (PopUpManager* popups = PopUpManager::Instance(); popups && popups->isAnyPopupActive) {
    Invoke("CheckForOnBoarding", kOnBoardingCheckDelay);
    return;
  }
  const int street = Global::cityID;
  if (street == 0) {
    contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
    // A first achievement claimed before its lesson came (a saved game
    // restored on a new device brings the claim, not the lesson's end) leaves
    // the lesson nothing to teach: it is behind the player.
    if (!Global::isAchievementOnBoardingDone() &&
        achievements.isClaimed(contracts::CustomAchievementsIDs::serveACustomers))
      Global::set_isAchievementOnBoardingDone(true);
    if (!Global::isAchievementOnBoardingDone() &&
        achievements.isUnlocked(contracts::CustomAchievementsIDs::serveACustomers)) {
      if (ShowPrompt(Step::achievementTapOnMissionBtn) && dailyQuestSystemScreen &&
          !dailyQuestSystemScreen->activeInHierarchy())
        SetShown(dailyQuestSystemScreen.get(), true);
      return;
    }
    if (!Global::isMissionOnBoardingDone() && Global::showOnBoardingForMissions() &&
        Global::isLetsStartCookingOnBoardingDone()) {
      ShowPrompt(Step::missionTapHereMsg1);
      return;
    }
    if (ShowKitchenPrompt()) return;
    // The prompts to the kitchen and decor screens point at the street's own
    // map's buttons; the carnival or seasonal track shows neither, and its
    // levels take no tap while a prompt waits.
    const bool ownTrack = levelmap::ShownTrack(street) == levelmap::LevelTrack::Normal;
    const int reached = Global::latestLevelUnlocked.empty() ? 0 : Global::latestLevelUnlocked[0];
    // Only where the decor screen's lesson can be played: its decoration paid.
    if (ownTrack && !Global::isExteriorUpgradeOnBoardingDone() && reached > 4 && FirstDecorationPayable(street) &&
        PromptAt(Step::tapHereForExteriorUpgrade, exteriorUpgradeButton.get()))
      return;
  }
  // The daily quests' lessons wait for the street's own map too: on the
  // carnival or seasonal track the player has come for the event's levels,
  // which take no tap while a lesson waits.
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  if (street >= 0 && street <= levelmap::kLastStreet && levelmap::ShownTrack(street) == levelmap::LevelTrack::Normal &&
      quests.HasQuestPanel())
    quests.ShowOnBoardingForDailyQuest();
}

// The map hides its upgrade buttons until the kitchen screen's lesson is
// done; a prompt's button shows while the prompt points there (before it, so
// the hand finds it), and follows the map's rule again where the prompt is
// skipped or ends.
bool LevelSelection::PromptAt(InGameBoardingIDs step, engine::Component* button) {
  SetShown(ObjectOf(button), true);
  if (ShowPrompt(step)) return true;
  SetShown(ObjectOf(button), Global::isUpgradeScreenOnBoardingDone());
  return false;
}

bool LevelSelection::ShowKitchenPrompt() {
  const int street = Global::cityID;
  // The kitchen-upgrade prompt is the first street's lesson alone.
  if (street != 0 || Global::isUpgradeScreenOnBoardingDone()) return false;
  if (levelmap::ShownTrack(street) != levelmap::LevelTrack::Normal) return false;
  const int reached = Global::latestLevelUnlocked.empty() ? 0 : Global::latestLevelUnlocked[0];
  const std::optional<int> upgradeCoins = UpgradePromptCoins(street);
  if (reached <= 2 || !upgradeCoins || GameManagerWallet::TC() < *upgradeCoins) return false;
  return PromptAt(Step::tapHereForUpgrade, upgradeButton.get());
}

void LevelSelection::EndUpgradePrompt(InGameBoardingIDs step) {
  contracts::Tutorial& tutorial = OnBoarding();
  tutorial.HideInGameOnBoarding(step);
  tutorial.set_onBoardingPlaying(false);
  const bool shown = Global::isUpgradeScreenOnBoardingDone();
  SetShown(ObjectOf(upgradeButton.get()), shown);
  SetShown(ObjectOf(exteriorUpgradeButton.get()), shown);
}

void LevelSelection::EndLevel2Prompt() {
  contracts::Tutorial& tutorial = OnBoarding();
  tutorial.HideInGameOnBoarding(kTapLevel2);
  tutorial.set_onBoardingPlaying(false);
  MenuSystem::isBackDisabled = false;
  EnableRowScrolling();
}

void LevelSelection::CheckForLevel2OnBoarding() {
  // The level-2 prompt follows the achievement lesson, which level 1's win
  // brings. Where the game has no achievements screen that lesson never
  // comes: the prompt then comes where the lesson would have led to it, on
  // the way from level 1's result, and a player who comes back later to the
  // map is not held to level 2.
  const bool achievementLessonBehind =
      Global::isAchievementOnBoardingDone() || (!contracts::Served<contracts::Achievements>() && enteredFromResult_);
  // The level-2 prompt is the first street's lesson alone.
  if (!OnBoardingPlaying() && Global::cityID == 0 && !Global::isLetsStartCookingOnBoardingDone() &&
      levelmap::StarsAt(0) > 0 && levelmap::StarsAt(1) < 1 && achievementLessonBehind) {
    SetScrollPosition(0);
    if (ShowPrompt(kTapLevel2)) {
      CitySelectionState::isPlayButtonClicked = true;
      return;
    }
  }
  contracts::Get<contracts::Offers>().CheckPersistentOfferTrigger(kStarterPackTriggerDelay);
  contracts::StarCollectEvent& stars = contracts::Get<contracts::StarCollectEvent>();
  if (const int pending = stars.TempTotalStarsCollected(); pending != 0) {
    engine::Log::Info("<color=cyan>Level selection -> tempTotalStarsCollected  : " + std::to_string(pending) +
                      "</color>");
    stars.set_EventStarsCollected(pending);
    stars.set_TempTotalStarsCollected(0);
  }
  stars.CheckTriggerCondition();
  if (PNPermissionManager* permission = PNPermissionManager::Instance()) permission->CheckPnPermissionPopup(false);
}

void LevelSelection::InvokeOnBoarding() {
  if (!Global::isLetsStartCookingOnBoardingDone() && OnBoardingPlaying())
    StartCoroutine(OnBoarding().DisplayOnBoardingAfterDelay(Step::letsStartCooking, kLetsStartCookingDelay));
}

void LevelSelection::ShowQuestUIOnRefresh() {
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  quests.set_isShowDailyQuestUIOnRefresh(false);
  if (quests.HasQuestPanel() && !quests.isUIActive() && Global::isDailyQuestGeneralOnBoardingDone())
    quests.OnClickShowUIButton();
}

void LevelSelection::OnAchievementTutorialButton() {
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  achievements.OnClickAchievementCategoryType(kAchievementsTab);
  contracts::Tutorial& tutorial = OnBoarding();
  tutorial.HideInGameOnBoarding(kAchievementTapOnMissionBtn);
  achievements.SwitchOffClaimButtons();
  StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(Step::achievementClaimBtn, kAchievementClaimStepDelay));
}

// --- Popup checks on entering ------------------------------------------------------------------------

void LevelSelection::ChekForLevelReplayabilityPopups() {
  if (!Replay().HasUnclaimedPostCard(Global::cityID)) return;
  PopUpManager::set_IsPostCardPieceEarnEnabledForUser(true);
  if (PopUpManager* popups = PopUpManager::Instance()) popups->ReadDetailsForcefully();
}

void LevelSelection::CheckForStreakEventPopup() {
  if (!PopUpManager::IsStreakEventPopupEnableForUser()) return;
  if (PopUpManager* popups = PopUpManager::Instance()) popups->ReadDetailsForcefully();
}

void LevelSelection::CheckForRollingOfferEventRunning() {
  contracts::Get<contracts::Offers>().StartRollingOffersProcess();
}

void LevelSelection::HandleRateUsPopUpByLevelFrequency() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->CheckForRateUsPopUp();
}

// --- Daily challenge and party bus -------------------------------------------------------------------

void LevelSelection::CheckForDailyChallengeRunning() {
  contracts::DailyChallenge& challenge = DailyChallenge();
  if (!challenge.HasManager()) {
    engine::Log::Info("[Daily Challenge] Daily Challenge Manager is null in LevelSelection-OnEnter()");
    return;
  }
  if (!challenge.IsUnlockConditionMet() || !MenuSystem::CheckInternetConnection()) return;
  challenge.StartEventProcess();
  challenge.CheckAndEnableAutoPopup();
  if (challenge.IsBonusKcashWithdrawn()) challenge.CompleteChallenge(challenge.levelWinStatus());
}

void LevelSelection::SetDailyChallengeUI(bool isEligible) {
  if (!isEligible) return;
  const int street = Global::cityID;
  // A finished street keeps its pointer past its last level, and the
  // festival streets have no pointer here: neither has a level to mark.
  if (street < 0 || street >= static_cast<int>(Global::currentLevelNo.size())) return;
  const int level = Global::currentLevelNo[street];
  if (level < 0 || level >= static_cast<int>(levelDetails.size())) return;
  GameObject* holder = ParentOf(levelDetails[level].truckObj.get());
  if (street == levelmap::kSpaceStreet) holder = ParentOf(holder);
  if (holder) DailyChallenge().ShowLevelCallout(holder->transform());
}

void LevelSelection::CheckForConverterTimerEnd() {
  contracts::Offers& bus = contracts::Get<contracts::Offers>();
  const std::optional<std::int64_t> sent = bus.ConverterTimerStaredTime();
  const std::optional<std::int64_t> ends = bus.ConverterTimerEndTime();
  const bool arrived =
      sent && ends && *ends < ServerNow().Ticks() && !bus.SeenBanner() && Global::TRV_Feature_Enabled() == 0;
  if (!arrived) {
    SetShown(partyBusBanner.get(), false);
    return;
  }
  engine::AudioSource* audio = partyBusBanner ? partyBusBanner->GetComponent<engine::AudioSource>() : nullptr;
  if (audio) audio->set_mute(!Global::isSfxOn());
  // A bus level without its sprite keeps the picture the banner has.
  const int level = Global::partyBusLevel();
  if (partyBusRewardCameRefTruckImg && level >= 0 && level < static_cast<int>(cityMapTruckSprite.size()))
    partyBusRewardCameRefTruckImg->set_sprite(cityMapTruckSprite[level]);
  SetShown(partyBusBanner.get(), true);
  bus.set_SeenBanner(true);
  if (audio) audio->PlayOneShot(audio->clip());
}
