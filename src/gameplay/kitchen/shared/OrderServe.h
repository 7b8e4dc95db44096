#pragma once
// What every street kitchen's serve books the same way once a carried item
// matched an order callout: the two order records of the customer, the bill,
// the patience given back while items are left, the counters of a completed
// order (tips, quests, achievements, the customer's voice) and the walk out.
// Each kitchen keeps its own products, prices, sounds and lesson steps.
//
//   streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(id);
//   streetkitchen::Bill(orders, price, xp);
//   if (left > 0) streetkitchen::GivePatienceBack(orders, move, left, increaseWaitingTime);
//   else streetkitchen::CompleteOrder(orders, id, move, {kStreet, true, price});
//   streetkitchen::BookServedItems(orders);
//
// Main thread only.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Quests.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenRecords.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedCheckRecord.h"
#include "state/global/Global.h"

class CustomerDetail;
class CustomerID;
class MoveCustomer;
class SpecialItemDetail;

namespace streetkitchen {

// The live record (open items, patience left) and the one as ordered (item
// count, full patience) of one customer; either is null when the table has
// no such row.
struct OrderRecords {
  CustomerDetail* live = nullptr;
  CustomerDetail* total = nullptr;

  static OrderRecords Of(int customerDetailsId);
};

// Seconds of patience given back with `itemsLeft` items still open, read
// from a kitchen's table (index = items left); an order longer than the
// table gets its last entry.
float PatienceFor(int itemsLeft, const std::array<float, 3>& table);

// The first of the open items of the live order (the first
// numberOfItemOrdered entries of itemID) that is `productId` taken off and
// the open count lowered: the items still open, or -1 when the order does
// not list it (nothing changes then; a callout whose item is no longer
// ordered is no serve, so a customer is never completed twice).
int TakeOffOrder(CustomerDetail* live, int productId);

// What a served item earns: a dish's productPrice and XP (its
// ProductManager), else a drink's or portion's price and XP (its
// ProductDetails); nothing in super-chef levels, which pay in likes.
struct Earnings {
  int price = 0;
  int xp = 0;
};
Earnings EarningsOf(const engine::Transform* item);

// price and xp onto both records.
void Bill(const OrderRecords& orders, int price, int xp);
// The live patience grows by PatienceFor(itemsLeft), the customer's bar
// refills by as much, and the live patience never passes the full one.
void GivePatienceBack(const OrderRecords& orders, MoveCustomer* move, int itemsLeft, const std::array<float, 3>& table);
// Global::totalItemsOrdered, totalItemsServed and orderedItemsList from the
// records; nothing when either is missing.
void BookServedItems(const OrderRecords& orders);

// The daily quest told of a serve of `type`.
void DailyQuestEvent(contracts::e_QUEST_TYPE type, int value = -1);
// The daily quest's current customer (iCustomerDailyQuestID; -1 for none).
void SetCurrentCustomerServed(const CustomerID* id);
void PlaySFX(SoundState state);

// Quests are open: the quest system takes part, there is a connection and
// more than five levels are completed.
bool QuestsOpen();
// The quest counters count: quests are open and the quest lesson is done.
bool QuestEligible();
// A quest counter and its "InLoc" twin, which moves only while the quest's
// street is `street`.
void CountQuest(int street, contracts::KitchenQuestCounter all, contracts::KitchenQuestCounter inLoc);

// How a street books a completed order.
struct OrderCompletion {
  int street = 0;
  // A customer served within 3 seconds of patience counts for the quest.
  bool quickServeCounts = true;
  // Added to Global::totalNoOfCoinsEarnedFromServingPasta (the main dish's price).
  int coinsFromServing = 0;
  // The tip is also paid while the customer's patience bar shows half or
  // more; without it only the patience left, above half the full patience,
  // earns the tip.
  bool tipFromBar = true;
  // The street's own tip for this order, paid by the patience left as
  // above; unset: the customers' standard tip.
  std::optional<int> tipCoins;
  // An angry or furious customer served counts for the quest.
  bool angryServeCounts = true;
  // The quick-serve and angry-customer counts also wait for the quest lesson;
  // without, quests being open is enough for them.
  bool quickAndAngryWaitForQuestLesson = true;
};

struct CompletedOrder {
  int tip = 0;
  // Full patience minus patience left.
  float waited = 0;
};

// The order is complete: customers served and the quests, the achievements,
// the tip worked out and booked on both records and in the level's counters,
// the daily quest, a coin toss for the customer's voice and the angry-customer
// quest. The kitchen clears its wrongDelivery and does its own steps after.
CompletedOrder CompleteOrder(const OrderRecords& orders, int customerDetailsId, MoveCustomer* move,
                             const OrderCompletion& how);

// A customer of a completed order tipped: the level's tipping customers
// counted (by `count`, 1 unless the street counts a tip more), and once as
// many as the level's customers have tipped, the street's
// `everyCustomerTipped` flag set and the missions checked (once).
void CountTipFromEveryCustomer(bool& everyCustomerTipped, int count = 1);

// A served customer walks out: one of its two exits at random, isGoing, its
// emoticon, the customer-served-in-3-seconds window counted, and its figure
// back on its own drawing layer.
template <class Kitchen>
void SendCustomerAway(Kitchen& kitchen, MoveCustomer& move, const TimedCheck& servedIn3Seconds);
// Exit 0 or 1 at random.
int PickExit();
// isGoing set and the emoticon shown.
void StartWalkOut(MoveCustomer& move);
// The figure's drawing layer back and its walk target the exit.
void FinishWalkOut(MoveCustomer& move, int exit);

// The same with the street's own window counter.
template <class Kitchen>
void SendCustomerAway(Kitchen& kitchen, MoveCustomer& move, int& servedIn3SecondsCounter,
                      const TimedCheck& servedIn3Seconds);

template <class Kitchen>
void SendCustomerAway(Kitchen& kitchen, MoveCustomer& move, const TimedCheck& servedIn3Seconds) {
  SendCustomerAway(kitchen, move, Global::noOfCustomerServedIn3Seconds, servedIn3Seconds);
}

template <class Kitchen>
void SendCustomerAway(Kitchen& kitchen, MoveCustomer& move, int& servedIn3SecondsCounter,
                      const TimedCheck& servedIn3Seconds) {
  const int exit = PickExit();
  StartWalkOut(move);
  CountTimedServe(kitchen, servedIn3SecondsCounter, servedIn3Seconds);
  FinishWalkOut(move, exit);
}

// A customer whose order is complete and who has a dessert list: when its
// first entry is `dessertId`, not yet asked for, and not both timed out and
// served, the customer asks for it (the special-item feature shows the
// callout) and stays; while that dessert order is open it stays for it.
// True when the customer should set off instead: without a dessert list,
// with a dessert it can no longer ask for or wait on, or when nothing can
// show the dessert's callout (it would wait for ever). False for a customer
// already on its way.
bool SetsOffAfterOrder(MoveCustomer& move, int dessertId);

// A customer whose order is complete and who sets off (SetsOffAfterOrder
// with the street's `dessertId`): its dessert gate resolved and its walk out,
// with `duringWalkOut` (a street's own customers window) between the start
// and the end; a customer wearing glasses is counted either way, unless the
// street does not count this completion (`countsGlasses` false).
void SendOffServedCustomer(engine::Transform* customer, MoveCustomer* move, int dessertId,
                           const std::function<void()>& duringWalkOut = {}, bool countsGlasses = true);

// The steps a street's completion takes after CompleteOrder: wrongDelivery
// cleared, the customer sent off (SendOffServedCustomer), the collect-all-
// coins lesson checked and the order's tip and wait booked for the result.
template <class Kitchen>
void FinishCompletedOrder(Kitchen& k, engine::Transform* customer, MoveCustomer* move, int dessertId,
                          const CompletedOrder& done, const std::function<void()>& duringWalkOut = {},
                          bool countsGlasses = true) {
  k.wrongDelivery = false;
  SendOffServedCustomer(customer, move, dessertId, duringWalkOut, countsGlasses);
  k.CheckAllCoinsCollected();
  Global::tipAmount = done.tip;
  Global::delayInDelivery = done.waited;
}

// The drink dispenser an item came from (on the item, else on the picked-up
// source) told that its drink was served; nothing when neither is one.
void FreeDispenser(engine::Transform* item, engine::GameObject* source);

// --- One matched item booked -------------------------------------------------------------

// What a street's serve of one matched item books of its own; the rest is the
// same in every street: the item taken off the live order, the daily quest's
// current customer, the bill, patience given back while items are left, else
// the street's completion, and the served items booked.
struct ServeBooking {
  int productId = 0;
  // Told to the daily quest before anything else; none: not told.
  std::optional<contracts::e_QUEST_TYPE> quest;
  std::optional<SoundState> sound;
  // The street's counters and windows: before the current customer and the
  // bill (a plate dish), else after the bill.
  std::function<void()> count;
  bool countBeforeBill = false;
  // The last open item was served: the street completes the order.
  std::function<void(int customerDetailsId, int price)> complete;
  std::array<float, 3> patience{};
  // Global::itemServed afterwards; null: left as it is.
  const char* servedName = nullptr;
  // A refused delivery is logged under this name; null: refused silently.
  const char* refusedBy = nullptr;
};

// A plate dish's booking: `productId` told to the daily quest as a dish, the
// food-delivery sound, and the street's counters before the bill.
inline ServeBooking PlateDishBooking(int productId) {
  ServeBooking booking;
  booking.productId = productId;
  booking.quest = contracts::e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.countBeforeBill = true;
  return booking;
}

// A drink's booking: `productId` told to the daily quest as a beverage, with
// the drink-delivery sound.
inline ServeBooking DrinkBooking(int productId) {
  ServeBooking booking;
  booking.productId = productId;
  booking.quest = contracts::e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  return booking;
}

// A special item's booking (a dessert asked for after the order):
// `productId` told to the daily quest as a special item, with the
// appetizer-select sound.
inline ServeBooking SpecialItemBooking(int productId) {
  ServeBooking booking;
  booking.productId = productId;
  booking.quest = contracts::e_QUEST_TYPE::SpecialItems;
  booking.sound = SoundState::SFX_SELECT_APPETIZER;
  return booking;
}

// The booking of `item` served to `customer` (a figure with its CustomerID
// and MoveCustomer): false, with nothing changed, when the customer's order
// does not list productId.
bool BookServe(engine::Transform* customer, const engine::Transform* item, const ServeBooking& how);

// The booking of a special item (a dessert asked for after the order)
// served to `customer`: false, with nothing changed, unless the customer's
// special order for productId is open (OpenSpecialOrder). Else the daily
// quest told of `quest` and the sale reported, the special order marked
// served, the street's `count`, the daily quest's current customer, the bill
// on both records, `sound`, the customer's dessert callout gone, the served
// items booked and `servedName` (`complete`, `patience` and
// `countBeforeBill` are not read).
bool BookSpecialItemServe(engine::Transform* customer, const engine::Transform* item, const ServeBooking& how);

// The served item's place on the counter emptied: its PlateDetails (on the
// item's parent) reset; nothing without one.
void FreePlatePlace(const engine::Transform* item);

// A drink booked as one of the street's drinks: the drinks count and, for
// an eligible player, the quest's drink counters.
void CountDrinkServed(int street);

// The glass a served drink was poured in (the kitchen's itemSelected) back at
// its dispenser: the dispenser told, the glass shown with its picture for the
// next pour; the source emptied. Nothing for a source already gone.
void PutBackServedGlass(engine::Ref<engine::GameObject>& source);

// After a matched item was booked: the carried item shown again, the callouts
// at rest, the copy's children gone, the served callout destroyed and the hand
// empty of a pick.
template <class Kitchen>
void ClearServedItem(Kitchen& k, engine::Transform* item, engine::Transform* callout) {
  engine::SetShown(item->gameObject(), true);
  k.ResetCustomerOrderScale();
  DestroyChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  k.isItemSelected = false;
}

// The portion a served item was taken from (the kitchen's itemSelected, a
// portion in a pot of a `Station` two levels up) gone from the pot: the
// station starts its next portion and the pot's picture is on again; the
// source emptied. Nothing for a source already gone.
template <class Station>
void PutBackServedPortion(engine::Ref<engine::GameObject>& source) {
  engine::GameObject* portion = source.get();
  if (!engine::IsAlive(portion)) return;
  portion->SetActive(false);
  engine::GameObject* pot = engine::ParentOf(portion);
  engine::GameObject* station = engine::ParentOf(pot);
  if (auto* maker = station ? station->GetComponent<Station>() : nullptr) maker->ResetAfterRightDelivery();
  SetSpriteOn(pot, true);
  source = nullptr;
}

// --- Order callouts ---------------------------------------------------------------------

// `reset` on each order callout (the children from
// CustomerHandler::customerDefaultChildCount on, last first) of every
// customer figure that shows an order; with a figure's number, of that one
// only (nothing for a number out of range).
void ResetOrderCallouts(const std::function<void(engine::Transform*)>& reset);
void ResetOrderCallouts(int customerNumber, const std::function<void(engine::Transform*)>& reset);

// Both forms of a kitchen's ResetCustomerOrderScale: `rest(callout,
// deliveryItemOrignalScale)` on the callouts of every customer, or of the
// customer with that number.
using RestCalloutRule = void (*)(engine::Transform* callout, const std::vector<float>& restScales);
template <class Kitchen>
void RestCallouts(Kitchen& k, RestCalloutRule rest) {
  ResetOrderCallouts([&k, rest](engine::Transform* callout) { rest(callout, k.deliveryItemOrignalScale); });
}
template <class Kitchen>
void RestCallouts(Kitchen& k, int customerNumber, RestCalloutRule rest) {
  ResetOrderCallouts(customerNumber,
                     [&k, rest](engine::Transform* callout) { rest(callout, k.deliveryItemOrignalScale); });
}

// The order callouts of `customer` (its children from
// CustomerHandler::customerDefaultChildCount on, last first) that carry a
// ProductDetails, each handed to `visit` until it answers true (done).
// `shownOnly` skips hidden callouts (the drag's view); callouts already
// queued for destruction are always skipped, so a served one is not matched
// again.
void WalkCallouts(engine::Transform* customer, bool shownOnly,
                  const std::function<bool(engine::Transform* callout, int productId)>& visit);

// Entry i of a kitchen's callout rest sizes; 0 past its end.
inline float RestScaleAt(const std::vector<float>& table, size_t i) { return i < table.size() ? table[i] : 0.0f; }

// The callout's product id, read from its name ("133"); nothing for a name
// that is not a whole number (the dessert callout "SpecialItem2").
std::optional<int> CalloutId(const engine::Transform* callout);

// A callout under a matching dragged item grows by `scaleOnDrag` on x and y,
// held between `rest` and `largest` (z kept); the record then names it with
// its rest scale.
void GrowCallout(engine::Transform* callout, float scaleOnDrag, float rest, float largest, ScaledDeliveryItems& record);

// A kitchen's CheckProductDelivery: the shown callouts of `customer` that
// match the dragged `item` grow, and the record names the last one met (the
// lowest). A dish (it carries a ProductManager) grows up to scaleOnDrag times
// its rest size, entry `dishScale` of deliveryItemOrignalScale. A product
// grows up to its rest size plus maxScaledSizeOfDeliveryItem, its rest size
// the entry `scaleOf(id)` names; a product it names none of is not grown.
// Meeting a callout of the street's dessert `dessertId` sets
// maxScaledSizeOfDeliveryItem to `dessertGrowth`, for it and the callouts met
// after it.
template <class Kitchen, class ScaleOf>
ScaledDeliveryItems GrowMatchingCallouts(Kitchen& k, engine::Transform* customer, engine::Transform* item,
                                         size_t dishScale, int dessertId, float dessertGrowth, ScaleOf&& scaleOf) {
  ScaledDeliveryItems record;
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject()))
    return record;
  auto* dish = item->GetComponent<ProductManager>();
  auto* product = dish ? nullptr : item->GetComponent<ProductDetails>();
  WalkCallouts(customer, /*shownOnly=*/true, [&](engine::Transform* callout, int id) {
    if (dish) {
      const float rest = RestScaleAt(k.deliveryItemOrignalScale, dishScale);
      record.originalScale = rest;
      if (id == dish->productID) GrowCallout(callout, k.scaleOnDrag, rest, k.scaleOnDrag * rest, record);
      return false;
    }
    if (!product) return false;
    if (id == dessertId) k.maxScaledSizeOfDeliveryItem = dessertGrowth;
    if (id != product->ID) return false;
    const std::optional<size_t> element = scaleOf(id);
    if (!element) return false;
    const float rest = RestScaleAt(k.deliveryItemOrignalScale, *element);
    record.originalScale = rest;
    GrowCallout(callout, k.scaleOnDrag, rest, rest + k.maxScaledSizeOfDeliveryItem, record);
    return false;
  });
  return record;
}

