#pragma once
// The truck level's jukebox button: the first jukeboxes handed out once the
// player reaches the level they are for, the jukebox lesson after them, and
// a tap that runs a jukebox (the waiting customers stay happy while it runs)
// or, with none held, opens the booster popup to buy some. The run itself,
// the hand-out's rule and the counts are the festival's (FestivalBoosters);
// this view shows them and takes the taps.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

class JukeBox : public engine::Behaviour {
  TRV_COMPONENT(JukeBox, "Corvane.Tarvello.RuvaneFestival.Ui.JukeBox")

 public:
  // The button, the view's first child: hidden until the player may use it.
  engine::Ref<engine::GameObject> buttonObj;
  engine::Ref<engine::ui::Text> jukeBoxRemainingText;
  // Shown for a second when a jukebox starts.
  engine::Ref<engine::GameObject> jukeBoxVFX;
  // How long one jukebox runs, in seconds of the level's clock.
  float jukeBoxPersistenTimer = 2.0f;
  // The lesson starts this long after the first jukeboxes are handed out.
  static constexpr float kLessonDelaySeconds = 5.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The button's tap.
  void EnableJukeBox();
  void UpdateBoosterCount();

 private:
  engine::Routine Unlock(engine::Ref<JukeBox> self);
  float vfxLeft_ = 0.0f;
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
