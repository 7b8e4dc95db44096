// The tap handlers that the event and feature screens call when the player
// taps what their step points at, and the buttons of the festival's
// full-screen steps.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Partners.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/events/Festival.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "core/signals/SignalManager.h"
#include "core/singletons/PlainSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/tutorial/OnBoardingDetail.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/sidehud/SideHudSignals.h"

namespace {

using Step = InGameBoardingIDs;
using contracts::RewardData;
using contracts::RewardDataType;
using onboarding_detail::kLogTag;

contracts::Festival& Festival() { return contracts::Get<contracts::Festival>(); }

// The first entry of a kind, as the festival's reports read it.
const RewardData* FirstOfType(const std::vector<RewardData>& rewards, RewardDataType type) {
  // The pointer goes into the caller's vector, so it holds only while that vector lives unchanged.
  // Null means the list has no entry of that kind, and both callers test for it before reading a
  // value.
  auto it = std::find_if(rewards.begin(), rewards.end(), [type](const RewardData& r) { return r.rewardType == type; });
  return it != rewards.end() ? &*it : nullptr;
}

// Coins and gems to the wallet, boosters to the festival's counts; the HUD
// is left as it is (the reward screen that follows shows them).
void GiveRewards(const std::vector<RewardData>& rewards) {
  for (const RewardData& r : rewards) {
    // A bad entry is logged and skipped, and the rest of the list is still paid. With Coins 500
    // and Gems -5, the coins are added and the gems are not. Zero is not negative and goes on to
    // the switch.
    if (r.value < 0) {
      engine::Log::Error(std::string(kLogTag) + " Festival starting reward of type " +
                         std::to_string(static_cast<int>(r.rewardType)) + " has a negative value " +
                         std::to_string(r.value) + "; not given");
      continue;
    }
    // The switch has no default, so a reward kind without a case here would be passed over with
    // neither a payment nor a log line.
    switch (r.rewardType) {
      case RewardDataType::Coins:
        // The source tag is the same text that PayStartingRewards sends in its currency report, so
        // the wallet entry and the report carry one name. Change them together.
        GameManagerWallet::Add(contracts::Currency::Coins, r.value, {"rvf_ftue_reward"});
        break;
      case RewardDataType::Gems:
        GameManagerWallet::Add(contracts::Currency::Gems, r.value, {"rvf_ftue_reward"});
        break;
      case RewardDataType::NoBurn:
        Festival().AddBoosterCount(contracts::BoosterType::NoBurn, r.value);
        break;
      case RewardDataType::JukeBox:
        Festival().AddBoosterCount(contracts::BoosterType::Jukebox, r.value);
        break;
      case RewardDataType::KCash:
      case RewardDataType::CoinMultiplier:
      case RewardDataType::XPMultiplier:
      case RewardDataType::NoAds:
        engine::Log::Error(std::string(kLogTag) + " Festival starting reward of type " +
                           std::to_string(static_cast<int>(r.rewardType)) + " is not a festival reward; not given");
        break;
    }
  }
}

// Sends a report and gives nothing; the boosters were already added by GiveRewards. The phase
// comes in as CurrentEventPhase counts it and is reported one higher, so phase 0 goes out as 1.
void ReportBooster(const std::vector<RewardData>& rewards, RewardDataType type, contracts::BoosterType booster,
                   int levelNum, int phase) {
  const RewardData* entry = FirstOfType(rewards, type);
  // A missing entry and one with no positive amount both end here without a report. The null test
  // has to come first, as the second test reads through the pointer.
  if (!entry || entry->value <= 0) return;
  contracts::Festival& festival = Festival();
  festival.TrackBoosterSourced(entry->value, levelNum, phase + 1, festival.IsGoldenKeyPurchased(),
                               contracts::GetBoosterName(booster), festival.PlayerTypeForAnalytics());
}

// The starting rewards: paid, shown on the festival's reward screen and
// reported as sourced currency and boosters.
void PayStartingRewards(const std::vector<RewardData>& rewards) {
  contracts::Festival& festival = Festival();
  // The payment comes before the reward screen and the reports, so both follow a wallet and
  // booster counts that are already up to date.
  GiveRewards(rewards);
  festival.OpenRVFRewardScreen(rewards, nullptr);

  const RewardData* coins = FirstOfType(rewards, RewardDataType::Coins);
  const RewardData* gems = FirstOfType(rewards, RewardDataType::Gems);
  const int phase = festival.CurrentEventPhase();
  // The reported level is at least 1: with no completed level in the phase it is 1, with four it
  // is 4.
  const int levelNum = std::max(1, festival.GetCompletedLevels(phase));
  // These four globals are filled before the currency report below goes out. phaseNum is already
  // one higher than phase, matching the number that ReportBooster sends.
  Global::milestoneNum = levelNum;
  Global::phaseNum = phase + 1;
  Global::pitchID = std::to_string(festival.EventId());
  Global::offerID = festival.IsGoldenKeyPurchased() ? "golden" : "free";
  // A kind missing from the list is reported as 0, and the report goes out even when both are
  // missing, unlike the booster reports below.
  contracts::Get<contracts::Analytics>().SendCurrencySourcedForAmazon({static_cast<double>(coins ? coins->value : 0),
                                                                       static_cast<double>(gems ? gems->value : 0),
                                                                       "rvf_ftue_reward", std::string()});
  // Pass phase as it is: ReportBooster adds the one itself, and adding it here too would report
  // phase 0 as 2.
  ReportBooster(rewards, RewardDataType::JukeBox, contracts::BoosterType::Jukebox, levelNum, phase);
  ReportBooster(rewards, RewardDataType::NoBurn, contracts::BoosterType::NoBurn, levelNum, phase);
}

}  // namespace

