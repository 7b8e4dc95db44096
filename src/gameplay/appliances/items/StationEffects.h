#pragma once
// Small scene behaviours of the stations: a glow that pulses by itself, the
// animation hooks of the taco street's hard-shell cooker and the editing tool
// that lays out the layers of a sandwich picture.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

// Pulses its own sprite's alpha between 0.5 and 1.0. The step is per frame,
// not per second, so the pulse runs faster at a higher frame rate; the game
// tuned `speed` that way and it is kept.
class GlowScript : public engine::Behaviour {
  TRV_COMPONENT(GlowScript, "GlowScript")
 public:
  static constexpr float kLow = 0.5f;
  static constexpr float kHigh = 1.0f;
  // Alpha per frame is speed times this.
  static constexpr float kStepPerSpeed = 0.1f;

  engine::Ref<engine::SpriteRenderer> sr;
  // The bounds as the scene shows them; the pulse uses kLow and kHigh.
  float lowLimit = kLow;
  float upLimit = kHigh;
  bool goingup = false;
  float speed = 0;  // scene data, typically 0.1 to 0.3
  engine::Color col;

  void Start() override;
  void Update() override;
};

// The hard-shell taco cooker's animation hooks, bound in the scene to its
// animation events and controls; the game's code calls neither.
class HardShellTacoCookerAnimator : public engine::Behaviour {
  TRV_COMPONENT(HardShellTacoCookerAnimator, "HardShellTacoCookerAnimator")
 public:
  // The taco street's cooker (TacoCooking) this animator belongs to; it keeps
  // a reference back (tacoCookingAnimatorRef). Nothing reads it.
  engine::Ref<engine::Behaviour> tacoCooking;
  engine::Ref<engine::Animator> anim;

  // Fires the trigger "TacoGoingIn".
  void StartTacoInGoingAnimation();
  // Fires the trigger "TacoComingOut".
  void StartTacoOutGoingAnimation();
};

// Lays out the active layers among the object's first eight children, from
// the top layer (child 7) down, each standing on the ones placed before it.
// An editing tool: the kitchens' own arranger does the same at run time
// with the sandwich kitchen's tables.
class EditorSandwichArranger : public engine::Behaviour {
  TRV_COMPONENT(EditorSandwichArranger, "EditorSandwichArranger")
 public:
  static constexpr int kLayers = 8;
  // Child 4 (the cheese layer) is drawn this much further right.
  static constexpr float kLayer4ShiftX = 0.06f;

  float newY = 0;
  float newX = 0;
  float tempOffsetY = -0.03f;  // world units down per shown layer
  std::vector<float> sandwich_Item_OffsetForY = std::vector<float>(kLayers, 0.0f);
  std::vector<float> sandwich_Item_OffsetForX = std::vector<float>(kLayers, 0.0f);

  void OnArrange();
};
