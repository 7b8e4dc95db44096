// Serving a customer on the tex-mex street: the order callouts under a
// carried item grow, and a handed-over plate, corn portion, smoothie or
// churros piece is matched against the customer's callouts, taken off the
// order, billed and rewarded; every counter that missions, quests, daily
// quests and achievements read moves, the customer gets patience back,
// leaves or stays for its churros, and the station the item came from is
// freed. Also the reset for a retry or an exit.
//
// Our own guards on the serve:
//  - a callout whose product the live order no longer lists is no serve:
//    nothing is billed or counted and the order keeps its count;
//  - one carried item serves one callout, even when the customer shows two
//    of the same product;
//  - churros dropped on a customer whose churros order is not open (not
//    ordered, timed out or served) are no serve: the piece stays on its tray
//    and goes back like any item that matched nothing;
//  - a customer wearing glasses counts once, when the kitchen sends it away;
//  - a customer whose special order cannot be placed leaves instead of
//    waiting for it;
//  - a callout already queued for destruction is not matched again, and a
//    customer without a record id is not served.
// Main thread only.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "gameplay/kitchen/maxicon/MaxiconEntries.h"
#include "gameplay/kitchen/maxicon/MaxiconKitchenManager.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The street's served products: the plates, then the smoothie, the corn
// and the churros.
constexpr int kFirstPlate = 39;
constexpr int kLastQuesadilla = 46;
constexpr int kFirstChimichanga = 55;
constexpr int kLastPlate = 62;
constexpr int kSmoothie = 63;
constexpr int kCorn = 64;
constexpr int kChurros = 65;

// The churros callout grows less once one was looked at during a drag.
constexpr float kChurrosMaxGrowth = 0.12f;
// The churros callout at rest.
constexpr float kChurrosCalloutScale = 0.9f;

// The corn's upgrade entries: its plates (appliance) and the corn (product).
using maxiconentries::kCornEntry;
using maxiconentries::kCornPlatesEntry;

using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;

enum class Served { Dish, Corn, Smoothie };

bool IsPlate(int id) { return id >= kFirstPlate && id <= kLastPlate; }

void CountGlasses(Transform* customer) {
  if (auto* person = customer->GetComponent<CustomerCharacterstics>(); person && person->isWearingGlasses)
    Global::set_noOfCustomerServedWearingGlasses(Global::noOfCustomerServedWearingGlasses() + 1);
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems MaxiconKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  Transform* body = customer->transform();
  auto* plate = item->GetComponent<ProductManager>();
  auto* product = item->GetComponent<ProductDetails>();
  const float dishScale = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 0);

  auto grow = [&](Transform* callout, float rest, float high) {
    streetkitchen::GrowCallout(callout, scaleOnDrag, rest, high, record);
  };

  streetkitchen::WalkCallouts(body, /*shownOnly=*/true, [&](Transform* callout, int id) {
    if (plate) {
      record.originalScale = dishScale;
      if (id == plate->productID) grow(callout, dishScale, scaleOnDrag * dishScale);
      return false;
    }
    if (!product) return false;
    std::optional<float> rest;
    if (id == kChurros) {
      maxScaledSizeOfDeliveryItem = kChurrosMaxGrowth;
      if (product->ID == kChurros) rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 3);
    } else if (id == kCorn && product->ID == kCorn) {
      rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 2);
    } else if (id == kSmoothie && product->ID == kSmoothie) {
      rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 1);
    }
    if (rest) grow(callout, *rest, *rest + maxScaledSizeOfDeliveryItem);
    return false;
  });
  return record;
}

void MaxiconKitchenManager::ResetCustomerOrderScale() {
  streetkitchen::ResetOrderCallouts([this](Transform* callout) { RestCallout(callout); });
}

void MaxiconKitchenManager::ResetCustomerOrderScale(int customerNumber) {
  streetkitchen::ResetOrderCallouts(customerNumber, [this](Transform* callout) { RestCallout(callout); });
}

// By its name: the churros callout of a waiting customer ("SpecialItem2")
// keeps its size.
void MaxiconKitchenManager::RestCallout(Transform* callout) {
  const std::optional<int> id = streetkitchen::CalloutId(callout);
  if (!id) return;
  float s = 0;
  if (IsPlate(*id))
    s = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 0);
  else if (*id == kSmoothie)
    s = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 1);
  else if (*id == kCorn)
    s = streetkitchen::RestScaleAt(deliveryItemOrignalScale, 2);
  else if (*id == kChurros)
    s = kChurrosCalloutScale;
  else
    return;
  callout->set_localScale({s, s, 1});
}

// --- The serve --------------------------------------------------------------------------------

void MaxiconKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  streetkitchen::ServeOnCustomer(*this, customer, item, nullptr,
                                 [&](Transform* callout, int id, ProductManager* plate, ProductDetails* product) {
                                   if (plate)
                                     return id == plate->productID && ServeOrdered(customer, item, callout, id);
                                   if (id != product->ID) return false;
                                   if (id == kChurros) return ServeChurros(customer, item);
                                   if (id == kCorn || id == kSmoothie) return ServeOrdered(customer, item, callout, id);
                                   return false;
                                 });
}

bool MaxiconKitchenManager::ServeOrdered(Transform* customer, Transform* item, Transform* callout, int productId) {
  auto* id = customer->GetComponent<CustomerID>();
  auto* move = customer->GetComponent<MoveCustomer>();
  const int c = id->ID;
  const Served kind = IsPlate(productId) ? Served::Dish : productId == kCorn ? Served::Corn : Served::Smoothie;

  // The order loses the item only when it lists it.
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(c);
  const int open = streetkitchen::TakeOffOrder(orders.live, productId);
  if (open < 0) return false;

  streetkitchen::DailyQuestEvent(kind == Served::Smoothie ? e_QUEST_TYPE::Beverages : e_QUEST_TYPE::Dishes);
  if (kind == Served::Dish) {
    if (GameObject* holder = engine::ParentOf(item->gameObject()))
      if (auto* slot = holder->GetComponent<PlateDetails>()) slot->ResetPlate();
    if (productId <= kLastQuesadilla) {
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfQuesadillServedIn4Seconds"));
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfQuesadillServedIn10Seconds"));
    } else if (productId >= kFirstChimichanga) {
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfChimichangaServedIn6Seconds"));
    }
    Global::set_NoOfMainDishesServedInTexMex(Global::NoOfMainDishesServedInTexMex() + 1);
  }
  streetkitchen::SetCurrentCustomerServed(id);

  const streetkitchen::Earnings earned = streetkitchen::EarningsOf(item);
  const int price = earned.price;
  streetkitchen::Bill(orders, earned.price, earned.xp);

  switch (kind) {
    case Served::Dish:
      streetkitchen::PlaySFX(SoundState::SFX_FOOD_DELIVERY);
      break;
    case Served::Corn:
      Global::set_NoOfCornDishesServed(Global::NoOfCornDishesServed() + 1);
      streetkitchen::PlaySFX(SoundState::SFX_SELECT_APPETIZER);
      break;
    case Served::Smoothie:
      Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
      if (streetkitchen::QuestEligible())
        streetkitchen::CountQuest(kStreet, KitchenQuestCounter::totalDrinksServed,
                                  KitchenQuestCounter::totalDrinksServedInLoc);
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfSmoothiesServedIn7Seconds"));
      streetkitchen::PlaySFX(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
      break;
  }

  if (open > 0) {
    streetkitchen::GivePatienceBack(orders, move, open, increaseWaitingTime);
  } else {
    streetkitchen::OrderCompletion how;
    how.street = kStreet;
    how.quickServeCounts = kind != Served::Corn;
    how.coinsFromServing = kind == Served::Dish ? price : 0;
    how.tipFromBar = false;
    OrderComplete(customer, move, streetkitchen::CompleteOrder(orders, c, move, how));
  }

  // The tail, also after a partial serve.
  streetkitchen::BookServedItems(orders);
  if (kind == Served::Corn) Global::itemServed = "corn";
  if (kind == Served::Smoothie) Global::itemServed = "strawberry_smoothie";
  item->gameObject()->SetActive(true);
  ResetCustomerOrderScale();
  if (kind == Served::Dish)
    streetkitchen::HideChildren(item->gameObject());
  else
    streetkitchen::DestroyChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  GameObject* source = itemSelected.get();
  if (kind == Served::Corn && engine::IsAlive(source)) {
    source->SetActive(false);
    GameObject* station = engine::ParentOf(engine::ParentOf(source));
    if (auto* corn = station ? station->GetComponent<PotatoWedgesManager>() : nullptr) corn->ResetAfterRightDelivery();
    streetkitchen::SetSpriteOn(engine::ParentOf(source), true);
    itemSelected = nullptr;
  } else if (kind == Served::Smoothie && engine::IsAlive(source)) {
    streetkitchen::FreeDispenser(source->transform(), source);
    source->SetActive(true);
    streetkitchen::SetSpriteOn(source, true);
    itemSelected = nullptr;
  }
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  if (kind == Served::Dish)
    if (auto* dish = item->GetComponent<ProductManager>()) dish->Reset();
  return true;
}

void MaxiconKitchenManager::OrderComplete(Transform* customer, MoveCustomer* move,
                                          const streetkitchen::CompletedOrder& done) {
  Global::set_NoOfCustomersServedInTexMex(Global::NoOfCustomersServedInTexMex() + 1);
  if (done.tip > 0) streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInMexican);
  wrongDelivery = false;

  // A customer who still wants churros stays for them; any other leaves.
  SpecialItemDetail* special = move && move->customerOrderedSpecialItem && !move->customerOrderedSpecialItem->empty()
                                   ? &move->customerOrderedSpecialItem->front()
                                   : nullptr;
  const bool waitsForChurros =
      special && special->itemId == kChurros && !special->isOrdered && (!special->isTimeOver || !special->isServed);
  const bool placed =
      waitsForChurros && contracts::Get<contracts::Customers>().InstantiateSpecialItem(*move->gameObject());
  if (!placed && move && !move->isGoing) {
    CustomerHandler::ResolveSpecialItemGateOnDeparture(move->customerID);
    streetkitchen::SendCustomerAway(*this, *move, TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"));
    CountGlasses(customer);
  }

  CheckAllCoinsCollected();
  Global::tipAmount = done.tip;
  Global::delayInDelivery = done.waited;
}

bool MaxiconKitchenManager::ServeChurros(Transform* customer, Transform* item) {
  auto* move = customer->GetComponent<MoveCustomer>();
  SpecialItemDetail* order = streetkitchen::OpenSpecialOrder(move, kChurros);
  if (!order) return false;
  auto* id = customer->GetComponent<CustomerID>();
  auto* product = item->GetComponent<ProductDetails>();

  streetkitchen::DailyQuestEvent(e_QUEST_TYPE::SpecialItems);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::special_item_sold);

  streetkitchen::MarkSpecialItemServed(*order, *move);
  Global::set_NoOfChurrosServed(Global::NoOfChurrosServed() + 1);
  streetkitchen::SetCurrentCustomerServed(id);
  const int price = Global::isSuperChefGameMode || !product ? 0 : product->price;
  const int xp = Global::isSuperChefGameMode || !product ? 0 : product->XP;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(id->ID);
  streetkitchen::Bill(orders, price, xp);
  streetkitchen::DailyQuestEvent(e_QUEST_TYPE::TipsCollect, 0);
  wrongDelivery = false;
  streetkitchen::PlaySFX(SoundState::SFX_SELECT_APPETIZER);
  // A customer whose order is served sets off once its churros are gone.
  const bool leaves = orders.live && orders.live->isServed && !move->isGoing;
  contracts::Get<contracts::Customers>().DestroySpecialItem(*move->gameObject());
  if (leaves) CountGlasses(customer);
  streetkitchen::BookServedItems(orders);
  Global::itemServed = "churros";

  item->gameObject()->SetActive(true);
  ResetCustomerOrderScale();
  streetkitchen::DestroyChildren(item->gameObject());
  isItemSelected = false;
  streetkitchen::PutBackServedTrayPiece(itemSelected);
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  return true;
}

