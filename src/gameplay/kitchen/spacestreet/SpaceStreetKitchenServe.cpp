// The space-street kitchen's serve: a plated dish, a space kabab, a neutron
// zing or a tessaract churros piece matched against a customer's order
// callouts and booked (bill, experience, patience given back, the tip and
// the counters of a completed order), the callouts' rest sizes, the four
// timed mission windows, the steam over the drinks, the check for food left
// at the level's end and the reset after a level.
//
// One held item serves one callout. A churros piece is taken only while the
// customer's churros order is open; otherwise it stays the player's and
// flies back, so no piece leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Routine.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "gameplay/kitchen/spacestreet/SpaceStreetKitchenManager.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::GameObject;
using engine::Transform;
using namespace streetkitchen::stationnames;
using streetkitchen::RestScaleAt;
using K = SpaceStreetKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kMainDishScale, kNeutronZingScale, kSpaceKababScale };
// The churros callout always rests at this size.
constexpr float kChurrosRest = 0.9f;

// The callouts' rest sizes, by product: the first row that takes a callout
// decides; other children stay as they are.
constexpr streetkitchen::CalloutRest kCalloutRests[] = {
    {.test = &K::IsMainDish, .element = kMainDishScale},
    {.id = K::kNeutronZingId, .element = kNeutronZingScale},
    {.id = K::kSpaceKababId, .element = kSpaceKababScale},
    {.id = K::kTessaractChurrosId, .fixedRest = kChurrosRest},
};

// Whether the object carries a product: a ProductDetails whose ID is not -1.
bool CarriesProduct(const GameObject* go) {
  auto* details = engine::IsAlive(go) ? go->GetComponent<ProductDetails>() : nullptr;
  return details != nullptr && details->ID != -1;
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

void SpaceStreetKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, kCalloutRests); }

void SpaceStreetKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, kCalloutRests);
}

// --- The serve --------------------------------------------------------------------------------

void SpaceStreetKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{{{&K::ServeMainDish}},
                                                    {{kTessaractChurrosId, &K::ServeChurros},
                                                     {kSpaceKababId, &K::ServeSideOrDrink},
                                                     {kNeutronZingId, &K::ServeSideOrDrink}}};
  streetkitchen::ServeFromTable(*this, customer, item, "SpaceStreetKitchenManager", kServes);
}

void SpaceStreetKitchenManager::ServeMainDish(Transform* customer, Transform* item, Transform* callout, int id) {
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.count = [&] {
    if (!IsMainDish(id)) return;
    streetkitchen::FreePlatePlace(item);
    if (IsAstroBurritoDish(id))
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfAstroBurritoServedIn6Seconds"));
    if (IsStarSteakDish(id)) {
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfStartSteakServedIn4Seconds"));
      Global::noOfStartSteakServedIn10Seconds += 1;
      if (Global::noOfStartSteakServedIn10Seconds >= kStarSteakWindowTarget) CheckNoOfStartSteakServedIn10Seconds();
    }
    Global::set_NoOfMainDishesServedInSpaceStreet(Global::NoOfMainDishesServedInSpaceStreet() + 1);
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, /*mainDish=*/true, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "SpaceStreetKitchenManager";
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void SpaceStreetKitchenManager::ServeSideOrDrink(Transform* customer, Transform* item, Transform* callout, int id) {
  const bool drink = id == kNeutronZingId;
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.quest = drink ? e_QUEST_TYPE::Beverages : e_QUEST_TYPE::Dishes;
  booking.sound = drink ? SoundState::SFX_MAIN_BEVERAGE_DELIVERY : SoundState::SFX_SELECT_APPETIZER;
  booking.count = [&] {
    if (drink) {
      Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfNeotronZingServedIn7Seconds"));
    } else {
      Global::set_NoOfSpaceKababServed(Global::NoOfSpaceKababServed() + 1);
    }
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, /*mainDish=*/false, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = drink ? "Neutron_Zing" : "Space_Kabab";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  if (drink) {
    streetkitchen::FinishServedGlass(*this, item, callout);
    return;
  }
  streetkitchen::FinishServedPortion<PotatoWedgesManager>(*this, item, callout);
}

void SpaceStreetKitchenManager::ServeChurros(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kTessaractChurrosId);
  booking.count = [] {
    Global::set_NoOfTessaractChurrosServed(Global::NoOfTessaractChurrosServed() + 1);
    streetkitchen::DailyQuestEvent(e_QUEST_TYPE::TipsCollect, 0);
  };
  booking.servedName = "Tessaract_Churros";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

// The tip is the street's four coins for more than half the patience left,
// whatever completed the order.
void SpaceStreetKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, bool mainDish, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.tipFromBar = false;
  how.tipCoins = kTip;
  how.quickServeCounts = false;
  how.angryServeCounts = false;
  how.coinsFromServing = mainDish ? price : 0;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  Global::set_NoOfCustomerServedInSpaceStreet(Global::NoOfCustomerServedInSpaceStreet() + 1);
  if (done.tip > 0) streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInSpaceStreet);
  streetkitchen::FinishCompletedOrder(*this, customer, move, kTessaractChurrosId, done);
}

// --- The timed mission windows ----------------------------------------------------------------

void SpaceStreetKitchenManager::CheckNoOfStartSteakServedIn10Seconds() {
  _NoOfStarStreakTime = 0;
  streetkitchen::JudgeTimedWindow(&contracts::Missions::ChecknoOfStarSteakServedIn10Seconds,
                                  Global::noOfStartSteakServedIn10Seconds);
}

// A window whose clock stops would keep its counter above 0 for good, and no
// later serve would open a new one. The ten-second window has no delayed
// check (the frame closes those): its clock is this kitchen's frame.
void SpaceStreetKitchenManager::CloseFrameWindow() {
  Global::noOfStartSteakServedIn10Seconds = 0;
  _NoOfStarStreakTime = 0;
}

// --- The end of a level -----------------------------------------------------------------------

bool SpaceStreetKitchenManager::CheckForDishRemainAtLevelEnd() {
  for (const auto& place : slab) {
    auto* dish = place ? streetkitchen::ChildNamed(place->gameObject(), "Item") : nullptr;
    auto* record = dish ? dish->GetComponent<ProductManager>() : nullptr;
    if (record && record->productID != -1) return true;
  }
  for (const auto& check : cornForCheckMission)
    if (CarriesProduct(check.get())) return true;
  for (const auto& pan : fryingPan) {
    if (!pan || !pan->gameObject()->activeInHierarchy()) continue;
    GameObject* food = ChildAt(pan->gameObject(), 0);
    if (food && food->activeSelf()) return true;
  }
  return false;
}

void SpaceStreetKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());
  streetkitchen::ClearHandAndCounter(*this, slab);
  streetkitchen::HidePanItems(fryingPan);
  DisableAllParticles();

  if (Global::SpaceKababUnlocked() == 1)
    streetkitchen::ResetAppetizerStation(appetizerRaw, BoughtProductLevel(kSpaceKababProductEntry), appetizerPlates,
                                         ApplianceCapacity(kKababPlatesEntry));
  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
  // The level is over: a window still open cannot finish in it.
  CloseFrameWindow();
}
