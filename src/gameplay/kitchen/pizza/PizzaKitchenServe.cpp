// Serving a customer on the pizza street: the order callout under a held
// item grows, and a handed-over pizza, peach iced tea, chicken wings or
// chocolate truffle is matched against the customer's callouts, taken off
// the order, billed and rewarded; every counter that missions, quests, daily
// quests and achievements read moves, the customer gets patience back,
// leaves or stays for its truffle, and the station the item came from is
// freed. Also the reset for a retry or an exit.
//
// Our own guards on the serve:
//  - an order with more items left than the patience table covers gets the
//    table's last entry;
//  - a truffle dropped on a customer whose truffle order is not open (not
//    yet ordered, timed out or served) is no serve: nothing is taken from the
//    tray or booked, and the piece goes back like any item that matched
//    nothing;
//  - a callout already queued for destruction (served earlier in the same
//    frame) is not matched again;
//  - a customer whose record the table cannot find is not served;
//  - a customer wearing glasses counts once, when it sets off.
// Main thread only.

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/pizza/PizzaIds.h"
#include "gameplay/kitchen/pizza/PizzaKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Transform;
using Kitchen = PizzaKitchenManager;

using namespace pizzakitchen;
// Special items a customer may wait for after its order.
constexpr int kBruschetta = 10;
constexpr int kCheeseCake = 11;

// The truffle's callout grows further once one was examined.
constexpr float kTruffleMaxGrowth = 0.63f;
// The wings' callout takes a fixed step up, it does not grow.
constexpr float kWingsCalloutStep = 0.05f;
// The truffle's callout at rest.
constexpr float kTruffleCalloutScale = 0.9f;

// The level clock leaves out a lesson's time and this much more.
constexpr float kLessonClockMargin = 2.0f;
// The slot of the olive lesson's serve among the first-session markers.
constexpr size_t kOliveServeMarker = 3;

using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;
using KitchenAnalyticsEvent = contracts::AnalyticsEventName;
using Steps = InGameBoardingIDs;

// Succeeds only when the whole text is one decimal integer: "13" gives 13, while "13a", " 13" and
// "+13" fail. An empty or overflowing text fails too. Read value only after a true result, because
// "13a" still writes 13 into it before the end check rejects the text.
bool WholeNumber(const std::string& text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// A first-session event, sent once per player under its saved flag.
template <class Done, class SetDone>
void SendOnce(Done done, SetDone setDone, KitchenAnalyticsEvent event) {
  // The saved flag is read first and written after the event, so a later call with the flag set
  // returns here and sends nothing.
  if (done()) return;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(event);
  setDone(true);
}

// The truffle order of a customer, when it is open: ordered, not timed out
// and not served yet.
SpecialItemDetail* OpenTruffleOrder(MoveCustomer* move) {
  // Only the first entry of the list is looked at, and its itemId is not compared. CheckProduct
  // therefore asks only after it has found a callout with the truffle's id. The returned pointer
  // points into the customer's own list, so use it before anything changes that list.
  if (!move || !move->customerOrderedSpecialItem || move->customerOrderedSpecialItem->empty()) return nullptr;
  SpecialItemDetail& order = move->customerOrderedSpecialItem->front();
  if (!order.isOrdered || order.isTimeOver || order.isServed) return nullptr;
  return &order;
}

// What CheckProduct does after looking at a callout: Next goes on to the following one, Stop ends
// the scan because an item was handed over.
enum class CalloutStep { Next, Stop };

}  // namespace

// --- Predicates of the order callouts --------------------------------------------------------

bool PizzaKitchenManager::IsPizzaStreetPizzaCalloutProduct(int productId) {
  // Two closed ranges, so 12, 22, 26 and 38 count as pizzas while 23, 24 and 25 do not. A new
  // pizza id outside them would keep its enlarged callout, since ApplyCalloutScaleReset uses this
  // test to choose the rest size.
  return (productId >= 12 && productId <= 22) || (productId >= 26 && productId <= 38);
}

// rfind with position 0 can match only at the start of the name, so this is a prefix test and the
// prefix further inside a name does not count.
bool PizzaKitchenManager::IsSpecialItemCalloutChild(const Transform* child) {
  return child && child->gameObject()->name().rfind(CustomerHandler::kSpecialItemChildPrefix, 0) == 0;
}

// The special-item test comes first, because such a child may carry a ProductDetails as well and
// would otherwise pass as part of the regular order. A child without either record still counts
// when its name is a whole number.
bool PizzaKitchenManager::IsRegularOrderCalloutChild(const Transform* child) {
  if (!child || IsSpecialItemCalloutChild(child)) return false;
  if (child->GetComponent<ProductDetails>() || child->GetComponent<ProductManager>()) return true;
  int id = 0;
  return WholeNumber(child->gameObject()->name(), id);
}

