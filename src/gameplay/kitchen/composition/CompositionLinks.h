#pragma once
// What the street plate composition asks of the features built around it.
//
// All of these are service links: their owner (a street kitchen, the
// tutorial, the festival truck, the appliances) installs its link as an
// engine service (engine::Engine::Current().SetService<...>(...)) while it
// exists; a composition step looks it up at the moment it needs it and skips
// it when absent. What a missing one counts as is noted on each.
//
// Also used, declared by other layers for the same features:
//  - ProductManager, PlateDetails and PlateUpgradeLink (gameplay/kitchen/plates):
//    the plate record, its slot and the upgrade tables behind prices;
//  - the kitchens' sprite holders (gameplay/level/sprites/SpriteHolders.h),
//    found in the scene by type: BakeryKitchenManagerSprites,
//    SandwichKitchenManagerSprites, IcecreamKitchenManagerSprites,
//    TapasKitchenManagerSprites and TandoorKitchenManagerSprites (a missing
//    holder leaves a piece's picture as it is);
//  - IngredientDetailsLink (gameplay/customers/orders): the ingredient a piece
//    carries;
//  - CustomerHandler (gameplay/customers/handler): the level clock the
//    bakery's last Pelbin tutorial step moves;
//  - SoundManager (ui/sound).

#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

namespace engine {
class GameObject;
}

// Step numbers of the in-game tutorial (InGameBoardingIDs) that the plate
// composition shows, hides or waits for.
struct CompositionSteps {
  // Bakery street.
  static constexpr int DragOnButterCream = 149;
  static constexpr int SelectTheButterCreamCake = 150;
  static constexpr int DragOnButterCreamAgain = 159;
  static constexpr int TapOnGlaze = 160;
  static constexpr int DragGlazeOnCake = 161;
  static constexpr int SelectTheGlazedButterCreamCake = 162;
  static constexpr int WeCanAddMeringue = 167;
  // Barbecue street.
  static constexpr int dragMashPotatoToPlate = 125;
  static constexpr int dragPorkChopOnPlate = 131;
  static constexpr int servePorkChopToCustomer = 132;
  static constexpr int rootBeerOnThePlate = 139;
  static constexpr int dragGrilledPotatoOnCornDogPlate = 145;
  // Alpine street.
  static constexpr int PlacePretzelBunHere = 246;
  static constexpr int TakeSausageFromPan = 247;
  static constexpr int PlaceSausageHere = 248;
  static constexpr int CustomerAlsoWantsKetchup = 249;
  static constexpr int PlaceKetchupHere = 250;
  static constexpr int BratwurstIsReadyToServe = 251;
  // Ramen street.
  static constexpr int releaseOnigiri = 291;
  static constexpr int releaseNoodles = 298;
  static constexpr int placeKombuchaTea = 305;
  static constexpr int placeNori = 311;
  // Taco street.
  static constexpr int DragTacoOnPlate2 = 320;
  static constexpr int TapOnGuacamole = 321;
  static constexpr int DragGuacamoleOnPlate = 322;
  static constexpr int TacoIsReadyToServe = 323;
  static constexpr int ReleaseGuacamoleOnChips = 330;
  static constexpr int ChipsIsReadyToServe = 331;
  static constexpr int DragMexicanRiceOnPlate2 = 341;
  static constexpr int NowYouCanServeRiceWithTaco = 342;
};

// The in-game tutorial (OnBoarding.instance). Step ids are InGameBoardingIDs
// numbers (CompositionSteps). Missing link: no step is playing, so every
// tutorial gate is open and no step moves.
class CompositionOnBoardingLink {
 public:
  virtual ~CompositionOnBoardingLink() = default;
  virtual bool onBoardingPlaying() = 0;
  virtual void set_onBoardingPlaying(bool value) = 0;
  // The step shown now.
  virtual int currentBoardingID() = 0;
  // Ends a step (and records it done).
  virtual void HideInGameOnBoarding(int id) = 0;
  // Shows a step and makes it the current one.
  virtual void DisplayInGameOnBoarding(int id) = 0;
  // The level clock is held by the running lesson.
  virtual void set_disableTimer(bool value) = 0;
  // Game time at which the running lesson began, in seconds.
  virtual float timeBeforeOnBoarding() = 0;
  // The bakery lesson's cake orders are running.
  virtual bool orderedSquareCake() = 0;
  virtual bool orderedGlazedSquareCake() = 0;
};

