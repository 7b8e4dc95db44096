#pragma once
// The last screens of a merge event, shown in "MergeGame" by its end flow.
//
// The expiry screen closes the event as it opens (marked Expired, no active
// event, kept with the cloud copy) and, when another event can follow, counts
// down to the end of the cool-down after this one's end (zero once passed).
// The completion screen closes the event as completed, ended now. Each says so
// with the event's name; OK, the back key and the frame's back button leave
// for the map the player came from.
//
// ShowEndFlow opens the end flow's first screen: the unclaimed rewards, else
// the completion, the extension deal or the expiry (the expiry stands in for
// the extension deal while the game has no screen for it).

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace events::merge {
class MergeEventPort;
}

namespace mergegame {

class MergeExpireScreenView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeExpireScreenView, "Corvane.Modules.MergeEvent.View.ExpireScreenView")
 public:
  // The countdown to the next event's earliest start; hidden when none can follow.
  engine::Ref<engine::GameObject> goTimerParent;
  engine::Ref<engine::ui::Text> txtTimerText;
  // Whole seconds since 1970 of the next event's earliest start; 0 for none.
  int64_t nextEventAt = 0;

  void Update() override;
  void OnCloseButtonClick() override;
  // Leaves the event, even while a loader shows.
  bool HandleBackButton() override;

 private:
  int64_t shownSeconds_ = -1;
};

class MergeEventCompleteView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeEventCompleteView, "Corvane.Modules.MergeEvent.View.EventCompleteView")
 public:
  void OnCloseButtonClick() override;
};

void RegisterMergeEndScreens();
void ShowEndFlow(events::merge::MergeEventPort& port);

}  // namespace mergegame