// Tries the ProductDetails id, then the ProductManager id, then the name as text, then the name as
// a number. For product 13 a child named "013" fails the text comparison but matches as a number.
// With a negative productId only the text comparison can succeed, and only if productIdStr is
// given.
bool PizzaKitchenManager::CalloutMatchesProduct(const Transform* child, int productId,
                                                const std::string* productIdStr) {
  if (!child) return false;
  if (productId >= 0) {
    if (auto* details = child->GetComponent<ProductDetails>(); details && details->ID == productId) return true;
    if (auto* plate = child->GetComponent<ProductManager>(); plate && plate->productID == productId) return true;
  }
  const std::string& name = child->gameObject()->name();
  if (productIdStr && *productIdStr == name) return true;
  int named = 0;
  return productId >= 0 && WholeNumber(name, named) && named == productId;
}

// A negative productID means the product is not known yet. CheckProduct is then given a chance to
// work it out from the sprite name, and the field is read again. The result can still be negative,
// so callers must be ready for that.
int PizzaKitchenManager::ResolvePreparedProductId(ProductManager* pm) {
  if (!pm) return -1;
  if (pm->productID >= 0) return pm->productID;
  if (!pm->spriteName.empty()) pm->CheckProduct();
  return pm->productID;
}

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems PizzaKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  // The early returns hand back this untouched record, so the caller sees a record that names no
  // callout.
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  Transform* body = customer->transform();
  if (body->childCount() <= CustomerHandler::customerDefaultChildCount) return record;
  auto* plate = item->GetComponent<ProductManager>();
  auto* product = item->GetComponent<ProductDetails>();
  // Slots of the rest-scale table used below: 0 for pizzas, 1 for iced tea, 2 for wings and 5 for
  // the truffle.
  const float e0 = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 0);
  const float e1 = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 1);
  const float e2 = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 2);
  const float e5 = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 5);

  auto grow = [this](Transform* callout, float low, float high) {
    streetkitchen::GrowCallout(callout, scaleOnDrag, low, high);
  };
  // A later match overwrites an earlier one. When several callouts fit the held item they are all
  // resized, but the record names the last one visited, which is the one with the lowest child
  // index.
  auto take = [&record](Transform* callout, float originalScale, bool scaleCustomer) {
    record.objTransform = callout;
    record.originalScale = originalScale;
    record.isScaleCustomer = scaleCustomer;
  };

  // Children below customerDefaultChildCount belong to the customer's own body, and callouts come
  // after them. With a default count of 4 and 6 children, indexes 5 and 4 are visited.
  for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    Transform* callout = body->GetChild(i);
    if (!callout->gameObject()->activeSelf()) continue;
    auto* calloutRecord = callout->GetComponent<ProductDetails>();
    if (!calloutRecord) continue;
    const int id = calloutRecord->ID;
    if (plate) {
      // The pizza rest size is reported for a held plate item even when no callout matches, so a
      // filled originalScale alone does not mean that a match was found.
      record.originalScale = e0;
      // An unprepared pizza enlarges nothing, just as CheckProduct refuses to serve one that was
      // dragged.
      if (plate->isItemPrepared && plate->productID == id) {
        // The upper limit is a multiple of the rest size here, whereas tea and truffle add a fixed
        // amount. With a rest size of 0.5 and scaleOnDrag of 1.2, the pizza callout's limit is
        // 0.6.
        grow(callout, e0, e0 * scaleOnDrag);
        take(callout, e0, true);
      }
      continue;
    }
    if (!product) continue;
    if (id == kTruffleId) {
      // Set before the held item is compared, so a truffle callout sets this limit whatever
      // product is held. The field is shared: the iced tea branch below adds the same value to its
      // own rest size.
      maxScaledSizeOfDeliveryItem = kTruffleMaxGrowth;
      if (product->ID == kTruffleId) {
        grow(callout, e5, e5 + maxScaledSizeOfDeliveryItem);
        take(callout, e5, true);
      }
    } else if (id == kWingsId && product->ID == kWingsId) {
      const engine::Vector3 s = callout->localScale();
      // The size is computed from the rest scale and not from the current one, so repeated calls
      // while the wings are held over the customer leave it at e2 + 0.05. The z scale is kept.
      callout->set_localScale({e2 + kWingsCalloutStep, e2 + kWingsCalloutStep, s.z});
      // Passes the flag through unchanged, where the other products set it to true.
      take(callout, e2, record.isScaleCustomer);
    } else if (id == kIcedTeaId && product->ID == kIcedTeaId) {
      grow(callout, e1, e1 + maxScaledSizeOfDeliveryItem);
      take(callout, e1, true);
    }
  }
  return record;
}