// The pizza kitchen's plate pictures (PizzaKitchenManager.instance), each
// array indexed by upgrade level 0 to 3.
struct PizzaPlateSprites {
  std::vector<engine::SpritePtr> roundPizzaBaseSprites;
  std::vector<engine::SpritePtr> squarePizzaBaseSprites;
  std::vector<engine::SpritePtr> squarePizzaBaseLeftSprites;
  std::vector<engine::SpritePtr> trianglePizzaBaseSprites;
  std::vector<engine::SpritePtr> roundPizzaCheeseSprites;
  std::vector<engine::SpritePtr> squarePizzaCheeseSprites;
  std::vector<engine::SpritePtr> squarePizzaCheeseLeftSprites;
  std::vector<engine::SpritePtr> trianglePizzaCheeseSprites;
  std::vector<engine::SpritePtr> roundPizzaOliveSprites;
  std::vector<engine::SpritePtr> squarePizzaOliveSprites;
  std::vector<engine::SpritePtr> trianglePizzaOliveSprites;
  std::vector<engine::SpritePtr> roundPizzaPepperoniSprites;
  std::vector<engine::SpritePtr> squarePizzaPepperoniSprites;
  std::vector<engine::SpritePtr> trianglePizzaPepperoniSprites;
  std::vector<engine::SpritePtr> roundPizzaJalapenoSprites;
  std::vector<engine::SpritePtr> squarePizzaJalapenoSprites;
  std::vector<engine::SpritePtr> trianglePizzaJalapenoSprites;
};

// The pizza kitchen. Missing: bases and toppings keep the pictures they have.
class CompositionPizzaKitchenLink {
 public:
  virtual ~CompositionPizzaKitchenLink() = default;
  virtual const PizzaPlateSprites& plateSprites() = 0;
};

// The sandwich kitchen's layout of a sandwich (SandwichKitchenManager.instance).
// Missing: the bread keeps its place and the layers are not stacked.
class CompositionSandwichKitchenLink {
 public:
  virtual ~CompositionSandwichKitchenLink() = default;
  // Horizontal offset and height of each layer position 0 to 7.
  virtual const std::vector<float>& sandwich_Item_OffsetForX() = 0;
  virtual const std::vector<float>& sandwich_Item_OffsetForY() = 0;
  // itemPosition.layer1[index], the scene positions of the first layer
  // (entry 0 is where the bread goes); null when there is none.
  virtual engine::Transform* itemPositionLayer1(int index) = 0;
};

// The barbecue kitchen's tutorial flag (the static
// BBQKitchenManager.ingredientSetOnPlate). Missing: not told.
class CompositionBBQKitchenLink {
 public:
  virtual ~CompositionBBQKitchenLink() = default;
  virtual void set_ingredientSetOnPlate(bool value) = 0;
};

// The ramen kitchen's tutorial flag (the static
// RamenStreetKitchenManager.ingredientSetOnPlate). Missing: not told.
class CompositionRamenKitchenLink {
 public:
  virtual ~CompositionRamenKitchenLink() = default;
  virtual void set_ingredientSetOnPlate(bool value) = 0;
};

// The taco kitchen (TacoKitchenManager.instance). Missing: no item is
// selected, so no rice machine is reset.
class CompositionTacoKitchenLink {
 public:
  virtual ~CompositionTacoKitchenLink() = default;
  // The scene object the kitchen has selected; null when none.
  virtual engine::GameObject* itemSelected() = 0;
};

// The side-item machines (PotatoWedgesManager). Missing: the machine is not
// told and waits for its next reset.
class CompositionSideMachineLink {
 public:
  virtual ~CompositionSideMachineLink() = default;
  // PotatoWedgesManager.ResetAfterRightDelivery on the machine carried by
  // `machine`; nothing when it carries none.
  virtual void ResetAfterRightDelivery(engine::GameObject* machine) = 0;
};
