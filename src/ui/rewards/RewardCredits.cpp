/*
 * Credits flight rewards to the wallet and the player's experience and sends the matching reports.
 * CreditDailyQuestAtLaunch pays a quest or milestone as its flight starts; SettleCarriedReward
 * pays what a CarriedReward names once the flight arrives or is cut short. The flight brings only
 * ids, and the amounts are looked up here at the time of payment. Nothing here remembers that an
 * achievement or mission was paid, so callers must settle each flight once.
 */
#include "ui/rewards/RewardCredits.h"

#include <optional>
#include <string>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/DailyReward.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace rewards {
namespace {

using contracts::RewardsGrant;

// The currency_sourced report of a credited reward, without offer or pitch.
void SendCurrencySourced(int coins, int gems, const contracts::CurrencySource& source) {
  // These fields are global and would otherwise keep what an earlier report left in them.
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  GameManagerWallet::ReportSourced(coins, gems, source);
}

void AddCoins(int amount) { GameManagerWallet::Add(contracts::Currency::Coins, amount, {"Reward Flight"}); }
void AddGems(int amount) { GameManagerWallet::Add(contracts::Currency::Gems, amount, {"Reward Flight"}); }

// Both totals are raised before the recalculation, so that it runs with the new experience in
// place.
void AddExperience(int xp) {
  PlayerExperience::set_PX(PlayerExperience::PX() + xp);
  Global::set_totalXPEarned(Global::totalXPEarned() + xp);
  PlayerExperience::CalculatePlayerExperience();
}

// Without the feature there is nothing to grant, and nothing is missing.
std::optional<RewardsGrant> Achievement(int id) {
  if (!contracts::Served<contracts::Achievements>()) return std::nullopt;
  // The id is cast without a range check; an id the contract does not know comes back empty, which
  // costs a warning and credits nothing.
  std::optional<RewardsGrant> grant =
      contracts::Get<contracts::Achievements>().achievement(static_cast<contracts::CustomAchievementsIDs>(id));
  if (!grant) engine::Log::Warning("Reward flight: no achievement " + std::to_string(id));
  return grant;
}

std::optional<RewardsGrant> Mission(int missionId) {
  if (!contracts::Served<contracts::Missions>()) return std::nullopt;
  // The street is the current one at settlement, not one stored with the flight, so Global::cityID
  // must still be the mission's street when the reward arrives. missionSetID takes no part in the
  // lookup.
  std::optional<RewardsGrant> grant = contracts::Get<contracts::Missions>().mission(Global::cityID, missionId);
  if (!grant)
    engine::Log::Warning("Reward flight: no mission " + std::to_string(missionId) + " in street " +
                         std::to_string(Global::cityID));
  return grant;
}

bool CarriesMission(const CarriedReward& r) { return r.missionID >= 0 && r.missionSetID >= 0; }

// The experience a star carries; true when some was added.
bool CreditExperience(const CarriedReward& r) {
  bool credited = false;
  if (r.achievementId >= 0) {
    if (auto grant = Achievement(r.achievementId)) {
      AddExperience(grant->xp);
      credited = true;
    }
  }
  if (CarriesMission(r)) {
    if (auto grant = Mission(r.missionID)) {
      AddExperience(grant->xp);
      credited = true;
      // Reported only after the experience is in. The flag tells the star's arrival (true) from
      // the coin's (false).
      contracts::Get<contracts::Missions>().MissionRewardArrived(r.missionID, true);
    }
  }
  return credited;
}

// Adds no experience: grant.xp is only noted in xpSourced, and the experience itself comes with a
// star flight through CreditExperience.
void CreditGrantCoins(const RewardsGrant& grant) {
  AddCoins(grant.coins);
  Global::xpSourced = grant.xp;
  GameManagerWallet::AddMonetized(grant.coins, 0);
}

void ReportGrantCoins(const RewardsGrant& grant, const char* sourceType) {
  SendCurrencySourced(grant.coins, 0, {sourceType, grant.title.value_or("")});
}

// The safety net of the physics path: a quest the object carries that was not
// credited yet and is still unclaimed.
void CreditQuestOnArrival(int questId) {
  contracts::Quests& link = contracts::Get<contracts::Quests>();
  const int n = link.questCount();
  // Ids count from 1 and entries from 0: with 3 quests, id 3 reads entry 2. Id 4, which means the
  // milestone at launch, is turned away here.
  if (questId < 1 || questId > n) return;
  std::optional<contracts::DailyQuestEntry> quest = link.quest(questId - 1);
  if (!quest || quest->m_bIsClaimed) return;
  // Pays both currencies at once, unlike the launch path, which pays the one its flight shows.
  if (quest->m_iGemRewards > 0) AddGems(quest->m_iGemRewards);
  if (quest->m_iCoinRewards > 0) AddCoins(quest->m_iCoinRewards);
  link.OnClaimAfterAddingCoins(questId - 1);
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddMonetized(quest->m_iCoinRewards, quest->m_iGemRewards);
  Global::xpSourced = quest->m_iXPRewards;
  SendCurrencySourced(quest->m_iCoinRewards, quest->m_iGemRewards,
                      {"Daily Quest Reward", quest->m_strEnglishTitleForAnalytics.value_or("")});
}

}  // namespace