// Picks the rest size by the callout's product id. A child without ProductDetails, or with an id
// that none of the branches knows, keeps its present scale.
void PizzaKitchenManager::ApplyCalloutScaleReset(Transform* calloutChild) {
  auto* details = calloutChild ? calloutChild->GetComponent<ProductDetails>() : nullptr;
  if (!details) return;
  auto set = [calloutChild](float s) { calloutChild->set_localScale({s, s, 1}); };
  if (IsPizzaStreetPizzaCalloutProduct(details->ID))
    set(streetkitchen::RestScaleAt(deliveryItemOrignalScale, 0));
  else if (details->ID == kTruffleId)
    set(kTruffleCalloutScale);
  else if (details->ID == kWingsId)
    set(streetkitchen::RestScaleAt(deliveryItemOrignalScale, 2));
  else if (details->ID == kIcedTeaId)
    set(streetkitchen::RestScaleAt(deliveryItemOrignalScale, 1));
}

void PizzaKitchenManager::ResetCustomerOrderScale() {
  streetkitchen::ResetOrderCallouts([this](Transform* callout) { ApplyCalloutScaleReset(callout); });
}

void PizzaKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::ResetOrderCallouts(customerID, [this](Transform* callout) { ApplyCalloutScaleReset(callout); });
}

// --- The serve --------------------------------------------------------------------------------

void PizzaKitchenManager::CheckProduct(Transform* customer, Transform* item, int reservedProductId) {
  // Serves at most one callout per call. A drag passes a negative reservedProductId and the item
  // itself says what it is; a tap flight passes the id it reserved. The actual handover is in
  // DeliverRegular or DeliverTruffle, and the steps after the loop run only when one of them took
  // the item.
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject())) return;
  auto* id = customer->GetComponent<CustomerID>();
  const int customerDetailsId = id ? id->ID : -1;
  // No callout is left to match, but the departure check still runs, so that a customer whose
  // order is already complete can leave.
  if (customer->childCount() <= CustomerHandler::customerDefaultChildCount) {
    if (customerDetailsId >= 0) FinalizeDeliveryAndDepartIfDone(customer, customerDetailsId);
    return;
  }
  // DeliverRegular reads the id without a null check, so a customer without one must not get past
  // this point.
  if (!id) {
    engine::Log::Warning("[PizzaKitchenManager] Delivery aborted: the customer carries no CustomerID.");
    return;
  }

  // Zero counts as a reserved id; only a negative value means a serve by hand.
  const bool flight = reservedProductId >= 0;
  auto* plate = item->GetComponent<ProductManager>();
  auto* product = item->GetComponent<ProductDetails>();
  bool served = false;
  for (int i = customer->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    Transform* callout = customer->GetChild(i);
    if (!streetkitchen::IsPresent(callout->gameObject())) continue;
    auto* calloutRecord = callout->GetComponent<ProductDetails>();
    if (!calloutRecord) continue;
    const int p = calloutRecord->ID;

    // A plate item can match only through its ProductManager, so the tea, wings and truffle
    // branches below are never tried for it.
    if (plate) {
      const bool match =
          flight ? p == reservedProductId : plate->isItemPrepared && p == ResolvePreparedProductId(plate);
      if (!match) continue;
      served = DeliverRegular(customer, item, callout, ServedKind::Pizza, p, flight);
      // The scan ends at the first matching pizza callout even if DeliverRegular refused it. Wings
      // and tea differ: after a refusal they go on to the next callout.
      break;
    }
    if (!product) continue;
    // In a flight the reserved id replaces the item's own for wings and tea. The truffle branch
    // compares the item's own id in both cases.
    const int q = flight ? reservedProductId : product->ID;
    CalloutStep step = CalloutStep::Next;
    if (p == kTruffleId) {
      // DeliverTruffle uses the open order without checking it again, so this condition is its
      // precondition. If it fails, the step stays Next and the remaining callouts are still tried.
      if (product->ID == kTruffleId && OpenTruffleOrder(customer->GetComponent<MoveCustomer>())) {
        DeliverTruffle(customer, item);
        served = true;
        step = CalloutStep::Stop;
      }
    } else if (p == kWingsId && q == kWingsId) {
      served = DeliverRegular(customer, item, callout, ServedKind::ChickenWings, p, flight);
      step = served ? CalloutStep::Stop : CalloutStep::Next;
    } else if (p == kIcedTeaId && q == kIcedTeaId) {
      served = DeliverRegular(customer, item, callout, ServedKind::PeachIcedTea, p, flight);
      step = served ? CalloutStep::Stop : CalloutStep::Next;
    }
    if (step == CalloutStep::Stop) break;
  }
  // The steps after the visit follow this serve, not a `matched` left over
  // from an earlier touch.
  if (!served) return;

  // Undoes the enlargement of customers during a drag, using the x and y sizes remembered for each
  // place.
  for (ScaleCustomers& place : scaleCustomers) {
    if (place.customerobj) place.customerobj->set_localScale({place.originalScaleX, place.originalScaleY, 1});
  }
  customerScaledObj = nullptr;
  // Counts one per successful handover of any kind, the truffle included, and not one per
  // completed customer.
  Global::dishServed += 1;
  ResetCustomerOrderScale();
}

