#pragma once
// An appetizer station: the side-dish appliance a street kitchen keeps beside
// its main stations (the pasta street's garlic-bread oven, fryers, grills, the
// waffle and pancake makers, the soup pot, the steamer, the taco street's
// makers, the tandoor street's naan slicer, the festival truck's fryer and
// oven). A street scene holds one such object per station; the kitchens with
// several stations hold them in fields of their own (contracts/kitchens).
//
// Calling order, as the kitchens use it:
//   1. scene start (Start): the slots take their pictures, the lamps their
//      idle look, by street;
//   2. a tap on the station's tap target: the kitchen (on the barbecue,
//      tapas, ramen and taco streets after setting the tapped station's start
//      flag; on the tandoor street after choosing a slicer) calls StartNow on
//      `instance()`, which prepares the empty slots, disables the tap target
//      and starts the street's cooking run;
//   3. the run waits the preparation time, shows the ready look, fills every
//      empty slot with a ready portion and enables the tap target again;
//   4. a portion was served or thrown away: the kitchen hides it and calls
//      ResetAfterRightDelivery on the station that is the portion's
//      grandparent;
//   5. the automatic cookers of the barbecue, tapas and ramen streets are
//      started by the level screen and the kitchens (PrepareMacNCheeseAuto,
//      PrepareCroquetteAuto, PrepareGyozaAuto), the festival truck's runs by
//      its kitchen (FryBarbieFry, RoastJerkFish).
//
// Slots: potatoWedges[i] is the portion object of slot i, shown while a
// portion sits there; its parent is the slot's plate. It carries the portion
// record: ProductDetails on the served-dish stations and the empanada oven,
// ProductManager on the plate-side stations (the chips maker: on the slot's
// first child; the rice maker's bowls carry none).
//
// Levels: a station reads its level and capacity from one appliance record of
// the current street (contracts::UpgradeCatalogue); the level is 3 in super-chef mode
// (on the bakery street in the chef-event mode), else the record's
// upgradeLevel. Pictures follow the dish's product or ingredient record the
// same way. Every list is scene data; a list shorter than the slots a run
// asks for, or than the level it is read at, has the missing entries skipped,
// never read past its end, and a run fills no more slots than the station has.
//
// Sounds play only while the screen host shows the level screen; the cooking
// goes on on every screen, except where a station says otherwise. A station
// that is started off the level screen and cooks nothing gives its tap target
// back at once, so it can be started again.
//
// Main thread only. The runs are routines on the station they were started on
// (StartNow's station); the multi-station streets' runs reach their own
// station through the kitchen link.
//
// Split over: PotatoWedgesManager.cpp (life cycle, scene start, batch start,
// slot clearing, lamps and doors), AppetizerDishes.cpp (the served dishes and
// the festival truck), AppetizerPlateSide.cpp (the barbecue, tapas and ramen
// stations and the automatic cookers), AppetizerTaco.cpp (the taco makers),
// NaanSlicer.cpp (the tandoor street's slicer).

#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// --- Per-level records (one entry per upgrade level 0 to 3) ------------------------

// Where the appliance's red and green lamps stand at a level.
struct AppetizerApplianceLightPos {
  engine::Ref<engine::Transform> redLight;
  engine::Ref<engine::Transform> greenLight;
};

// The naan's path on the left slicer: element 0 of each list is used.
struct ItemPosSlicer {
  std::vector<engine::Ref<engine::Transform>> initialPos;
  std::vector<engine::Ref<engine::Transform>> MidPos;
  std::vector<engine::Ref<engine::Transform>> FinalPos;
};
// The same on the right slicer.
struct ItemPos2Slicer {
  std::vector<engine::Ref<engine::Transform>> initialPos;
  std::vector<engine::Ref<engine::Transform>> MidPos;
  std::vector<engine::Ref<engine::Transform>> FinalPos;
};

// appetizerUpgrade (portion pictures by level, element 0 the callout picture;
// spriteRaw the raw items' pictures), fryerSprite (idle and cooking pictures
// of the appliance by level) and tandoorNaanAppatizerSpriteName come from the
// sprite holder, which the level screen's sprite binding fills.
class PotatoWedgesManager : public PotatoWedgesManagerSprites {
  TRV_COMPONENT(PotatoWedgesManager, "PotatoWedgesManager")
 public:
  // Street ids the station branches on.
  static constexpr int kPastaStreet = 0;
  static constexpr int kPizzaStreet = 1;
  static constexpr int kTexMexStreet = 2;
  static constexpr int kBakeryStreet = 3;
  static constexpr int kSandwichStreet = 4;
  static constexpr int kOrientalStreet = 5;
  static constexpr int kBarbecueStreet = 6;
  static constexpr int kBreakfastStreet = 7;
  static constexpr int kTapasStreet = 13;
  static constexpr int kSpaceStreet = 14;
  static constexpr int kRamenStreet = 15;
  static constexpr int kTacoStreet = 16;
  static constexpr int kTandoorStreet = 17;
  // Seconds between the ready sound and the portions (the dumplings: 0.2).
  static constexpr float kReadyPause = 0.35f;
  static constexpr float kDumplingReadyPause = 0.2f;
  // Experience of one empanada.
  static constexpr int kEmpanadaXP = 15;