// After a serve on a customer: every customer figure back at its rest size,
// none enlarged, the level's serve count raised and the callouts at rest.
template <class Kitchen>
void AfterServe(Kitchen& k) {
  RestoreCustomerFigures(k.scaleCustomers);
  k.customerScaledObj = nullptr;
  Global::dishServed += 1;
  k.ResetCustomerOrderScale();
}

// The customer figure carries its CustomerID; without one a delivery is
// refused, logged under `refusedBy` unless that is null.
bool HasCustomerId(const engine::Transform* customer, const char* refusedBy);

// A carried item handed to a customer figure: nothing for a figure or item
// already gone, a figure without its CustomerID (HasCustomerId) or an item
// that is neither a dish (ProductManager) nor a product (ProductDetails).
// Else its order callouts are offered to `serve(callout, productId, dish,
// product)` (one of the last two null) until one answers that it served, so
// one carried item serves one callout; after a serve, AfterServe.
template <class Kitchen, class ServeCallout>
void ServeOnCustomer(Kitchen& k, engine::Transform* customer, engine::Transform* item, const char* refusedBy,
                     ServeCallout&& serve) {
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject())) return;
  if (!HasCustomerId(customer, refusedBy)) return;
  auto* dish = item->GetComponent<ProductManager>();
  auto* product = dish ? nullptr : item->GetComponent<ProductDetails>();
  if (!dish && !product) return;
  bool served = false;
  WalkCallouts(customer, /*shownOnly=*/false, [&](engine::Transform* callout, int id) {
    served = serve(callout, id, dish, product);
    return served;
  });
  if (served) AfterServe(k);
}

