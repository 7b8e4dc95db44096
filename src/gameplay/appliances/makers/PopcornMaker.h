#pragma once
// The popcorn street's popcorn machine, where every bucket starts. The
// kitchen's tap on "PopcornMaker" raises the kitchen's start request
// (contracts::PopcornKitchen) and calls StartNow; the machine closes, cooks
// one batch for the bought level's time with its raw corn, cooking effect,
// fryer effect and red light, then fills the first bowls of its stack with
// plain popcorn. The player drags a bowl's popcorn on into the mixing bowl or
// a bag; when it has been used or thrown away the kitchen calls Reset with
// the bowl's name, and when a dragged bowl copy flies home ResetPopcornBowl.
//
// Levels: the machine's pictures, lamp places and batch size follow its
// appliance row (entry 1), the popcorn's picture the plain popcorn's
// ingredient row (entry 0), both read as 3 in super-chef mode; the wait and
// the popcorn's price always use the bought level.
//
// Each bowl carries an IngredientDetails and a box collider; its first child
// is the popcorn on it. A bowl with its collider on holds popcorn ready to
// take.
//
// Our guards: a batch larger than the scene's stack fills the stack; a level
// past the end of the lamp-place list leaves the lamps at their origin.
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

// Sprite arrays (inherited, by level, filled by the level-start binding):
// popcornCloseSprite, popcornBaseSprite, PopcornRawSprite, popcornBowlSprite,
// popcornOver_BowlSprite (the bowls here), popcornOver_MixBowlSprite and
// popcornOver_BagSprite (read by the kitchen for the mixing bowl and bags).
class PopcornMaker : public PopcornMakerSprites {
  TRV_COMPONENT(PopcornMaker, "PopcornMaker")
 public:
  static constexpr int kApplianceRow = 1;
  static constexpr int kIngredientRow = 0;
  // The experience of one bowl of plain popcorn.
  static constexpr int kPopcornXP = 2;
  static constexpr float kReadyEffectSeconds = 1.0f;

  static inline engine::Ref<PopcornMaker> _instance;
  // The registered machine, else the scene's (then registered).
  static PopcornMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  engine::Ref<engine::GameObject> popcornMachineBase;
  engine::Ref<engine::GameObject> popcornMachineOpenClose;  // the lid
  engine::Ref<engine::GameObject> preparingItem;            // the raw corn, while cooking
  engine::Ref<engine::GameObject> preparingEffect;          // cooking look of levels 0 and 1
  engine::Ref<engine::GameObject> preparingEffect2;         // cooking look of levels 2 and 3
  engine::Ref<engine::GameObject> popcornsBowlParent;       // scene data, not read
  // The bowls in order; each name holds its index ("PopcornBowl_0" ...).
  std::vector<engine::Ref<engine::GameObject>> popcornBowlStack;
  // Covers of the bowls the level does not give yet (the kitchen shows them).
  std::vector<engine::Ref<engine::GameObject>> popcornBowlLock;
  engine::Ref<engine::ParticleSystem> fryerParticle;  // runs while a batch cooks
  engine::Ref<engine::GameObject> popcornRedLight;
  engine::Ref<engine::GameObject> popcornGreenLight;
  engine::Ref<engine::ParticleSystem> readyParticle;        // may be unassigned
  std::vector<AppetizerApplianceLightPos> popcornLightPos;  // by machine level
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::popcornTapOnPopcornMaker};
  bool canStartPopcorn = true;

  PopcornMaker();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts a batch when the machine is idle and the kitchen's start request
  // is pending; otherwise nothing.
  void StartNow();
  engine::Routine PreparePopcorn();
  // Red while the fryer effect shows, green otherwise; then PopcornLightPos.
  void SetFryerOnOffLight();
  // Both lamps to the places of the level in play.
  void PopcornLightPos();
  void ChangeSpriteAccordingToUpgrade();
  engine::Routine StopReadyParticle();
  // The popcorn of the named bowl drawn again (a dragged copy came home).
  void ResetPopcornBowl(std::string selectedObjectName);
  // Empties the named bowl (its popcorn used or thrown away) and lowers the
  // start request. Bowl from the name: the first of "0", "1", "2" it holds,
  // bowl 0 when none.
  void Reset(std::string selectedObjectName);
  // The machine's collider for a level (the level-1 machine is wider).
  void ResizeWaffleMakerCollider(int upgradelevel);

  // The levels in play: the machine's and the popcorn's.
  static int MakerLevel();
  static int PopcornLevel();

 private:
  engine::Ref<engine::GameObject> shownEffect_;  // the cooking look StartNow showed
};