  // --- Scene data, in the game's order
  std::vector<engine::Ref<engine::SpriteRenderer>> raw;       // tap targets by product level, each with a box collider
  std::vector<engine::Ref<engine::GameObject>> potatoWedges;  // the slots' portion objects
  engine::Ref<engine::GameObject> soupPotTopOpenObj;          // may be absent
  engine::Ref<engine::GameObject> soupPotTopCloseObj;         // may be absent
  engine::Ref<engine::GameObject> openedDoor;
  engine::Ref<engine::GameObject> closedDoor;
  engine::Ref<engine::GameObject> greenLight;  // ready lamp
  engine::Ref<engine::GameObject> redLight;    // busy lamp
  engine::Ref<engine::GameObject> croquetteBlueLight;
  std::vector<engine::Ref<engine::GameObject>> rawAppetizer;  // raw items inside while cooking (rice maker: by level)
  engine::Ref<engine::SpriteRenderer> fryer;                  // the appliance picture
  engine::Ref<engine::ParticleSystem> fryerParticle;          // the cooking effect
  engine::Ref<engine::GameObject> fryerRedLight;
  engine::Ref<engine::GameObject> fryerGreenLight;
  engine::Ref<engine::ParticleSystem> readyParticle;  // the ready burst; may be absent
  std::vector<AppetizerApplianceLightPos> appetizerApplianceLightPos;
  engine::Ref<engine::GameObject> glowForAutoOvenBBQ;
  int autoOvenCapacityBBQ = 3;     // portions per automatic run
  int autoOvenCookingTimeBBQ = 3;  // seconds per automatic run
  engine::Ref<engine::GameObject> autoOven_RedLight;
  engine::Ref<engine::GameObject> autoOven_GreenLight;
  int autoOvenCapacityRamen = 3;
  int autoOvenCookingTimeRamen = 3;
  std::vector<engine::Ref<engine::GameObject>> glowForTacoChipsMaker;  // by level
  std::vector<engine::Ref<engine::GameObject>> redLightForMexicanRiceOpen;
  std::vector<engine::Ref<engine::GameObject>> greenLightForMexicanRiceOpen;
  std::vector<engine::Ref<engine::GameObject>> redLightForMexicanRiceClose;
  std::vector<engine::Ref<engine::GameObject>> greenLightForMexicanRiceClose;
  std::vector<engine::Ref<engine::GameObject>> redlightForTandoorNanSlicer;  // by level, left slicer
  std::vector<engine::Ref<engine::GameObject>> greenlightForTandoorNanSlicer;
  std::vector<engine::Ref<engine::GameObject>> redlightForTandoorNanSlicerRight;
  std::vector<engine::Ref<engine::GameObject>> greenlightForTandoorNanSlicerRight;
  int autoFryerCroquetteCapacityTapasTapas = 3;
  std::vector<engine::Ref<engine::Transform>> slicedNanPlate1Pos;  // by level
  std::vector<engine::Ref<engine::Transform>> slicedNanPlate2Pos;
  std::vector<engine::Ref<engine::Transform>> slicedNanPlate3Pos;
  std::vector<engine::Ref<engine::Transform>> slicedNanPlate4Pos;
  std::vector<ItemPosSlicer> itemPosSlicer;    // by level
  std::vector<ItemPos2Slicer> itemPos2Slicer;  // by level
  // Steps during which a run with tutorial time lasts Global::ftueCookingTime.
  std::vector<InGameBoardingIDs> ftueIdForCustomTime{
      InGameBoardingIDs::TapHereToMakeWaffels,   InGameBoardingIDs::TapOnChipsMaker,
      InGameBoardingIDs::TapOnNanSlicer,         InGameBoardingIDs::makeGarlicBreadMsg,
      InGameBoardingIDs::chickenWingsCookingMsg, InGameBoardingIDs::waitForMacNCheeseCooking,
      InGameBoardingIDs::waitForCornDogCooking,  InGameBoardingIDs::waitForGyozaPanToCook,
      InGameBoardingIDs::waitForTakoyakiToCook,  InGameBoardingIDs::TapOnRiceCookerToStartCooking,
      InGameBoardingIDs::TapOnWaffleMaker};
  std::vector<engine::Ref<engine::Animator>> slicerAnimatorLeft;  // by level
  std::vector<engine::Ref<engine::Animator>> slicerAnimatorRight;
  // The path of the naan run being started (copied into the move).
  engine::Vector3 initialPos{};
  engine::Vector3 midPos{};
  engine::Vector3 finalPos{};
  bool isPreparingAuto = false;                    // an automatic run is under way
  engine::Ref<engine::SpriteRenderer> glowRender;  // the pancake maker's glow
  bool isBaking = false;                           // keeps the glow pulsing
  bool fadeIn = false;
  bool fadeOut = false;

