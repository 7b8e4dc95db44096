/*
 * Pays out festival rewards and remembers what was claimed. A claim loads a copy of the saved game
 * data, GetRewards marks the lists in that copy as collected while gathering them, and
 * SaveThenGive stores the copy before paying and reporting. The marks are what stops a second
 * payment, so they have to reach the save through the same copy. OnboardingRewards, ForTheViews
 * and GiveRewards stand outside this path and neither read nor write the marks.
 */
#include "events/festival/FestivalClaims.h"

#include <algorithm>
#include <string>

#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Wallet.h"
#include "contracts/events/Festival.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "events/festival/FestivalProgress.h"
#include "state/global/Global.h"

namespace events::festival {

// Collecting and marking are one step: the level passed in is changed, but nothing is saved here.
// The caller decides whether the changed copy is kept.
std::vector<RewardData> FestivalClaims::GetRewards(const RvfPhaseRewardData& table, RvfLevelData& level, int phaseIdx,
                                                   bool goldenKey, Lists which) {
  std::vector<RewardData> result;
  const RvfRewardData* lists = table.GetRewardData(phaseIdx, level.levelNo);
  // An uncompleted level, or one the table does not know, yields nothing and keeps its marks
  // unset.
  if (!lists || !level.isLevelCompleted) return result;
  // An empty list is not marked as collected, so it can still be claimed if the table later has
  // entries for it.
  if (which == Lists::FreeAndGolden && !level.isBlueRewardCollected && !lists->blueReward.empty()) {
    level.isBlueRewardCollected = true;
    result.insert(result.end(), lists->blueReward.begin(), lists->blueReward.end());
  }
  // Independent of the free list's mark: a player who claimed a level for free and gets the golden
  // key afterwards receives just the golden list on the next claim.
  if (goldenKey && !level.isGoldenRewardCollected && !lists->goldenReward.empty()) {
    level.isGoldenRewardCollected = true;
    result.insert(result.end(), lists->goldenReward.begin(), lists->goldenReward.end());
  }
  return result;
}

// Coins 100, gems 5 and coins 50 become coins 150 and gems 5. The first entry of a type sets the
// position and keeps its other fields, including its source, so a sum over both lists no longer
// tells free from golden.
std::vector<RewardData> FestivalClaims::SumByType(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> summed;
  for (const RewardData& r : rewards) {
    RewardData* same = nullptr;
    for (RewardData& s : summed)
      if (s.rewardType == r.rewardType) same = &s;
    if (same)
      same->value += r.value;
    else
      summed.push_back(r);
  }
  return summed;
}

namespace {

// Sorted by the source stored in the entry, not by the list it was read from; whatever is not
// marked golden counts as free.
void Split(const std::vector<RewardData>& list, FestivalClaims::Claimed& into) {
  for (const RewardData& r : list)
    (r.rewardSource == RewardSource::goldenReward ? into.golden : into.blue).push_back(r);
}

// The reward model's records of one claimed list, carrying the report's
// fields: its source ("rvf_milestone_free", "rvf_milestone_golden_key",
// "rvf_golden_fridge"), the milestone and the event's number.
std::vector<contracts::RewardsData> Records(const std::vector<RewardData>& rewards, const std::string& source,
                                            int milestone) {
  std::vector<contracts::RewardsData> records;
  const std::string eventId = std::to_string(contracts::Get<contracts::Festival>().EventId());
  for (const RewardData& r : rewards) {
    if (r.value <= 0) continue;
    contracts::RewardsData record;
    record.rewardType = r.rewardType;
    record.rewardValue = r.value;
    record.analyticsSource = source;
    record.trackingValue = source;
    record.trackingValueMetric3 = milestone;
    record.trackingValueAttri3 = eventId;
    records.push_back(std::move(record));
  }
  return records;
}

// A claimed list's reports, the festival's own: one currency report (its
// coins and gems, the source, the milestone, the phase, the event's number
// and "golden" or "free" by the pass, or the player's type for the fridge),
// then one booster report for its first jukebox and its first No-Burn entry.
// The reward model's reports of a list would clear the pass's mark and name
// its boosters in the model's own fields.
void ReportList(const std::vector<RewardData>& rewards, const std::string& source, int milestone, int phaseNumber,
                bool fridge) {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  int64_t coins = 0;
  int64_t gems = 0;
  for (const RewardData& r : rewards) {
    if (r.value <= 0) continue;
    if (r.rewardType == contracts::RewardDataType::Coins) coins += r.value;
    if (r.rewardType == contracts::RewardDataType::Gems) gems += r.value;
  }
  if (coins != 0 || gems != 0) {
    // These shared fields are written before ReportSourced is called and keep their values
    // afterwards. They are left alone when the list has neither coins nor gems.
    Global::milestoneNum = milestone;
    Global::phaseNum = phaseNumber;
    Global::pitchID = std::to_string(FestivalProgress::EventId());
    Global::offerID =
        fridge ? festival.PlayerTypeForAnalytics() : (festival.IsGoldenKeyPurchased() ? "golden" : "free");
    contracts::CurrencySource sourced{source};
    sourced.name = std::string_view();
    contracts::Get<contracts::Wallet>().ReportSourced(coins, gems, sourced);
  }
  // Boosters the festival could not count were not paid.
  if (!festival.BoostersCounted()) return;
  for (const contracts::BoosterType booster : {contracts::BoosterType::Jukebox, contracts::BoosterType::NoBurn}) {
    const contracts::RewardDataType type = booster == contracts::BoosterType::Jukebox
                                               ? contracts::RewardDataType::JukeBox
                                               : contracts::RewardDataType::NoBurn;
    const auto first =
        std::find_if(rewards.begin(), rewards.end(), [type](const RewardData& r) { return r.rewardType == type; });
    // Just the first entry of a type decides: jukebox entries of 2 and 1 report 2, and a first
    // entry of 0 reports nothing even if a later one is positive.
    if (first == rewards.end() || first->value <= 0) continue;
    festival.TrackBoosterSourced(first->value, milestone, festival.CurrentSeletedPhase() + 1,
                                 festival.IsGoldenKeyPurchased(), contracts::GetBoosterName(booster),
                                 festival.PlayerTypeForAnalytics());
  }
}

}  // namespace

// Saves before it pays, and the order matters: if the run stops in between, the reward is lost
// rather than paid again at the next start. The game passed in must already carry the collected
// marks. The claim comes back with its sums filled in for the caller, while payment works from the
// separate lists.
FestivalClaims::Claimed FestivalClaims::SaveThenGive(const RvfGameData& game, Claimed claimed, bool fridge,
                                                     bool saveEmpty) {
  std::vector<RewardData> all = claimed.blue;
  all.insert(all.end(), claimed.golden.begin(), claimed.golden.end());
  claimed.summed = SumByType(all);
  // With nothing gathered no new mark was set, so there is normally nothing to save. The fridge
  // asks for the save anyway, because its mark is set even when its list is empty.
  if (claimed.summed.empty() && !saveEmpty) return claimed;
  FestivalProgress::SetGameData(game);
  // Each list reports on its own, with the milestone never below 1: the
  // running phase's completed levels (all of them for the fridge).
  const int milestone =
      std::max(1, fridge ? game.GetAllPhaseCompletedLevels()
                         : game.GetCompletedLevels(contracts::Get<contracts::Festival>().GetCurrentActivePhase()));
  contracts::Rewards& model = contracts::Get<contracts::Rewards>();
  const struct {
    const std::vector<RewardData>& list;
    const char* source;
  } lists[] = {{claimed.blue, "rvf_milestone_free"},
               {claimed.golden, fridge ? "rvf_golden_fridge" : "rvf_milestone_golden_key"}};
  // The currency report's phase: the running one (from 1), or for the
  // fridge the phases completed.
  int phaseNumber = contracts::Get<contracts::Festival>().GetCurrentActivePhase() + 1;
  // Counts completed phases wherever they lie: with phases 0 and 2 complete the number is 2.
  if (fridge) {
    phaseNumber = 0;
    for (int phase = 0; phase < kEventTotalPhases; ++phase)
      if (game.IsPhaseCompleted(phase)) ++phaseNumber;
  }
  // The lists are paid separately so that each keeps its own source name.
  for (const auto& l : lists) {
    const std::vector<contracts::RewardsData> records = Records(l.list, l.source, milestone);
    // A list that is empty or holds no positive value is neither paid nor reported.
    if (records.empty()) continue;
    model.GiveRewards(records, true, engine::Vector3{}, false, 1);
    ReportList(l.list, l.source, milestone, phaseNumber, fridge);
  }
  return claimed;
}

// The level is found by its unclaimed free reward, so a level whose golden list alone is open is
// not looked for here. ClaimLevel loads the game data again; the copy read here serves the search
// only.
FestivalClaims::Claimed FestivalClaims::ClaimFirstUnclaimedLevel(const RvfPhaseRewardData& table, int phase,
                                                                 bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  const std::optional<RvfLevelData> first = game.GetUnclaimedBlueRewardLevel(phase);
  if (!first) return {};
  return ClaimLevel(table, phase, first->levelNo, goldenKey);
}

FestivalClaims::Claimed FestivalClaims::ClaimLevel(const RvfPhaseRewardData& table, int phase, int levelNo,
                                                   bool goldenKey, Lists lists) {
  RvfGameData game = FestivalProgress::GameData();
  // Points into the local copy, so the marks GetRewards sets through it are part of what
  // SaveThenGive writes. Marking a separate copy of the level would leave the reward claimable
  // again.
  RvfLevelData* level = game.GetLevelData(phase, levelNo);
  if (!level) {
    engine::Log::Error("[Festival] no level " + std::to_string(levelNo) + " in phase " + std::to_string(phase) +
                       " to claim; nothing is claimed");
    return {};
  }
  Claimed claimed;
  // Set for a single level claim only; the claims over whole phases and the fridge leave the field
  // at its default.
  claimed.levelNo = levelNo;
  Split(GetRewards(table, *level, phase, goldenKey, lists), claimed);
  engine::Log::Info("[Festival] Getting rewards from Phase: " + std::to_string(phase) + "from levelNo " +
                    std::to_string(levelNo));
  return SaveThenGive(game, std::move(claimed), false);
}

FestivalClaims::Claimed FestivalClaims::ClaimAll(const RvfPhaseRewardData& table, bool goldenKey) {
  return ClaimPhases(table, 0, kEventTotalPhases, goldenKey);
}

FestivalClaims::Claimed FestivalClaims::ClaimPhase(const RvfPhaseRewardData& table, int phase, bool goldenKey) {
  // Without this test phase -1 would reach the level lookup as the range from -1 up to 0.
  if (phase < 0 || phase >= kEventTotalPhases) {
    engine::Log::Error("[Festival] no phase " + std::to_string(phase) + " to claim; nothing is claimed");
    return {};
  }
  return ClaimPhases(table, phase, phase + 1, goldenKey);
}

// Covers firstPhase up to but not including endPhase, so ClaimPhase(1) passes 1 and 2. The levels
// share one copy of the game data, which leads to one save and at most one payment per list,
// however many levels contribute.
FestivalClaims::Claimed FestivalClaims::ClaimPhases(const RvfPhaseRewardData& table, int firstPhase, int endPhase,
                                                    bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  Claimed claimed;
  for (int phase = firstPhase; phase < endPhase; ++phase)
    for (int levelNo = 0; levelNo < kEventTotalLevel; ++levelNo)
      if (RvfLevelData* level = game.GetLevelData(phase, levelNo))
        Split(GetRewards(table, *level, phase, goldenKey), claimed);
  return SaveThenGive(game, std::move(claimed), false);
}

// Runs the real collecting code, so its answer follows the same conditions as a claim. GetRewards
// sets marks while doing so, but in a local copy that is dropped on return; saving that copy would
// lose the player's rewards.
bool FestivalClaims::AnythingDue(const RvfPhaseRewardData& table, bool goldenKey) {
  RvfGameData game = FestivalProgress::GameData();
  for (int phase = 0; phase < kEventTotalPhases; ++phase)
    for (int levelNo = 0; levelNo < kEventTotalLevel; ++levelNo)
      if (RvfLevelData* level = game.GetLevelData(phase, levelNo))
        if (!GetRewards(table, *level, phase, goldenKey).empty()) return true;
  return false;
}

FestivalClaims::Claimed FestivalClaims::ClaimGoldenFridge(const RvfPhaseRewardData& table, bool goldenKey,
                                                          bool eventEnded) {
  RvfGameData game = FestivalProgress::GameData();
  // Needs the golden key and an ended event, and pays once. A refused claim returns before
  // anything is marked, so it can be tried again later.
  if (!goldenKey || !eventEnded || game.isGoldenFridgeRewardCollected) return {};
  game.isGoldenFridgeRewardCollected = true;
  Claimed claimed;
  // The whole list is placed under golden without going through Split, so the entries' own sources
  // play no part in how it is paid.
  claimed.golden = table.goldenFridgeRewards;
  return SaveThenGive(game, std::move(claimed), true, true);
}

std::vector<RewardData> FestivalClaims::OnboardingRewards(const RvfPhaseRewardData& table, bool goldenKey) {
  return table.GetOnboardingRewardData(goldenKey);
}

// Keeps the order and also entries of zero or less, which the paying code drops.
std::vector<contracts::RewardData> FestivalClaims::ForTheViews(const std::vector<RewardData>& rewards) {
  std::vector<contracts::RewardData> out;
  out.reserve(rewards.size());
  for (const RewardData& r : rewards)
    out.push_back(
        {r.rewardType, r.rewardSource == RewardSource::goldenReward ? "goldenReward" : "blueReward", r.value});
  return out;
}

// Pays directly, with no collected mark, no save and no festival report. Nothing here stops a
// second call from paying again, so the caller has to make sure the rewards are due.
void FestivalClaims::GiveRewards(const std::vector<RewardData>& rewards, bool dontUpdateHud) {
  std::vector<contracts::RewardsData> records;
  for (const RewardData& r : rewards) {
    if (r.value <= 0) continue;
    contracts::RewardsData record;
    record.rewardType = r.rewardType;
    record.rewardValue = r.value;
    record.analyticsSource = "rvf";
    records.push_back(std::move(record));
  }
  if (records.empty()) return;
  contracts::Get<contracts::Rewards>().GiveRewards(records, dontUpdateHud, engine::Vector3{}, false, 1);
}

}  // namespace events::festival
