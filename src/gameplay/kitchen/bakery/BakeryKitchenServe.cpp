// Serving a customer on the bakery street: the order callout under a held
// item grows, and a handed-over cake, waffle, hot chocolate or donut is
// matched against the customer's callouts, taken off the order, billed and
// rewarded; every counter that missions, quests, daily quests and
// achievements read moves, the customer gets patience back, leaves or stays
// for a donut, and the station the item came from is freed.
//
// Our own guards on the serve:
//  - an item whose product the customer's order does not hold is no serve:
//    the order keeps its count, nothing is booked, and the item goes back
//    like any item that matched nothing;
//  - a donut dropped on a customer whose donut order is not open (not yet
//    ordered, timed out or already served) is no serve either: nothing is
//    taken from the tray or booked;
//  - one item serves one callout: the scan stops at the first serve, so a
//    cup whose dispenser is gone cannot serve a second callout;
//  - a callout already queued for destruction (served earlier in the same
//    frame) is not matched again;
//  - a customer wearing glasses counts once, when the kitchen is done with
//    it (it sets off, or stays for its donut);
//  - an order longer than the patience table gets the table's last entry.
// Main thread only.

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/bakery/BakeryKitchenManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;
using engine::GameObject;
using engine::Transform;
using Steps = InGameBoardingIDs;

// The street's served products.
constexpr int kFirstSquareCake = 66;
constexpr int kFirstRoundCake = 98;
constexpr int kCakesPerBase = 32;
constexpr int kHotChocolate = 130;
constexpr int kWaffle = 131;
constexpr int kDonut = 132;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kSquareCakeScale = 0, kHotChocolateScale = 1, kWaffleScale = 2, kDonutScale = 3, kRoundCakeScale = 5 };
// A donut callout makes the hot chocolate's grow less from then on.
constexpr float kHotChocolateGrowthAfterDonut = 0.1f;
// Fixed sizes of a donut and a waffle callout under a matching item.
constexpr float kDonutCalloutUnderItem = 0.8f;
constexpr float kWaffleCalloutUnderItem = 0.65f;

// The level clock leaves out a lesson's time and this much more.
constexpr float kLessonClockMargin = 2.0f;

// The toppings of each cake, by its place among the 32 cakes of one base.
constexpr std::array<const char*, kCakesPerBase> kToppings{
    "",     "G",     "St",    "P",    "Ch",     "K",     "GSt",    "GK",    "GP",     "GCh",    "StK",
    "StP",  "StCh",  "PK",    "ChK",  "PCh",    "GStK",  "GStP",   "GStCh", "GPK",    "GChK",   "GPCh",
    "StPK", "StChK", "StPCh", "PChK", "GStChK", "GStPK", "GStPCh", "GPChK", "StPChK", "GStPChK"};

bool IsSquareCake(int id) { return id >= kFirstSquareCake && id < kFirstSquareCake + kCakesPerBase; }
bool IsRoundCake(int id) { return id >= kFirstRoundCake && id < kFirstRoundCake + kCakesPerBase; }

bool HasCherry(int cake) {
  const int base = IsSquareCake(cake) ? kFirstSquareCake : kFirstRoundCake;
  if (!IsSquareCake(cake) && !IsRoundCake(cake)) return false;
  return std::string(kToppings[static_cast<size_t>(cake - base)]).find("Ch") != std::string::npos;
}

// The first special order of a customer; null without one.
SpecialItemDetail* FirstSpecialOrder(MoveCustomer* move) {
  if (!move || !move->customerOrderedSpecialItem || move->customerOrderedSpecialItem->empty()) return nullptr;
  return &move->customerOrderedSpecialItem->front();
}

SpecialItemDetail* OpenDonutOrder(MoveCustomer* move) { return streetkitchen::OpenSpecialOrder(move, kDonut); }

void CountMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems BakeryKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  Transform* body = customer->transform();
  if (body->childCount() <= CustomerHandler::customerDefaultChildCount) return record;
  auto* cake = item->GetComponent<ProductManager>();
  auto* product = item->GetComponent<ProductDetails>();

  auto grow = [this](Transform* callout, float low, float high) {
    streetkitchen::GrowCallout(callout, scaleOnDrag, low, high);
  };
  auto setSize = [](Transform* callout, float size) { callout->set_localScale({size, size, callout->localScale().z}); };
  auto take = [&record](Transform* callout, float rest) {
    record.objTransform = callout;
    record.isScaleCustomer = true;
    record.originalScale = rest;
  };

  for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    Transform* callout = body->GetChild(i);
    if (!callout->gameObject()->activeSelf()) continue;
    auto* calloutRecord = callout->GetComponent<ProductDetails>();
    if (!calloutRecord) continue;
    const int id = calloutRecord->ID;
    if (cake) {
      if (!IsSquareCake(id) && !IsRoundCake(id)) continue;
      const float rest =
          streetkitchen::RestScaleAt(deliveryItemOrignalScale, IsSquareCake(id) ? kSquareCakeScale : kRoundCakeScale);
      record.originalScale = rest;
      if (!cake->isItemPrepared || cake->productID != id) continue;
      grow(callout, rest, rest * scaleOnDrag);
      take(callout, rest);
      continue;
    }
    if (!product) continue;
    if (id == kDonut) {
      maxScaledSizeOfDeliveryItem = kHotChocolateGrowthAfterDonut;
      if (product->ID != kDonut) continue;
      const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, kDonutScale);
      record.originalScale = rest;
      setSize(callout, kDonutCalloutUnderItem);
      take(callout, rest);
    } else if (id == kWaffle && product->ID == kWaffle) {
      const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, kWaffleScale);
      record.originalScale = rest;
      setSize(callout, kWaffleCalloutUnderItem);
      take(callout, rest);
    } else if (id == kHotChocolate && product->ID == kHotChocolate) {
      const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, kHotChocolateScale);
      record.originalScale = rest;
      grow(callout, rest, rest + maxScaledSizeOfDeliveryItem);
      take(callout, rest);
    }
  }
  return record;
}

namespace {

// A callout named after one of the street's products back at its rest scale;
// other children stay as they are.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  const std::string& name = callout->gameObject()->name();
  int id = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, id);
  if (name.empty() || ec != std::errc() || ptr != end) return;
  size_t element = 0;
  if (IsSquareCake(id))
    element = kSquareCakeScale;
  else if (IsRoundCake(id))
    element = kRoundCakeScale;
  else if (id == kHotChocolate)
    element = kHotChocolateScale;
  else if (id == kWaffle)
    element = kWaffleScale;
  else if (id == kDonut)
    element = kDonutScale;
  else
    return;
  const float s = streetkitchen::RestScaleAt(rest, element);
  callout->set_localScale({s, s, 1});
}

}  // namespace

void BakeryKitchenManager::ResetCustomerOrderScale() {
  streetkitchen::ResetOrderCallouts([this](Transform* callout) { RestCallout(callout, deliveryItemOrignalScale); });
}

void BakeryKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::ResetOrderCallouts(customerID,
                                    [this](Transform* callout) { RestCallout(callout, deliveryItemOrignalScale); });
}

// --- The serve --------------------------------------------------------------------------------

void BakeryKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject())) return;
  if (customer->childCount() <= CustomerHandler::customerDefaultChildCount) return;
  if (!customer->GetComponent<CustomerID>()) {
    engine::Log::Warning("[BakeryKitchenManager] Delivery refused: the customer carries no CustomerID.");
    return;
  }

  auto* cake = item->GetComponent<ProductManager>();
  auto* product = item->GetComponent<ProductDetails>();
  bool served = false;
  for (int i = customer->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount && !served; --i) {
    Transform* callout = customer->GetChild(i);
    if (!streetkitchen::IsPresent(callout->gameObject())) continue;
    auto* calloutRecord = callout->GetComponent<ProductDetails>();
    if (!calloutRecord) continue;
    const int id = calloutRecord->ID;
    if (cake) {
      if (cake->isItemPrepared && cake->productID == id)
        served = DeliverRegular(customer, item, callout, ServedKind::Cake);
      continue;
    }
    if (!product) continue;
    if (id == kDonut && product->ID == kDonut)
      served = DeliverDonut(customer, item);
    else if (id == kWaffle && product->ID == kWaffle)
      served = DeliverRegular(customer, item, callout, ServedKind::Waffle);
    else if (id == kHotChocolate && product->ID == kHotChocolate)
      served = DeliverRegular(customer, item, callout, ServedKind::HotChocolate);
  }
  // The steps after the visit follow this serve, not a `matched` left over
  // from an earlier touch.
  if (served) streetkitchen::AfterServe(*this);
}

