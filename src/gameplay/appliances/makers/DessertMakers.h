#pragma once
// The street makers of desserts and drinks: the ice-cream street's
// candy-floss maker, the donut street's hot-chocolate dispenser and the
// bubble-tea street's six juice machines. They follow the pattern of the
// frying makers (StreetMakers.h): a start flag, a run of three steps (wait,
// ready sound and 0.35 s, lay out), output slots the kitchen frees, and the
// tutorial time during their lesson steps. What each adds:
//   - the candy-floss maker needs a fresh permission from the ice-cream
//     kitchen for every start (contracts::IceCreamKitchen), moves its lesson
//     on before the ready pause, and with the street's auto-cooker makes
//     three cones every 3 seconds whatever the levels;
//   - the hot-chocolate dispenser shows one dispenser object per appliance
//     level, whose lamps and animation follow the pouring;
//   - the juice machines run side by side, one jug each, always at the
//     bought appliance level: super-chef mode changes neither their wait nor
//     their pictures.
//
// Slots addressed by index stop at the end of the scene's list, and picture
// tables are read with the index clamped into the table (MakerDetail.h).
//
// Main thread only.

#include <string>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// The ice-cream street's candy-floss maker. The kitchen sets the body's
// picture (candyFlossMakerBase); the cones' pictures are the kitchen's
// (IcecreamKitchenManagerSprites). The animator on the maker's object runs
// only while it makes floss.
class CandyFlossMaker : public engine::Behaviour {
  TRV_COMPONENT(CandyFlossMaker, "CandyFlossMaker")
 public:
  static constexpr int kApplianceRow = 1;
  static constexpr int kIngredientRow = 0;
  // The auto-cooker's batch and wait, whatever the levels.
  static constexpr int kAutoCookerCapacity = 3;
  static constexpr float kAutoCookerSeconds = 3.0f;
  // candyFlossLightPos entry of the auto-cooker's lamps.
  static constexpr int kAutoCookerLightPos = 4;

  static inline engine::Ref<CandyFlossMaker> _instance;
  static CandyFlossMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  engine::Ref<engine::GameObject> candyFlossMakerBase;
  // The output slots ("CandyFlawsCone_<index>"); the cone's first child is
  // the floss and carries the collider.
  std::vector<engine::Ref<engine::GameObject>> candyFlossCone;
  engine::Ref<engine::ParticleSystem> fryerParticle;  // the spinning floss
  engine::Ref<engine::GameObject> candyFlossRedLight;
  engine::Ref<engine::GameObject> candyFlossGreenLight;
  // Lamp places for appliance levels 0 to 3, then the auto-cooker's (the
  // appetizer stations' record).
  std::vector<AppetizerApplianceLightPos> candyFlossLightPos;
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::WaitForCandyFloss};
  bool canStartCandyFloss = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts a run when the maker is idle and the kitchen gave permission.
  void StartNow();
  engine::Routine PrepareCandyFloss();
  // The red lamp while the floss spins, the green one otherwise, both at the
  // places of the bought level (or of the auto-cooker).
  void SetFryerOnOffLight();
  // Kept for the kitchens' calls; changes nothing.
  void Reset(std::string selectedObjectName);
};

// The hot-chocolate dispenser of one appliance level: its lamps (either may
// be unassigned) and its animator's pouring switch.
class HotChocolateDispenserData : public engine::Behaviour {
  TRV_COMPONENT(HotChocolateDispenserData, "HotChocolateDispenserData")
 public:
  engine::Ref<engine::GameObject> redLightObj;
  engine::Ref<engine::GameObject> greenLightObj;
  std::string animkey;                     // a boolean parameter of the animator (scene data)
  engine::Ref<engine::Animator> animator;  // its own object's when unassigned

  void OnEnable() override;
  // Both lamps on while pouring and both off otherwise; the animation follows.
  void SetFryerOnOffLight(bool isfrying);
  void DisableAllObjs();
  void SetAnimation(bool val);
};

// The donut street's hot-chocolate dispenser. hotChocolateMugDeliverySprite
// (the mug on a plate) is read by the donut kitchen and the order callouts.
class HotChocolateDispenser : public HotChocolateDispenserSprites {
  TRV_COMPONENT(HotChocolateDispenser, "HotChocolateDispenser")
 public:
  static constexpr int kApplianceRow = 5;
  static constexpr int kIngredientRow = 2;
  // The street level whose lesson goes on to adding the hot chocolate.
  static constexpr int kLessonLevel = 3;