// A kitchen's CheckProduct: `item` handed to `customer` (ServeOnCustomer),
// each callout offered to `serve(callout, productId, dish, product)`, which
// sets the kitchen's `matched` when it served. The steps after the visit
// follow this serve, not a `matched` left over from an earlier touch; one
// left over stays for the caller to clear.
template <class Kitchen, class ServeCallout>
void CheckProductOn(Kitchen& k, engine::Transform* customer, engine::Transform* item, const char* refusedBy,
                    ServeCallout&& serve) {
  const bool before = k.matched;
  k.matched = false;
  ServeOnCustomer(k, customer, item, refusedBy,
                  [&](engine::Transform* callout, int id, ProductManager* dish, ProductDetails* product) {
                    serve(callout, id, dish, product);
                    return k.matched;
                  });
  if (!k.matched) k.matched = before;
}

// --- The reset after a level -------------------------------------------------------------

// A plate's item emptied: no picture, its ProductManager with no product,
// price, experience or ingredients.
void ClearPlateItem(engine::GameObject* item);
// Every plate place of `slab` (a place gone is skipped) with its dish, child
// 0, emptied (ClearPlateItem) and the place tinted `tint`.
void ClearPlatePlaces(const std::vector<engine::Ref<engine::Transform>>& slab, engine::Color tint);
// Every customer figure hidden.
void HideCustomers();

