#pragma once
// The bubble-tea street's pretzel oven (street 10): a tap bakes one batch of
// pretzels; when it is done the oven opens and puts a pretzel on every free
// output slot up to its level's capacity.
//
// Calling order, as the bubble-tea kitchen uses it:
//   - Start: ChangeSpriteAccordingToUpgrade sets the oven up for the current levels;
//   - a tap on "Pretzel Oven Maker" while no tutorial step plays, or in the step
//     TapOnPretzelOven: StartingPretzelOven (nothing while a batch bakes);
//   - the kitchen serves a pretzel and hides its slot; at level end it hides
//     the first three slots and calls ResetpretzelOven.
//
// Scene layout: the oven models are alternatives (model 0 for levels 0 and 1,
// model L-1 for level L from 2 up), each with its raw pretzels as children
// named "Raw_Pretzel"; output slot i (pretzel[i]) has a sprite renderer, and
// its child 0 a box collider and the pretzel's ProductDetails.
//
// Upgrade records (Global::cityID's row): appliance entry 4 (level, capacity,
// preparation time in whole seconds) and product entry 3 (the pretzel's
// picture level and its price). The pretzel oven keeps its saved levels and
// times in super-chef mode.
//
// Deliberate choices: a capacity above the number of output slots fills the
// slots there are (with one warning), a level above the last model shows the
// last model, a picture table shorter than the level asked for gives its last
// entry, and set-up shows only the level's model.
//
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "gameplay/level/sprites/SpriteHolders.h"

class PretzelOvenMaker : public PretzelOvenMakerSprites {
  TRV_COMPONENT(PretzelOvenMaker, "PretzelOvenMaker")
 public:
  static constexpr int kApplianceEntry = 4;
  static constexpr int kPretzelProductEntry = 3;

  // The scene's oven: the first one created; when none is known, the scene's
  // PretzelOvenMaker is looked up and kept.
  static PretzelOvenMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Scene data and state, in the game's order (pretzelSprite and
  // pretzelSpriteName come from the holder)
  std::vector<engine::Ref<engine::GameObject>> pretzelOvenMakerUpgrade;  // the models
  engine::Ref<engine::GameObject> pretzelOvenOpen;
  engine::Ref<engine::GameObject> pretzelOvenClose;
  engine::Ref<engine::GameObject> ovenGlow;              // with a sprite renderer
  std::vector<engine::Ref<engine::GameObject>> pretzel;  // the output slots
  bool fadeIn = false;
  bool fadeOut = false;
  bool canStartpretzelOven = true;
  bool ismaking = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts one batch when the oven may start; otherwise nothing happens.
  void StartingPretzelOven();
  void ChangeSpriteAccordingToUpgrade();
  // After a level: the level's model shown with its raw pretzels hidden.
  void ResetpretzelOven();
  void SetBlenderOnLight() {}
  // Hides the glow.
  void SetBlenderOffLight();

  // One batch: one wait of the whole baking time, the ready ring, the pretzels.
  engine::Routine PreparePretzel();
  // The glow, white, its alpha swinging between 0.3 and 0.8 while ismaking holds.
  engine::Routine GlowPretzelOven();

  static void ResetForTests();

 private:
  // The model shown at appliance level `level`; null when there is none.
  engine::GameObject* ModelFor(int level) const;
  void ShowModel(int level, bool withRawPretzels);
  void FillSlots(int capacity);

  static inline engine::Ref<PretzelOvenMaker> _instance;
};