bool PizzaKitchenManager::DeliverRegular(Transform* customer, Transform* item, Transform* callout, ServedKind kind,
                                         int productId, bool flight) {
  auto* id = customer->GetComponent<CustomerID>();
  auto* move = customer->GetComponent<MoveCustomer>();
  const int c = id->ID;

  // Comes before every counter and payment because it is the step that can refuse. A negative
  // result means the product is not on the order; otherwise it is the number of items still open.
  // With two items ordered, the first serve gives 1 and leads to patience, the second gives 0 and
  // leads to CustomerServed.
  const int open = CustomerHandler::RemoveDeliveredProductFromOrder(c, productId);
  if (open < 0) {
    if (kind == ServedKind::Pizza) {
      engine::Log::Warning("[PizzaKitchenManager] Delivery aborted: product " + std::to_string(productId) +
                           " not on customer " + std::to_string(c) + " order (callout/order desync).");
    } else {
      const char* what = kind == ServedKind::ChickenWings ? "Chicken Wings" : "Peach Iced Tea";
      engine::Log::Warning(std::string("[PizzaKitchenManager] ") + what + " delivery aborted: not on customer " +
                           std::to_string(c) + " order.");
    }
    // Nothing has been billed, counted or freed by this method yet, so the caller can treat the
    // item as unmatched.
    return false;
  }

  streetkitchen::DailyQuestEvent(kind == ServedKind::PeachIcedTea ? e_QUEST_TYPE::Beverages : e_QUEST_TYPE::Dishes);
  switch (kind) {
    case ServedKind::Pizza:
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfPizzaServedIn5Seconds"));
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfPizzaServedIn10Seconds"));
      break;
    case ServedKind::ChickenWings:
      Global::set_totalNoOfChickenWingsServed(Global::totalNoOfChickenWingsServed() + 1);
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfChickenWingsServedIn8Seconds"));
      break;
    case ServedKind::PeachIcedTea:
      Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
      // The saved totals around this count each tea, but the quest counters move only while quests
      // are eligible.
      if (streetkitchen::QuestEligible())
        streetkitchen::CountQuest(kStreet, KitchenQuestCounter::totalDrinksServed,
                                  KitchenQuestCounter::totalDrinksServedInLoc);
      Global::set_TotalNoOfPeachIcedTeaServed(Global::TotalNoOfPeachIcedTeaServed() + 1);
      // The key says lemon although the item is the peach iced tea. It is a lookup text, so it has
      // to stay equal to the name under which the check is kept.
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfLemonIcedTeaServedIn7Seconds"));
      break;
  }
  streetkitchen::SetCurrentCustomerServed(id);

  int price = 0;
  int xp = 0;
  if (kind == ServedKind::Pizza) {
    auto* plate = item->GetComponent<ProductManager>();
    auto* calloutRecord = callout->GetComponent<ProductDetails>();
    // A flown pizza is paid by the callout it was reserved for, a dragged one by the plate's own
    // record. Wings and tea take price and XP from the item in both cases.
    if (flight && calloutRecord) {
      price = calloutRecord->price;
      xp = calloutRecord->XP;
    } else {
      price = plate->productPrice;
      xp = plate->XP;
    }
  } else if (auto* details = item->GetComponent<ProductDetails>()) {
    price = details->price;
    xp = details->XP;
  }
  // Bill and CustomerServed still run in this mode, but with zeros: a pizza worth 20 with 5 XP is
  // booked as 0 and 0. The counters above are not affected.
  if (Global::isSuperChefGameMode) price = xp = 0;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(c);
  streetkitchen::Bill(orders, price, xp);

  switch (kind) {
    case ServedKind::Pizza:
      streetkitchen::PlaySFX(SoundState::SFX_FOOD_DELIVERY);
      break;
    case ServedKind::ChickenWings:
      streetkitchen::PlaySFX(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
      break;
    case ServedKind::PeachIcedTea:
      streetkitchen::PlaySFX(SoundState::SFX_SIDE_BEVERAGE_SELECT);
      break;
  }

  // Patience is given back only while something is still open. The serve that empties the order
  // goes to CustomerServed, which completes it and may send the customer away.
  if (open > 0)
    streetkitchen::GivePatienceBack(orders, move, open, increaseWaitingTime);
  else
    CustomerServed(customer, move, c, kind, price);

  streetkitchen::BookServedItems(orders);
  // These texts differ from the product names used in this method, and code that compares
  // Global::itemServed has to use them as written. A pizza leaves the previous text in place.
  if (kind == ServedKind::ChickenWings) Global::itemServed = "garlic_bread";
  if (kind == ServedKind::PeachIcedTea) Global::itemServed = "lemon_iced_tea";

  // Read once up front, because the branches below clear itemSelected. It may be null or dead, for
  // instance when the item did not come from a pick-up, and each use is guarded by IsAlive.
  GameObject* source = itemSelected.get();
  switch (kind) {
    case ServedKind::Pizza:
      engine::SetShown(item->gameObject(), true);
      // The station is found through the item's parent, so the pizza must still hang under its
      // plate or oven slot at this point.
      ResetPizzaApplianceAfterDelivery(item);
      ResetCustomerOrderScale();
      break;
    case ServedKind::ChickenWings:
      // With a live picked-up piece, that piece is hidden and its station freed. Otherwise the
      // delivered item itself plays that part, so the machine is reset either way.
      if (engine::IsAlive(source)) {
        source->SetActive(false);
        TryResetWingsSourceAppliance(source->transform());
        streetkitchen::SetSpriteOn(engine::ParentOf(source), true);
        itemSelected = nullptr;
      } else {
        item->gameObject()->SetActive(false);
        TryResetWingsSourceAppliance(item);
      }
      ResetCustomerOrderScale();
      break;
    case ServedKind::PeachIcedTea:
      engine::SetShown(item->gameObject(), true);
      ResetCustomerOrderScale();
      streetkitchen::FreeDispenser(item, source);
      if (engine::IsAlive(source)) {
        // The tea's source is switched on again after the dispenser is freed, unlike the wings'
        // source, which is hidden.
        source->SetActive(true);
        streetkitchen::SetSpriteOn(source, true);
        itemSelected = nullptr;
      }
      if (!Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered())
        Global::set_IsFTUECustomer02CoffeeDragSuccessEventRegistered(true);
      break;
  }
  matched = true;
  // Destruction is queued, so the callout can remain a child for the rest of the frame. The
  // IsPresent test in CheckProduct keeps it from being matched a second time.
  engine::Destroy(callout->gameObject());
  FinalizeDeliveryAndDepartIfDone(customer, c);
  isItemSelected = false;
  DropHeldCopy();
  // Done last because the price and the station lookup above still need the pizza's record.
  if (kind == ServedKind::Pizza)
    if (auto* plate = item->GetComponent<ProductManager>()) plate->Reset();
  return true;
}

void PizzaKitchenManager::CustomerServed(Transform* customer, MoveCustomer* moveCustomer, int customerDetailsId,
                                         ServedKind kind, int price) {
  // What the shared completion must know about this street. Wings do not count as a quick serve,
  // and only a pizza passes its price as coins from serving: a last item worth 15 gives 15 if it
  // is a pizza and 0 if it is tea or wings.
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.quickServeCounts = kind != ServedKind::ChickenWings;
  how.coinsFromServing = kind == ServedKind::Pizza ? price : 0;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(
      streetkitchen::OrderRecords::Of(customerDetailsId), customerDetailsId, moveCustomer, how);
  wrongDelivery = false;
  if (kind == ServedKind::Pizza) PizzaServedTutorial();
  // May start the departure or bring out the special item. FinalizeDeliveryAndDepartIfDone runs
  // later in the same serve, so both paths rely on the isGoing check to avoid a second departure.
  TryCompleteRegularOrder(moveCustomer, customer);
  CheckAllCoinsCollected();
  Global::tipAmount = done.tip;
  Global::delayInDelivery = done.waited;
}

void PizzaKitchenManager::PizzaServedTutorial() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return;
  // Moves the level's start so that the lesson does not count as played time. At time 100 with 30
  // seconds played before the lesson, startTime becomes 68 and the elapsed time reads 32.
  auto giveClockBack = [&tutorial] {
    if (CustomerHandler* handler = CustomerHandler::instance())
      handler->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - kLessonClockMargin;
  };

  if (tutorial.pizzaOrderedFirstTime()) {
    // Two serves share the pizzaOrderedFirstTime flag, and the previous message tells them apart.
    // After the pizza baked in advance the lesson ends and the timer and dustbin are given back;
    // otherwise the lesson goes on with collecting the money.
    if (tutorial.previousBoardingID() == Steps::pizzaInAdvancePlaceItOnTheTableTopMsg) {
      tutorial.HideInGameOnBoarding(Steps::pizzaInAdvanceAnotherCustomerMsg);
      tutorial.set_disableTimer(false);
      tutorial.set_spawnSecondCustomerForOnBoarding(false);
      tutorial.set_onBoardingPlaying(false);
      tutorial.set_pizzaOrderedFirstTime(false);
      Global::set_isPizzaFirstOrderOnBoardingDone(true);
      EnableDustBinCollider();
      tutorial.set_previousBoardingID(Steps::defaultID);
      giveClockBack();
      SendOnce([] { return Global::IsFTUE048_L2_FTUEPizza2ServeToCustomer_Done(); },
               [](bool v) { Global::set_IsFTUE048_L2_FTUEPizza2ServeToCustomer_Done(v); },
               KitchenAnalyticsEvent::ftue_l2_pizza2_serve_to_customer_done);
    } else {
      // Either of two messages may be on screen when the pizza is handed over, so the one showing
      // is looked up before hiding.
      if (tutorial.currentBoardingID() == Steps::roundPizzaIsDoneBakingMsg)
        tutorial.HideInGameOnBoarding(Steps::roundPizzaIsDoneBakingMsg);
      else
        tutorial.HideInGameOnBoarding(Steps::roundPizzaReadyToServeMsg);
      tutorial.ToggleDragAnimation();
      tutorial.DisplayInGameOnBoarding(Steps::roundPizzacollectMoneyMsg);
      SendOnce([] { return Global::IsFTUE035_L2_FTUEPizzaServeToCustomer_Done(); },
               [](bool v) { Global::set_IsFTUE035_L2_FTUEPizzaServeToCustomer_Done(v); },
               KitchenAnalyticsEvent::ftue_l2_pizza_serve_to_customer_done);
    }
  }

  // onBoardingPlaying is asked again because the branch above may just have ended the lesson.
  if (!tutorial.onBoardingPlaying() || !tutorial.pizzaBakeWithOliveTutorial()) return;
  const Steps step = tutorial.currentBoardingID();
  // The olive lesson ends only from these two steps. A pizza served at any other step leaves its
  // flags and messages alone.
  if (step != Steps::tomatoSaucePizzaServeToTheCustomerMsg && step != Steps::tomatoSaucePizzaPizzaReadyMsg) return;
  isPizzaWithOliveServedToCustomer = true;
  tutorial.HideInGameOnBoarding(step);
  tutorial.set_disableTimer(false);
  tutorial.set_onBoardingPlaying(false);
  tutorial.set_pizzaBakeWithOliveTutorial(false);
  Global::set_isPizzaBakeWithOliveOnBoardingDone(true);
  EnableDustBinCollider();
  tutorial.set_previousBoardingID(Steps::defaultID);
  giveClockBack();
  // Written out instead of using SendOnce, because a session marker is set along with the saved
  // flag. The container may be shorter than expected, and index 3 needs at least four entries.
  if (!Global::IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done()) {
    Global::set_IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done(true);
    if (Global::ftue_temp_container.size() > kOliveServeMarker) Global::ftue_temp_container[kOliveServeMarker] = true;
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        KitchenAnalyticsEvent::ftue_l2_pizzaservetocustomer3_done);
  }
}

