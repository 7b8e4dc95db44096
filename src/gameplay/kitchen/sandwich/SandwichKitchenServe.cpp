// Serving a customer on the sandwich street: a held grilled sandwich, cola,
// soup or cookie is matched against the customer's order callouts, taken off
// the order, billed and rewarded; every counter that missions, quests, daily
// quests and achievements read moves, the customer gets patience back,
// leaves or stays for its cookie, and the station the item came from is
// freed. Also the callouts' sizes under a dragged item and at rest, and the
// plates' rest sizes.
//
// Our own guards on the serve:
//  - one carried item serves one callout: a cola, soup or cookie held over a
//    customer who shows two of them serves one, as a sandwich does;
//  - a cookie dropped on a customer whose cookie order is not open (not
//    ordered, timed out or served) is no serve: the piece stays on its tray
//    and goes back like any item that matched nothing;
//  - a callout whose product the live order no longer lists is no serve, so
//    a customer is never completed twice;
//  - a finished customer with a dessert list who can neither ask for its
//    cookie nor wait on one sets off instead of standing at the counter for
//    ever;
//  - a callout already queued for destruction is not matched again, and a
//    customer without a record id is not served.
// Main thread only.

#include <iterator>
#include <optional>
#include <string>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "engine/core/Engine.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Transform;
using K = SandwichKitchenManager;
using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;

// The cookie callout at rest.
constexpr float kCookieCalloutScale = 0.9f;

// The sandwiches by product id from 133: "B" (bread) and the letters of
// their toppings, C cheese, H ham, T tomato, A avocado, O onion, L lettuce.
constexpr const char* kSandwichNames[] = {
    "BC",    "BT",    "BH",     "BCO",    "BCT",    "BCH",    "BCL",    "BCA",    "BHO",    "BHT",   "BHA",
    "BHL",   "BTO",   "BTA",    "BTL",    "BCHT",   "BCHA",   "BCHO",   "BCHL",   "BCAO",   "BCAL",  "BCOL",
    "BCTA",  "BCTO",  "BCTL",   "BTAO",   "BTAL",   "BTOL",   "BHTA",   "BHTO",   "BHTL",   "BHAO",  "BHAL",
    "BHOL",  "BCAOL", "BTAOL",  "BHAOL",  "BCHTA",  "BCHTO",  "BCHTL",  "BCTAO",  "BCTAL",  "BCTOL", "BCHAO",
    "BCHAL", "BCHOL", "BCTAOL", "BCHTAO", "BCHTAL", "BCHTOL", "BHTAOL", "BCHAOL", "BCHTAOL"};
static_assert(std::size(kSandwichNames) == K::kLastSandwich - K::kFirstSandwich + 1);

bool IsSandwich(int id) { return id >= K::kFirstSandwich && id <= K::kLastSandwich; }

bool HasCheese(int id) {
  return IsSandwich(id) && std::string(kSandwichNames[id - K::kFirstSandwich]).find('C') != std::string::npos;
}

using streetkitchen::RestScaleAt;

// The cola at its top level shows a bottle, whose callout has its own rest
// size; the catalogue's level counts, also in super-chef levels.
bool ColaIsBottle() {
  const ProductUpgrade* cola = K::UpgradeLevels().ProductRow(K::kColaEntry);
  return cola && cola->upgradeLevel == cola->maxUpgradeLevel;
}

float ColaRestScale(const K& k) {
  return ColaIsBottle() ? k.deleiverItemOrginalScaleBottol : streetkitchen::RestScaleAt(k.deliveryItemOrignalScale, 1);
}

void CountMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems SandwichKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  auto* sandwich = item->GetComponent<ProductManager>();
  auto* product = sandwich ? nullptr : item->GetComponent<ProductDetails>();
  // Every matching callout grows; the record names the last one, the lowest.
  streetkitchen::WalkCallouts(customer->transform(), /*shownOnly=*/true, [&](Transform* callout, int id) {
    std::optional<float> rest;
    float largest = 0;
    if (sandwich) {
      // A sandwich that is not grilled enlarges nothing.
      if (sandwich->isItemPrepared && id == sandwich->productID) {
        rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 0);
        largest = *rest * scaleOnDrag;
      }
    } else if (product && product->ID == id) {
      if (id == kCookiesId)
        rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 3);
      else if (id == kSoupId)
        rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 2);
      else if (id == kColaId)
        rest = ColaRestScale(*this);
      if (rest) largest = *rest + maxScaledSizeOfDeliveryItem;
    }
    if (rest) streetkitchen::GrowCallout(callout, scaleOnDrag, *rest, largest, record);
    return false;
  });
  return record;
}

