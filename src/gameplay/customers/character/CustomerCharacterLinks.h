#pragma once
// What the customer character asks of the features around it.
//
// Each link is installed as an engine service
// (engine::Engine::Current().SetService<...>(...)) by its owner while the owner
// exists, looked up at the moment of the call and skipped when absent, as the
// game skips a manager that is not in the scene. What a missing link counts as
// is noted on each.
//
// The character also uses links other folders declared for the same features:
// contracts::Tutorial (onBoardingPlaying, disableTimer),
// contracts::UpgradeCatalogue (the upgrade tip bonus), contracts::Quests (the
// daily quests) and contracts::Achievements.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class MoveCustomer;

// --- The tutorial ------------------------------------------------------------------------

// --- The street kitchens ---------------------------------------------------------------------
// The kitchen of the street being played (its dust bin and its order scale)
// is contracts::StreetKitchen.

// The main-beverage dispensers are contracts::Beverages (contracts/Appliances.h).

// --- Special items and special customers --------------------------------------------------

// The character's dessert orders and the festival's special customers and the
// chef events' strikes: operations of the customer character that the special
// features provide. Missing: no dessert is shown or drained, no special
// customer reacts and no strike is taken.
class CustomerSpecialLink {
 public:
  virtual ~CustomerSpecialLink() = default;
  // Puts the dessert of entry 0 of customer.customerOrderedSpecialItem on show
  // (the InstantiateBruschetta family, chosen by the entry's itemId).
  virtual void InstantiateSpecialItem(MoveCustomer& customer) = 0;
  // The special-item bar's drain; the customer starts it on itself.
  virtual engine::Routine FillObject(MoveCustomer& customer, float time, float start, float target) = 0;
  // Removes the customer's dessert order; harmless when there is none.
  virtual void DestroySpecialItem(MoveCustomer& customer) = 0;
  // The festival's special-customer tutorial trigger; started on the customer.
  virtual engine::Routine ShowSpecialCustomerOnboarding(MoveCustomer& customer) = 0;
  // The indecisive customer's reveal of its held-back order; started on the customer.
  virtual engine::Routine DoEveryXSeconds(MoveCustomer& customer) = 0;
  // The chef events' strike for a customer leaving without a like.
  virtual void PelbinEventStrikeSystem(MoveCustomer& customer) = 0;
  virtual void SuperChefStrikeSystem(MoveCustomer& customer) = 0;
};