void PizzaKitchenManager::DeliverTruffle(Transform* customer, Transform* item) {
  auto* move = customer->GetComponent<MoveCustomer>();
  auto* id = customer->GetComponent<CustomerID>();
  auto* product = item->GetComponent<ProductDetails>();
  // Not null here, nor is move: CheckProduct made the same call just before. A new caller has to
  // make that check itself.
  SpecialItemDetail* order = OpenTruffleOrder(move);

  streetkitchen::DailyQuestEvent(e_QUEST_TYPE::SpecialItems);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(KitchenAnalyticsEvent::special_item_sold);

  // Closes the order at once, so another truffle for this customer finds no open order and goes
  // back.
  order->isServed = true;
  // The truffle flag goes to the records of the character's customer, the
  // price to those of the served record, as the game keeps them.
  const streetkitchen::OrderRecords character = streetkitchen::OrderRecords::Of(move->customerID);
  for (CustomerDetail* record : {character.live, character.total})
    if (record) record->isServedSpecialItem = true;
  Global::set_totalNoOfChocolateTruffleServed(Global::totalNoOfChocolateTruffleServed() + 1);
  Global::noOfChocolateTruffleServedInALevel += 1;
  if (Global::noOfChocolateTruffleOrderedInALevel > 0) contracts::Get<contracts::Missions>().CheckMissions();
  // Super chef mode or an item without ProductDetails gives 0 for both price and XP, and the
  // billing call below still runs.
  const int price = Global::isSuperChefGameMode || !product ? 0 : product->price;
  const int xp = Global::isSuperChefGameMode || !product ? 0 : product->XP;
  streetkitchen::SetCurrentCustomerServed(id);
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(id ? id->ID : -1);
  streetkitchen::Bill(orders, price, xp);
  wrongDelivery = false;
  streetkitchen::PlaySFX(SoundState::SFX_SELECT_APPETIZER);
  // Takes the special item off the character. The order was marked as served and billed above,
  // before this call.
  contracts::Get<contracts::Customers>().DestroySpecialItem(*move->gameObject());
  streetkitchen::BookServedItems(orders);
  Global::itemServed = "chocolate_truffle";

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  isItemSelected = false;
  // The piece leaves its tray: the one picked up, else the flown piece itself.
  GameObject* piece = engine::IsAlive(itemSelected.get()) ? itemSelected.get() : item->gameObject();
  piece->SetActive(false);
  // The tray is found through the piece's parent. If the parent is missing or has no SpecialItem2,
  // only the tray reset is skipped.
  GameObject* trayObject = engine::ParentOf(piece);
  if (auto* tray = trayObject ? trayObject->GetComponent<SpecialItem2>() : nullptr) tray->ResetAfterRightDelivery();
  // The piece is already inactive, so this shows nothing now. It makes sure the picture is on when
  // the piece is activated again.
  streetkitchen::SetSpriteOn(piece, true);
  itemSelected = nullptr;
  DropHeldCopy();
  matched = true;
}