bool BakeryKitchenManager::DeliverRegular(Transform* customer, Transform* item, Transform* callout, ServedKind kind) {
  auto* id = customer->GetComponent<CustomerID>();
  auto* move = customer->GetComponent<MoveCustomer>();
  const int c = id->ID;
  const int productId = callout->GetComponent<ProductDetails>()->ID;

  const int open = CustomerHandler::RemoveDeliveredProductFromOrder(c, productId);
  if (open < 0) {
    engine::Log::Warning("[BakeryKitchenManager] Delivery refused: product " + std::to_string(productId) +
                         " is not on the order of customer " + std::to_string(c) + ".");
    return false;
  }

  streetkitchen::DailyQuestEvent(kind == ServedKind::HotChocolate ? e_QUEST_TYPE::Beverages : e_QUEST_TYPE::Dishes);
  auto* cake = item->GetComponent<ProductManager>();
  auto* details = item->GetComponent<ProductDetails>();
  if (kind == ServedKind::Cake) {
    if (GameObject* holder = engine::ParentOf(item->gameObject())) {
      if (auto* worktop = holder->GetComponent<PlateDetails>())
        worktop->ResetPlate();
      else if (auto* oven = holder->GetComponent<PizzaOven>())
        oven->ResetAfterPuttingInRightPlace();
    }
    if (HasCherry(productId)) {
      Global::set_noOfCakeServedWithCherry(Global::noOfCakeServedWithCherry() + 1);
      CountMissions();
    }
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfCakeServedIn5Seconds"));
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfCakeServedIn8Seconds"));
  }
  streetkitchen::SetCurrentCustomerServed(id);

  int price = 0;
  int xp = 0;
  if (!IsPelbinEventMode()) {
    if (kind == ServedKind::Cake && cake) {
      price = cake->productPrice;
      xp = cake->XP;
    } else if (details) {
      price = details->price;
      xp = details->XP;
    }
  }
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(c);
  streetkitchen::Bill(orders, price, xp);

  if (kind == ServedKind::Waffle) {
    Global::set_totalNoOfWaffleServed(Global::totalNoOfWaffleServed() + 1);
    CountMissions();
  } else if (kind == ServedKind::HotChocolate) {
    Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
    if (streetkitchen::QuestEligible())
      streetkitchen::CountQuest(kStreet, KitchenQuestCounter::totalDrinksServed,
                                KitchenQuestCounter::totalDrinksServedInLoc);
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("ChecknoOfHotChocolateIn5seconds"));
  }
  streetkitchen::PlaySFX(kind == ServedKind::Cake ? SoundState::SFX_FOOD_DELIVERY
                                                  : SoundState::SFX_MAIN_BEVERAGE_DELIVERY);

  if (open > 0)
    streetkitchen::GivePatienceBack(orders, move, open, increaseWaitingTime);
  else
    CompleteCustomer(customer, c, kind, price);

  streetkitchen::BookServedItems(orders);
  if (kind == ServedKind::Waffle) Global::itemServed = "waffle";
  if (kind == ServedKind::HotChocolate) Global::itemServed = "hot_chocolate";

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  if (kind == ServedKind::Cake) {
    for (int i = 0; i < item->childCount(); ++i) {
      Transform* layer = item->GetChild(i);
      layer->gameObject()->SetActive(false);
      for (int j = 0; j < layer->childCount(); ++j) layer->GetChild(j)->gameObject()->SetActive(false);
    }
  } else {
    for (int i = 0; i < item->childCount(); ++i) engine::Destroy(item->GetChild(i)->gameObject());
  }
  engine::Destroy(callout->gameObject());
  isItemSelected = false;

  GameObject* source = itemSelected.get();
  if (engine::IsAlive(source)) {
    if (kind == ServedKind::Waffle) {
      source->SetActive(false);
      GameObject* maker = engine::ParentOf(engine::ParentOf(source));
      if (auto* wafflemaker = maker ? maker->GetComponent<PotatoWedgesManager>() : nullptr)
        wafflemaker->ResetAfterRightDelivery();
      streetkitchen::SetSpriteOn(engine::ParentOf(source), true);
      itemSelected = nullptr;
    } else if (kind == ServedKind::HotChocolate) {
      streetkitchen::FreeDispenser(nullptr, source);
      source->SetActive(true);
      streetkitchen::SetSpriteOn(source, true);
      itemSelected = nullptr;
    }
  }
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;

  if (kind == ServedKind::Cake && cake) cake->Reset();
  if (kind == ServedKind::Waffle) ResetCustomerOrderScale();
  return true;
}

void BakeryKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, ServedKind kind, int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.quickServeCounts = kind != ServedKind::Waffle;
  how.coinsFromServing = kind == ServedKind::Cake ? price : 0;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  contracts::Get<contracts::Achievements>().CheckGPAchievement(contracts::GPAchievementID::Earn100000tips);
  wrongDelivery = false;

  if (kind == ServedKind::Cake) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (tutorial.onBoardingPlaying() && tutorial.orderedSquareCake() &&
        tutorial.currentBoardingID() == Steps::DragCakeToCustomer) {
      tutorial.HideInGameOnBoarding(Steps::DragCakeToCustomer);
      tutorial.DisplayInGameOnBoarding(Steps::TapHereToMakeWaffels);
    }
    if (tutorial.onBoardingPlaying() && tutorial.orderedGlazedSquareCake() &&
        tutorial.currentBoardingID() == Steps::DragCakeToCustomerAgain) {
      tutorial.HideInGameOnBoarding(Steps::DragCakeToCustomerAgain);
      if (CustomerHandler* handler = CustomerHandler::instance())
        handler->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - kLessonClockMargin;
      tutorial.set_disableTimer(false);
      tutorial.set_onBoardingPlaying(false);
      tutorial.set_orderedGlazedSquareCake(false);
      Global::set_isBakerGlazeButterCakeOnBoardingDone(true);
      EnableDustBinCollider();
    }
  }

  if (move) {
    // The customer stays for a donut it has yet to ask for, and for one it
    // asked for and still waits on; otherwise it sets off.
    const SpecialItemDetail* order = FirstSpecialOrder(move);
    const bool asksForDonut =
        order && order->itemId == kDonut && !order->isOrdered && !(order->isTimeOver && order->isServed);
    if (asksForDonut) {
      contracts::Get<contracts::Customers>().InstantiateSpecialItem(*move->gameObject());
    } else if (!OpenDonutOrder(move) && !move->isGoing) {
      streetkitchen::SendCustomerAway(*this, *move, TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"));
    }
  }
  if (auto* person = customer->GetComponent<CustomerCharacterstics>()) {
    if (person->isWearingGlasses)
      Global::set_noOfCustomerServedWearingGlasses(Global::noOfCustomerServedWearingGlasses() + 1);
    if (person->isKid) {
      Global::noOfKidServedInALevel += 1;
      CountMissions();
    }
  }

  CheckAllCoinsCollected();
  Global::tipAmount = done.tip;
  Global::delayInDelivery = done.waited;
}

bool BakeryKitchenManager::DeliverDonut(Transform* customer, Transform* item) {
  auto* move = customer->GetComponent<MoveCustomer>();
  SpecialItemDetail* order = OpenDonutOrder(move);
  if (!order) return false;
  auto* id = customer->GetComponent<CustomerID>();
  auto* product = item->GetComponent<ProductDetails>();

  streetkitchen::DailyQuestEvent(e_QUEST_TYPE::SpecialItems);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::special_item_sold);

  streetkitchen::MarkSpecialItemServed(*order, *move);
  streetkitchen::SetCurrentCustomerServed(id);
  const bool free = IsPelbinEventMode() || !product;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(id->ID);
  streetkitchen::Bill(orders, free ? 0 : product->price, free ? 0 : product->XP);
  streetkitchen::DailyQuestEvent(e_QUEST_TYPE::TipsCollect, 0);
  wrongDelivery = false;
  streetkitchen::PlaySFX(SoundState::SFX_SELECT_APPETIZER);
  contracts::Get<contracts::Customers>().DestroySpecialItem(*move->gameObject());
  streetkitchen::BookServedItems(orders);
  Global::itemServed = "donut";

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  isItemSelected = false;
  streetkitchen::PutBackServedTrayPiece(itemSelected);
  for (int i = 0; i < item->childCount(); ++i) engine::Destroy(item->GetChild(i)->gameObject());
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  return true;
}
