/*
 * Reads the event records from JSON, checks them and answers the lookups that need more than a
 * field. ReadEventCoreData only parses; ValidateEventCoreData is a separate step that the caller
 * must run to learn of bad content. Levels are changed in place by two methods: Sort fixes their
 * order once, and GetMaxCustomerToServe stores its draw in the level.
 */
#include "events/merge/data/EventCoreData.h"

#include <algorithm>
#include <set>

#include "events/merge/data/LiveOpsRecords.h"

namespace Corvane::Modules::MergeEvent {

int Level::GetMaxCustomerToServe(engine::RandomGenerator& random) {
  // 0 means not drawn yet. A count set in the data or drawn earlier is returned as it is, without
  // using up a random number.
  if (maxCustomerToServe != 0) return maxCustomerToServe;
  // A range given upside down still draws between its two ends.
  const int lo = std::min(customerCount.min, customerCount.max);
  const int hi = std::max(customerCount.min, customerCount.max);
  // The + 1 brings the top end into the draw: a range of 5 to 8 asks for Next(5, 9).
  const int drawn = random.Next(lo, hi + 1);
  maxCustomerToServe = static_cast<uint8_t>(drawn);
  return maxCustomerToServe;
}

void LevelData::Sort() {
  // Sorting moves Level objects, so repeating it could upset pointers that callers hold. Levels
  // added after the first call are not put in order.
  if (sorted_) return;
  // Stable, so two levels with the same number keep their order in the data and a search from the
  // front finds the earlier one.
  std::stable_sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.levelNo < b.levelNo; });
  sorted_ = true;
}

// Looks at tokens alone, not at whether a reward was claimed, and returns copies in the order of
// the data.
std::vector<MilestoneReward> Rewards::GetUnLockedMilestone(int64_t token) const {
  std::vector<MilestoneReward> unlocked;
  for (const MilestoneReward& r : milestones)
    if (r.tokenRequired <= token) unlocked.push_back(r);
  return unlocked;
}

std::vector<SpecialReward> Rewards::GetUnLockedSticker(int64_t token) const {
  std::vector<SpecialReward> unlocked;
  for (const SpecialReward& r : special)
    if (r.tokenRequired <= token) unlocked.push_back(r);
  return unlocked;
}

GridSize BoardSizeOf(const EventMeta& event, const Level& level) {
  // An override that is set but has no cells counts as not set; without this line it would win
  // over the event's size.
  if (level.gridSize && level.gridSize->overrides.IsEmpty()) return event.gridSize;
  return Overridden(event.gridSize, level.gridSize);
}

// The pointer leads into the events list, so it holds only while that list is neither changed nor
// destroyed.
const EventMeta* EventCoreData::EventById(uint8_t id) const {
  for (const EventMeta& e : events)
    if (e.id == id) return &e;
  return nullptr;
}

std::optional<EventCoreData> ReadEventCoreData(std::string_view text) {
  // The first character must be the brace itself: leading spaces or an array at the top give no
  // data before the parser runs.
  if (text.empty() || text.front() != '{') return std::nullopt;
  return engine::FromJson<EventCoreData>(text, kReadOptions);
}

namespace {

template <class Reward>
void CheckRewardIds(const std::vector<Reward>& rewards, const std::string& where, std::vector<std::string>& faults) {
  // Ids must be unique within one list only; a milestone and a sticker may share a number. An id
  // listed three times is reported twice.
  std::set<int> seen;
  for (const Reward& r : rewards)
    if (!seen.insert(r.id).second) faults.push_back(where + ": reward id " + std::to_string(r.id) + " is listed twice");
}

void CheckLevel(const EventMeta& event, const Level& level, const std::string& where,
                std::vector<std::string>& faults) {
  if (level.customerCount.min < 0 || level.customerCount.min > level.customerCount.max)
    faults.push_back(where + ": the customer count's range is upside down or below 0");
  // The drawn count is stored in a uint8_t, which holds at most 255.
  if (level.customerCount.max > 255) faults.push_back(where + ": more than 255 customers");
  // A level whose maximum is 0 serves nobody, so it may leave out order sizes and asked dishes.
  if (level.customerCount.max > 0 && level.orderCountProbability.empty())
    faults.push_back(where + ": customers but no order size");
  if (level.customerCount.max > 0 && level.askProbability.empty())
    faults.push_back(where + ": customers but no asked dish");
  for (const OrderCountProbability& o : level.orderCountProbability)
    if (o.probability < 0 || o.count < 1) faults.push_back(where + ": an order size below 1 or a chance below 0");
  for (const DishProbability& d : level.askProbability)
    if (d.probability < 0 || d.level < 0 || d.id.empty())
      faults.push_back(where + ": an asked dish without id, below level 0 or with a chance below 0");
  // Checks the board as it will be played, after the fallback, so an empty event board is reported
  // again for each level that relies on it.
  const GridSize board = BoardSizeOf(event, level);
  if (board.IsEmpty()) faults.push_back(where + ": the board has no cells");
  const DishGenerationProbability& weights = Overridden(event.generationProbability, level.generationProbability);
  if (weights.orderItemProbability < 0 || weights.nonOrderItemProbability < 0)
    faults.push_back(where + ": a generation chance below 0");
  // The list in force is checked, so one bad entry in the event's own list shows up under every
  // level that does not override it.
  for (const CustomerProbability& c : Overridden(event.customerProbability, level.customerProbability))
    if (c.probability < 0) faults.push_back(where + ": a customer chance below 0");
}

}  // namespace

// Gathers every fault instead of stopping at the first; an empty result means that none of these
// checks failed.
std::vector<std::string> ValidateEventCoreData(const EventCoreData& data) {
  std::vector<std::string> faults;
  std::set<int> ids;
  for (const EventMeta& event : data.events) {
    const std::string where = "event " + std::to_string(event.id);
    if (event.id == 0) faults.push_back("an event without id");
    if (!ids.insert(event.id).second) faults.push_back(where + " is listed twice");
    if (event.gridSize.IsEmpty()) faults.push_back(where + ": the board has no cells");
    // Positions count from 0, so with 5 rows the last valid row is 4 and row 5 is already outside.
    if (event.groceryBasketLocation.rows >= event.gridSize.rows ||
        event.groceryBasketLocation.columns >= event.gridSize.columns)
      faults.push_back(where + ": the grocery basket lies outside the board");
    if (event.levels.levels.empty()) faults.push_back(where + " has no level");
    // A fresh set for each event: two events may both have a level 1, one event may not have it
    // twice.
    std::set<int> levelNos;
    for (const Level& level : event.levels.levels) {
      const std::string at = where + " level " + std::to_string(level.levelNo);
      if (level.levelNo < 1) faults.push_back(at + ": level numbers count from 1");
      if (!levelNos.insert(level.levelNo).second) faults.push_back(at + " is listed twice");
      CheckLevel(event, level, at, faults);
    }
    CheckRewardIds(event.rewards.milestones, where + " milestones", faults);
    CheckRewardIds(event.rewards.special, where + " stickers", faults);
    CheckRewardIds(event.rewards.collectionCompletion.rewards, where + " completion rewards", faults);
  }
  return faults;
}

}  // namespace Corvane::Modules::MergeEvent
