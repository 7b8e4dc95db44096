/*
 * Turns the festival's facts and the reward table into a finished picture of one phase's map, and
 * answers each tap with a ScreenTap for the screen to carry out. View and the level, quick-play
 * and get-key taps only read the facts they are given. The two claims go through FestivalClaims,
 * which changes the saved progress, so the map needs fresh facts and a new View afterwards.
 * Drawing and tapping both rely on GetActiveLevel, which ties the glowing card to the one that can
 * be played.
 */
#include "events/festival/FestivalLevelMapModel.h"

#include <algorithm>

#include "events/festival/FestivalClaims.h"

namespace events::festival {

using contracts::FestivalEventState;

namespace {

// Lives for the whole run, so BlueList and GoldenList can return a reference even when the table
// has no entry for the level.
const std::vector<RewardData>& NoRewards() {
  static const std::vector<RewardData> none;
  return none;
}

const std::vector<RewardData>& BlueList(const RvfPhaseRewardData& table, int phase, int level) {
  const RvfRewardData* rewards = table.GetRewardData(phase, level);
  return rewards ? rewards->blueReward : NoRewards();
}

const std::vector<RewardData>& GoldenList(const RvfPhaseRewardData& table, int phase, int level) {
  const RvfRewardData* rewards = table.GetRewardData(phase, level);
  return rewards ? rewards->goldenReward : NoRewards();
}

// Blue and golden entries together give claim_total, blue alone claim_free, golden alone
// claim_golden. An empty list, or one with neither source, gives an empty string.
std::string ClaimPopupType(const std::vector<RewardData>& rewards) {
  const auto from = [&](RewardSource source) {
    return std::any_of(rewards.begin(), rewards.end(), [&](const RewardData& r) { return r.rewardSource == source; });
  };
  const bool blue = from(RewardSource::blueReward);
  const bool golden = from(RewardSource::goldenReward);
  if (blue && golden) return "claim_total";
  if (blue) return "claim_free";
  if (golden) return "claim_golden";
  return std::string();
}

// Outside the running phase, or in its cool-down hour, only the pass plays.
bool PhaseClosedWithoutKey(const FestivalScreenFacts& facts, int phase) {
  return !facts.goldenKey && (phase != facts.CurrentPhase() || facts.InCoolDown());
}

}  // namespace

// Sorts its own copy, so the reward table's lists keep their order.
std::vector<RewardData> FestivalLevelMapModel::SortedByType(std::vector<RewardData> rewards) {
  std::stable_sort(rewards.begin(), rewards.end(), [](const RewardData& a, const RewardData& b) {
    return static_cast<int>(a.rewardType) < static_cast<int>(b.rewardType);
  });
  return rewards;
}

LevelMapView FestivalLevelMapModel::View(const FestivalScreenFacts& facts, const RvfPhaseRewardData& table, int phase) {
  LevelMapView view;
  view.phase = phase;
  const RvfGameData& game = facts.game;
  const bool key = facts.goldenKey;
  // Needs more than one golden reward waiting; a single one is left to its card's claim button.
  view.claimAll = key && game.hasUnclaimedGoldenRewards(phase) && game.hasMoreThanOneUnclaimedGoldenRewards(phase);
  view.getKey = !key;
  // The clamp keeps an out-of-range saved level number on a real card, 0 to 14.
  if (const std::optional<RvfLevelData> active = game.GetActiveLevel(phase))
    view.activeLevel = std::clamp(static_cast<int>(active->levelNo), 0, kEventTotalLevel - 1);

  for (int level = 0; level < kEventTotalLevel; ++level) {
    LevelCardView& card = view.cards[level];
    // A level without a record counts as not completed and not claimed.
    const RvfLevelData* record = game.GetLevelData(phase, level);
    const bool completed = record && record->isLevelCompleted;
    const bool goldenTaken = record && record->isGoldenRewardCollected;
    card.levelNo = level + 1;
    card.blue = SortedByType(BlueList(table, phase, level));
    card.golden = SortedByType(GoldenList(table, phase, level));
    card.goldenLock = !key;
    card.claimButton = key && completed && !goldenTaken;
    card.claimed = key && completed && goldenTaken;
    card.completedTick = completed;
    const bool active = view.activeLevel == level;
    card.glow = active;
    // Completed wins over active, and with no active level every card gets the completed sprite,
    // even one without a record.
    if (!view.activeLevel || completed)
      card.sprite = LevelButtonSprite::Completed;
    else
      card.sprite = active ? LevelButtonSprite::Active : LevelButtonSprite::NotDone;
  }

  view.quickPlay = view.activeLevel.has_value();
  view.quickPlayText = view.activeLevel ? std::to_string(*view.activeLevel + 1) : "0";
  const int done = game.GetAllPhaseCompletedLevels();
  view.levelCounter = std::to_string(done) + "/" + std::to_string(kAllLevels);
  // The cast avoids integer division, which would give 0 until all levels are done: 15 of 60 fills
  // 0.25.
  view.fridgeTarget = std::clamp(done / static_cast<double>(kAllLevels), 0.0, 1.0);
  view.snapCard = view.activeLevel.value_or(0);
  // With the truck last at 3 and level 4 next, it teleports from 3 to 4; last at 4, it stands.
  // Nothing is saved here.
  if (view.activeLevel) {
    const int last = game.GetTruckLastLevel(phase);
    view.truck = last == *view.activeLevel ? TruckPlacement{TruckPlacement::Move::Stand, last, last}
                                           : TruckPlacement{TruckPlacement::Move::Teleport, last, *view.activeLevel};
  }
  return view;
}

// The order of the tests matters: an ended event leads back to the city map even offline, and a
// closed phase is turned away before the level is compared. Any card but the active one is
// refused, completed ones included.
ScreenTap FestivalLevelMapModel::LevelTapped(const FestivalScreenFacts& facts, int phase, int level) {
  if (facts.state == FestivalEventState::Ended || facts.state == FestivalEventState::RewardDistribution)
    return {ScreenAction::BackToCityMap, true};
  if (!facts.online) return {ScreenAction::NoInternet};
  if (PhaseClosedWithoutKey(facts, phase)) return {};
  const std::optional<RvfLevelData> active = facts.game.GetActiveLevel(phase);
  if (!active) return {};
  if (level != active->levelNo) return {ScreenAction::Refuse};
  return {ScreenAction::OpenLevelObjective, true, level + 1};
}

// Stricter than LevelTapped: every state but Running leads back to the city map, not just the two
// after the event.
ScreenTap FestivalLevelMapModel::QuickPlayTapped(const FestivalScreenFacts& facts, int phase) {
  if (!facts.Running()) return {ScreenAction::BackToCityMap, true};
  if (!facts.online) return {ScreenAction::NoInternet};
  const std::optional<RvfLevelData> active = facts.game.GetActiveLevel(phase);
  if (!active) return {};
  if (PhaseClosedWithoutKey(facts, phase)) return {};
  return {ScreenAction::OpenLevelObjective, true, active->levelNo + 1};
}

ScreenTap FestivalLevelMapModel::GetKeyTapped(const FestivalScreenFacts& facts) {
  if (!facts.Running()) return {ScreenAction::BackToCityMap, true};
  return {ScreenAction::OpenGoldenKeyPurchase, true};
}

namespace {

// What the festival's claim took, as the reward popup shows and reports it.
RewardClaim AsShown(const FestivalClaims::Claimed& claimed) {
  RewardClaim claim;
  claim.rewards = claimed.summed;
  claim.blueTaken = claimed.blue;
  claim.goldenTaken = claimed.golden;
  // The popup's type is read from the two lists as taken, not from the summed one, so it does not
  // depend on the source a summed entry carries.
  std::vector<RewardData> taken = claimed.blue;
  taken.insert(taken.end(), claimed.golden.begin(), claimed.golden.end());
  claim.popupType = ClaimPopupType(taken);
  return claim;
}

// The claim has already been made by now, so an empty `handOut` only skips the handover and the
// reward screen is still asked for.
ScreenTap Shown(const FestivalClaims::Claimed& claimed, const FestivalLevelMapModel::HandOut& handOut) {
  if (claimed.empty()) return {ScreenAction::None, true};
  if (handOut) handOut(AsShown(claimed));
  return {ScreenAction::OpenRewardScreen, true};
}

}  // namespace

ScreenTap FestivalLevelMapModel::ClaimLevel(const FestivalScreenFacts& facts, const RvfPhaseRewardData& table,
                                            int phase, int level, const HandOut& handOut) {
  if (!facts.Running()) return {ScreenAction::BackToCityMap, true};
  return Shown(FestivalClaims::ClaimLevel(table, phase, level, facts.goldenKey, FestivalClaims::Lists::GoldenOnly),
               handOut);
}

ScreenTap FestivalLevelMapModel::ClaimAll(const FestivalScreenFacts& facts, const RvfPhaseRewardData& table, int phase,
                                          const HandOut& handOut) {
  if (!facts.Running()) return {ScreenAction::BackToCityMap, true};
  // Only the key is passed on from the facts, not their game record, so an older drawn map does
  // not decide what is paid.
  return Shown(FestivalClaims::ClaimPhase(table, phase, facts.goldenKey), handOut);
}

}  // namespace events::festival
