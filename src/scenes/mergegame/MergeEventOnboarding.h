#pragma once
// The merge event's tutorial overlay in "MergeGame": it shows the step a
// FtueSignal brings (the guide, the step's sentence, the blocker dimming the
// screen at the step's opacity, "Tap to continue" for a step ending on a tap,
// the hand on the step's object) and raises the step's targets above the
// blocker so they still take taps; HideFtueSignal takes it all away again.
// While a step shows the back key is off. A tap anywhere on a tap-to-continue
// step asks the screen on view to complete it (TryToCheckNextFtueAndRunSignal).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/merge/flow/FtueSignals.h"

namespace mergegame {

class MergeEventOnboardingHandler : public engine::Behaviour {
  TRV_COMPONENT(MergeEventOnboardingHandler, "Corvane.Modules.MergeEvent.MergeEventOnboardingHandler")

 public:
  static constexpr int kSortingOrder = 60;

  engine::Ref<engine::GameObject> groupBlocker;
  engine::Ref<engine::ui::Image> normalBlocker;
  engine::Ref<engine::GameObject> groupCharacter;
  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::ui::Text> ftueText;
  engine::Ref<engine::GameObject> tapToContinue;
  engine::Ref<engine::GameObject> handObject;
  // The guide and the sentence, at the bottom or the top of the screen.
  engine::Ref<engine::ui::RectTransform> dialogGroup;

  void OnEnable() override;
  void OnDisable() override;

  void OnShowFtueSignalListener(const Corvane::Modules::MergeEvent::Signals::FtueSignal& step);
  void OnHideFtueSignalListener(const Corvane::Modules::MergeEvent::Signals::HideFtueSignal& hide);
  // The tap-to-continue area: completes the step when it asks for a tap.
  void CheckAndGoToNextStep();
  bool IsShowingStep() const { return showing_; }

 private:
  void Raise(engine::GameObject* target);
  void LowerAll();
  void LowerAllBut(const std::vector<engine::GameObject*>& kept);
  // Lays the guide and the sentence where they cover none of the step's
  // objects.
  void PlaceDialog();
  std::vector<engine::Ref<engine::GameObject>> ftueTargets_;
  bool showing_ = false;
};

// The overlay's objects under the scene's root, hidden until a step comes.
MergeEventOnboardingHandler* BuildMergeOnboarding();

}  // namespace mergegame
