#pragma once
// What the appetizer stations ask of the street kitchens that hold them, each
// an engine service installed by its kitchen while it exists, looked up at the
// moment of the call and skipped when absent. What a missing one counts as is
// noted on each. The kitchens' start flags are statics of those kitchens; their
// links carry them for the whole run.
//
// Links declared elsewhere for the same features, used here as they are:
//   KitchenUpgradeLink, KitchenOnBoardingLink (gameplay/kitchen/pasta/KitchenLinks.h):
//     the street upgrade records and the tutorial's flags and steps;
//   CompositionTacoKitchenLink (gameplay/kitchen/composition): the taco
//     kitchen's held item (TacoKitchenManager.itemSelected);
//   contracts::Festival (gameplay/appliances/beverage): the festival truck's
//     appliance level and its own upgrade tables;
//   contracts::Festival (gameplay/customers/orders): the festival phase.
// The street kitchens' sprite tables (croquettes, chips and rice plates,
// naan) are read from their sprite holders (gameplay/level/sprites/
// SpriteHolders.h) found in the scene.
//
// The stations answer two links themselves while any of them exists:
// KitchenAppetizerMachineLink (gameplay/kitchen/pasta) and
// CompositionSideMachineLink (gameplay/kitchen/composition).

#include "engine/core/GameObject.h"

class PotatoWedgesManager;

// The barbecue kitchen (BBQKitchenManager.instance). Missing: no station is
// known, the flags read clear, and nothing starts.
class AppetizerBBQKitchenLink {
 public:
  virtual ~AppetizerBBQKitchenLink() = default;
  virtual PotatoWedgesManager* MacNCheeseManager() = 0;
  virtual PotatoWedgesManager* cornDogManager() = 0;
  // The idle fryer look of corn-dog slot `slot` (cornDogFryerIdle); null when none.
  virtual engine::GameObject* cornDogFryerIdle(int slot) = 0;
  // The static start flags, set by the kitchen on a tap, cleared by StartNow.
  virtual bool startMacNCheeseOven() = 0;
  virtual void set_startMacNCheeseOven(bool value) = 0;
  virtual bool startCornDogFryer() = 0;
  virtual void set_startCornDogFryer(bool value) = 0;
};

// The tapas kitchen (TapasKitchenManager.instance). Missing: as above.
class AppetizerTapasKitchenLink {
 public:
  virtual ~AppetizerTapasKitchenLink() = default;
  virtual PotatoWedgesManager* croquetteFyerManager() = 0;
  // The fryer's picture object (croquetteFryer, with a sprite renderer).
  virtual engine::GameObject* croquetteFryer() = 0;
  virtual bool startcroquetteFyer() = 0;
  virtual void set_startcroquetteFyer(bool value) = 0;
};

// The ramen kitchen (RamenStreetKitchenManager.instance). Missing: as above.
class AppetizerRamenKitchenLink {
 public:
  virtual ~AppetizerRamenKitchenLink() = default;
  virtual PotatoWedgesManager* gyozaManager() = 0;
  virtual PotatoWedgesManager* takoyakiManager() = 0;
  // The pan object of an appliance level (gyozaPan, takoyakiPan); its
  // children are the pan's looks. Null when none.
  virtual engine::GameObject* gyozaPan(int level) = 0;
  virtual engine::GameObject* takoyakiPan(int level) = 0;
  // The automatic oven (its first child's first child is the lid) and its
  // cooking effect's object.
  virtual engine::GameObject* gyozaAutoOven() = 0;
  virtual engine::GameObject* GyozaAutoCookerFryParticle() = 0;
  virtual bool startGyozaOven() = 0;
  virtual void set_startGyozaOven(bool value) = 0;
  virtual bool startTakoyakiFryer() = 0;
  virtual void set_startTakoyakiFryer(bool value) = 0;
};

// The taco kitchen (TacoKitchenManager.instance); its held item comes through
// CompositionTacoKitchenLink. Missing: as above.
class AppetizerTacoKitchenLink {
 public:
  virtual ~AppetizerTacoKitchenLink() = default;
  virtual PotatoWedgesManager* empanadaManager() = 0;
  virtual PotatoWedgesManager* chipsManager() = 0;
  virtual PotatoWedgesManager* mexicanRiceManager() = 0;
  // The makers' objects of an appliance level, each with its collider; null
  // when none. The empanada oven has the children "EmpanadaOven_Open" and
  // "EmpanadaOven_Close", the rice maker a sprite renderer.
  virtual engine::GameObject* appliance_EmpanadaOven(int level) = 0;
  virtual engine::GameObject* appliance_ChipsMaker(int level) = 0;
  virtual engine::GameObject* appliance_MexicanaRiceMaker(int level) = 0;
  virtual bool startEmpanadaOven() = 0;
  virtual void set_startEmpanadaOven(bool value) = 0;
  virtual bool startChipsMaker() = 0;
  virtual void set_startChipsMaker(bool value) = 0;
  virtual bool startMexicanRiceCooker() = 0;
  virtual void set_startMexicanRiceCooker(bool value) = 0;
};

// The tandoor kitchen's naan slicers (TandoorKitchenManager.instance and its
// statics nanSlicer1State, nanSlicer2State). Missing: no slicer is chosen
// (nanSlicertoStart 0), no naan object moves and no state is written.
class AppetizerTandoorKitchenLink {
 public:
  // NanSlicer1State and NanSlicer2State, by number.
  static constexpr int Locked = 0;
  static constexpr int Empty = 1;
  static constexpr int Working = 2;
  static constexpr int Startable = 3;
  static constexpr int NotStartable = 4;

  virtual ~AppetizerTandoorKitchenLink() = default;
  // The slicer the current tap starts: 1 left, 2 right, 0 before the first start.
  virtual int nanSlicertoStart() = 0;
  virtual void set_nanSlicer1State(int state) = 0;
  virtual void set_nanSlicer2State(int state) = 0;
  // The naan lying on the left and the right slicer at a slicer level.
  virtual engine::GameObject* nanSlicerPrepObject(int level) = 0;
  virtual engine::GameObject* nanSlicerPrepObject2(int level) = 0;
};

// The festival truck's kitchen (RVFCaribbeanKitchenManager.instance) and the
// festival's experience values (RVFProducts). Missing: the start flags are
// not written and the portions carry no experience.
class AppetizerFestivalKitchenLink {
 public:
  virtual ~AppetizerFestivalKitchenLink() = default;
  virtual void set_canStartBarbieFry(bool value) = 0;
  virtual void set_canStartRoastFish(bool value) = 0;
  virtual int BarbieFryXP() = 0;
  virtual int JerkFishRoastXP() = 0;
};