void PizzaKitchenManager::DropHeldCopy() { streetkitchen::Hand::Of(*this).Drop(); }

// --- Leaving ----------------------------------------------------------------------------------

void PizzaKitchenManager::FinalizeDeliveryAndDepartIfDone(Transform* customer, int customerDetailsId) {
  if (!CustomerHandler::FinalizeOrderAfterDelivery(customer, customerDetailsId)) return;
  PizzaKitchenManager* kitchen = instance();
  if (!kitchen) return;
  CustomerDetail* live = streetkitchen::OrderRecords::Of(customerDetailsId).live;
  auto* move = customer ? customer->GetComponent<MoveCustomer>() : nullptr;
  // A customer already on its way is left alone, and so is one with items still open, so calling
  // this after each delivery does not send anyone off early.
  if (!live || !move || move->isGoing || live->numberOfItemOrdered > 0) return;
  if (move->customerOrderedSpecialItem && !move->customerOrderedSpecialItem->empty()) {
    const SpecialItemDetail& order = move->customerOrderedSpecialItem->front();
    // The same three conditions as in OpenTruffleOrder: ordered, not served, not timed out. Change
    // them together, or a customer could leave while its truffle can still be served.
    if (order.isOrdered && !order.isServed && !order.isTimeOver) return;  // the truffle is still awaited
  }
  if (live->isServed) kitchen->BeginCustomerDeparture(move, customer);
}

