#pragma once
// What the ovens ask of features outside them, each an engine service
// installed by its owner while it exists, looked up at the moment of the call
// and skipped when absent. What a missing one counts as is noted on each.
//
// Links declared elsewhere for the same features, used here as they are:
//   contracts::UpgradeCatalogue, contracts::Tutorial:
//     the street upgrade records, and the tutorial's flags and steps;
//   contracts::PizzaKitchen and contracts::BakeryKitchen (contracts/kitchens):
//     the pizza kitchen's raw, cooked and burnt pictures and oven lights, and
//     the bakery kitchen's cake tints and oven lights;
//   contracts::Tutorial (same file): the bakery lesson's flags
//     orderedSquareCake and orderedGlazedSquareCake;
//   contracts::Analytics, contracts::Achievements,
//   contracts::Missions: analytics, the
//     burn achievement and the mission check after a round cake.
// The bakery's, tandoor's and alpine kitchen's pictures are read from their
// sprite holders (gameplay/level/sprites/, one header each) found in the scene;
// the pretzel oven is its own holder.

#include <vector>

#include "contracts/TutorialSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

// --- Pizza street -------------------------------------------------------------------

// The pizza kitchen's oven pictures (contracts::PizzaKitchen), each array
// indexed by upgrade level 0 to 3. The slot shows a square pizza's cooked base
// and cheese from the "Left" arrays; burnt bases take entry 0 only.
struct PizzaOvenSprites {
  std::vector<engine::SpritePtr> roundPizzaBaseCookedSprites;
  std::vector<engine::SpritePtr> squarePizzaBaseCookedLeftSprites;
  std::vector<engine::SpritePtr> trianglePizzaBaseCookedSprites;
  std::vector<engine::SpritePtr> roundPizzaCheeseCookedSprites;
  std::vector<engine::SpritePtr> squarePizzaCheeseCookedLeftSprites;
  std::vector<engine::SpritePtr> trianglePizzaCheeseCookedSprites;
  std::vector<engine::SpritePtr> roundPizzaOliveCookedSprites;
  std::vector<engine::SpritePtr> squarePizzaOliveCookedSprites;
  std::vector<engine::SpritePtr> trianglePizzaOliveCookedSprites;
  std::vector<engine::SpritePtr> roundPizzaPepperoniCookedSprites;
  std::vector<engine::SpritePtr> squarePizzaPepperoniCookedSprites;
  std::vector<engine::SpritePtr> trianglePizzaPepperoniCookedSprites;
  std::vector<engine::SpritePtr> roundPizzaJalapenoCookedSprites;
  std::vector<engine::SpritePtr> squarePizzaJalapenoCookedSprites;
  std::vector<engine::SpritePtr> trianglePizzaJalapenoCookedSprites;
  std::vector<engine::SpritePtr> roundPizzaBaseBurntSprites;
  std::vector<engine::SpritePtr> squarePizzaBaseBurntSprites;
  std::vector<engine::SpritePtr> trianglePizzaBaseBurntSprites;
  std::vector<engine::SpritePtr> roundPizzaCheeseBurntSprites;
  std::vector<engine::SpritePtr> squarePizzaCheeseBurntSprites;
  std::vector<engine::SpritePtr> trianglePizzaCheeseBurntSprites;
  std::vector<engine::SpritePtr> roundPizzaOliveBurntSprites;
  std::vector<engine::SpritePtr> squarePizzaOliveBurntSprites;
  std::vector<engine::SpritePtr> trianglePizzaOliveBurntSprites;
  std::vector<engine::SpritePtr> roundPizzaPepperoniBurntSprites;
  std::vector<engine::SpritePtr> squarePizzaPepperoniBurntSprites;
  std::vector<engine::SpritePtr> trianglePizzaPepperoniBurntSprites;
  std::vector<engine::SpritePtr> roundPizzaJalapenoBurntSprites;
  std::vector<engine::SpritePtr> squarePizzaJalapenoBurntSprites;
  std::vector<engine::SpritePtr> trianglePizzaJalapenoBurntSprites;
};

// --- Bakery street ------------------------------------------------------------------

// The bakery kitchen's cake tints (contracts::BakeryKitchen): a fresh part's, and a
// burnt part's by part.
struct BakeryCakeColors {
  engine::Color normalColor = engine::Color::white();
  engine::Color burntColorBase = engine::Color::white();
  engine::Color burntColorButterCream = engine::Color::white();
  engine::Color burntColorGlaze = engine::Color::white();
  engine::Color burntColorRaspberry = engine::Color::white();  // strawberry
  engine::Color burntColorOrange = engine::Color::white();     // pineapple
  engine::Color burntColorCherry = engine::Color::white();
  engine::Color burntColorGems = engine::Color::white();  // kiwi
};

// --- Tutorial -----------------------------------------------------------------------
