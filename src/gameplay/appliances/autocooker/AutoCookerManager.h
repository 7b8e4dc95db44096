#pragma once
// The auto-cooker: a kitchen booster bought per street. On the pan streets
// (pasta 0, tex-mex 2, oriental 5, breakfast 7, space street 14) it replaces
// the frying pans: each pan item gets a travelling pan that carries a raw item
// from its entry point (target [0]) to its cooking spot ([1]), cooks it there
// for fillTime seconds and leaves it at its serve spot ([2]), where the player
// takes it like a cooked item from a frying pan. On the alpine street (12) it
// replaces the sausage maker: three slots each produce a raw sausage in 3 s.
//
// Only the record of the current street (Global::cityID) is used. The level
// session starts it when the level-goal popup closes (StartBoth, or the
// alpine roller and slots), through contracts::AutoCookers, which the live
// manager serves. The street kitchens restart a pan with
// ResetAfterPuttingOnRightPlace(pan id) once its item was put on a plate or
// thrown away; they recognise an auto-cooker item by finding the manager on
// the item's grandparent (the pans are direct children of the manager's
// object, named "AutoCooker" on the pasta street).
//
// Pan ids: pasta 0 red sauce, 1 white sauce; tex-mex 0 quesadilla, 1 chicken
// steak, 2 chimichanga; oriental 0 tofu, 1 fish, 2 steak; breakfast 0 egg,
// 1 bacon, 2 sausage; space street 0 star steak, 1 grilled space crab, 2 astro
// burrito; alpine slots 0 to 2 ("SausageRaw_4" to "SausageRaw_6").
//
// When a serve leg ends, a pan's item (its first child) carries the cooked
// item name (pasta "Ingredient1_Cooked<level>" / "Ingredient5_Cooked<level>_<pan
// level>", else "Quesadilla", "ChickenSteak", "Chimichanga", "Tofu", "Fish",
// "Steak", "Eggs", "Bacon", "Sausage", "StarSteak", "GrilledSpaceCrab",
// "AstroBurrito"), its IngredientDetails ID, price and XP, the cooked sprite,
// and a collider that is on.
//
// Main thread only; everything runs in this component's routines.

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

// --- The per-street records (scene references) ------------------------------

// Pasta street.
struct AutoCookerPan {
  engine::Ref<engine::GameObject> redSaucePan;
  engine::Ref<engine::GameObject> whiteSaucePan;
  engine::Ref<engine::ParticleSystem> friedParticleRedSauce;
  engine::Ref<engine::ParticleSystem> friedParticleWhiteSauce;
  engine::Ref<engine::ParticleSystem> fryingParticleRedSauce;
  engine::Ref<engine::ParticleSystem> fryingParticleWhiteSauce;
  // [0] entry point, [1] cooking spot, [2] serve spot.
  std::vector<engine::Ref<engine::GameObject>> redSaucePanTarget;
  std::vector<engine::Ref<engine::GameObject>> whiteSaucePanTarget;
};

// Tex-mex street.
struct AutoCookerPanTexMex {
  engine::Ref<engine::GameObject> quesadillaPan;
  engine::Ref<engine::GameObject> chickenSteakPan;
  engine::Ref<engine::GameObject> chimichangaPan;
  // The idle and the cooking look of each cooking spot; one of a pair is shown.
  engine::Ref<engine::GameObject> quesadillaAutoCookerIdle;
  engine::Ref<engine::GameObject> quesadillaAutoCookerCooking;
  engine::Ref<engine::GameObject> chickenSteakAutoCookerIdle;
  engine::Ref<engine::GameObject> chickenSteakAutoCookerCooking;
  engine::Ref<engine::GameObject> chimichangaAutoCookerIdle;
  engine::Ref<engine::GameObject> chimichangaAutoCookerCooking;
  engine::Ref<engine::ParticleSystem> friedParticleQuesadilla;
  engine::Ref<engine::ParticleSystem> friedParticleChickenSteak;
  engine::Ref<engine::ParticleSystem> friedParticleChimichanga;
  engine::Ref<engine::ParticleSystem> fryingParticleQuesadilla;
  engine::Ref<engine::ParticleSystem> fryingParticleChickenSteak;
  engine::Ref<engine::ParticleSystem> fryingParticleChimichanga;
  std::vector<engine::Ref<engine::GameObject>> quesadillaPanTarget;
  std::vector<engine::Ref<engine::GameObject>> chickenSteakPanTarget;
  std::vector<engine::Ref<engine::GameObject>> chimichangaPanTarget;
  // The station's raw-item display, one object per ingredient upgrade level.
  std::vector<engine::Ref<engine::GameObject>> quesadillaRaw;
  std::vector<engine::Ref<engine::GameObject>> chickenSteakRaw;
  std::vector<engine::Ref<engine::GameObject>> chimichangaRaw;
};