void PizzaKitchenManager::TryCompleteRegularOrder(MoveCustomer* moveCustomer, Transform* customer) {
  if (!customer || !moveCustomer) return;
  // Without a special item nothing more is to come, and the customer leaves after its regular
  // order.
  if (!moveCustomer->customerOrderedSpecialItem || moveCustomer->customerOrderedSpecialItem->empty()) {
    BeginCustomerDeparture(moveCustomer, customer);
    return;
  }
  const SpecialItemDetail& order = moveCustomer->customerOrderedSpecialItem->front();
  // The special item was already ordered, or its time ran out and it was also marked served, so it
  // is not brought out a second time.
  if ((order.isTimeOver && order.isServed) || order.isOrdered) {
    BeginCustomerDeparture(moveCustomer, customer);
    return;
  }
  if (order.itemId == kTruffleId || order.itemId == kCheeseCake || order.itemId == kBruschetta) {
    // Copied before the call below, so the decision rests on the state at the end of the regular
    // order. The order reference is not read after that call. A customer whose time had not run
    // out stays to wait for its item.
    const bool timedOut = order.isTimeOver;
    contracts::Get<contracts::Customers>().InstantiateSpecialItem(*moveCustomer->gameObject());
    if (timedOut) BeginCustomerDeparture(moveCustomer, customer);
    return;
  }
  // An item id other than the three above has nothing to bring out, so the customer does not wait
  // for it.
  BeginCustomerDeparture(moveCustomer, customer);
}