// The hand and the counter after a level: no source picked, the carried
// object dropped at its scale and let go (kept hold of where `letGo` is
// false), the kitchen's selectedSlab -1 where it keeps one, every customer
// figure hidden and the dish of every place of `slab` hidden.
template <class Kitchen>
void ClearHandAndCounter(Kitchen& k, const std::vector<engine::Ref<engine::Transform>>& slab, bool letGo = true) {
  k.isItemSelected = false;
  k.itemSelected = nullptr;
  Hand hand = Hand::Of(k);
  hand.Drop();
  if (letGo) hand.LetGo();
  if constexpr (requires { Kitchen::selectedSlab; }) Kitchen::selectedSlab = -1;
  HideCustomers();
  for (const auto& place : slab) Show(ChildAt(place ? place->gameObject() : nullptr, 0), false);
}
// Every drink dispenser and its drop hidden.
void HideDispensers();
// Both order tables emptied.
void ForgetOrders();

// --- A customer's special item (a dessert asked for after the order) ----------------------

// The customer's first special order when it is open for `itemId`: asked
// for, not timed out and not served yet; null otherwise.
SpecialItemDetail* OpenSpecialOrder(MoveCustomer* move, int itemId);
// The open special order served: its isServed set, and the
// isServedSpecialItem flag on both records of the character's customer
// (MoveCustomer::customerID; the bill goes to the served record's).
void MarkSpecialItemServed(SpecialItemDetail& order, const MoveCustomer& move);
// The dessert-tray piece a served special item was carried from (the
// kitchen's itemSelected) goes off its tray: the tray counts it gone and the
// piece's picture is on again for its next turn; the source is emptied.
// Nothing for a source already gone. With `keepPiece` (an unlimited-dessert
// booster) the piece stays on show while the tray still counts the sale.
void PutBackServedTrayPiece(engine::Ref<engine::GameObject>& source, bool keepPiece = false);

