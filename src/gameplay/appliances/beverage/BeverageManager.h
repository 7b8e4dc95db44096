#pragma once
// The main-drink dispensers of a street scene and their fill routines.
//
// Each street has one main drink that fills by itself: the kitchen shows the
// dispensers it uses (SetMainBeverageDispenser), starts them when play begins
// (StartNow), and after a cup was served or thrown away puts it back and
// starts the next fill (ResetAfterRightDelivery). One fill routine per drink
// waits the preparation time of the drink's appliance and turns the cup into
// the product named "Main Beverage" with its collider on; while it fills the
// cup's product id is -1 and its collider is off, so a filling cup can be
// neither dragged nor served.
//
// Scene layout, which the kitchens rely on: the manager's object has the
// dispenser machines as children, and each machine's child is its cup. A cup
// carries a BeverageDispenser (its ID is the dispenser index), a
// ProductDetails, a collider and a sprite; a kitchen holding a cup finds the
// manager two levels up. On the ice-cream street the machine children carry a
// DispenserDetails each. On the tapas street every fresca has a manager of its
// own and addresses its cup at entry 0 of its lists (and at entry k, fresca
// k's own index, where the fill writes the ready cup): a scene makes entry k
// of fresca k's lists the same cup as entry 0.
//
// Every list is scene data. Per-dispenser lists are indexed by dispenser
// index; "by level" lists by an upgrade level 0 to 3. The operations trust the
// scene to cover the indices they are given, as the kitchens pass only the
// dispensers they use; an index outside a list is skipped rather than read.
//
// Upgrade levels come from the street's upgrade tables through
// contracts::UpgradeCatalogue; in super-chef mode a level read for a picture counts as
// 3 (on the bakery street the Pelbin challenge mode plays that role). The
// tapas and fish-and-chips kitchens are reached through their contracts
// (contracts::TapasKitchen, contracts::FishAndChipsKitchen).
//
// The implementation is split: BeverageManager.cpp (life cycle, lights,
// set-up, start and put-back) and BeverageFills.cpp (the fill routines).
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// --- Records on the dispensers' scene objects -------------------------------

// On each cup: which dispenser of its manager the cup belongs to.
class BeverageDispenser : public engine::Behaviour {
  TRV_COMPONENT(BeverageDispenser, "BeverageDispenser")
 public:
  int ID = 0;
};

// On each smoothie button of the ice-cream street's machine (a child of the
// manager's object): the flavour it starts (0 spearmint, 1 rose, 2 forest
// berry) and whether a tap may start it now.
class DispenserDetails : public engine::Behaviour {
  TRV_COMPONENT(DispenserDetails, "DispenserDetails")
 public:
  int ID = 0;
  bool isready = true;
};

// The festival truck's ice-cube decorations of one dispenser, one per level.
struct IceCubeUpgrade {
  std::vector<engine::Ref<engine::Animator>> iceCubeAnimator;
};

// The ramen street's kombucha pouring effect of one dispenser, one per
// appliance level.
struct ramenParticle {
  std::vector<engine::Ref<engine::ParticleSystem>> particlesForKombucha;
};

// --- The manager --------------------------------------------------------------