// --- Reset for a retry or an exit -------------------------------------------------------------

void MaxiconKitchenManager::ResetKitchen() {
  streetkitchen::ClearPlatePlaces(slab, engine::Color::white());

  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand hand = streetkitchen::Hand::Of(*this);
  // A cooked item taken off its pan or warmer place is that station's own
  // item, not a copy: it goes back where it was taken for the retry to find
  // it (a pan's is hidden with the pans below); a copy is used up.
  engine::GameObject* held = hand.held();
  auto* heldPan = held != nullptr ? streetkitchen::ParentComponent<FryingPanDetails>(held) : nullptr;
  auto* heldWarmer = held != nullptr ? streetkitchen::ParentComponent<StorageDetails>(held) : nullptr;
  if (heldPan != nullptr || heldWarmer != nullptr) {
    held->transform()->set_position(itemPos);
    if (heldPan != nullptr) heldPan->isIngredientInHand = false;
    hand.LetGo();
  } else {
    hand.Drop();
  }
  hand.LetGo();

  streetkitchen::HideCustomers();
  for (const auto& plate : slab)
    if (plate) streetkitchen::Show(streetkitchen::ChildAt(plate->gameObject(), 0), false);
  streetkitchen::HidePanItems(fryingPan);
  DisableAllParticles();

  if (Global::CornUnlocked() == 1)
    streetkitchen::ResetAppetizerStation(appetizerRaw, streetkitchen::StreetLevels(kStreet).BoughtProduct(kCornEntry),
                                         appetizerPlates, ApplianceCapacity(kCornPlatesEntry));

  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
}
