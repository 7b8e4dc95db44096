#pragma once
// Claiming the festival's rewards: the free ("blue") list of each completed
// level, its golden list for holders of the pass, the golden fridge after the
// event for pass holders, and the welcome rewards of the first run. Every
// claim path (the reward popup's level, a level card's golden claim, the
// level map's claim-all of a phase, the popup queue's claim-all, the fridge)
// marks what it claims in the saved progress and saves it before anything is
// handed out, in the same frame, so the preference store commits the marks
// with the wallet and the counters: a run killed before the frame's commit
// keeps neither and claims again, one killed after keeps both, and a reward
// view left open pays nothing twice. The rewards go out through the reward
// model's GiveRewards, its
// boosters coming back to the festival's counters. Whether the pass is held
// is the caller's (FestivalPurchases::IsGoldenKeyPurchased: the validated
// purchase, not the saved flag). Main thread only.

#include <optional>
#include <vector>

#include "contracts/events/Festival.h"
#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalClaims {
 public:
  FestivalClaims() = delete;

  // Which of a level's lists a claim takes.
  enum class Lists { FreeAndGolden, GoldenOnly };

  // The rewards of one level that are due, marked collected in `level`
  // (changed in place): the blue list once the level is completed, the
  // golden list too when the pass is held. A list the table holds empty (or
  // a level the table does not hold) stays unmarked.
  static std::vector<RewardData> GetRewards(const RvfPhaseRewardData& table, RvfLevelData& level, int phaseIdx,
                                            bool goldenKey, Lists lists = Lists::FreeAndGolden);
  // One entry per reward type with the list's total, types in first-seen
  // order; each entry keeps the source of its type's first reward.
  static std::vector<RewardData> SumByType(const std::vector<RewardData>& rewards);

  // What a claim handed out, per list and summed; empty when nothing was due.
  struct Claimed {
    std::vector<RewardData> blue;
    std::vector<RewardData> golden;
    std::vector<RewardData> summed;
    // The level claimed (0-based), for the single-level claims.
    std::optional<int> levelNo;
    bool empty() const { return summed.empty(); }
  };

  // The reward popup's claim: the first completed level of the phase whose
  // blue reward is not collected.
  static Claimed ClaimFirstUnclaimedLevel(const RvfPhaseRewardData& table, int phase, bool goldenKey);
  // One level's due rewards (0-based phase and level); a level card's claim
  // button takes its golden list only, the free one waiting for its popup.
  static Claimed ClaimLevel(const RvfPhaseRewardData& table, int phase, int levelNo, bool goldenKey,
                            Lists lists = Lists::FreeAndGolden);
  // Claim-all: every reward still due in every phase.
  static Claimed ClaimAll(const RvfPhaseRewardData& table, bool goldenKey);
  // The level map's claim-all: every reward still due in one phase.
  static Claimed ClaimPhase(const RvfPhaseRewardData& table, int phase, bool goldenKey);
  // Whether claim-all would hand anything out.
  static bool AnythingDue(const RvfPhaseRewardData& table, bool goldenKey);
  // The golden fridge: once, for a pass holder, after the event's end. An
  // empty fridge is marked collected all the same, so it is not offered again.
  static Claimed ClaimGoldenFridge(const RvfPhaseRewardData& table, bool goldenKey, bool eventEnded);
  // The welcome rewards: the blue ones, the golden ones with the pass.
  static std::vector<RewardData> OnboardingRewards(const RvfPhaseRewardData& table, bool goldenKey);

  // A list as the festival's views show it (each entry's source by name).
  static std::vector<contracts::RewardData> ForTheViews(const std::vector<RewardData>& rewards);

  // Hands a list out through the reward model; dontUpdateHud keeps the HUD's
  // old balances until the reward view is collected.
  static void GiveRewards(const std::vector<RewardData>& rewards, bool dontUpdateHud);

 private:
  // Saves `game` (the marks), then hands the free and the golden list out,
  // each reported as the festival's source of it. Nothing is saved when
  // nothing is claimed, unless `saveEmpty`.
  static Claimed SaveThenGive(const RvfGameData& game, Claimed claimed, bool fridge, bool saveEmpty = false);
  // Claims every level of the phases [firstPhase, endPhase).
  static Claimed ClaimPhases(const RvfPhaseRewardData& table, int firstPhase, int endPhase, bool goldenKey);
};

}  // namespace events::festival