  static inline engine::Ref<HotChocolateDispenser> _instance;
  static HotChocolateDispenser* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  std::vector<engine::Ref<HotChocolateDispenserData>> hotChocolateDispensers;  // by appliance level
  // The output slots; a mug's first child carries its record and collider.
  std::vector<engine::Ref<engine::GameObject>> hotChocolateMugs;
  bool canstartDispenser = true;

  HotChocolateDispenser();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void StartNow();
  engine::Routine PrepareHotChocolate();
  void ChangeSpriteAcordingToUpgrade();
  void SetLightIndicator(bool val);
};

// One juice machine of the bubble-tea street.
struct JuiceMakerClass {
  std::string name;
  engine::Ref<engine::GameObject> juiceMaker;            // the machine's body
  engine::Ref<engine::GameObject> juiceMakerJuice;       // the full jug
  engine::Ref<engine::GameObject> juiceMakerJuiceEmpty;  // the empty jug
  engine::Ref<engine::ParticleSystem> paritclemaking;    // the blending effect
  engine::Ref<engine::GameObject> paritcledrag;          // the fruit the kitchen drops in
  engine::Ref<engine::GameObject> redLight;
  engine::Ref<engine::GameObject> greenLight;
  std::vector<engine::Ref<engine::Transform>> redLightPos;    // by appliance level
  std::vector<engine::Ref<engine::Transform>> greenLightPos;  // by appliance level
};

// On the parent of a machine's jug: whether the jug holds a finished juice,
// and which machine it is (scene data).
class JuiceDetails : public engine::Behaviour {
  TRV_COMPONENT(JuiceDetails, "JuiceDetails")
 public:
  bool isItemReady = false;
  int ID = 0;
};

// The six juice machines. Each has its own cycle: ready (may be started),
// blending (the jug shows and can be touched, isItemReady still false), full
// (isItemReady set) and ready again once the kitchen took or poured away the
// juice (the kitchen sets isjuiceMakersReady again).
//
// Sprite arrays (inherited; bound from the scene's names), by appliance level:
// juicemakerbaseSprite, juicemakerEmptySprite, juicemakerFillSprite.
class JuiceMaker : public JuiceMakerSprites {
  TRV_COMPONENT(JuiceMaker, "JuiceMaker")
 public:
  static constexpr int blackberryAndBlueberry = 0;
  static constexpr int coconutAndVanilla = 1;
  static constexpr int strawberryAndRaspberry = 2;
  static constexpr int taroLavender = 3;
  static constexpr int lime_Matcha = 4;
  static constexpr int mangoAndPassionFruit = 5;
  static constexpr int kMachines = 6;
  static constexpr int kApplianceRow = 0;

  static inline engine::Ref<JuiceMaker> _instance;
  static JuiceMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests() { _instance = nullptr; }

  std::vector<JuiceMakerClass> juiceMakers = std::vector<JuiceMakerClass>(kMachines);  // by machine id
  std::vector<bool> isjuiceMakersReady = std::vector<bool>(kMachines, true);
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{InGameBoardingIDs::WaitForLimeJuice};

  JuiceMaker();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts machine id's run; the kitchen has checked that it is ready. An id
  // that names no machine starts nothing.
  void StartJuicemaker(int id);
  engine::Routine PrepareJuice(int id);
  void SetBlenderOnLight(int id);
  void SetBlenderOffLight(int id);
  void ChangeSpriteAccordingToUpgrade();

  // The fruit of a started machine flying into its jug (the kitchen runs it
  // on itself with the machine's paritcledrag): a hop up and over, a shrink
  // into the jug, then the fruit hidden at its starting place and size and
  // machine id's run started, 0.6 s after the first frame.
  static engine::Routine AnimnateInregrdientPicker(engine::Transform* ingriedient, int id);

  // The ingredient row whose price a machine's juice earns, and its juice's id.
  static int IngredientRowOf(int id);
  static int IngredientIdOf(int id);

 private:
  JuiceMakerClass* Machine(int id);
};
