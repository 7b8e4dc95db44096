#pragma once
// The customer character's dessert orders, the festival's special-customer
// routines and the chef challenges' strikes: operations of MoveCustomer that
// live with these features. The character calls them as they are; the
// kitchens and the level's end reach a character's dessert order through
// contracts::Customers (handler/CustomerService).
//
// Dessert order (MoveCustomer::customerOrderedSpecialItem, at most one record,
// entry 0): pending (order building) -> on show (once the customer has used up
// more than 3 s of its patience; the character decides when) -> gone again
// through DestroySpecialItem: served (a kitchen), timed out (its own 8 s bar
// ran out), walked out, or the level end. A served customer whose dessert is
// on show waits at the counter until one of these happens; the removal then
// sends it to a freshly drawn exit.
//
// Special customers (festival street): the indecisive reveal shows the held
// back order one item every 5 s, each announced by a thinking indicator; the
// tutorial trigger shows the impatient and indecisive customer steps.
//
// Strikes (super-chef and Pelbin challenges): a customer leaving without a
// like (out of patience, or served while its bar is below half) costs one
// life, at most once per visit.
//
// Deliberate choices:
//  - the indecisive reveal drops leftovers of an earlier visit whose reveal
//    was cut short by the exit (those items are gone) instead of showing a
//    thinking indicator for each of them, 5 s apart;
//  - the dessert bar keeps time even when the scene gives the character no
//    bar, instead of timing the dessert out at once;
//  - a dessert whose template or anchor the scene lacks stays pending (and so
//    holds nobody at the counter) instead of failing the patience tick.
// Main thread only.

#include "engine/core/Routine.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/extras/DessertTable.h"

class CustomerExtras {
 public:
  // The dessert's bar empties in this many seconds of game time.
  static constexpr float kSpecialItemBarSeconds = 8.0f;
  // The indecisive reveal's pace (s) and the thinking indicator's offset right of its item.
  static constexpr float kIndecisiveRevealDelay = 5.0f;
  static constexpr float kLoadingIndicatorOffsetX = 0.17f;
  // A leaving customer whose bar is below this gives no like.
  static constexpr float kStrikeBarLimit = 0.5f;
  // Tutorial steps, by their InGameBoardingIDs names (413 and 414).
  static constexpr const char* caribbeanInpatientCustomer = "caribbeanInpatientCustomer";
  static constexpr const char* caribbeanIndecisiveCustomer = "caribbeanIndecisiveCustomer";

  // Installs the customers' run-long answer to contracts::Customers
  // (handler/CustomerService).
  static void Install();

  // --- The placements, one per dessert --------------------------------------------------------
  // Each puts entry 0 of customerOrderedSpecialItem on show beside the
  // customer: a copy of the street's item template at the character's
  // "Special Item Pos", named "SpecialItem1" (bruschetta) or "SpecialItem2",
  // dressed at the dessert's upgrade level, with its background and bar.
  static void InstantiateBruschetta(MoveCustomer& customer);
  static void InstantiateCheeseCake(MoveCustomer& customer);
  static void InstantiateChocolateTruffle(MoveCustomer& customer);
  static void Instantiatechurros(MoveCustomer& customer);
  static void InstantiateDonut(MoveCustomer& customer);
  static void InstantiateCookies(MoveCustomer& customer);
  static void InstantiatePudding(MoveCustomer& customer);
  static void InstantiateKeyLimePie(MoveCustomer& customer);
  static void InstantiateDanishPastry(MoveCustomer& customer);
  static void InstantiateCupCake(MoveCustomer& customer);
  static void InstantiateCakepop(MoveCustomer& customer);
  static void InstantiateFortuneCookies(MoveCustomer& customer);
  static void InstantiateCherryTart(MoveCustomer& customer);
  static void InstantiateBlackForest(MoveCustomer& customer);
  static void InstantiateTresLechesCake(MoveCustomer& customer);
  static void InstantiateTessaractChurros(MoveCustomer& customer);
  static void InstantiateMochi(MoveCustomer& customer);
  static void InstantiateFlan(MoveCustomer& customer);
  static void InstantiateHalwa(MoveCustomer& customer);
  static void InstantiatePapayaCream(MoveCustomer& customer);
  static void InstantiateCaramelPopcornBrownie(MoveCustomer& customer);
  static void InstantiateCheeseCakeBar(MoveCustomer& customer);
  // The placement for entry 0's itemId; false (nothing shown, the record stays
  // pending) for an id that is no dessert.
  static bool PlaceSpecialItem(MoveCustomer& customer);

  // The drain of the dessert bar from start to target in `time` seconds of
  // scaled game time, colouring the bar; at the bottom an unserved dessert
  // times out. The customer starts it on itself.
  static engine::Routine FillSpecialItemBar(MoveCustomer& customer, float time, float start, float target);
  // Removes the customer's dessert order: its copy under this customer's own
  // character, the record, the bar and background; a customer whose order is
  // served then heads for a freshly drawn exit. Harmless without an order.
  static void RemoveSpecialItem(MoveCustomer& customer);

  // The indecisive reveal, once no tutorial step is playing.
  static engine::Routine RevealIndecisiveOrder(MoveCustomer& customer);
  // At the end of the frame, the impatient and then the indecisive customer
  // tutorial step this customer is owed.
  static engine::Routine ShowOwedOnboarding(MoveCustomer& customer);

  // The strike of one chef challenge (see the top of the file).
  static void PelbinEventStrike(MoveCustomer& customer);
  static void SuperChefStrike(MoveCustomer& customer);
};
