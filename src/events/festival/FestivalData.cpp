/*
 * Reads the festival's reward table and checks its level file, turning whatever is wrong into a
 * short phrase that FestivalDataFault passes on. The table is parsed, checked whole and then kept
 * for the run, and the lookups go through Table, which loads it on first use. The level file is
 * parsed and checked but its levels are not kept, just the last verdict. Both states are
 * function-local statics without locks.
 */
#include "events/festival/FestivalData.h"

#include "core/storage/BasicUtilities.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "gameplay/level/data/LevelData.h"

namespace events::festival {

namespace {

// Once read is set, either fault is empty and the table passed its checks, or fault is set and the
// table is empty.
struct RewardTableState {
  bool read = false;
  RvfPhaseRewardData table;
  std::optional<std::string> fault;
};
RewardTableState& Rewards() {
  static RewardTableState state;
  return state;
}

// Empty before the first Check as well as after a good one, so Check has to run before an empty
// answer means the file is usable.
std::optional<std::string>& LevelFault() {
  static std::optional<std::string> fault;
  return fault;
}

// What the festival hands out: coins, gems and its two boosters, never less than nothing.
bool IsFestivalReward(const RewardData& r) {
  // The kinds are compared as numbers because a parsed file can carry one that no enumerator
  // names. The test takes the whole run from Coins to JukeBox, so a kind inserted between them
  // would be accepted as well. An amount of 0 passes.
  const int type = static_cast<int>(r.rewardType);
  const int source = static_cast<int>(r.rewardSource);
  return type >= static_cast<int>(contracts::RewardDataType::Coins) &&
         type <= static_cast<int>(contracts::RewardDataType::JukeBox) && (source == 0 || source == 1) && r.value >= 0;
}

// The first reward of the list the festival cannot hand out, named for the log.
std::optional<std::string> BadReward(const std::vector<RewardData>& list, const std::string& where) {
  for (size_t i = 0; i < list.size(); ++i) {
    const RewardData& r = list[i];
    if (IsFestivalReward(r)) continue;
    // Positions are counted from 1 in the log: index 0 of the first level's free list reads "phase
    // 1 level 1 free reward 1".
    return where + " reward " + std::to_string(i + 1) + " (kind " + std::to_string(static_cast<int>(r.rewardType)) +
           ", source " + std::to_string(static_cast<int>(r.rewardSource)) + ", amount " + std::to_string(r.value) +
           ") is none the festival hands out";
  }
  return std::nullopt;
}

std::optional<std::string> TableFault(const RvfPhaseRewardData& t) {
  // The sizes are tested before the loops index by the fixed counts; without this a short table
  // would be read past its end. A longer one is refused too.
  if (t.phaseRewards.size() != static_cast<size_t>(kEventTotalPhases))
    return "holds " + std::to_string(t.phaseRewards.size()) + " phases, not " + std::to_string(kEventTotalPhases);
  for (int p = 0; p < kEventTotalPhases; ++p) {
    const std::vector<RvfRewardData>& levels = t.phaseRewards[p].levelRewards;
    const std::string phase = "phase " + std::to_string(p + 1);
    if (levels.size() != static_cast<size_t>(kEventTotalLevel))
      return phase + " holds " + std::to_string(levels.size()) + " levels, not " + std::to_string(kEventTotalLevel);
    for (int l = 0; l < kEventTotalLevel; ++l) {
      const std::string level = phase + " level " + std::to_string(l + 1);
      if (auto bad = BadReward(levels[l].blueReward, level + " free")) return bad;
      if (auto bad = BadReward(levels[l].goldenReward, level + " pass")) return bad;
    }
  }
  if (auto bad = BadReward(t.goldenFridgeRewards, "the golden fridge's")) return bad;
  if (auto bad = BadReward(t.onBoardingRewards.blueReward, "the free welcome")) return bad;
  if (auto bad = BadReward(t.onBoardingRewards.goldenReward, "the pass's welcome")) return bad;
  // Packs have no required number, so a table without any passes. A pack needs a product id
  // because Pack looks it up by that id.
  for (const RvfSkuContent& pack : t.skuData.skuContents) {
    if (pack.skuName.empty()) return std::string("a booster pack has no product id");
    if (auto bad = BadReward(pack.values, "the pack \"" + pack.skuName + "\"'s")) return bad;
  }
  return std::nullopt;
}

// A static, because Table returns a reference that has to outlive the call.
const RvfPhaseRewardData& EmptyTable() {
  static const RvfPhaseRewardData empty;
  return empty;
}

}  // namespace

// --- The reward table ---

std::optional<RvfPhaseRewardData> FestivalRewardData::Read(std::string_view text, std::string& why) {
  // A text gives a whole table or nothing, and why is written only in the second case. An empty
  // text is reported as missing, other unparsable text as no reward table.
  std::optional<RvfPhaseRewardData> table = engine::FromJson<RvfPhaseRewardData>(text);
  if (!table) {
    why = text.empty() ? "is missing" : "is not a reward table";
    return std::nullopt;
  }
  if (std::optional<std::string> fault = TableFault(*table)) {
    why = std::move(*fault);
    return std::nullopt;
  }
  return table;
}

void FestivalRewardData::Load() {
  RewardTableState& state = Rewards();
  // Set before the outcome is known, so a failed read counts as read and Table and Fault do not go
  // back to the file at each call.
  state.read = true;
  std::string why;
  std::optional<RvfPhaseRewardData> table =
      Read(Utilities::BasicUtilities::ReadTextFile(std::string(kFileName), true), why);
  if (!table) {
    engine::Log::Error("[Festival] the reward table \"" + std::string(kFileName) + "\" " + why +
                       "; the festival stays closed");
    // A failed reload also drops a table that was good before, so no claim is paid from it while
    // the fault stands.
    state.table = {};
    state.fault = "the reward table " + why;
    return;
  }
  // Table hands out references to this same object, so a reload changes what their holders see.
  // Pointers to entries of its lists must not be kept across a Load.
  state.table = std::move(*table);
  state.fault.reset();
}

const RvfPhaseRewardData& FestivalRewardData::Table() {
  if (!Rewards().read) Load();
  return Rewards().fault ? EmptyTable() : Rewards().table;
}

std::optional<std::string> FestivalRewardData::Fault() {
  if (!Rewards().read) Load();
  return Rewards().fault;
}

const RvfRewardData* FestivalRewardData::LevelRewards(int phase, int level) {
  return Table().GetRewardData(phase, level);
}

std::vector<RewardData> FestivalRewardData::GoldenFridgeRewards() { return Table().goldenFridgeRewards; }

std::vector<RewardData> FestivalRewardData::OnboardingRewards(bool goldenKey) {
  return Table().GetOnboardingRewardData(goldenKey);
}

const RvfSkuContent* FestivalRewardData::Pack(const std::string& productId) {
  return Table().skuData.GetSKUContent(productId);
}

// Clears the read flag with the rest, so the next question loads the file again.
void FestivalRewardData::ResetForTests() { Rewards() = {}; }

// --- The level file ---

bool FestivalLevelFile::Reads(std::string_view text, std::string& why) {
  engine::JsonNode root;
  if (text.empty()) {
    why = "is missing";
    return false;
  }
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) {
    why = "is not a JSON object";
    return false;
  }
  // Keys are built from 1, "Level1" up to the total, and the first bad one ends the check. Keys
  // beyond these are ignored.
  for (int n = 1; n <= kEventTotalLevel; ++n) {
    const std::string key = "Level" + std::to_string(n);
    const engine::JsonNode* entry = root.Find(key);
    // The order matters: the entry must exist, be a list and hold something before its first
    // element is looked at.
    if (!entry || !entry->IsArray() || entry->Count() == 0 || !(*entry)[0].IsObject()) {
      why = "holds no level \"" + key + "\"";
      return false;
    }
    // A fresh level for each key, so values read for one cannot pass for values the next one
    // lacks.
    LevelFromJson level;
    engine::FromJsonNode((*entry)[0], level);
    // Each of the three must be at least 1; a level with TIME 0 refuses the whole file.
    if (level.SIZE < 1 || level.TIME < 1 || level.TARGET < 1) {
      why = "gives \"" + key + "\" no customers, time or target";
      return false;
    }
  }
  return true;
}

std::optional<std::string> FestivalLevelFile::Check() {
  std::string why;
  if (Reads(Utilities::BasicUtilities::ReadTextFile(std::string(kFileName), true), why)) {
    LevelFault().reset();
  } else {
    engine::Log::Error("[Festival] the level file \"" + std::string(kFileName) + "\" " + why +
                       "; the festival stays closed");
    // The reason is worded to follow this prefix, as in "the level file is missing", so a new
    // reason in Reads should start with a verb.
    LevelFault() = "the level file " + why;
  }
  return LevelFault();
}

std::optional<std::string> FestivalLevelFile::Fault() { return LevelFault(); }

void FestivalLevelFile::ResetForTests() { LevelFault().reset(); }

// The table's fault hides the level file's when both are set. Asking may load the table, but it
// does not check the level file, for which the last Check answers.
std::optional<std::string> FestivalDataFault() {
  if (std::optional<std::string> fault = FestivalRewardData::Fault()) return fault;
  return FestivalLevelFile::Fault();
}

}  // namespace events::festival