void PizzaKitchenManager::BeginCustomerDeparture(MoveCustomer* moveCustomer, Transform* customer) {
  // Several paths of one serve can arrive here. A customer already going is turned away before the
  // timed check and the glasses counter, so neither moves twice.
  if (!customer || !moveCustomer || moveCustomer->isGoing) return;
  // Uses the character's own customerID, and runs before the customer is sent away.
  CustomerHandler::ResolveSpecialItemGateOnDeparture(moveCustomer->customerID);
  streetkitchen::SendCustomerAway(*this, *moveCustomer, TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"));
  if (auto* person = customer->GetComponent<CustomerCharacterstics>(); person && person->isWearingGlasses)
    Global::set_noOfCustomerServedWearingGlasses(Global::noOfCustomerServedWearingGlasses() + 1);
}

// --- Freeing the stations ---------------------------------------------------------------------

// The station a pizza has left: a plate place is free for the next base and
// shows its plate again (a lift hides it while the pizza is carried); an oven
// slot is ready for the next pizza.
void PizzaKitchenManager::ResetPizzaApplianceAfterDelivery(Transform* item) {
  GameObject* holder = item ? engine::ParentOf(item->gameObject()) : nullptr;
  if (!holder) return;
  // A holder that is neither a plate place nor an oven slot is left as it is.
  if (auto* plate = holder->GetComponent<PlateDetails>()) {
    plate->ResetPlate();
    streetkitchen::SetSpriteOn(holder, true);
  } else if (auto* oven = holder->GetComponent<PizzaOven>()) {
    oven->ResetAfterPuttingInRightPlace();
  }
}

void PizzaKitchenManager::TryResetWingsSourceAppliance(Transform* sourceItem) {
  if (!sourceItem) return;
  PotatoWedgesManager* machine = nullptr;
  // Climbs from the item itself through its parents and stops at the nearest machine. A flown or
  // detached item may have none above it, and then the shared instance is used.
  for (Transform* t = sourceItem; t && !machine; t = t->parent()) machine = t->GetComponent<PotatoWedgesManager>();
  if (!machine) machine = PotatoWedgesManager::instance();
  if (machine) machine->ResetAfterRightDelivery();
  streetkitchen::SetSpriteOn(engine::ParentOf(sourceItem->gameObject()), true);
}

// --- Reset for a retry or an exit -------------------------------------------------------------

void PizzaKitchenManager::ResetKitchen() {
  // Clears the first child of a place and keeps the object itself for reuse. Taking away
  // isItemPrepared matters because that flag is what lets a dragged or tapped pizza be served.
  auto emptySlot = [](Transform* slot) {
    if (!slot || slot->childCount() == 0) return;
    GameObject* item = slot->GetChild(0)->gameObject();
    streetkitchen::ClearPlateItem(item);
    if (auto* record = item->GetComponent<ProductManager>()) record->isItemPrepared = false;
  };
  for (const auto& plate : slab) {
    if (!plate) continue;
    emptySlot(plate.get());
    // Alpha 0 makes the empty plate place invisible while its object stays active.
    if (auto* sprite = plate->GetComponent<engine::SpriteRenderer>()) sprite->set_color(engine::Color(1, 1, 1, 0));
  }
  for (const auto& oven : pizzaOven) emptySlot(oven.get());

  // Flights still in the air would land on the orders emptied below.
  if (_tapServePerCustomerQueue) _tapServePerCustomerQueue->StopAll();

  isItemSelected = false;
  itemSelected = nullptr;
  DropHeldCopy();
  // No plate place is selected any more; -1 lies outside the valid indexes.
  selectedSlab = -1;

  streetkitchen::HideCustomers();
  for (const auto& plate : slab)
    if (plate && plate->childCount() > 0) plate->GetChild(0)->gameObject()->SetActive(false);
  DisableAllParticles();

  // The wings' station: only once the street has them.
  if (Global::isChickenWingsUnlockedPizzaStreet()) {
    // The level is used as an index, so it is checked at both ends: with three raw pictures, 0 to
    // 2 are accepted and anything else shows none.
    const int level = ProductLevel(1);
    if (level >= 0 && level < static_cast<int>(appetizerRaw.size()))
      engine::SetShown(appetizerRaw[static_cast<size_t>(level)].get(), true);
    streetkitchen::ClearPortionPictures(appetizerPlates, ApplianceCapacity(1));
  }

  streetkitchen::HideDispensers();
  // Orders are emptied at the end, after the flights aimed at them were stopped and the customers
  // hidden.
  streetkitchen::ForgetOrders();
}