namespace {

// A callout back at its rest size, by its name; others keep theirs.
void RestCallout(const K& k, Transform* callout) {
  const std::optional<int> id = streetkitchen::CalloutId(callout);
  if (!id) return;
  float s = 0;
  if (IsSandwich(*id))
    s = streetkitchen::RestScaleAt(k.deliveryItemOrignalScale, 0);
  else if (*id == K::kColaId)
    s = ColaRestScale(k);
  else if (*id == K::kSoupId)
    s = streetkitchen::RestScaleAt(k.deliveryItemOrignalScale, 2);
  else if (*id == K::kCookiesId)
    s = kCookieCalloutScale;
  else
    return;
  callout->set_localScale({s, s, 1});
}

}  // namespace

void SandwichKitchenManager::ResetCustomerOrderScale() {
  streetkitchen::ResetOrderCallouts([this](Transform* callout) { RestCallout(*this, callout); });
}

void SandwichKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::ResetOrderCallouts(customerID, [this](Transform* callout) { RestCallout(*this, callout); });
}

void SandwichKitchenManager::ResetPlateScale() {
  for (int i = 0; i < static_cast<int>(slab.size()); ++i) {
    const float s = i < 3 ? platesOrignalScale : platesOrignalScale1;
    streetkitchen::SetScaleXY(streetkitchen::At(slab, i), s, s);
  }
}

// --- The serve --------------------------------------------------------------------------------

namespace sandwichserve {

enum class Served { Sandwich, Soup, Cola };

// One serve on one customer: the kitchen, the customer and what it carries.
class Serve {
 public:
  Serve(K& k, Transform* customer, Transform* item)
      : k_(k),
        customer_(customer),
        item_(item),
        id_(customer->GetComponent<CustomerID>()),
        move_(customer->GetComponent<MoveCustomer>()) {}

  // A sandwich, soup or cola on `callout`; false when the live order does
  // not list it (nothing changes then).
  bool Ordered(Transform* callout, int productId, Served kind);
  // A cookie on the customer's cookie order; false (nothing used up) when
  // that order is not open.
  bool Cookie();

 private:
  void Finish(const streetkitchen::OrderRecords& orders, bool quickServeCounts);
  void FreeSource(Served kind);

