#pragma once
// The merge event's small popups over its screens, each on its own canvas
// over the event's frame, opened through the screen switcher:
//  - how to play (EvenInfoView): the basket, the merge and the serve in three
//    pictured steps; opening it marks the event's info as seen (kept), and a
//    tap anywhere, its cross or the back key closes it;
//  - no internet (InternetConnectionView): its OK, cross or the back key closes it.
// The three steps are also the level's own game-info popup (BuildHowToPlay).

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "events/merge/flow/MergeEventProgression.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace mergeviews {

// The three pictured steps of a level, on `panel` (740 x 320 of it about 35 units under its middle).
void BuildHowToPlay(engine::ui::Image* panel);

class EvenInfoView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(EvenInfoView, "Corvane.Modules.MergeEvent.View.EvenInfoView")
 public:
  Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression* progression = nullptr;
  std::function<void(bool)> save;
  void OnActivate() override;
  void OnCloseButtonClick() override;
};

class InternetConnectionView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(InternetConnectionView, "Corvane.Modules.MergeEvent.View.InternetConnectionView")
};

// The popups' objects (their root canvases), for the switcher's builders.
EvenInfoView* OpenEventInfo(Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression* progression,
                            std::function<void(bool)> save, int sortingOrder = 30);
InternetConnectionView* OpenInternetPopup(int sortingOrder = 40);

}  // namespace mergeviews