// The sausage pan's scene references, under the same names on the breakfast
// street, where it travels, and on the alpine street, which keeps the set
// unused.
struct AutoCookerSausagePan {
  engine::Ref<engine::GameObject> sausagePan;
  engine::Ref<engine::GameObject> sausageAutoCookerIdle;
  engine::Ref<engine::GameObject> sausageAutoCookerCooking;
  engine::Ref<engine::ParticleSystem> friedParticleSausage;
  engine::Ref<engine::ParticleSystem> fryingParticleSausage;
  std::vector<engine::Ref<engine::GameObject>> sausagePanTarget;
  std::vector<engine::Ref<engine::GameObject>> sausageRaw;
};

// Breakfast street (the game's spelling): egg, bacon and the sausage pan.
struct AutoCookerBreakgast : AutoCookerSausagePan {
  engine::Ref<engine::GameObject> eggPan;
  engine::Ref<engine::GameObject> baconPan;
  engine::Ref<engine::GameObject> eggAutoCookerIdle;
  engine::Ref<engine::GameObject> eggAutoCookerCooking;
  engine::Ref<engine::GameObject> baconAutoCookerIdle;
  engine::Ref<engine::GameObject> baconAutoCookerCooking;
  engine::Ref<engine::ParticleSystem> friedParticleEgg;
  engine::Ref<engine::ParticleSystem> friedParticleBacon;
  engine::Ref<engine::ParticleSystem> fryingParticleEgg;
  engine::Ref<engine::ParticleSystem> fryingParticleBacon;
  std::vector<engine::Ref<engine::GameObject>> eggPanTarget;
  std::vector<engine::Ref<engine::GameObject>> baconPanTarget;
  std::vector<engine::Ref<engine::GameObject>> eggkRaw;
  std::vector<engine::Ref<engine::GameObject>> baconRaw;
};

// Oriental street: one light per pan, on from the moment its item reaches the
// cooking spot until the pan is started again.
struct AutoCookerPanAsian {
  engine::Ref<engine::GameObject> tofuPan;
  engine::Ref<engine::GameObject> fishPan;
  engine::Ref<engine::GameObject> steakPan;
  engine::Ref<engine::GameObject> GreenLight1;
  engine::Ref<engine::GameObject> GreenLight2;
  engine::Ref<engine::GameObject> GreenLight3;
  engine::Ref<engine::GameObject> tofuAutoCookerIdle;
  engine::Ref<engine::GameObject> tofuAutoCookerCooking;
  engine::Ref<engine::GameObject> fishAutoCookerIdle;
  engine::Ref<engine::GameObject> fishAutoCookerCooking;
  engine::Ref<engine::GameObject> steakAutoCookerIdle;
  engine::Ref<engine::GameObject> steakAutoCookerCooking;
  engine::Ref<engine::ParticleSystem> friedParticleTofu;
  engine::Ref<engine::ParticleSystem> friedParticleFish;
  engine::Ref<engine::ParticleSystem> friedParticleSteak;
  engine::Ref<engine::ParticleSystem> fryingParticleTofu;
  engine::Ref<engine::ParticleSystem> fryingParticleFish;
  engine::Ref<engine::ParticleSystem> fryingParticleSteak;
  std::vector<engine::Ref<engine::GameObject>> tofuPanTarget;
  std::vector<engine::Ref<engine::GameObject>> fishPanTarget;
  std::vector<engine::Ref<engine::GameObject>> steakPanTarget;
  std::vector<engine::Ref<engine::GameObject>> tofuRaw;
  std::vector<engine::Ref<engine::GameObject>> fishRaw;
  std::vector<engine::Ref<engine::GameObject>> steakRaw;
};