void RefreshTreasury() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
}

bool TutorialPlaying() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }

void CreditDailyQuestAtLaunch(int questId, bool gems) {
  // Without the quests there is nothing to credit, and nothing is missing.
  if (!contracts::Served<contracts::Quests>()) return;
  contracts::Quests& link = contracts::Get<contracts::Quests>();
  const int n = link.questCount();
  int amount = 0;
  std::string sourceType;
  std::string sourceName;
  // An id above the number of quests stands for the milestone: with 3 quests, id 4 pays the reward
  // for the current repeat count.
  if (questId > n) {
    const int repeat = link.iDailyQuestMilestoneRepeatCount();
    std::optional<int> reward = gems ? link.milestoneGemRewards(repeat) : link.milestoneCoinRewards(repeat);
    if (!reward) {
      engine::Log::Warning("Daily quest milestone reward " + std::to_string(repeat) + " is missing");
      return;
    }
    amount = *reward;
    gems ? AddGems(amount) : AddCoins(amount);
    PlayerExperience::IncreaseXPForSourceAndSync();
    sourceType = "Daily Quest Milestone Reward";
    // A milestone brings no experience of its own; the zero replaces the value left by an earlier
    // reward.
    Global::xpSourced = 0;
    sourceName = "null";
  } else {
    // An id below 1 never reaches the lookup, where it would become a negative index; it ends in
    // the warning below.
    std::optional<contracts::DailyQuestEntry> quest = questId >= 1 ? link.quest(questId - 1) : std::nullopt;
    if (!quest) {
      engine::Log::Warning("Daily quest " + std::to_string(questId) + " is missing");
      return;
    }
    amount = gems ? quest->m_iGemRewards : quest->m_iCoinRewards;
    gems ? AddGems(amount) : AddCoins(amount);
    PlayerExperience::IncreaseXPForSourceAndSync();
    // Claimed after the amount has been read and added, and reached only when the quest was found.
    link.OnClaimAfterAddingCoins(questId - 1);
    sourceType = "Daily Quest Reward";
    Global::xpSourced = quest->m_iXPRewards;
    sourceName = quest->m_strEnglishTitleForAnalytics.value_or("");
  }
  // A launch pays one currency, so the other is passed as 0 here and in the report.
  GameManagerWallet::AddMonetized(gems ? 0 : amount, gems ? amount : 0);
  SendCurrencySourced(gems ? 0 : amount, gems ? amount : 0, {sourceType, sourceName});
}

void SettleCarriedReward(const CarriedReward& r, bool presentOnMenuHUD, bool physicsPath) {
  // A star settles experience only and returns before the store, coin and daily reward steps, so
  // it never grants a waiting pack.
  if (r.isXP) {
    const bool credited = CreditExperience(r);
    if (presentOnMenuHUD) {
      if (Global::isPlayerLevelUp() && !TutorialPlaying()) {
        // The coroutine is started on the menu, not on the flying object, which is about to be
        // destroyed and could not host it to the end.
        if (MainMenuState* menu = MainMenuState::instance()) menu->StartCoroutine(menu->ShowPlayerLevelUp());
      }
      RefreshTreasury();
    } else if (credited) {
      // In a level or on the way out of a scene: the main menu shows the
      // level-up (Global::isPlayerLevelUp) the next time it can.
      RefreshTreasury();
    }
    return;
  }

  contracts::Store& store = contracts::Get<contracts::Store>();
  // Read before the pack is granted, since that call may change the answer; the daily reward step
  // below must go by the state at arrival.
  const bool packWaits = store.isInApp();
  if (packWaits) store.UpdateCoinsAndGoldAfterAnim();

  if (r.achievementId >= 0) {
    if (auto grant = Achievement(r.achievementId)) {
      CreditGrantCoins(*grant);
      ReportGrantCoins(*grant, "Achievement Reward");
    }
  }
  if (CarriesMission(r)) {
    if (auto grant = Mission(r.missionID)) {
      CreditGrantCoins(*grant);
      ReportGrantCoins(*grant, "Mission Reward");
      // Credited: the claim may now be saved.
      contracts::Get<contracts::Missions>().MissionRewardArrived(r.missionID, false);
    }
  }
  // Coins that IntializeObjs sends for a quest have questCreditedAtLaunch set and are not paid
  // again here.
  if (physicsPath && !r.questCreditedAtLaunch && r.questId >= 1) CreditQuestOnArrival(r.questId);

  if (!packWaits) {
    contracts::DailyReward& daily = contracts::Get<contracts::DailyReward>();
    // Coins and gems without any ids get here too, so a plain flight is enough to record a
    // received daily reward and close its popup.
    if (daily.rewardRecieved()) {
      daily.UpdateDailyRewardRecieved();
      daily.DisablePopup();
    }
  }
}

}  // namespace rewards
