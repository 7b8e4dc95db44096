#pragma once
// The street appliances (gameplay/appliances): what the level screen, the
// customers and the street kitchens ask of them. Each live appliance serves
// its own contract while it exists; without it nothing starts or resets.

#include <optional>
#include <vector>

#include "contracts/Defaults.h"

namespace engine {
class GameObject;
}

namespace contracts {

// The auto-cookers (AutoCookerManager, while it is the scene's one), started
// by the level screen when the level-goal popup closes.
class AutoCookers {
 public:
  virtual ~AutoCookers() = default;

  virtual void StartBoth() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StartAnimForRoller() { TARVELLO_DEFAULT_ANSWER(); }
  virtual void StartAlpineSausage(int /*slot*/) { TARVELLO_DEFAULT_ANSWER(); }
};

// The main-beverage dispensers (BeverageManager, while it exists): the
// customers start a drink for the tutorial's first coffee order.
class Beverages {
 public:
  virtual ~Beverages() = default;

  virtual void StartNow(int /*index*/) { TARVELLO_DEFAULT_ANSWER(); }
};

// The side-item and appetizer machines (PotatoWedgesManager; garlic bread on
// the pasta street), while any station lives: started by a tap on the
// machine's button, emptied by a serve and reset after a right delivery or
// the dust bin.
class AppetizerMachines {
 public:
  virtual ~AppetizerMachines() = default;

  // Switches the street's machine on and starts a batch for its capacity at
  // its level.
  virtual void StartNow() { TARVELLO_DEFAULT_ANSWER(); }
  // The portions (potatoWedges) of the machine carried by `machine`; nothing
  // when that object carries no machine.
  virtual std::optional<std::vector<engine::GameObject*>> potatoWedges(engine::GameObject* /*machine*/) {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
  // PotatoWedgesManager.ResetAfterRightDelivery on the machine carried by
  // `machine`; nothing when it carries none.
  virtual void ResetAfterRightDelivery(engine::GameObject* /*machine*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
