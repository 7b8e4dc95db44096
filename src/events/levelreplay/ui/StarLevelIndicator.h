#pragma once
// A street's star-level marker on the city map: shown exactly while the
// street shows star levels (the feature on and opened, the street's
// star-level data carried and its last normal level won). It looks again on
// every screen change and whenever a level-replay bundle comes in.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

enum class StateID;

namespace events::levelreplay::ui {

class StarLevelIndicator : public engine::Behaviour {
  TRV_COMPONENT(StarLevelIndicator, "Corvane.Tarvello.LevelReplayability.StarLevelIndicator")

 public:
  int cityId = -1;
  engine::Ref<engine::GameObject> starLevelAnimObj;

  void SetStarLevelIndicator();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateChanged(StateID state);
};

}  // namespace events::levelreplay::ui