// colaSprites (inherited from the sprite holder, which the street sprite
// binding fills from each record's spriteName at level start): the cup
// pictures by level (festival: by phase; ice cream: level + 4 x flavour),
// sprites[0] the empty or filling cup, sprites[1] the ready cup.
class BeverageManager : public BeverageManagerSprites {
  TRV_COMPONENT(BeverageManager, "BeverageManager")
 public:
  // The scene's manager: the first one created; when none is known, the
  // scene's BeverageManager is looked up and kept. On the tapas street each
  // fresca has its own manager, reached through the tapas kitchen.
  static BeverageManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Scene data
  std::vector<engine::Ref<engine::GameObject>> StrawberrySmoothieUpgrades;  // by level
  std::vector<engine::Ref<BeverageDispenser>> colaDispencer;                // its length is the number of dispensers
  std::vector<engine::Ref<ProductDetails>> productDetails;
  std::vector<ramenParticle> ramenParticlesForKombuchaTea;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRanderer;
  std::vector<engine::Vector3> pos;                                // each cup's home, stored when filling starts
  std::vector<engine::Ref<engine::ParticleSystem>> colaDrop;       // the pouring stream
  std::vector<engine::Ref<engine::ParticleSystem>> steamParticle;  // steam over a ready hot drink
  std::vector<engine::Vector3> colaDropPos;                        // oriental street, by appliance level
  std::vector<engine::Ref<engine::GameObject>> colaTransform;      // the cups ("Main Beverage" while ready)
  std::vector<engine::Ref<engine::GameObject>> shadow;
  // One pair for the whole manager (pasta and breakfast streets, each tapas fresca).
  engine::Ref<engine::GameObject> redLight;
  engine::Ref<engine::GameObject> greenLight;
  // Per dispenser (bakery, sandwich and ice-cream streets).
  std::vector<engine::Ref<engine::GameObject>> redLightBakery;
  std::vector<engine::Ref<engine::GameObject>> greenLightBakery;
  // Per dispenser (waffle street).
  std::vector<engine::Ref<engine::GameObject>> redLightWaffleStreet;
  std::vector<engine::Ref<engine::GameObject>> greenLightWaffleStreet;
  // Oriental street: the tea pots, their flames and steam, and how far a pot
  // is lifted (world units) and tilted (degrees about z) to pour.
  std::vector<engine::Ref<engine::GameObject>> teaPotParents;
  std::vector<engine::Ref<engine::ParticleSystem>> teaPotFlames;
  std::vector<engine::Ref<engine::ParticleSystem>> teaPotSteamParticle;
  float teaPotLift_Y = 0;
  float teaPotLift_X = 0;
  float teaPotRot_Z = 0;

  // --- Ready flags per dispenser, by street
  std::vector<bool> isHotChoclateFilled{true, true, true};
  std::vector<bool> isSandwichColaFilled{true, true, true};
  std::vector<bool> isOrangejuiceFilled{true, true, true};  // kept with the scene data; nothing reads it
  std::vector<bool> isRedvelvetChocolateFilled{true, true, true};
  std::vector<bool> isSmoothiFilled{false, false, false};  // ice cream: the flavour is pouring
  std::vector<bool> isFishandChipsCiderFilled{true, true, true};
  std::vector<bool> isLemonadeFilled{true, true, true};
  std::vector<bool> isColaFilled{true, true, true};
  bool isFrescaFilled = false;
  std::vector<bool> isDonutStStrawberrySmoothieFilled{true, true, true};

  // Tandoor: the lassi machine's lights, by appliance level.
  std::vector<engine::Ref<engine::GameObject>> tandoorBeverageRedLight;
  std::vector<engine::Ref<engine::GameObject>> tandoorBeverageGreenLight;
  // Brazil and festival: the juicer machine per level (festival: by phase).
  std::vector<engine::Ref<engine::GameObject>> Juicer;
  // Brazil and popcorn: the juicer lights, by appliance level.
  std::vector<engine::Ref<engine::GameObject>> JuicerBeverageRedLight;
  std::vector<engine::Ref<engine::GameObject>> JuicerBeverageGreenLight;
  std::vector<IceCubeUpgrade> iceCubeUpgrade;                 // festival, per dispenser
  std::vector<engine::AnimatorControllerPtr> juicerAnimClip;  // kept with the scene data; nothing reads it
  bool isAllLemonadeFilled = true;
  bool isAllColaFilled = true;
  std::vector<engine::Ref<engine::GameObject>> lassiMachines;  // kept with the scene data; nothing reads it
  // Tandoor: the lassi machine's; Brazil: the juicer's of the current level;
  // festival: the one on the manager's own object.
  engine::Ref<engine::Animator> Myanimator;

  // --- Life cycle
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // --- Operations the kitchens call
  // Lights and ready flags from the dispensers' state: red while pouring,
  // green when ready or idle.
  void SetDispenserOnOffLight();
  // Shows dispenser i's cup with the empty-cup sprite of its level.
  void SetMainBeverageDispenser(int i);
  // Starts filling dispenser i (empties its record, switches its collider
  // off, shows the stream and starts the street's fill routine).
  void StartNow(int i);
  // Ice-cream street: starts pouring flavour `index`.
  void StartIcecreamSmoothiNow(int index);
  // Tapas street: fresca `id`'s lights from its state.
  void SwitchFrescaKnob(int id);
  // Tandoor street: the lassi machine's animation triggers.
  void SetLassiMachineStart();
  void SetLassiMachineEnd();
  // Cup `id` was served, thrown away or put on a plate: back home, empty,
  // and (except on the ice-cream street) filling again at once.
  void ResetAfterRightDelivery(int id);
  // Cup `id` goes back to its place, still full.
  void ResetAfterWrongDelivery(int id);

