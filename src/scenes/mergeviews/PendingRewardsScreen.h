#pragma once
// The screen of the rewards a merge event left unclaimed when it ended. On
// opening it grants them all (CollectPendingRewards: marked and saved before
// paid) and lists them, one card per kind of consumable and per sticker.
// Collect (or the back key) takes the cards away one by one, half a second
// apart in real time, and a second after the last hands over (`onDone`:
// the completion, extension or expiry screen); it runs once.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "events/merge/board/PendingRewards.h"

namespace mergeviews {

struct PendingRewardsSetup {
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression* progression = nullptr;
  Corvane::Modules::MergeEvent::EventMeta event;
  Corvane::Modules::MergeEvent::PendingRewardGrant grant;
  std::function<void()> onDone;
  int sortingOrder = 30;
};

class PendingRewardsScreen : public engine::Behaviour {
  TRV_COMPONENT(PendingRewardsScreen, "Corvane.Modules.MergeEvent.View.PendingRewardView")
 public:
  void Update() override;
  // Collect: starts the hand-over once; later calls change nothing.
  void Collect();
  bool OnBack() {
    Collect();
    return true;
  }
  const std::vector<Corvane::Modules::MergeEvent::PendingRewardLine>& Lines() const { return lines_; }
  bool IsClaimed() const { return isClaimed_; }

 private:
  friend PendingRewardsScreen* OpenPendingRewards(PendingRewardsSetup setup);
  void Build();

  PendingRewardsSetup setup_;
  std::vector<Corvane::Modules::MergeEvent::PendingRewardLine> lines_;
  std::vector<engine::Ref<engine::GameObject>> cards_;
  bool isClaimed_ = false;
  bool done_ = false;
  float wait_ = 0;
};

PendingRewardsScreen* OpenPendingRewards(PendingRewardsSetup setup);

}  // namespace mergeviews