// Space street.
struct AutoCookerPanSpaceStreet {
  engine::Ref<engine::GameObject> starSteakPan;
  engine::Ref<engine::GameObject> grilledSpaceCrabPan;
  engine::Ref<engine::GameObject> astroBurritoPan;
  engine::Ref<engine::GameObject> starSteakAutoCookerIdle;
  engine::Ref<engine::GameObject> starSteakAutoCookerCooking;
  engine::Ref<engine::GameObject> grilledSpaceCrabAutoCookerIdle;
  engine::Ref<engine::GameObject> grilledSpaceCrabAutoCookerCooking;
  engine::Ref<engine::GameObject> astroBurritoAutoCookerIdle;
  engine::Ref<engine::GameObject> astroBurritoAutoCookerCooking;
  engine::Ref<engine::ParticleSystem> friedParticleStarSteak;
  engine::Ref<engine::ParticleSystem> friedParticleGrilledSpaceCrab;
  engine::Ref<engine::ParticleSystem> friedParticleAstroBurrito;
  engine::Ref<engine::ParticleSystem> fryingParticleStarSteak;
  engine::Ref<engine::ParticleSystem> fryingParticleGrilledSpaceCrab;
  engine::Ref<engine::ParticleSystem> fryingParticleAstroBurrito;
  std::vector<engine::Ref<engine::GameObject>> starSteakPanTarget;
  std::vector<engine::Ref<engine::GameObject>> grilledSpaceCrabPanTarget;
  std::vector<engine::Ref<engine::GameObject>> astroBurritoPanTarget;
  std::vector<engine::Ref<engine::GameObject>> starSteakRaw;
  std::vector<engine::Ref<engine::GameObject>> grilledSpaceCrabRaw;
  std::vector<engine::Ref<engine::GameObject>> astroBurritoRaw;
};

// Alpine street: three sausage slots and the roller, with the sausage pan's
// set of the breakfast street, which no run uses here.
struct AutoCookerPanAlpine : AutoCookerSausagePan {
  std::array<bool, 3> isWorking{};  // slot i is producing
  // Per slot: the ready raw sausage, the working (red) and idle (green) light,
  // the filling effect.
  std::vector<engine::Ref<engine::GameObject>> sausageReadyRaw;
  std::vector<engine::Ref<engine::GameObject>> redLight;
  std::vector<engine::Ref<engine::GameObject>> greenLight;
  std::vector<engine::Ref<engine::ParticleSystem>> sausageParticle;
  // The two frames of the roller animation.
  std::vector<engine::Ref<engine::GameObject>> roller;
};

// --- The manager -------------------------------------------------------------

class AutoCookerManager : public engine::Behaviour {
  TRV_COMPONENT(AutoCookerManager, "AutoCookerManager")
 public:
  static constexpr int kPastaStreet = 0;
  static constexpr int kTexMexStreet = 2;
  static constexpr int kOrientalStreet = 5;
  static constexpr int kBreakfastStreet = 7;
  static constexpr int kAlpineStreet = 12;
  static constexpr int kSpaceStreet = 14;
  // Seconds an alpine slot takes to produce a sausage.
  static constexpr float kAlpineSausageSeconds = 3.0f;
  // Seconds between two roller frames.
  static constexpr float kRollerFrameSeconds = 0.1f;

