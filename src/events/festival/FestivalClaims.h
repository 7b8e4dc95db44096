#pragma once
// Claiming the festival's rewards: the free ("blue") list of each completed
// level, its golden list for holders of the pass, the golden fridge after the
// event for pass holders, and the welcome rewards of the first run. Every
// claim path (the reward popup's level, a level card, claim-all, the fridge)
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

#include "events/festival/FestivalRecords.h"

namespace events::festival {

class FestivalClaims {
 public:
  FestivalClaims() = delete;

  // The rewards of one level that are due, marked collected in `level`
  // (changed in place): the blue list once the level is completed, the
  // golden list too when the pass is held. A list the table holds empty (or
  // a level the table does not hold) stays unmarked.
  static std::vector<RewardData> GetRewards(const RvfPhaseRewardData& table, RvfLevelData& level, int phaseIdx,
                                            bool goldenKey);
  // One entry per reward type with the list's total, types in first-seen order.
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
  // A level card's claim: that level's due rewards (0-based phase and level).
  static Claimed ClaimLevel(const RvfPhaseRewardData& table, int phase, int levelNo, bool goldenKey);
  // Claim-all: every reward still due in every phase.
  static Claimed ClaimAll(const RvfPhaseRewardData& table, bool goldenKey);
  // Whether claim-all would hand anything out.
  static bool AnythingDue(const RvfPhaseRewardData& table, bool goldenKey);
  // The golden fridge: once, for a pass holder, after the event's end.
  static Claimed ClaimGoldenFridge(const RvfPhaseRewardData& table, bool goldenKey, bool eventEnded);
  // The welcome rewards: the blue ones, the golden ones with the pass.
  static std::vector<RewardData> OnboardingRewards(const RvfPhaseRewardData& table, bool goldenKey);

  // Hands a list out through the reward model; dontUpdateHud keeps the HUD's
  // old balances until the reward view is collected.
  static void GiveRewards(const std::vector<RewardData>& rewards, bool dontUpdateHud);

 private:
  // Saves `game` (the marks), then hands the free and the golden list out,
  // each reported as the festival's source of it.
  static Claimed SaveThenGive(const RvfGameData& game, Claimed claimed, bool fridge);
};

}  // namespace events::festival