  // Seconds per run of the tapas street's automatic croquette fryer.
  static inline int autoFryerCroquetteTimeTapas = 3;

  // The registered station: the first one created; when none is registered,
  // the first station found in the scene is registered and returned. Null
  // when the scene has none.
  static PotatoWedgesManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Life cycle
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- Operations the kitchens call
  // Starts a batch on the current street's station or stations.
  void StartNow();
  // Clears the records of this station's empty slots after a portion was
  // served or thrown away.
  void ResetAfterRightDelivery();

  // --- Small operations of the runs
  // greenLight shown and redLight hidden when isGreen, the reverse otherwise.
  void SetLight(bool isGreen);
  // openedDoor shown and closedDoor hidden when isDoorOpen, the reverse otherwise.
  void SetDoorState(bool isDoorOpen);
  // The soup pot's lid, each object only if present.
  void SoupPotTopOpen();
  void SoupPotTopClose();
  // The appliance's own lamps to ready, placed for the station's level.
  void SetFryerOnOffLight();

  // --- Routine starters: each returns a new routine bound to this station,
  // which the caller runs with StartCoroutine on this station.
  // Served dishes (AppetizerDishes.cpp).
  engine::Routine FryPotaoWedges();
  engine::Routine FryChickenWings();
  engine::Routine FryCorn();
  engine::Routine PrepareWaffle();
  engine::Routine PrepareSoup();
  engine::Routine PrepareDumpling();
  engine::Routine FryPancake();
  engine::Routine FrySpaceKabab();
  engine::Routine FryBarbieFry();
  engine::Routine RoastJerkFish();
  // Plate-side stations and the automatic cookers (AppetizerPlateSide.cpp).
  engine::Routine PrepareMacNCheese();
  engine::Routine PrepareCornDog();
  engine::Routine PrepareCroquette();
  engine::Routine PrepareGyoza();
  engine::Routine PrepareTakoyaki();
  engine::Routine PrepareMacNCheeseAuto();
  engine::Routine PrepareCroquetteAuto();
  engine::Routine PrepareGyozaAuto();
  // Taco makers (AppetizerTaco.cpp).
  engine::Routine PrepareEmpanada();
  engine::Routine PrepareChips();
  engine::Routine PrepareMexicanRice();
  // The naan slicer (NaanSlicer.cpp).
  engine::Routine TandoorNanSlicerFunction();
  engine::Routine MoveNaan(float fryTime, int slicerNumber, engine::Vector3 initalPosition, engine::Vector3 midPosition,
                           engine::Vector3 finalPosition, engine::GameObject* movingObject);
  engine::Routine MoveNaan2(float fryTime, int slicerNumber, engine::Vector3 initalPosition,
                            engine::Vector3 midPosition, engine::Vector3 finalPosition,
                            engine::GameObject* movingObject);
  // Enables the blade animation of the slicer the kitchen chose.
  void SetStartSliceranimation();
  // Hands the sliced naan of slicer slicerNum (1 left, 2 right) to its plates.
  void NaanReady(int slicerNum);
  // The ready burst stopped and hidden one second later.
  engine::Routine StopReadyParticle();
  // The pancake maker's glow, pulsing while isBaking.
  engine::Routine PancakeBakinGlowEffect();

  static void ResetForTests();

 private:
  // The served-dish member of a single-station street other than the pasta street.
  engine::Routine CookServedDish(int street);
  engine::Routine FestivalRun(bool oven);
  engine::Routine MoveNaanOn(bool right, float fryTime, int slicerNumber, engine::Vector3 from, engine::Vector3 mid,
                             engine::Vector3 to, engine::Ref<engine::GameObject> moving);

  // StartNow's parts (PotatoWedgesManager.cpp).
  void StartSingleStation(int street);
  void StartBarbecue();
  void StartTapas();
  void StartRamen();
  void StartTaco();
  // Scene start's parts.
  void SetUpSlots(int street);
  void SetUpNaanSlicer();
  // The naan slicer's level for its scene objects (the bought one).
  static int NaanSlicerObjectLevel();

  // The slots a run of capacity C reaches: C, but no more than the station has.
  int SlotsFor(int capacity) const;

  static inline engine::Ref<PotatoWedgesManager> _instance;
  static inline int liveStations_ = 0;
};
