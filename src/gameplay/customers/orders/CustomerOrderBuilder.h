#pragma once
// Order building: when a customer is placed at a counter place, its row of the
// level's customer table becomes the order callout that floats beside the
// character - one small picture per ordered item, cloned from the street's
// item templates (CustomerHandler::item), sized, placed at one of the three
// slots of the callout, given the art of the player's upgrade level, named
// after its product id, attached behind the character's own children and left
// hidden until the customer arrives. A customer who also ordered the street's
// dessert gets a fresh dessert order record. The row is then marked ordered.
//
// One builder sits beside the street's CustomerHandler, which calls it for
// every customer it places (the builder on its own object, else the first one
// in the scene; without one the row is marked ordered with no callout). The
// data it works on - the character pool, the templates, the slot tables, the
// table rows - are the handler's.
//
// Callout slots. Slot n (0, 1, 2) of an order takes entry n of the street's
// slot tables or the slot anchor "Item pos<n + 1>" ("Main Item pos<n + 1>" on
// the sandwich street) under the character's "Item Pos". Each street places
// its items one of five ways: beside the callout anchor "ItemPlace" in world
// space, in a column of a street table, on a slot anchor, at fixed local spots,
// or where the template is. An id the street has no picture for is skipped and
// takes no slot.
//
// The art of a callout item follows the player's upgrade levels: one routine
// per street repaints the clone's parts (ingredients, plates, trays, glasses)
// from the street's kitchen art table (KitchenArt), at level 3 in super-chef
// mode (on the bakery street: in the Pelbin event), with the exceptions each
// street's table notes. The festival truck shows its current phase.
//
// Deliberate choices:
//  - a fourth item of one order has no slot to go to; it is left off the
//    callout and off the live order list, with a warning, so the order the
//    player can serve is the one shown;
//  - a missing template, callout anchor or art entry is skipped with a log
//    line instead of ending the order half built.
// Main thread only.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "ui/views/DisplayViews.h"

class CustomerOrderBuilder : public engine::Behaviour {
  TRV_COMPONENT(CustomerOrderBuilder, "CustomerOrderBuilder")
 public:
  // An order shows at most this many items.
  static constexpr int kCalloutSlots = 3;
  // A dessert order is due this many seconds after the order is built, and
  // then waits this long.
  static constexpr float kSpecialItemSpawnDelay = 5.0f;
  static constexpr float kSpecialItemWaitingTime = 8.0f;
  // The callout's anchor and the slot anchors' parent among the character's children.
  static constexpr const char* kItemPlaceName = "ItemPlace";
  static constexpr const char* kItemPosName = "Item Pos";

  // Builds the callout of live row customerToCome on character
  // availableCustomer (index in CustomerHandler::Customers), standing at
  // counter place placeID (used for the log only), and marks the row ordered.
  // Invalid indexes are logged and build nothing.
  // A product the street draws no callout for is left out of the bubble,
  // with one warning per product and street.
  virtual void GetOrder(int customerToCome, int availableCustomer, int placeID);
  // Forgets which products were already reported with no callout.
  static void ResetForTests();

  // The donut street's callout scales, read afresh on every call.
  static std::optional<::DonutStreetCalloutScaleSO> DonutStreetCalloutScaleSO();

  // --- The streets' callout art, each given a fresh clone ------------------------------
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPasta(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForPizza(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevel(engine::Transform* item);  // tex-mex
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBakery(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForSandWich(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForAsianCafe(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForBBQ(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBreakfast(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelWaffleStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelIcecreamStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBubbleTeaStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelFishAndChipsStreet(engine::Transform* item);
  // isPotatoSkin: the item is one of the potato-skin dishes.
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelAlpineStreet(engine::Transform* item,
                                                                                 bool isPotatoSkin);
  // catagory: 0 dishes, 1 Frescas (FrescaID their product id), 2 croquettes.
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForTapasStreet(engine::Transform* item,
                                                                                   int catagory, int FrescaID);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelSpaceStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelForRamenStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTacoStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelTandoorStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelBrazilStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelPopcornStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelDonutStreet(engine::Transform* item);
  static void ChangeCustomerCallOutItemSpriteAccordingToUpgradeLevelRVFCaribbeanStreet(engine::Transform* item);
};
