#pragma once
// Which merge event is active, when it ends and how it ends. Live ops decide
// which event ids exist and are switched on; the player plays one event at a
// time for its duration from the moment it started, then waits out the
// cool-down (counted from the last event's end) before the next one. An
// event id is played once; NewEventFirst offers the highest id left,
// OldEventFirst the lowest. A running event that live ops drop, or all
// events switched off, is force-closed.
//
// The schedule works on the port's live records (the progression changes in
// place) and asks its owner to save through `save` (true: with the cloud
// copy). `now` is the clock time in whole seconds since 1970 (UTC).

#include <cstdint>
#include <functional>
#include <vector>

#include "events/merge/data/EventCoreData.h"
#include "events/merge/data/LiveOpsRecords.h"
#include "events/merge/energy/LiveOpsSettings.h"
#include "events/merge/flow/MergeEventProgression.h"

namespace Corvane::Modules::MergeEvent {

// The screens the end flow opens (the module's EventScreen numbers).
enum class EndScreen { EventComplete = 11, PendingRewards = 12, EventExpire = 13, EventExtension = 15 };

struct ActiveEvent {
  uint8_t id = 0;
  // A new event to start (id above 0) or a running one to close (id 0).
  bool changed = false;
  const EventMeta* meta = nullptr;
};

class EventSchedule {
 public:
  struct Records {
    const MergeEventLiveOpsInfo& core;
    const ExtensionDealLiveOpsInfo& extension;
    const EnergySystem::LiveOps::LiveOpsSettings& energy;
    const std::vector<EventMeta>& events;
    Progression::Modals::MergeEventProgression& progression;
  };

  EventSchedule(Records records, std::function<int64_t()> now, std::function<void(bool)> save);

  ActiveEvent GetActiveEventId();
  std::vector<uint8_t> GetPossibleNewEvents() const;
  // Minutes after the last played event's end; true without a played event.
  bool IsCoolDownDoneBasedOnLastEvent(int64_t minutes);
  void AddNewEventInGameProgression(const EventMeta& meta);
  // The current event's end: its start plus the duration, or an extension's end.
  void PrepareForEventEndTime();
  bool CheckCurrentEventExpiry();
  EndScreen EndFlowScreen();
  bool IsEligibleForEventCompletePopup();
  bool IsEligibleForExtensionDeal();
  bool IsLevelsPendingToPlay();
  int GetRewardCountForStatus(Progression::Modals::RewardStatus status);
  std::vector<GenericRewardData> GetUnclaimRewardInfo();
  void ExpireCurrentEvent();
  void CompleteCurrentEvent();
  void ForceClosedEvent();
  // The event's starting energy, once per event.
  void GiveOneTimePerEventData();
  const EventMeta* MetaOf(uint8_t id) const;
  const EventMeta* CurrentMeta();

 private:
  Records r_;
  std::function<int64_t()> now_;
  std::function<void(bool)> save_;
};

}  // namespace Corvane::Modules::MergeEvent