// After a dessert was booked: the carried item shown again, the callouts at
// rest, the copy's children gone, the hand empty of a pick and the piece off
// its tray (PutBackServedTrayPiece; the tray reads itemSelected when it lost
// track of its own pick).
template <class Kitchen>
void ClearServedDessert(Kitchen& k, engine::Transform* item, bool keepPiece = false) {
  engine::SetShown(item->gameObject(), true);
  k.ResetCustomerOrderScale();
  DestroyChildren(item->gameObject());
  k.isItemSelected = false;
  PutBackServedTrayPiece(k.itemSelected, keepPiece);
}

// --- The end of a serve ------------------------------------------------------------------

// The copy in the hand used up by a serve, and the serve told to the release
// (`matched`).
template <class Kitchen>
void UseUpServedCopy(Kitchen& k) {
  Hand::Of(k).Drop();
  k.matched = true;
}

// A drink booked: its callout gone (ClearServedItem), its glass back at the
// dispenser (PutBackServedGlass) and the copy used up.
template <class Kitchen>
void FinishServedGlass(Kitchen& k, engine::Transform* item, engine::Transform* callout) {
  ClearServedItem(k, item, callout);
  PutBackServedGlass(k.itemSelected);
  UseUpServedCopy(k);
}

// A portion booked that was taken from a pot of a `Station` (the fryer's
// wedges, the pancake griddle, the dumpling steamer): its callout gone
// (ClearServedItem), the station's next portion started
// (PutBackServedPortion), the copy used up and the callouts at rest again.
template <class Station, class Kitchen>
void FinishServedPortion(Kitchen& k, engine::Transform* item, engine::Transform* callout) {
  ClearServedItem(k, item, callout);
  PutBackServedPortion<Station>(k.itemSelected);
  UseUpServedCopy(k);
  k.ResetCustomerOrderScale();
}

