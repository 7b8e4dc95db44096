#pragma once
// Small steps the pizza kitchen's touch files (touch down, drag, release,
// fly-back, dust bin, tap-serve) share: the station names at the street's
// current levels, the two pizza lessons, and the ways a hold ends. Only those
// files include this; every other file of the kitchen keeps its own helpers.

#include <algorithm>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/pizza/PizzaIds.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace pizzatouch {

using Step = InGameBoardingIDs;
namespace lesson = streetkitchen::lesson;

// The street's entries and ids.
using namespace pizzakitchen;
// Drawing order of a held copy.
constexpr int kHeldOrder = 10;

using streetkitchen::Contains;
using streetkitchen::ParentComponent;
using streetkitchen::PlaySfx;
using streetkitchen::SetScaleXY;
using streetkitchen::SetSpriteOn;
using streetkitchen::SpriteOf;

// An ingredient's level in decimal, as the station names carry it.
inline std::string L(int entry) { return std::to_string(PizzaKitchenManager::IngredientLevel(entry)); }
inline std::string CheeseName() { return "PizzaCheese_" + L(kCheese); }
inline std::string OliveName() { return "Olive_" + L(kOlive); }
inline std::string PepperoniName() { return "Pepperoni_" + L(kPepperoni); }
inline std::string JalapenoName() { return "Jalapeno_" + L(kJalapeno); }
// A topping copy: its name holds a topping's name at the current level.
inline bool IsToppingName(const std::string& name) {
  return Contains(name, CheeseName()) || Contains(name, OliveName()) || Contains(name, PepperoniName()) ||
         Contains(name, JalapenoName());
}

using streetkitchen::At;
using streetkitchen::SpriteAt;
inline engine::GameObject* ChildAt(const engine::GameObject* parent, int index) {
  if (!engine::IsAlive(parent) || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}
// A live object's child by name; null for a gone object, where
// streetkitchen::ChildNamed tests for null only.
inline engine::GameObject* LiveChildNamed(const engine::GameObject* parent, const std::string& name) {
  if (!engine::IsAlive(parent)) return nullptr;
  engine::Transform* child = parent->transform()->Find(name);
  return child != nullptr ? child->gameObject() : nullptr;
}

// The first-pizza lessons and the third-pizza (olive) lesson, read at the moment.
inline bool FirstPizzaLesson() { return lesson::PlayingWith(&contracts::Tutorial::pizzaOrderedFirstTime); }
inline bool ThirdPizzaLesson() { return lesson::PlayingWith(&contracts::Tutorial::pizzaBakeWithOliveTutorial); }

// How many of the first plates take a new base: the plates' capacity at the
// level the kitchen reads, never more than there are plates.
inline int PlateCapacity(const PizzaKitchenManager& k) {
  return std::min(PizzaKitchenManager::ApplianceCapacity(kPlatesEntry), static_cast<int>(k.slab.size()));
}

// Every plate back at its resting size.
inline void ResetPlates(PizzaKitchenManager& k) {
  for (const auto& plate : k.slab) SetScaleXY(plate.get(), k.platesOrignalScale, k.platesOrignalScale);
}

// The held copy used up: its scale back, destroyed, the hand let go.
inline void DestroyCopy(PizzaKitchenManager& k) { streetkitchen::Hand::Of(k).Drop(); }

// A tray shadow slot shown or hidden, when the tray has it.
void SetTrayShadow(int slot, bool on);
// The truffle tray's next free slot once a piece comes home: the pieces
// missing from a full tray.
int TruffleHomeSlot();

// The truffle refill button shown when the tray is empty, unless the level
// screen's refill popup is up; the level screen then refits its layout.
void ShowRefillButton(PizzaKitchenManager& k);

// The held topping copy put on the pizza of `plate` (its first child), which
// takes it when it has a base and lacks that topping; the pizza's record, or
// null when the plate holds none.
ProductManager* AddHeldTopping(PizzaKitchenManager& k, engine::Transform* plate);

// The first-pizza lessons' steps put back after a hold ended without a
// delivery: the ready pizza's and the oven's steps shown again.
void FirstPizzaLessonStepBack();

// The third-pizza lesson's steps put back after a hold ended without a
// delivery: the cheese step shown again, the olive step swapped back, and the
// drag steps returned to the oven and the ready pizza.
void ThirdPizzaLessonStepBack(PizzaKitchenManager& k);

}  // namespace pizzatouch
