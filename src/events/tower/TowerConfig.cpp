/*
 * Judges whether the remote record can carry a run, reads weekdays off the clock and hands out the
 * record through the registry. TowerDataProblem walks the record from the stage count to the
 * prices and stops at the first thing wrong, answering it as a phrase for the log. Looking stages
 * up by index relies on the record having passed.
 */
#include "events/tower/TowerConfig.h"

#include <memory>

#include "core/registry/DependencyResolver.h"

namespace events::tower {

namespace {

constexpr int64_t kDaySeconds = 24 * 60 * 60;

// An empty row is a problem too, since the stage would have nothing to give.
std::optional<std::string> UnknownId(const StageReward& row, const std::string& where,
                                     const std::function<bool(const std::string&)>& knownReward) {
  if (row.stageRewards.empty()) return where + " names no reward";
  for (const std::string& id : row.stageRewards)
    if (!knownReward(id)) return where + " names the reward id \"" + id + "\", which the reward tables lack";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TowerDataProblem(const ZadudUvAruziraFirebaseData& c,
                                            const std::function<bool(const std::string&)>& knownReward) {
  if (c.totalStageCount < 1) return "totalStageCount " + std::to_string(c.totalStageCount) + " gives no stage";
  // The count is at least 1 here, so the cast to an unsigned size cannot wrap.
  const auto stages = static_cast<size_t>(c.totalStageCount);
  // Rows beyond the stage count are allowed and go unchecked below; 15 stages with 5 rows are
  // refused.
  if (c.stageRewards.size() < stages || c.stageProbabilities.size() < stages)
    return std::to_string(c.stageRewards.size()) + " reward rows and " + std::to_string(c.stageProbabilities.size()) +
           " chance rows for " + std::to_string(c.totalStageCount) + " stages";
  for (size_t i = 0; i < stages; ++i) {
    const std::string where = "stage " + std::to_string(i + 1);
    if (auto problem = UnknownId(c.stageRewards[i], where, knownReward)) return problem;
    const std::vector<int32_t>& p = c.stageProbabilities[i].stageProbability;
    if (p.size() != static_cast<size_t>(kClochesPerStage))
      return where + " has " + std::to_string(p.size()) + " chances, not " + std::to_string(kClochesPerStage);
    int rewardsTotal = 0;
    for (int32_t v : p)
      if (v < 0 || v > 100) return where + " has the chance " + std::to_string(v) + ", outside 0..100";
    // Burnt food, the last entry, is left out of the sum: 33, 33, 33, 33 passes with 99, while 40,
    // 40, 30, 0 is refused with 110.
    for (int k = 0; k < kClochesPerStage - 1; ++k) rewardsTotal += p[static_cast<size_t>(k)];
    if (rewardsTotal > 100) return where + "'s reward chances add up to " + std::to_string(rewardsTotal);
  }
  if (auto problem = UnknownId(c.finalReward, "the grand reward", knownReward)) return problem;
  if (c.dayOfWeek < 0 || c.dayOfWeek > 6) return "dayOfWeek " + std::to_string(c.dayOfWeek) + " is no weekday";
  if (c.eventStartHour < 0 || c.eventStartHour > 23 || c.eventStartMin < 0 || c.eventStartMin > 59)
    return "the start " + std::to_string(c.eventStartHour) + ":" + std::to_string(c.eventStartMin) + " is no time";
  // A window of a week or more would meet the next week's start.
  if (c.announcementCooldown < 0 || c.eventRuntime < 1 || c.announcementCooldown + c.eventRuntime >= 7 * 24)
    return "an announcement of " + std::to_string(c.announcementCooldown) + " hours and a run of " +
           std::to_string(c.eventRuntime) + " hours do not fit in a week";
  // The first price must be at least 1 and the cap no lower; equal values pass and give a price
  // that does not rise.
  if (c.requiredDefaultSkillet < 1 || c.requiredSkilletsCapped < c.requiredDefaultSkillet)
    return "the skillets needed (" + std::to_string(c.requiredDefaultSkillet) + ", capped at " +
           std::to_string(c.requiredSkilletsCapped) + ") are no price";
  if (c.gemSinkCostPerStage < 0 || c.gemIncrementalVal < 0) return "a continue price below 0 gems";
  return std::nullopt;
}

int WeekdayOf(int64_t unixSeconds) {
  int64_t days = unixSeconds / kDaySeconds;
  // Division rounds towards zero, so second -1 would land on day 0; one day less puts it on
  // 1969-12-31, a Wednesday (3).
  if (unixSeconds % kDaySeconds < 0) --days;
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

// The caller gets a copy. The default record has enableFeature off, so IsEventEnabled then answers
// false.
ZadudUvAruziraFirebaseData ZadudUvAruziraFirebaseDataHandler::Current() {
  const auto handler = std::dynamic_pointer_cast<ZadudUvAruziraFirebaseDataHandler>(
      ::DependencyResolver::Resolve<::ZadudUvAruziraFirebaseDataHandler>());
  return handler ? handler->zadudUvAruziraFirebaseData() : ZadudUvAruziraFirebaseData{};
}

void ZadudUvAruziraFirebaseDataHandler::Register() {
  ::DependencyResolver::Register<::ZadudUvAruziraFirebaseDataHandler, ZadudUvAruziraFirebaseDataHandler>();
}

}  // namespace events::tower
