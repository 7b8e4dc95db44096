#pragma once
// The waffle street's waffle maker. The kitchen's tap raises the kitchen's
// start permission (contracts::WaffleKitchen) and calls StartNow; the maker
// shuts its lid, cooks one batch for the bought level's time, then opens and
// stacks the batch on its slots, only the top waffle touchable. When a waffle
// from the stack has been placed or thrown away the kitchen calls Reset with
// its name, which frees that slot and makes the one below it touchable.
//
// Levels: the maker's pictures, batch and collider follow its appliance row
// (entry 1), the waffles' pictures the waffle's ingredient row (entry 0), both
// read as 3 in super-chef mode; a waffle's price is always at the bought level.
//
// Our guards: a batch larger than the scene's stack fills the stack and makes
// its top slot touchable; a level past the end of a lamp-place list leaves the
// lamps where they stand.
//
// Main thread only.

#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// Sprite arrays (inherited, by level): waffleOpenSprite, waffleCloseSprite,
// waffleBaseSprite, wafflesOverSlabSprite (read by the kitchen) and
// wafflesOverM_PlateSprite (the stack here; plates and order callouts).
class WaffleMaker : public WaffleMakerSprites {
  TRV_COMPONENT(WaffleMaker, "WaffleMaker")
 public:
  static constexpr int kApplianceRow = 1;
  static constexpr int kIngredientRow = 0;
  // The seconds after the first finished batch that the three-waffle mission
  // waits before it counts.
  static constexpr float kMissionWindowSeconds = 3.0f;
  static constexpr float kReadyEffectSeconds = 1.0f;

  static inline engine::Ref<WaffleMaker> _instance;
  static WaffleMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  engine::Ref<engine::GameObject> wafflemachineBase;
  engine::Ref<engine::GameObject> wafflemachineOpenClose;  // the lid
  engine::Ref<engine::GameObject> waffles;                 // scene data, not read
  // The stack's slots from the bottom; each name holds "Waffle_" and its index.
  std::vector<engine::Ref<engine::GameObject>> waffleStack;
  engine::Ref<engine::GameObject> wafflestackParent;  // scene data, not read
  engine::Ref<engine::ParticleSystem> fryerParticle;  // shown while a batch cooks
  engine::Ref<engine::GameObject> waffleRedLight;
  engine::Ref<engine::GameObject> waffleGreenLight;
  engine::Ref<engine::ParticleSystem> readyParticle;       // may be unassigned
  std::vector<AppetizerApplianceLightPos> waffleLightPos;  // by maker level
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::WaitForWaffleToCook,
                                                     InGameBoardingIDs::WaitWaffleForCooking_Level15};
  bool canStartWaffle = true;

  WaffleMaker();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void ChangeSpriteAccordingToUpgrade();
  // The level-1 machine is wider than the others.
  void ResizeWaffleMakerCollider(int upgradelevel);
  // Moves the lessons on, then starts a batch when none cooks and the kitchen
  // gave permission.
  void StartNow();
  engine::Routine PrepareWaffle();
  void SetFryerOnOffLight();
  engine::Routine StopReadyParticle();
  // Frees the stack slot whose index the name holds (the first of "0", "1",
  // "2" found; slot 0 when none).
  void Reset(std::string selectedObjectName);
  void CheckMake3WafflesIn7Seconds();

  // The levels in play: the maker's and the waffles'.
  static int MakerLevel();
  static int WaffleLevel();

 private:
  // Dresses slot i as a touchable-to-be waffle: shown, drawn, its record set.
  void FillSlot(engine::GameObject* slot);
};