  K& k_;
  Transform* customer_;
  Transform* item_;
  CustomerID* id_;
  MoveCustomer* move_;
};

bool Serve::Ordered(Transform* callout, int productId, Served kind) {
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(id_->ID);
  const int open = streetkitchen::TakeOffOrder(orders.live, productId);
  if (open < 0) return false;

  streetkitchen::DailyQuestEvent(kind == Served::Cola ? e_QUEST_TYPE::Beverages : e_QUEST_TYPE::Dishes);
  if (kind == Served::Sandwich) {
    // A sandwich may be served straight from the grill.
    GameObject* holder = engine::ParentOf(item_->gameObject());
    if (auto* plate = holder ? holder->GetComponent<PlateDetails>() : nullptr)
      plate->ResetPlate();
    else if (auto* grill = holder ? holder->GetComponent<FryingPanDetails>() : nullptr)
      grill->ResetAfterPuttingInRightPlace();
    if (HasCheese(productId))
      Global::set_NoOfSandwichWithCheesServedInSandwichStreet(Global::NoOfSandwichWithCheesServedInSandwichStreet() +
                                                              1);
    streetkitchen::CountTimedServe(k_, K::TimedChecks().Get("ChecknoOfSandwichIn3Seconds"));
    Global::set_NoOfMainDishesServedInSandwichStreet(Global::NoOfMainDishesServedInSandwichStreet() + 1);
  }

  streetkitchen::SetCurrentCustomerServed(id_);
  const streetkitchen::Earnings earned = streetkitchen::EarningsOf(item_);
  streetkitchen::Bill(orders, earned.price, earned.xp);

  switch (kind) {
    case Served::Sandwich:
      streetkitchen::PlaySFX(SoundState::SFX_FOOD_DELIVERY);
      break;
    case Served::Soup:
      streetkitchen::PlaySFX(SoundState::SFX_SELECT_APPETIZER);
      break;
    case Served::Cola:
      Global::set_totalNoOfDrinksServedInSandwichStreet(Global::totalNoOfDrinksServedInSandwichStreet() + 1);
      Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
      if (streetkitchen::QuestEligible())
        streetkitchen::CountQuest(K::kStreet, KitchenQuestCounter::totalDrinksServed,
                                  KitchenQuestCounter::totalDrinksServedInLoc);
      streetkitchen::PlaySFX(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
      break;
  }

  if (open > 0)
    streetkitchen::GivePatienceBack(orders, move_, open, K::increaseWaitingTime);
  else
    Finish(orders, kind != Served::Soup);

  streetkitchen::BookServedItems(orders);
  if (kind == Served::Soup) Global::itemServed = "soup";
  if (kind == Served::Cola) Global::itemServed = "Cola";

  item_->gameObject()->SetActive(true);
  k_.ResetCustomerOrderScale();
  if (kind == Served::Sandwich)
    streetkitchen::HideChildren(item_->gameObject());
  else
    streetkitchen::DestroyChildren(item_->gameObject());
  engine::Destroy(callout->gameObject());
  k_.isItemSelected = false;
  FreeSource(kind);
  streetkitchen::Hand::Of(k_).Drop();
  k_.matched = true;
  if (kind == Served::Sandwich)
    if (auto* sandwich = item_->GetComponent<ProductManager>()) sandwich->Reset();
  if (kind == Served::Soup) k_.ResetCustomerOrderScale();
  return true;
}

// The station a soup or cola came from gets its portion back.
void Serve::FreeSource(Served kind) {
  GameObject* source = k_.itemSelected.get();
  if (kind == Served::Sandwich || !engine::IsAlive(source)) return;
  if (kind == Served::Soup) {
    source->SetActive(false);
    GameObject* station = engine::ParentOf(engine::ParentOf(source));
    if (auto* soup = station ? station->GetComponent<PotatoWedgesManager>() : nullptr) soup->ResetAfterRightDelivery();
    streetkitchen::SetSpriteOn(engine::ParentOf(source), true);
  } else {
    streetkitchen::FreeDispenser(source->transform(), source);
    source->SetActive(true);
    streetkitchen::SetSpriteOn(source, true);
  }
  k_.itemSelected = nullptr;
}

void Serve::Finish(const streetkitchen::OrderRecords& orders, bool quickServeCounts) {
  Global::set_NoOfCustomersServedInSandwichStreet(Global::NoOfCustomersServedInSandwichStreet() + 1);
  streetkitchen::OrderCompletion how;
  how.street = K::kStreet;
  how.quickServeCounts = quickServeCounts;
  how.tipFromBar = false;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, id_->ID, move_, how);
  k_.wrongDelivery = false;

  if (move_ && streetkitchen::SetsOffAfterOrder(*move_, K::kCookiesId)) {
    CustomerHandler::ResolveSpecialItemGateOnDeparture(move_->customerID);
    streetkitchen::SendCustomerAway(k_, *move_, Global::totalNoOfClientsServedIn3SecondsInSandwich,
                                    K::TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"));
  }
  if (auto* person = customer_->GetComponent<CustomerCharacterstics>()) {
    if (person->isWearingGlasses)
      Global::set_noOfCustomerServedWearingGlasses(Global::noOfCustomerServedWearingGlasses() + 1);
    if (person->isKid) {
      Global::noOfKidServedInSandwichStreetALevel += 1;
      CountMissions();
    }
  }

  k_.CheckAllCoinsCollected();
  Global::tipAmount = done.tip;
  Global::delayInDelivery = done.waited;
}

bool Serve::Cookie() {
  SpecialItemDetail* order = streetkitchen::OpenSpecialOrder(move_, K::kCookiesId);
  if (!order) return false;

  streetkitchen::DailyQuestEvent(e_QUEST_TYPE::SpecialItems);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::special_item_sold);
  streetkitchen::MarkSpecialItemServed(*order, *move_);
  Global::set_noOfCookiesServed(Global::noOfCookiesServed() + 1);
  streetkitchen::SetCurrentCustomerServed(id_);
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(id_->ID);
  const streetkitchen::Earnings earned = streetkitchen::EarningsOf(item_);
  streetkitchen::Bill(orders, earned.price, earned.xp);
  k_.wrongDelivery = false;
  streetkitchen::PlaySFX(SoundState::SFX_SELECT_APPETIZER);
  contracts::Get<contracts::Customers>().DestroySpecialItem(*move_->gameObject());
  streetkitchen::BookServedItems(orders);
  Global::itemServed = "cookies";

  item_->gameObject()->SetActive(true);
  k_.ResetCustomerOrderScale();
  streetkitchen::DestroyChildren(item_->gameObject());
  k_.isItemSelected = false;
  if (GameObject* piece = k_.itemSelected.get(); engine::IsAlive(piece)) {
    piece->SetActive(false);
    GameObject* trayObject = engine::ParentOf(piece);
    if (auto* tray = trayObject ? trayObject->GetComponent<SpecialItem2>() : nullptr) tray->ResetAfterRightDelivery();
    streetkitchen::SetSpriteOn(piece, true);
    k_.itemSelected = nullptr;
  }
  streetkitchen::Hand::Of(k_).Drop();
  k_.matched = true;
  return true;
}

}  // namespace sandwichserve

void SandwichKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  using sandwichserve::Served;
  streetkitchen::ServeOnCustomer(*this, customer, item, nullptr,
                                 [&](Transform* callout, int id, ProductManager* sandwich, ProductDetails* product) {
                                   sandwichserve::Serve serve(*this, customer, item);
                                   // Only a grilled sandwich is served, and only by its product id.
                                   if (sandwich)
                                     return sandwich->isItemPrepared && id == sandwich->productID && IsSandwich(id) &&
                                            serve.Ordered(callout, id, Served::Sandwich);
                                   if (id != product->ID) return false;
                                   if (id == kCookiesId) return serve.Cookie();
                                   if (id == kSoupId) return serve.Ordered(callout, id, Served::Soup);
                                   if (id == kColaId) return serve.Ordered(callout, id, Served::Cola);
                                   return false;
                                 });
}
