/*
 * Holds the rules for buying boosters, running the jukebox and first showing its button, while the
 * screens act on the returned answers. Purchases and taps change saved counts at once, but
 * DecideUnlock just describes what its caller must carry out.
 */
#include "events/festival/FestivalBoosters.h"

#include <vector>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "engine/core/Log.h"
#include "events/festival/FestivalProgress.h"
#include "state/wallet/GameManagerWallet.h"

namespace events::festival {

FestivalBoosters::Bought FestivalBoosters::BuyWithGems(contracts::BoosterType type, const RvfFirebaseData& config) {
  const bool noBurn = type == contracts::BoosterType::NoBurn;
  // Any type other than NoBurn is handled as the jukebox, here and in the names below.
  const int uses = noBurn ? config.noBurnBoostersToGive : config.jukeBoxBoostersToGive;
  if (uses <= 0) {
    engine::Log::Warning(std::string("[Festival] the record gives no ") + (noBurn ? "No-Burn" : "jukebox") +
                         " booster per purchase; no gems are taken");
    return Bought::NoneOffered;
  }
  const int price = config.BoosterGemPrice();
  if (GameManagerWallet::TG() < price) return Bought::NotEnoughGems;
  contracts::RewardsData gems;
  gems.rewardType = contracts::RewardDataType::Gems;
  gems.rewardValue = price;
  gems.rewardID = noBurn ? "rvf_no_burn" : "rvf_jukebox";
  const contracts::RewardAmounts taken =
      contracts::Get<contracts::Rewards>().DeductCurrencies({gems}, noBurn ? "no_burn" : "jukebox");
  // The balance test above is not enough: uses are added only when the deduction reports exactly
  // the asked price as taken.
  if (taken.gems != price) {
    engine::Log::Warning("[Festival] the booster's gems were not taken; nothing is added");
    return Bought::NotEnoughGems;
  }
  contracts::Get<contracts::Festival>().AddBoosterCount(type, uses);
  return Bought::Added;
}

FestivalBoosters::Tapped FestivalBoosters::TapJukebox() {
  if (running_) return Tapped::AlreadyRunning;
  const int held = FestivalProgress::JukeBoxRemainingUse();
  if (held <= 0) return Tapped::NoneHeld;
  // The use is paid when the run starts, so a run cut short does not give it back.
  FestivalProgress::SetJukeBoxRemainingUse(held - 1);
  running_ = true;
  return Tapped::Started;
}

void FestivalBoosters::Step(float frameSeconds) {
  if (!running_) return;
  // Tested before this frame's time is added, and strictly: in a first run with duration 2.0 and
  // frames of 0.5, the count is 2.0 after four frames and 2.5 after five, and the sixth ends the
  // run.
  if (count_ > duration) {
    count_ = 0.0f;
    running_ = false;
  }
  count_ += frameSeconds;
}

std::string FestivalBoosters::CountLabel(int held) { return held <= 0 ? "+" : "x" + std::to_string(held); }

FestivalBoosters::Unlock FestivalBoosters::DecideUnlock(bool tutorialDone, const RvfUserData& user, int levelNumber,
                                                        int held) {
  Unlock u;
  // Progress of 6 or more counts as a finished tutorial, so the button shows at any level and
  // nothing is handed out.
  if (!tutorialDone && user.CompletedKitchenOnboarding >= 6) {
    u.markTutorialDone = true;
    tutorialDone = true;
  }
  if (levelNumber <= 5 && !tutorialDone) return u;
  u.showButton = true;
  if (tutorialDone) return u;
  // Handed out once: with none left after that, the button waits for a
  // purchase and the tutorial does not start.
  if (held <= 0 && user.JukeBoxDistributed) return u;
  // The first time gives 3. If they were distributed before and some are still held, it gives 0
  // but the tutorial starts all the same.
  u.give = user.JukeBoxDistributed ? 0 : kFirstJukeboxes;
  u.saveDistributed = true;
  u.startTutorial = true;
  return u;
}

}  // namespace events::festival
