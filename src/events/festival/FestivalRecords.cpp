/*
 * Answers questions about the festival's progress from its records and brings damaged records back
 * into shape. A query on RvfGameData finds its phase through Phase(), which turns a bad index into
 * null, and the phase then scans its level flags; totals are counted anew each time, so no stored
 * counter has to be kept in step. The Normalise methods repair in place and report whether
 * anything changed, and a second run straight after finds nothing to do. The reward table's
 * lookups at the end treat bad indexes the same way.
 */
#include "events/festival/FestivalRecords.h"

#include <algorithm>

namespace events::festival {

namespace {

// The festival's own limit, used for the reward table; progress queries check the size of their
// list instead.
bool InPhases(int phaseId) { return phaseId >= 0 && phaseId < kEventTotalPhases; }

}  // namespace

// --- One phase ---

RvfPhaseData::RvfPhaseData() {
  // A new phase starts with its fifteen levels numbered 0 to 14 and nothing done, so a saved text
  // without the list still yields a full phase.
  allLevelData.reserve(kEventTotalLevel);
  for (int level = 0; level < kEventTotalLevel; ++level) allLevelData.emplace_back(level);
}

int RvfPhaseData::CompletedLevels() const {
  // Counts flags wherever they stand: with levels 0, 1 and 5 done the answer is 3.
  // lastCompletedLevelNo plays no part.
  return static_cast<int>(std::count_if(allLevelData.begin(), allLevelData.end(),
                                        [](const RvfLevelData& l) { return l.isLevelCompleted; }));
}

bool RvfPhaseData::IsPhaseCompleted() const {
  return std::all_of(allLevelData.begin(), allLevelData.end(),
                     [](const RvfLevelData& l) { return l.isLevelCompleted; });
}

bool RvfPhaseData::hasUnclaimedBlueRewards() const { return GetUnclaimedBlueRewardLevel().has_value(); }

std::optional<RvfLevelData> RvfPhaseData::GetUnclaimedBlueRewardLevel() const {
  // The lowest place in the list wins. The level is a copy, so marking its reward as collected
  // must go through RvfGameData::GetLevelData.
  for (const RvfLevelData& l : allLevelData)
    if (l.isLevelCompleted && !l.isBlueRewardCollected) return l;
  return std::nullopt;
}

bool RvfPhaseData::hasUnclaimedGoldenRewards() const {
  return std::any_of(allLevelData.begin(), allLevelData.end(),
                     [](const RvfLevelData& l) { return l.isLevelCompleted && !l.isGoldenRewardCollected; });
}

bool RvfPhaseData::hasMoreThanOneUnclaimedGoldenRewards() const {
  // Exactly one open golden reward gives false, two give true.
  return std::count_if(allLevelData.begin(), allLevelData.end(),
                       [](const RvfLevelData& l) { return l.isLevelCompleted && !l.isGoldenRewardCollected; }) > 1;
}

// --- The event's progress ---

RvfGameData::RvfGameData() : allPhaseData(kEventTotalPhases) {}

// The one bounds check behind the phase queries. It tests the list's real size, so it also holds
// for a record not yet normalised. The pointer is good only until allPhaseData is resized.
const RvfPhaseData* RvfGameData::Phase(int phaseId) const {
  if (phaseId < 0 || phaseId >= static_cast<int>(allPhaseData.size())) return nullptr;
  return &allPhaseData[phaseId];
}

int RvfGameData::GetCompletedLevels(int phaseId) const {
  const RvfPhaseData* p = Phase(phaseId);
  return p ? p->CompletedLevels() : 0;
}

int RvfGameData::GetAllPhaseCompletedLevels() const {
  int sum = 0;
  for (const RvfPhaseData& p : allPhaseData) sum += p.CompletedLevels();
  return sum;
}

double RvfGameData::GetFridgeFillPercentage() const {
  // A share from 0 to 1, not 0 to 100: 15 of the 60 levels give 0.25. Without the cast, integer
  // division would give 0 until the last level.
  return GetAllPhaseCompletedLevels() / static_cast<double>(kEventTotalPhases * kEventTotalLevel);
}

std::string RvfGameData::GetCompletedProgress(int phaseId) const {
  // Seven completed levels read "7/15"; an unknown phase reads "0/15".
  return std::to_string(GetCompletedLevels(phaseId)) + "/" + std::to_string(kEventTotalLevel);
}

bool RvfGameData::IsPhaseCompleted(int phaseId) const {
  const RvfPhaseData* p = Phase(phaseId);
  return p && p->IsPhaseCompleted();
}

bool RvfGameData::IsAllPhaseCompleted() const {
  // all_of is true for an empty list, so without the first test a record with no phases would
  // count as finished.
  return !allPhaseData.empty() && std::all_of(allPhaseData.begin(), allPhaseData.end(),
                                              [](const RvfPhaseData& p) { return p.IsPhaseCompleted(); });
}

bool RvfGameData::CompletedAtleastOneLevel() const { return GetAllPhaseCompletedLevels() > 0; }

bool RvfGameData::IsPhaseCompletedShown(int phaseId) const {
  const RvfPhaseData* p = Phase(phaseId);
  return p && p->isPhaseCompletedShown;
}

std::optional<RvfLevelData> RvfGameData::GetActiveLevel(int phaseNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  if (!p) return std::nullopt;
  // The first gap, not the level after the last one done: with 0, 1 and 3 completed it returns
  // level 2. Nothing comes back both for a finished phase and for an unknown one.
  for (const RvfLevelData& l : p->allLevelData)
    if (!l.isLevelCompleted) return l;
  return std::nullopt;
}

const RvfLevelData* RvfGameData::GetLevelData(int phaseNo, int levelNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  // The level is checked against this phase's own list, which may be shorter than fifteen before
  // Normalise.
  if (!p || levelNo < 0 || levelNo >= static_cast<int>(p->allLevelData.size())) return nullptr;
  return &p->allLevelData[levelNo];
}

RvfLevelData* RvfGameData::GetLevelData(int phaseNo, int levelNo) {
  // Shares the const version's checks. Casting const away is allowed because this object is not
  // const here. The result may be null, and changes made through it reach the record itself.
  return const_cast<RvfLevelData*>(static_cast<const RvfGameData&>(*this).GetLevelData(phaseNo, levelNo));
}

int RvfGameData::GetTruckLastLevel(int phaseNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  // An unknown phase gives 0, the same answer as a truck on the first level.
  return p ? p->lastCompletedLevelNo : 0;
}

void RvfGameData::SetTruckLastLevel(int phaseNo, int levelNo) {
  if (!Phase(phaseNo)) return;
  // Phase() has already accepted the index. 15 is stored as 14 and -3 as 0; no level is marked
  // completed by this.
  allPhaseData[phaseNo].lastCompletedLevelNo = std::clamp(levelNo, 0, kEventTotalLevel - 1);
}

bool RvfGameData::hasUnclaimedBlueRewards(int phaseNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  return p && p->hasUnclaimedBlueRewards();
}

bool RvfGameData::hasUnclaimedBlueRewards() const {
  return std::any_of(allPhaseData.begin(), allPhaseData.end(),
                     [](const RvfPhaseData& p) { return p.hasUnclaimedBlueRewards(); });
}

std::optional<RvfLevelData> RvfGameData::GetUnclaimedBlueRewardLevel(int phaseNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  return p ? p->GetUnclaimedBlueRewardLevel() : std::nullopt;
}

bool RvfGameData::hasUnclaimedGoldenRewards(int phaseNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  return p && p->hasUnclaimedGoldenRewards();
}

bool RvfGameData::hasUnclaimedGoldenRewards() const {
  return std::any_of(allPhaseData.begin(), allPhaseData.end(),
                     [](const RvfPhaseData& p) { return p.hasUnclaimedGoldenRewards(); });
}

bool RvfGameData::hasMoreThanOneUnclaimedGoldenRewards(int phaseNo) const {
  const RvfPhaseData* p = Phase(phaseNo);
  return p && p->hasMoreThanOneUnclaimedGoldenRewards();
}

// The order matters: phases first, then each phase's level count, and only then the numbering,
// which indexes all fifteen places.
bool RvfGameData::Normalise() {
  bool changed = false;
  if (allPhaseData.size() != static_cast<size_t>(kEventTotalPhases)) {
    // Works at the end of the list: with three phases a fresh fourth is added, with six the last
    // two are dropped, and the others keep their flags.
    allPhaseData.resize(kEventTotalPhases);
    changed = true;
  }
  for (RvfPhaseData& phase : allPhaseData) {
    if (phase.allLevelData.size() != static_cast<size_t>(kEventTotalLevel)) {
      // A level kept by its place: the flags of the first fifteen stay.
      const size_t kept = std::min(phase.allLevelData.size(), static_cast<size_t>(kEventTotalLevel));
      // Never grows the list. With 9 levels it keeps 9 and the loop adds numbers 9 to 14; with 20
      // it keeps 15 and the loop adds none.
      phase.allLevelData.resize(kept);
      for (int level = static_cast<int>(kept); level < kEventTotalLevel; ++level)
        phase.allLevelData.emplace_back(level);
      changed = true;
    }
    for (int level = 0; level < kEventTotalLevel; ++level) {
      // The place decides, not the stored number: a level numbered 7 at place 3 becomes 3 and
      // keeps its flags.
      if (phase.allLevelData[level].levelNo != level) {
        phase.allLevelData[level].levelNo = level;
        changed = true;
      }
    }
    const int truck = std::clamp(phase.lastCompletedLevelNo, 0, kEventTotalLevel - 1);
    if (truck != phase.lastCompletedLevelNo) {
      phase.lastCompletedLevelNo = truck;
      changed = true;
    }
  }
  return changed;
}

// --- The player's flags ---

bool RvfUserData::Normalise() {
  bool changed = false;
  if (phaseCompletedTracker.size() != static_cast<size_t>(kEventTotalPhases)) {
    // Trackers already there keep their values; added ones start as false.
    phaseCompletedTracker.resize(kEventTotalPhases, false);
    changed = true;
  }
  // -1 must stay allowed, as it is a new record's value. 9 becomes 3 and -5 becomes -1.
  const int tracked = std::clamp(phaseStartTracked, -1, kEventTotalPhases - 1);
  if (tracked != phaseStartTracked) {
    phaseStartTracked = tracked;
    changed = true;
  }
  if (CompletedKitchenOnboarding < 0) {
    CompletedKitchenOnboarding = 0;
    changed = true;
  }
  return changed;
}

bool RvfEventPlayed::isEventPlayedBefore(const std::string& name) const {
  return std::find(eventPlayed.begin(), eventPlayed.end(), name) != eventPlayed.end();
}

bool LifeEnergyData::Normalise() {
  bool changed = false;
  // Lives are corrected first, because the phase below is chosen from them.
  const int lives = std::clamp(lifeEnergy, 0, kEventMaxLifeEnergy);
  if (lives != lifeEnergy) {
    lifeEnergy = lives;
    changed = true;
  }
  // A stored number may match neither named phase. It is then derived from the lives: 3 gives
  // Recharging, 5 gives Max. A known phase is kept as it is.
  if (currentPhase != LifeEnergyPhase::Max && currentPhase != LifeEnergyPhase::Recharging) {
    currentPhase = lifeEnergy < kEventMaxLifeEnergy ? LifeEnergyPhase::Recharging : LifeEnergyPhase::Max;
    changed = true;
  }
  // Back to 0, the value for no running recharge; endTime is left alone.
  if (startTime < 0) {
    startTime = 0;
    changed = true;
  }
  return changed;
}

// --- The reward table ---

const RvfSkuContent* RvfSkuData::GetSKUContent(const std::string& sku) const {
  // If a pack is listed twice, the first entry wins. The pointer leads into this table and must
  // not outlive it.
  for (const RvfSkuContent& c : skuContents)
    if (c.skuName == sku) return &c;
  return nullptr;
}

const RvfRewardData* RvfPhaseRewardData::GetRewardData(int phaseNo, int levelNo) const {
  // Both limits are needed: a table with two phases gives null for phase 2, and a fifth phase in a
  // longer table is never reached.
  if (!InPhases(phaseNo) || phaseNo >= static_cast<int>(phaseRewards.size())) return nullptr;
  const std::vector<RvfRewardData>& levels = phaseRewards[phaseNo].levelRewards;
  if (levelNo < 0 || levelNo >= static_cast<int>(levels.size())) return nullptr;
  return &levels[levelNo];
}

std::vector<RewardData> RvfPhaseRewardData::GetOnboardingRewardData(bool goldenKeyPurchased) const {
  // A copy, so adding the pass's rewards leaves the table itself unchanged.
  std::vector<RewardData> out = onBoardingRewards.blueReward;
  if (goldenKeyPurchased)
    out.insert(out.end(), onBoardingRewards.goldenReward.begin(), onBoardingRewards.goldenReward.end());
  return out;
}

}  // namespace events::festival