// The basic shape of the handlers here: hide the step that was tapped, record its lesson as done,
// and clear onBoardingPlaying_. Handlers within a longer lesson also show the next step, and may
// leave the done flag to the lesson's last handler.
void OnBoarding::TappedOnPelbinEventButtonForOnBoarding() {
  HideInGameOnBoarding(Step::PelbinTapOnMyIcon);
  Global::set_PelbinEventBoardingDone(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnPelbinEventNoBurnButtonForOnBoarding() {
  // Hiding the no-burn step also releases the game.
  EndLevelStartNoBurnLesson(Step::pelbinNoBurnIntro);
  // EndLevelStartNoBurnLesson returns without hiding when another step is current, so the step is
  // hidden here for that case too.
  HideInGameOnBoarding(Step::pelbinNoBurnIntro);
  Global::set_PelbinEventNoBurnOnBoardingDone(true);
  // A player who has already picked a mode, which sets this flag, is not asked to pick one again.
  if (!Global::PelbinEventTicketPressDone()) DisplayInGameOnBoarding(Step::pelbinPickALevel2Begin);
}

// A mode tapped while the level start's No-Burn lesson still shows ends that
// lesson too, or its message would stay over the level.
void OnBoarding::EndLevelStartNoBurnLesson(InGameBoardingIDs noBurnStep) {
  // When another step is current, its message and any hold on the back button are left as they
  // are.
  if (currentBoardingID_ != noBurnStep) return;
  HideInGameOnBoarding(noBurnStep);
  // The back button is released only if this very step holds it, so a hold taken by another step
  // survives. The flag and its holder are reset together to stay in agreement.
  if (backHeldBy_ == noBurnStep) {
    MenuSystem::isBackDisabled = false;
    backHeldBy_ = Step::defaultID;
  }
}

// Closes whichever of the five level-start steps is showing, without a tap on its target. It sets
// no done flag itself, unlike the tap handlers.
void OnBoarding::EndLevelStartLesson() {
  // Copied first, so the checks after HideInGameOnBoarding still speak of the step that was
  // hidden, whatever the member holds by then.
  const Step step = currentBoardingID_;
  const bool levelStarts = step == Step::superChefTapTap || step == Step::superChefTicketpress ||
                           step == Step::pelbinNoBurnIntro || step == Step::pelbinPickALevel2Begin ||
                           step == Step::PelbinReminder;
  // Being the current step is not enough: its message must also be on the screen. The step is
  // checked first, so MadeStepObject is asked about level-start steps alone.
  if (!levelStarts || !engine::ShownInHierarchy(MadeStepObject(static_cast<int>(step)))) return;
  HideInGameOnBoarding(step);
  if (backHeldBy_ == step) {
    MenuSystem::isBackDisabled = false;
    backHeldBy_ = Step::defaultID;
  }
  onBoardingPlaying_ = false;
  // KeepAimingAtNamedObject loops while its step is the current one, so this reset also ends that
  // loop for the hidden step.
  currentBoardingID_ = Step::defaultID;
}

void OnBoarding::TappedOnPelbinEventevelToPlayButtonForOnBoarding() {
  EndLevelStartNoBurnLesson(Step::pelbinNoBurnIntro);
  HideInGameOnBoarding(Step::pelbinPickALevel2Begin);
  onBoardingPlaying_ = false;
  MenuSystem::isBackDisabled = false;
  // TappedOnPelbinEventNoBurnButtonForOnBoarding reads this flag and then leaves out the
  // pick-a-level step.
  Global::set_PelbinEventTicketPressDone(true);
}

void OnBoarding::TappedOnSuperChefButtonForOnBoarding() {
  // The signal goes out before SuperChefBoardingDone is set, so a listener that runs during Fire
  // still reads the old flag.
  Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me().Fire(
      HudFtueEndedTriggeredSignal{});
  HideInGameOnBoarding(Step::superChefIntro);
  Global::set_SuperChefBoardingDone(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnSuperChefNoBurnButtonForOnBoarding() {
  EndLevelStartNoBurnLesson(Step::superChefTapTap);
  HideInGameOnBoarding(Step::superChefTapTap);
  Global::set_SuperChefNoBurnOnBoardingDone(true);
  // Cleared before the next step is displayed; a write after that call would undo whatever the new
  // step sets.
  onBoardingPlaying_ = false;
  if (!Global::SuperChefTicketPressDone()) DisplayInGameOnBoarding(Step::superChefTicketpress);
}

void OnBoarding::TappedOnSuperChefTicketPressForOnBoarding() {
  EndLevelStartNoBurnLesson(Step::superChefTapTap);
  HideInGameOnBoarding(Step::superChefTicketpress);
  Global::set_SuperChefTicketPressDone(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnStreakEventForOnBoarding() {
  HideInGameOnBoarding(Step::streakEventTapOnIcon);
  // This lesson's done flag is kept by the event itself, not in Global; the race event's handler
  // works the same way.
  contracts::Get<contracts::StreakEvent>().set_isTopOnFTUECompleted(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnRaceEventForOnBoarding() {
  HideInGameOnBoarding(Step::raceEventTapOnIcon);
  contracts::Get<contracts::RaceEvent>().set_isTapOnFTUECompleted(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnRidoveForOnBoarding() {
  HideInGameOnBoarding(Step::ridoveHUDTap);
  auto& ridoveMainHandler = contracts::Get<contracts::Partners>();
  ridoveMainHandler.set_isIntroDone(true);
  // Saving comes after the flag is set, so the saved data can include it.
  ridoveMainHandler.SaveData(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnXsollaHudIconFtue() {
  HideInGameOnBoarding(Step::xsollaTapOnHud);
  // The Store keeps separate flags for the HUD icon and the pack icon, so finishing one lesson
  // leaves the other open.
  contracts::Get<contracts::Store>().set_isHudIntroDone(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnXsollaPackIconFtue() {
  HideInGameOnBoarding(Step::xsollaTapOnPack);
  contracts::Get<contracts::Store>().set_isPackIntroDone(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnCollectHeartBlackScreen() {
  HideInGameOnBoarding(Step::caribbeanCollectHearts);
  Global::set_CaribbeanInfoHeartCollectOnboardingDone(true);
  // The clock is set to normal speed outright, not to a remembered earlier value.
  engine::Time::set_timeScale(1);
}

void OnBoarding::TappedOnNoBurnBlackScreen() {
  HideInGameOnBoarding(Step::caribbeanNoBurn);
  Global::set_CaribbeanNoBurnOnboardingDone(true);
  onBoardingPlaying_ = false;
  Festival().TrackFtueComplete(contracts::AnalyticsEventName::rvf_ftue_booster);
}

// First of three linked steps: the welcome, the golden key, then the Play button. The done flag is
// set in TappedOnPlayBtn, so this handler and the next leave the lesson unfinished.
void OnBoarding::TappedOnWelcomeRuvaneBlackScreen() {
  onBoardingPlaying_ = false;
  HideInGameOnBoarding(Step::caribbeanWelcomeRuvane);
  DisplayInGameOnBoarding(Step::caribbeanGoldenKeyAndUnlockedFridge);
}

void OnBoarding::TappedOnGoldenKeyBlackScreen() {
  HideInGameOnBoarding(Step::caribbeanGoldenKeyAndUnlockedFridge);
  onBoardingPlaying_ = false;
  DisplayInGameOnBoarding(Step::caribbeanTapOnPlay);
}

// Closes the same step as TappedOnGoldenKeyBlackScreen, but does not itself go on to the Play
// step.
void OnBoarding::TappedOnGoldenKeyPurchaseBtn() {
  HideInGameOnBoarding(Step::caribbeanGoldenKeyAndUnlockedFridge);
  onBoardingPlaying_ = false;
}

void OnBoarding::OpenGoldenKeyDuringOnboarding() {
  contracts::Festival& festival = Festival();
  // Once the festival has ended, the tap does nothing: no sound and no purchase popup.
  if (festival.eventState() == contracts::FestivalEventState::Ended) return;
  // Without a sound manager the popup still opens, just silently.
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
  festival.OpenGoldenKeyPurchaseScreenPopup();
}

void OnBoarding::TappedOnPlayBtn() {
  HideInGameOnBoarding(Step::caribbeanTapOnPlay);
  // The welcome lesson counts as done from here, at the tap on its last step.
  Global::set_CaribbeanWelcomeRuvaneOnboardingDone(true);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnFestivalBeginsBlackScreen() {
  HideInGameOnBoarding(Step::caribbeanFestivalBegins);
  onBoardingPlaying_ = false;
  DisplayInGameOnBoarding(Step::caribbeanAllLevelComplete);
}

void OnBoarding::TappedOnCompleteAllLevelBlackScreen() {
  // Hiding the step shows the next one: the starting rewards with the golden
  // key, else the key's rewards to earn.
  HideInGameOnBoarding(Step::caribbeanAllLevelComplete);
  onBoardingPlaying_ = false;
}

void OnBoarding::TappedOnEarnKeyRewardsBlackScreen() {
  HideInGameOnBoarding(Step::caribbeanEarnKeyRewards);
  Global::set_CaribbeanFestivalBeginOnboardingDone(true);
  onBoardingPlaying_ = false;
  Festival().TrackFtueComplete(contracts::AnalyticsEventName::rvf_ftue_level_selection);
}

void OnBoarding::TappedOnRewardToGetStartedBlackScreen() {
  // The festival street is 24; elsewhere the call changes nothing.
  if (Global::cityID < contracts::kFestivalStreet) return;
  // The rewards are the player's once: the button and the step's time-out
  // both end here, and so does a second tap before the step is gone.
  const bool paidBefore = Global::CaribbeanRewardToGetStartOnboardingDone();
  HideInGameOnBoarding(Step::caribbeanRewardToGetStart);
  // Set before the payment, so a second call that comes while PayStartingRewards runs finds the
  // flag true and pays nothing.
  Global::set_CaribbeanRewardToGetStartOnboardingDone(true);
  onBoardingPlaying_ = false;
  if (paidBefore) {
    engine::Log::Info(std::string(kLogTag) + " Festival starting rewards were given before; not given again");
  } else if (std::optional<std::vector<RewardData>> rewards = Festival().GetOnboardingRewardData()) {
    PayStartingRewards(*rewards);
  }
  // Reached with or without a payment: rewards given before, or no reward data at all, still
  // complete the onboarding.
  Festival().set_CompletedRVFEventOnboarding(true);
  Festival().TrackFtueComplete(contracts::AnalyticsEventName::rvf_ftue_main);
}

void OnBoarding::TappedOnLevelFailedBlackScreen() {
  HideInGameOnBoarding(Step::caribbeanLevelFailed);
  Global::set_CaribbeanLevelFailedOnboardingDone(true);
  onBoardingPlaying_ = false;
  // The failed-level lesson is recorded twice, in Global above and with the festival here; keep
  // the two in step.
  Festival().set_CompletedRVFLevelFailedOnboarding(true);
}