  // The scene's manager; null when none is live.
  static AutoCookerManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<AutoCookerManager>(_instance.get(), "AutoCookerManager::instance", caller);
  }
  // Seconds an item cooks at the cooking spot.
  static inline float fillTime = 1.5f;

  AutoCookerPan autoCookerPan;
  AutoCookerPanTexMex autoCookerPanTexMex;
  AutoCookerBreakgast autoCookerPanBreakfaast;
  AutoCookerPanAsian autoCookerPanAsian;
  AutoCookerPanAlpine autoCookerPanAlpine;
  AutoCookerPanSpaceStreet autoCookerPanSpaceStreet;
  // Speed of a travelling pan, local units per second.
  float moveSpeed = 3.5f;

  // --- Life cycle
  // A second manager destroys itself with its object; the first one places
  // its street's pans at their entry points and serves contracts::AutoCookers.
  void Awake() override;
  // Streets 2, 5, 7 and 14: shows each pan's raw display of the current level.
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Whether the street's enabled flag (Global::isAutoCookerEnabledFor...) is
  // set; false for a street without an auto-cooker.
  static bool IsEnabledForStreet(int street);

  // --- Starting the pans (nothing unless the street's enabled flag is set)
  void StartBoth();
  void StartRedSauce();
  void StartWhiteSauce();
  void StartQuesadilla();
  void StartChickenSteak();
  void StartChimichanga();
  void StartTofu();
  void StartFish();
  void StartSteak();
  void StartEgg();
  void StartBacon();
  void StartSausage();
  void StartStarSteak();
  void StartGrilledSpaceCrab();
  void StartAstroBurrito();

  // --- Alpine street
  // Starts slot i (0 to 2) while the flag is set and its ready sausage is hidden.
  void StartAlpineSausage(int i);
  engine::Routine AutoCookerAlpine(int i);
  void StartAnimForRoller();
  engine::Routine AnimateRoller();
  bool CheckForStartAnim() const;

  // Restarts pan (alpine: slot) id of the current street after its item was
  // used; nothing for an unknown id, another street or a cleared flag.
  void ResetAfterPuttingOnRightPlace(int id);

  // --- Runs: one leg of one pan (slot 1 entry leg to target [1], slot 2 serve
  // leg to target [2]); the cooked step of an entry leg starts the serve leg.
  engine::Routine StartMoving(engine::Ref<engine::GameObject> objectSource, engine::Ref<engine::GameObject> target,
                              int id, int slot);
  engine::Routine StartMovingInTexMex(engine::Ref<engine::GameObject> objectSource,
                                      engine::Ref<engine::GameObject> target, int id, int slot);
  engine::Routine StartMovingInAsian(engine::Ref<engine::GameObject> objectSource,
                                     engine::Ref<engine::GameObject> target, int id, int slot);
  engine::Routine StartMovingInBreakFast(engine::Ref<engine::GameObject> objectSource,
                                         engine::Ref<engine::GameObject> target, int id, int slot);
  engine::Routine StartMovingInSpaceStreet(engine::Ref<engine::GameObject> objectSource,
                                           engine::Ref<engine::GameObject> target, int id, int slot);

  static void ResetForTests();

 private:
  static inline engine::Ref<AutoCookerManager> _instance;
  engine::ComponentServices services_;

  // The pans of the three-pan streets, described once (AutoCookerDetail.h,
  // filled in AutoCookerRuns.cpp).
  struct PanSet;
  PanSet PanSetFor(int street, int id);
  PanSet TexMexPans(int id);
  PanSet OrientalPans(int id);
  PanSet BreakfastPans(int id);
  PanSet SpacePans(int id);

  // How a street's auto-cooker is built, one row per street that has one
  // (the table in AutoCookerManager.cpp): the pasta street's two sauce pans,
  // the three travelling pans, or the alpine street's sausage slots.
  enum class Cooker { SaucePans, ThreePans, SausageSlots };
  using MoveIn = engine::Routine (AutoCookerManager::*)(engine::Ref<engine::GameObject>,
                                                        engine::Ref<engine::GameObject>, int, int);
  struct StreetCooker {
    int street;
    Cooker cooker;
    // The street's bought flag (Global::isAutoCookerEnabledFor...).
    bool (*enabled)();
    // The pans stand at their entry points from the scene's wake, bought or not.
    bool pansAtWake;
    // The three-pan streets' pans and their entry leg.
    PanSet (AutoCookerManager::*pans)(int id);
    MoveIn moveIn;
  };
  // The row of the street; null for a street without an auto-cooker.
  static const StreetCooker* CookerOf(int street);
  void StartPan(int street, int id);
  engine::Routine RunThreePanStreet(int street, engine::Ref<engine::GameObject> objectSource,
                                    engine::Ref<engine::GameObject> target, int id, int slot);
};
