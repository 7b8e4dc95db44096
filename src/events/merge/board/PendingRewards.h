#pragma once
// The rewards of a merge event that were earned and not claimed, granted
// when the event ends: the running event's unlocked milestones (tokens
// reached, status Unclaimed) in the event's order, then its unlocked
// stickers. Every one is marked claimed and the progression saved before
// anything is paid, so a reward is paid once: a second look (a reopened
// screen, a restart after the save) finds nothing left. Milestones pay
// through the game's reward model (a reward group when the milestone names
// one); stickers only change the progression. For the list on screen,
// consumables of the same kind merge into one line (100, 200 and 50 coins
// show as 350); each sticker has a line of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "events/merge/data/EventCoreData.h"
#include "events/merge/flow/MergeEventProgression.h"

namespace Corvane::Modules::MergeEvent {

struct PendingRewardLine {
  bool sticker = false;
  int rewardId = 0;
  // The reward's kind (the module's number) and the merged count.
  int type = 0;
  int64_t count = 0;
  std::string rewardGroupId;
};

struct PendingRewardGrant {
  // Pays one milestone (HandleReward).
  std::function<void(const MilestoneReward&)> give;
  // The kind and count a milestone shows as (GetRewardInfo); its own type
  // and counts when absent.
  std::function<std::pair<int, int64_t>(const MilestoneReward&)> info;
  std::function<void(bool canUpdateToCloud)> save;
};

// What is left to collect, without changing anything.
std::vector<MilestoneReward> PendingMilestones(Progression::Modals::MergeEventProgression& progression,
                                               const EventMeta& event);
std::vector<SpecialReward> PendingStickers(Progression::Modals::MergeEventProgression& progression,
                                           const EventMeta& event);

// Marks, saves, then grants everything left; the lines to show.
std::vector<PendingRewardLine> CollectPendingRewards(Progression::Modals::MergeEventProgression& progression,
                                                     const EventMeta& event, const PendingRewardGrant& grant);

}  // namespace Corvane::Modules::MergeEvent