// A plate dish booked: the plate's item shown again (empty), the callouts at
// rest, its layers hidden, the served callout destroyed, the copy used up and
// the item's dish record reset for the next dish.
template <class Kitchen>
void FinishServedPlateDish(Kitchen& k, engine::Transform* item, engine::Transform* callout) {
  engine::SetShown(item->gameObject(), true);
  k.ResetCustomerOrderScale();
  HideChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  k.isItemSelected = false;
  UseUpServedCopy(k);
  if (auto* dish = item->GetComponent<ProductManager>()) dish->Reset();
}

// A portion booked that was taken from a maker's output slot (the kitchen's
// itemSelected): the carried item shown again, the callouts at rest, the
// served callout destroyed, the portion gone from its slot, the copy used
// up and the callouts at rest again.
template <class Kitchen>
void FinishServedMakerPortion(Kitchen& k, engine::Transform* item, engine::Transform* callout) {
  engine::SetShown(item->gameObject(), true);
  k.ResetCustomerOrderScale();
  engine::Destroy(callout->gameObject());
  k.isItemSelected = false;
  Show(k.itemSelected.get(), false);
  k.itemSelected = nullptr;
  UseUpServedCopy(k);
  k.ResetCustomerOrderScale();
}

// A special item served on the customer's open special order
// (BookSpecialItemServe): wrongDelivery cleared, the piece off its tray
// (ClearServedDessert) and the copy used up. False, with nothing changed,
// when that order is not open: the piece stays the player's, so none leaves
// the tray unpaid.
template <class Kitchen>
bool ServeOpenSpecialItem(Kitchen& k, engine::Transform* customer, engine::Transform* item, const ServeBooking& how) {
  if (!BookSpecialItemServe(customer, item, how)) return false;
  k.wrongDelivery = false;
  ClearServedDessert(k, item);
  UseUpServedCopy(k);
  return true;
}

}  // namespace streetkitchen
