/*
 * Finds the running event's rewards that are reached but unclaimed, marks them claimed, saves,
 * pays the milestones and builds the lines to show. The two Pending functions only look;
 * CollectPendingRewards works from the lists they return.
 */
#include "events/merge/board/PendingRewards.h"

#include <algorithm>

namespace Corvane::Modules::MergeEvent {
namespace {
using Progression::Modals::RewardProgression;

// An id with no saved entry counts as not unclaimed, so it is left out.
bool Unclaimed(const std::vector<RewardProgression>& list, int id) {
  return std::any_of(list.begin(), list.end(), [id](const RewardProgression& r) {
    return r.id == id && r.status == Progression::Modals::RewardStatus::Unclaimed;
  });
}
}  // namespace

std::vector<MilestoneReward> PendingMilestones(Progression::Modals::MergeEventProgression& progression,
                                               const EventMeta& event) {
  std::vector<MilestoneReward> pending;
  const auto* running = progression.GetCurrentEventProgression();
  // The rewards of one event must not be measured against the tokens of another, so a different id
  // gives an empty list.
  if (!running || running->id != event.id) return pending;
  // Reaching the exact amount is enough: 100 tokens unlock a milestone that requires 100.
  for (const auto& milestone : event.rewards.milestones)
    if (milestone.tokenRequired <= running->token && Unclaimed(running->milestones, milestone.id))
      pending.push_back(milestone);
  return pending;
}

std::vector<SpecialReward> PendingStickers(Progression::Modals::MergeEventProgression& progression,
                                           const EventMeta& event) {
  std::vector<SpecialReward> pending;
  const auto* running = progression.GetCurrentEventProgression();
  if (!running || running->id != event.id) return pending;
  for (const auto& sticker : event.rewards.special)
    if (sticker.tokenRequired <= running->token && Unclaimed(running->specialRewards, sticker.id))
      pending.push_back(sticker);
  return pending;
}

std::vector<PendingRewardLine> CollectPendingRewards(Progression::Modals::MergeEventProgression& progression,
                                                     const EventMeta& event, const PendingRewardGrant& grant) {
  // Both lists are copies taken before the claims below change any status; looking again
  // afterwards would leave nothing to pay or show.
  const std::vector<MilestoneReward> milestones = PendingMilestones(progression, event);
  const std::vector<SpecialReward> stickers = PendingStickers(progression, event);
  // Claimed and kept first: whatever happens after, none is paid twice.
  for (const auto& milestone : milestones) progression.CollectMilestone(milestone.id);
  for (const auto& sticker : stickers) progression.CollectSticker(sticker.id);
  if ((!milestones.empty() || !stickers.empty()) && grant.save) grant.save(false);

  std::vector<PendingRewardLine> lines;
  for (const auto& milestone : milestones) {
    if (grant.give) grant.give(milestone);
    // A milestone that gives a sticker is paid like the others but keeps its own line, so it does
    // not merge with consumables.
    if (milestone.category == RewardCategory::Sticker) {
      lines.push_back({true, milestone.id, milestone.type, milestone.counts, milestone.rewardGroupId});
      continue;
    }
    const auto [type, count] =
        grant.info ? grant.info(milestone) : std::pair<int, int64_t>{milestone.type, milestone.counts};
    // Lines merge by kind alone, and the first one's reward id and group stay: 5 and then 3 of one
    // kind become a single line of 8.
    auto same = std::find_if(lines.begin(), lines.end(),
                             [type = type](const PendingRewardLine& l) { return !l.sticker && l.type == type; });
    if (same != lines.end())
      same->count += count;
    else
      lines.push_back({false, milestone.id, type, count, milestone.rewardGroupId});
  }
  // These stickers do not pass through give: CollectSticker above was their whole grant. They
  // follow all the milestone lines.
  for (const auto& sticker : stickers) lines.push_back({true, sticker.id, 0, sticker.counts, {}});
  return lines;
}

}  // namespace Corvane::Modules::MergeEvent