  // --- Fill routines (BeverageFills.cpp), one per drink; each returns the
  // routine without running it, and only StartNow and
  // StartIcecreamSmoothiNow start them, on this manager.
  engine::Routine FillCoke(int dispenserID);
  engine::Routine FillLemonIcedTea(int dispenserID);
  engine::Routine FillChocolateSmoothie(int dispenserID);
  engine::Routine FillHotChocolate(int dispenserID);
  engine::Routine FillSandwitchCola(int dispenserID);
  engine::Routine FillAsianGreenTea(int dispenserID);
  engine::Routine FillRootBeer(int dispenserID);
  engine::Routine FillOrangejuice(int dispenserID);
  engine::Routine FillRedvelvetChocolate(int dispenserID);
  engine::Routine FillSmoothiInIcecream(int dispenserID);
  engine::Routine FillCider(int dispenserID);
  engine::Routine FillFresca(int dispenserID);
  engine::Routine FillNeutronZing(int dispenserID);
  engine::Routine FillKombuchaTea(int dispenserID);
  engine::Routine FillLassi(int dispenserID);
  engine::Routine FillLemonade(int dispenserID);
  engine::Routine FillCola(int dispenserID);
  engine::Routine FillStrawberrySmoothie(int dispenserID);
  engine::Routine FillSorrel(int dispenserID);

  // --- Helpers for the street kitchens' start of play
  // How many dispensers the current street's kitchen uses: the capacity of
  // the drink's appliance (the one whose preparation time the fill waits) at
  // its level, 3 in super-chef mode, the bakery's at its highest level in the
  // Pelbin challenge. 0 on the ice-cream and tapas streets (their kitchens
  // count unlocked flavours) and on streets without a drink.
  static int DispenserCapacity();
  // Shows dispenser i's machine (the cup's parent) and calls
  // SetMainBeverageDispenser(i), as a kitchen does for each dispenser in use.
  void ShowDispenser(int i);

  // The cup pictures of a street from its kitchen art table
  // ("KitchenArt/Street<street>"): colaSprites becomes one record per entry
  // of "BeverageManager.colaSprites", each with the names of its empty and
  // ready cup and the sprites of those names (placeholders where no art
  // exists; the street sprite binding replaces them from the street's bundle
  // at level start). The ice-cream street appends "roseColaSprites" and
  // "forestBerryColaSprites" (records 4 to 11); the tapas street reads the
  // fresca's own field ("cucumberFrescaManager.colaSprites" for fresca 0 ...).
  // Returns the number of records; a street without the field leaves
  // colaSprites as it is and returns 0.
  int ReadCupArt(int street, int fresca = 0);

  // The street's drink: the fill routine's name ("FillCoke" ...), empty for
  // a street without one (10, 12, 16, 21 to 23).
  static std::string FillRoutineName(int street);

  static void ResetForTests();

 private:
  static inline engine::Ref<BeverageManager> _instance;
  // contracts::Beverages (the customers ask it) while this dispenser exists.
  engine::ComponentServices services_;

  // --- The common steps of the fill routines (BeverageFills.cpp)
  // What tells apart the drinks that only wait and turn ready.
  struct DrinkFill;
  // The fill of such a drink on dispenser `dispenserID`.
  engine::Routine FillAfterWait(DrinkFill drink, int dispenserID);
  // The ready picture of level L, the name "Main Beverage", the product id,
  // the collider on, price and experience.
  void ShowReadyCup(int d, int L, int productID, int price, int xp);
  // The empty-cup picture of level L.
  void ShowEmptyCup(int d, int L);
  // The stream of dispenser d stopped and hidden.
  void StopStream(int d);
  // Starts the street's fill routine for dispenser i; false where the street has none.
  bool StartFill(int street, int i);
};
