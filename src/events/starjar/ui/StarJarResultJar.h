#pragma once
// The star jar on the level result screen: the jar's fill toward the next
// unpaid milestone, the marker with the count riding up the jar on its
// twenty anchors, and the stars newly won flying from the result's stars
// into the jar. The stars are counted by the serving object before they
// fly; the jar shows them as each one lands, so leaving the result early
// loses none and counts none twice.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/starjar/StarJarViewsPort.h"

namespace events::starjar::ui {

class StarJarResultJar : public engine::Behaviour, public StarJarResultJarPort {
  TRV_COMPONENT(StarJarResultJar, "StarJarResultJar")

 public:
  // The jar itself, under this holder (which stays active: the holder's
  // routines run while the jar is hidden).
  engine::Ref<engine::GameObject> jarObject;
  engine::Ref<engine::ui::Image> imgJarFillLevelResult;
  // The top of the stretch shown.
  engine::Ref<engine::ui::Text> txtJarButtonStarsLevelResult;
  // The marker and its count.
  engine::Ref<engine::GameObject> levelCompleteJarTextObject;
  engine::Ref<engine::ui::Text> txtJarButtonAnimationText;
  // The marker's places along the jar, empty to full.
  std::vector<engine::Ref<engine::Transform>> mockPos;
  // The star templates (hidden), where each starts and where they fly to.
  std::array<engine::Ref<engine::GameObject>, 3> starObjects;
  std::array<engine::Ref<engine::Transform>, 3> starPositions;
  engine::Ref<engine::Transform> starDestinationPos;

  void Awake() override;
  void OnDestroy() override;

  // --- StarJarResultJarPort ---
  engine::GameObject* ResultJar() override { return jarObject.get(); }
  void UpdateResultJar(bool animate) override;
  void FlyStars(int stars) override;
  void DestroyAllStars() override;

  // The stars spawned for the current result and still flying.
  int StarsInFlight() const { return inFlight_; }

  // The jar opens (swells) as the won stars set off and closes (back to its
  // size) when the last one lands or the stars are taken away.
  void OpenLevelResultJarAnimation();
  void CloseLevelResultJarAnimation();
  bool jarOpen() const { return open_; }

 private:
  engine::Routine FillJar(bool animate);
  engine::Routine MoveStar(engine::GameObject* star, float delay);
  void PlaceMarker(float fill);

  std::vector<engine::Ref<engine::GameObject>> stars_;
  int inFlight_ = 0;
  bool open_ = false;
};

}  // namespace events::starjar::ui
