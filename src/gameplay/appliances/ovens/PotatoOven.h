#pragma once
// The alpine street's potato oven (street 12): a tap bakes one batch of potato
// skins; when it is done the oven opens and lays a plated portion out on every
// free output slot up to its level's capacity.
//
// Calling order, as the alpine kitchen uses it:
//   - Start: ChangeSpriteAccordingToUpgrade sets the oven up for the current levels;
//   - a tap on "PotatoOven" while no tutorial step plays: StartingPotatoOven
//     (nothing while a batch bakes); the kitchen plays its own tap sound;
//   - the kitchen serves a plated portion and hides its potato object; at
//     level end it hides the first three potato objects and calls ResetpotatoOven.
//
// Scene layout: each rack's child 0 is its raw potato ("Raw_Potato"); output
// slot i (potatoPlate[i]) holds the plated item as child 0, which carries a
// box collider, a sprite renderer and a ProductManager, and whose child 3 is
// the potato picture on the plate (potato[i], by which a slot counts as
// occupied while it is active in the hierarchy).
//
// Upgrade records (Global::cityID's row): appliance entry 4 (level, capacity,
// preparation time in whole seconds) and ingredient entry 2 (the potato
// skins' picture level). Super-chef mode reads level 3 for the racks, the
// capacity and the idle pictures, and bakes for Global::superChefModeCookingTime.
//
// Deliberate choices: a capacity above the number of output slots fills the
// slots there are (with one warning), and a picture table shorter than the
// level asked for gives its last entry, instead of reading past the ends of
// the lists.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

class PotatoOven : public engine::Behaviour {
  TRV_COMPONENT(PotatoOven, "PotatoOven")
 public:
  static constexpr int kApplianceEntry = 4;
  static constexpr int kPotatoSkinsEntry = 2;

  // The scene's oven: the first one created; when none is known, the scene's
  // PotatoOven is looked up and kept.
  static PotatoOven* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Scene data and state, in the game's order
  engine::Ref<engine::GameObject> ovenGlow;                        // with a sprite renderer
  std::vector<engine::Ref<engine::GameObject>> ovenLights;         // one per baking stage
  std::vector<engine::Ref<engine::GameObject>> potatoOvenUpgrade;  // the racks; 1, 2 or 3 shown by level
  engine::Ref<engine::GameObject> potatoOvenOpen;
  engine::Ref<engine::GameObject> potatoOvenClose;
  engine::Ref<engine::GameObject> potatoSwitchOn;
  engine::Ref<engine::GameObject> potatoSwitchOff;
  std::vector<engine::Ref<engine::GameObject>> potatoPlate;  // the output slots
  std::vector<engine::Ref<engine::GameObject>> potato;       // each slot's potato picture
  engine::SpritePtr potatoPlateSprite;                       // scene value, unused
  std::string potatoPlateSpriteName;                         // scene value, unused
  bool fadeIn = false;                                       // the glow is falling
  bool fadeOut = false;                                      // the glow is rising
  bool canStartPotatoOven = true;
  bool ismaking = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts one batch when the oven may start; otherwise nothing happens.
  void StartingPotatoOven();
  // The oven's racks, plate slots, pictures, doors, switch and glow for the
  // current levels.
  void ChangeSpriteAccordingToUpgrade();
  // After a level: the level's rack shown with its raw potato hidden.
  void ResetpotatoOven();

  // One batch: three stages of a third of the baking time, one light each,
  // the ready ring, then the portions.
  engine::Routine PreparePotato();
  // The glow, white, its alpha swinging between 0.1 and 1.0 while ismaking holds.
  engine::Routine GlowPotatoOven();

  static void ResetForTests();

 private:
  // The level the oven's parts follow: 3 in super-chef mode.
  static int OvenLevel();
  void ShowRacks(int level, bool withRawPotatoes);
  void FillSlots(int capacity);

  static inline engine::Ref<PotatoOven> _instance;
};
