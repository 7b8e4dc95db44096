// The tapas kitchen's serve: a held plate of tapas, croquette portion,
// Fresca or piece of tres leches cake matched against a customer's order
// callouts and booked (bill, experience, patience given back, the tip and
// the counters of a completed order, the street's timed windows), the
// callouts' rest sizes, and the windows closed when they cannot finish.
//
// One held item serves one callout. A cake is taken only while the
// customer's cake order is open; otherwise it stays the player's and flies
// back, so no piece leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <span>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using streetkitchen::RestScaleAt;
using K = TapasKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kMainDishScale, kFrescaScale, kCroquetteScale, kCakeScale };

// The kind of item that completed an order, for the tip and the counters.
enum class Completer { kMainDish, kCroquette, kFresca };

// The tip of an order of `items` items: a Fresca tips more than a plate or
// a croquette.
int TipFor(Completer by, int items) { return by == Completer::kFresca ? items * (16 - items) : items * (13 - items); }

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.test = &K::IsMainDish, .element = kMainDishScale},
    {.test = &K::IsFresca, .element = kFrescaScale},
    {.test = &K::IsCroquette, .element = kCroquetteScale},
    {.id = K::kTresLechesCakeId, .element = kCakeScale},
};

// The order just became complete: the customers window, tip, counters and
// the walk out (or the cake asked for). A croquette counts its tipping
// customer once, a plate or a Fresca twice; a croquette that sends its
// customer away counts in the 3-second window, and only plates and Frescas
// count customers wearing glasses.
void CompleteCustomer(K& k, Transform* customer, int customerDetailsId, Completer by, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::CountTimedServe(k, TapasKitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn8Seconds"));
  const bool croquette = by == Completer::kCroquette;
  streetkitchen::OrderCompletion how;
  how.street = K::kStreet;
  how.tipFromBar = false;
  how.tipCoins = TipFor(by, orders.total ? orders.total->numberOfItemOrdered : 0);
  how.quickServeCounts = !croquette;
  how.coinsFromServing = by == Completer::kMainDish ? price : 0;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (done.tip > 0)
    streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInTapas, croquette ? 1 : 2);
  std::function<void()> duringWalkOut;
  if (croquette)
    duringWalkOut = [&k] {
      streetkitchen::CountTimedServe(k, Global::noOfCustomerServedIn3Seconds,
                                     TapasKitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"),
                                     &TapasKitchenManager::CheckNoOfCustomerServedIn3Secs);
    };
  streetkitchen::FinishCompletedOrder(k, customer, move, K::kTresLechesCakeId, done, duringWalkOut,
                                      /*countsGlasses=*/!croquette);
}

const char* FrescaName(int id) {
  switch (id) {
    case 643:
      return "cucumber_fresca";
    case 644:
      return "pineapple_fresca";
    case 645:
      return "tamarind_fresca";
    default:
      return "watermelon_fresca";
  }
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

void TapasKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void TapasKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

// --- The serve --------------------------------------------------------------------------------

void TapasKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{&K::IsMainDish, &K::ServeMainDish}, {&K::IsCroquette, &K::ServeCroquette}, {[](K&, Transform*, Transform*) {
         streetkitchen::DailyQuestEvent(e_QUEST_TYPE::Dishes);
       }}},
      {{&K::IsFresca, &K::ServeFresca}, {kTresLechesCakeId, &K::ServeTresLechesCake}}};
  streetkitchen::ServeFromTable(*this, customer, item, "TapasKitchenManager", kServes);
}

void TapasKitchenManager::ServeMainDish(Transform* customer, Transform* item, Transform* callout) {
  auto* dish = item->GetComponent<ProductManager>();
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(dish->productID);
  booking.count = [item] { streetkitchen::FreePlatePlace(item); };
  booking.complete = [&](int c, int price) { CompleteCustomer(*this, customer, c, Completer::kMainDish, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "TapasKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void TapasKitchenManager::ServeCroquette(Transform* customer, Transform* item, Transform* callout) {
  const int id = item->GetComponent<ProductManager>()->productID;
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_SELECT_APPETIZER;
  booking.count = [this] {
    // The bought auto-fryer fries the next croquettes at once.
    if (Global::isAutoCookerEnabledForTapas() && croquetteFyerManager)
      croquetteFyerManager->StartCoroutine(croquetteFyerManager->PrepareCroquetteAuto());
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(*this, customer, c, Completer::kCroquette, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = id == kCroquetteBechamelDishId ? "croquette_bechamelsauce" : "croquette";
  booking.refusedBy = "TapasKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  if (id == kCroquetteBechamelDishId)
    streetkitchen::CountTimedServe(
        *this, TapasKitchenManager::TimedChecks().Get("CheckOnOfCroquetteServedWithBechamelSauceIn5Secs"));
  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::PutBackServedPortion<PotatoWedgesManager>(itemSelected);
  streetkitchen::UseUpServedCopy(*this);
  ResetCustomerOrderScale();
}

void TapasKitchenManager::ServeFresca(Transform* customer, Transform* item, Transform* callout) {
  const int id = item->GetComponent<ProductDetails>()->ID;
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(id);
  booking.count = [id] {
    streetkitchen::CountDrinkServed(kStreet);
    if (id == kFirstFrescaId) Global::set_NoOfCucumberFrescaServed(Global::NoOfCucumberFrescaServed() + 1);
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(*this, customer, c, Completer::kFresca, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = FrescaName(id);
  booking.refusedBy = "TapasKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::ClearServedItem(*this, item, callout);
  ReturnFrescaCup(id);
  streetkitchen::UseUpServedCopy(*this);
}

void TapasKitchenManager::ServeTresLechesCake(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kTresLechesCakeId);
  booking.count = [] { streetkitchen::DailyQuestEvent(e_QUEST_TYPE::TipsCollect, 0); };
  booking.servedName = "tresLechesCake";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void TapasKitchenManager::ReturnFrescaCup(int productId) {
  engine::GameObject* cup = itemSelected.get();
  if (!engine::IsAlive(cup)) return;
  const int fresca = productId - kFirstFrescaId;
  if (BeverageManager* drinks = frescaManager(fresca)) drinks->ResetAfterRightDelivery(fresca);
  cup->SetActive(true);
  streetkitchen::SetSpriteOn(cup, true);
  itemSelected = nullptr;
}

// --- The timed mission windows ----------------------------------------------------------------

void TapasKitchenManager::CheckNoOfCustomerServedIn3Secs() {
  contracts::Get<contracts::Missions>().CheckMissions();
  Global::noOfCustomerServedIn3Seconds = 0;
}
