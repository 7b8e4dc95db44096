#pragma once
// Records that only carry data for the kitchens and appliances: nothing of
// the game reads more of them than their fields, and none acts when it
// starts.
//
// Records of the same family that live with their users:
//   IngredientDetails            this folder (IngredientDetails.h)
//   PlateDetails                 gameplay/kitchen/plates
//   DispenserDetails             gameplay/appliances/beverage (the smoothie buttons)
//   DonutCutter, Beerbatter, OxtailSprite   gameplay/level/sprites (the sprite binding fills them)

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// On each ice-cream maker of the ice-cream street: which maker the player
// tapped (object "IceCreamMaker").
class IcecreamMakerDetails : public engine::Behaviour {
  TRV_COMPONENT(IcecreamMakerDetails, "IcecreamMakerDetails")
 public:
  int ID = 0;
};

// An iced-tea dispenser's record, on each tea machine of the pizza street
// (numbered as the machine's BeverageDispenser); read and written by nothing.
class IcedTeaDispencer : public engine::Behaviour {
  TRV_COMPONENT(IcedTeaDispencer, "IcedTeaDispencer")
 public:
  int ID = 0;
  bool isBusy = false;
};

// The marker on each iced-tea glass of the pizza street; nothing uses it.
class IcedTea : public engine::Behaviour {
  TRV_COMPONENT(IcedTea, "IcedTea")
};

// One fridge of the donut street, one per upgrade level: the kitchen shows
// the current level's mainObject while the fridge is unlocked and swaps the
// lids as it opens and closes.
struct DonutFridge {
  engine::Ref<engine::GameObject> mainObject;
  engine::Ref<engine::GameObject> closeLid;
  engine::Ref<engine::GameObject> openLid;
};
