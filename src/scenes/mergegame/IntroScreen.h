#pragma once
// The merge event's intro: the first tap on the event's HUD button opens it
// over the map (once the event's bundles are here) with the event's name, a
// word on how it plays and the time left; "Let's go!" and the back key enter
// the event's scene, whose hub comes next. Its close cross leaves the player
// on the map. The event is marked as introduced as the intro opens without a
// tutorial step, else when its button ends the step; from then on the button
// enters the event directly.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace mergegame {

class MergeIntroScreenView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeIntroScreenView, "Corvane.Modules.MergeEvent.View.IntroScreenView")
 public:
  engine::Ref<engine::ui::Text> txtTimerText;
  engine::Ref<engine::ui::Button> btnGoToEvent;
  // The tutorial step's words, while one is shown.
  engine::Ref<engine::ui::Text> txtFtueText;

  void Update() override;
  void OnActivate() override;
  void OnDeactivate() override;
  // Into the event's scene (the intro closes).
  void OnGoToEventButtonClicked();
  // The back key goes into the event, as the button does.
  bool HandleBackButton() override;

 private:
  bool TryAndRunFtue();
  void HideStep();
  bool stepShown_ = false;
  int64_t shownSeconds_ = -1;
};

// The map's place for the intro, over its HUD (made with the event's HUD button).
void BuildMergeIntroHost();
void RegisterIntroScreen();

}  // namespace mergegame
