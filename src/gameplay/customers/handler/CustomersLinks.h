#pragma once
// What the customer table asks of the features built around it.
//
// Component links are base classes that a later feature's component derives
// from; the table finds them on a scene object with GetComponent<...>() and
// reads or writes the fields named here, under the game's names. A scene
// object without one counts as not having that component.
//
// The table also uses links that other layers declared for the same features:
// contracts::Tutorial and contracts::Festival
// (gameplay/level/data: the festival level being played); the quests, the achievements and the
// upgrade catalogue (the exterior bonuses, the tip bonus, the unlock levels) through their
// contracts (contracts/).

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "gameplay/customers/handler/CustomerDetail.h"

// --- Component links -----------------------------------------------------------------

// The customer character (MoveCustomer): the fields the table, spawning, the
// bookkeeping and tap-serve read and write. The character's component derives
// from this and keeps these fields; the walk, the patience and the moods are
// its own.
class MoveCustomerLink : public engine::Behaviour {
 public:
  // The character's animator; its object's name tells which named regular
  // the character is (CustomerID).
  engine::Ref<engine::Animator> customerAnimator;
  int customerID = -1;                    // id of the served record; -1 while free
  int placeID = -1;                       // the counter place; -1 while free
  int customerNumber = 0;                 // index of the character in CustomerHandler::Customers
  int customerDataIndex = -1;             // index of the record in both tables
  engine::Ref<engine::Transform> target;  // where the character walks
  // The exits; a leaving customer takes entry 0 or 1.
  std::vector<engine::Ref<engine::Transform>> customerGoingTarget;
  // The patience bar: its local y scale is the patience left, 0 to 1.
  engine::Ref<engine::Transform> waitingBar;
  bool isComing = false;  // walking in to its place
  bool isGoing = false;   // walking out
  // Exactly one entry while serving: the live record (the same object).
  std::vector<CustomerDetailPtr> customerDetail;
  // The dessert order, absent when the customer has none; entry 0 is it.
  std::optional<std::vector<SpecialItemDetail>> customerOrderedSpecialItem;
};

// The product marker of an item object and of every order-callout item
// (ProductDetails): ID is the item's product id.
class ProductDetailsLink : public engine::Behaviour {
 public:
  int ID = 0;
};
