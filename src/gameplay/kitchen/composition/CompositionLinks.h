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
//  - ProductManager, PlateDetails and contracts::UpgradeCatalogue (gameplay/kitchen/plates):
//    the plate record, its slot and the upgrade tables behind prices;
//  - the kitchens' sprite holders (gameplay/level/sprites/, one header per
//    kitchen named after its class), found in the scene by type:
//    BakeryKitchenManagerSprites, SandwichKitchenManagerSprites,
//    IcecreamKitchenManagerSprites, TapasKitchenManagerSprites and
//    TandoorKitchenManagerSprites (a missing holder leaves a piece's picture
//    as it is);
//  - IngredientDetails (gameplay/kitchen/catalogue): the ingredient a piece
//    carries;
//  - CustomerHandler (gameplay/customers/handler): the level clock the
//    bakery's last Pelbin tutorial step moves;
//  - SoundManager (app/sound);
//  - the street kitchens' contracts (contracts/kitchens): contracts::PizzaKitchen
//    (plateSprites), contracts::SandwichKitchen (the layer layout),
//    contracts::BBQKitchen and contracts::RamenKitchen (ingredientSetOnPlate)
//    and contracts::TacoKitchen (itemSelected).

#include <optional>
#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

namespace engine {
class GameObject;
}

// The in-game tutorial's steps that the plate composition shows, hides or
// waits for, under their catalogue names.
using CompositionSteps = InGameBoardingIDs;

// The pizza kitchen's plate pictures (contracts::PizzaKitchen), each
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

// The side-item machines are contracts::AppetizerMachines (contracts/Appliances.h).
