// The barbecue kitchen's serve: a carried plate, root beer, key-lime pie or
// piece of merchandise matched against a customer's order callouts and
// booked (bill, experience, patience given back, the tip and the counters of
// a completed order, the timed mission windows and the lessons), the
// callouts grown under a dragged item and the callouts' rest sizes.
//
// One held item serves one callout: a customer who ordered two root beers
// needs two, and a tapped mug serves one mug. A key-lime pie is taken only
// while the customer's pie order is open; otherwise the piece stays the
// player's and flies back, so no pie leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/bbq/BBQKitchenManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using contracts::KitchenQuestCounter;
using engine::GameObject;
using engine::Transform;
using streetkitchen::RestScaleAt;
using Step = InGameBoardingIDs;

// The street's served products.
enum Product {
  Pc = 216,
  Mp = 217,
  Hp = 218,
  Cd = 219,
  Rb = 220,
  Mc = 221,
  PcGc = 222,
  PcGz = 223,
  PcB = 224,
  MpHp = 225,
  BBb = 230,
  CdGz = 231,
  RbMc = 232,
  PcGzB = 233,
  PcGcB = 234,
  MpHpBb = 235,
  HpBbB = 238,
  MpHpBbB = 239,
  MiniKeyLimePie = 240,
  Lollipop = 241,
  Mugs = 242,
  CottonCandy = 243,
  Caps = 244,
};
constexpr int kFirstProduct = Pc;
constexpr int kLastProduct = Caps;

bool IsSingleItem(int id) { return id == Rb || (id >= MiniKeyLimePie && id <= Caps); }
bool IsPorkChopPlate(int id) { return id == Pc || id == PcGc || id == PcGz || id == PcB || id == PcGzB || id == PcGcB; }

// The element of deliveryItemOrignalScale a callout of `id` rests at; the
// side trays' for any id the street does not sell.
size_t ScaleIndexOf(int id) {
  if (IsPorkChopPlate(id)) return 0;
  switch (id) {
    case Rb:
      return 1;
    case Mc:
    case RbMc:
      return 2;
    case MiniKeyLimePie:
      return 3;
    case Cd:
    case CdGz:
      return 5;
    case Lollipop:
      return 6;
    case Mugs:
      return 7;
    case CottonCandy:
      return 8;
    case Caps:
      return 9;
    default:
      return 4;
  }
}

void CountMissions() { contracts::Get<contracts::Missions>().CheckMissions(); }

// The customers come again as the lesson steps aside: the customer clock
// starts over, two seconds before the lesson's start.
void RestartCustomerClock() {
  if (CustomerHandler* customers = CustomerHandler::instance())
    customers->startTime = engine::Time::time() - streetkitchen::lesson::Tutorial().timeBeforeOnBoarding() - 2.0f;
}

// A lesson step that ends with this serve: nothing unless it is the step
// shown.
void EndServeLesson(Step step, BBQKitchenManager& kitchen) {
  if (!streetkitchen::lesson::At(step)) return;
  contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
  using Flag = contracts::OnBoardingOrderFlag;
  switch (step) {
    case Step::servePorkChopToCustomer:
      Global::set_isMashPotatoOnBoardingDone(true);
      tutorial.ClearOrderFlag(Flag::orderedPorkChopsFirstTime);
      tutorial.set_onBoardingPlaying(false);
      tutorial.set_spawnSecondCustomerForOnBoarding(false);
      tutorial.set_disableTimer(false);
      kitchen.EnableDustBinCollider();
      RestartCustomerClock();
      tutorial.HideInGameOnBoarding(step);
      break;
    case Step::serveMashPotatoToCustomer:
      tutorial.set_disableTimer(false);
      RestartCustomerClock();
      tutorial.set_spawnSecondCustomerForOnBoarding(true);
      tutorial.HideInGameOnBoarding(step);
      tutorial.set_currentBoardingID(Step::defaultID);
      break;
    case Step::serveCornDogToCustomer:
    case Step::serveRootBeerToCustomer: {
      const bool cornDog = step == Step::serveCornDogToCustomer;
      tutorial.ClearOrderFlag(cornDog ? Flag::orderedCornDogFirstTime : Flag::orderedMacCheeseFirstTime);
      tutorial.set_onBoardingPlaying(false);
      if (cornDog)
        Global::set_isCornDogOnBoardingDone(true);
      else
        Global::set_isMacNCheeseOnBoardingDone(true);
      tutorial.set_disableTimer(false);
      kitchen.EnableDustBinCollider();
      RestartCustomerClock();
      tutorial.HideInGameOnBoarding(step);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems BBQKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  auto* plate = item->GetComponent<ProductManager>();
  auto* product = plate ? nullptr : item->GetComponent<ProductDetails>();
  // Every matching callout grows; the record names the last one, the lowest.
  streetkitchen::WalkCallouts(customer->transform(), /*shownOnly=*/true, [&](Transform* callout, int id) {
    if (plate) {
      const float rest = RestScaleAt(deliveryItemOrignalScale, ScaleIndexOf(plate->productID));
      record.originalScale = rest;
      if (id == plate->productID) streetkitchen::GrowCallout(callout, scaleOnDrag, rest, scaleOnDrag * rest, record);
      return false;
    }
    if (!product || id != product->ID || !IsSingleItem(id)) return false;
    const float rest = RestScaleAt(deliveryItemOrignalScale, ScaleIndexOf(id));
    // The pie's callout is not reset by name, so it stays a little smaller.
    const float largest = rest + maxScaledSizeOfDeliveryItem - (id == MiniKeyLimePie ? 0.1f : 0.0f);
    record.originalScale = rest;
    streetkitchen::GrowCallout(callout, scaleOnDrag, rest, largest, record);
    return false;
  });
  return record;
}

namespace {

// A callout named after one of the street's products back at its rest
// scale; other children stay as they are.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  const std::optional<int> named = streetkitchen::CalloutId(callout);
  if (!named || *named < kFirstProduct || *named > kLastProduct) return;
  const float s = RestScaleAt(rest, ScaleIndexOf(*named));
  callout->set_localScale({s, s, 1});
}

}  // namespace

void BBQKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void BBQKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

// --- The serve --------------------------------------------------------------------------------

void BBQKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{[](int id) { return !IsSingleItem(id); }, &K::ServePlate}},
      {{Rb, &K::ServeRootBeer}, {MiniKeyLimePie, &K::ServeKeyLimePie}, {&IsSingleItem, &K::ServeMerchandise}}};
  streetkitchen::ServeFromTable(*this, customer, item, "BBQKitchenManager", kServes);
}

void BBQKitchenManager::ServePlate(Transform* customer, Transform* item, Transform* callout) {
  auto* plate = item->GetComponent<ProductManager>();
  const int dish = plate->productID;

  auto macAndCheese = [this] {
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBBQMac_N_CheeseServe3In6Seconds"));
    // The bought auto oven fills the served plate's place again.
    if (Global::isAutoOvenEnabledForBBQ() && engine::IsAlive(MacNCheeseManager.get()))
      MacNCheeseManager->StartCoroutine(MacNCheeseManager->PrepareMacNCheeseAuto());
  };
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(dish);
  booking.count = [&] {
    streetkitchen::FreePlatePlace(item);
    switch (dish) {
      case Pc:
        Global::set_NoOfBBQPorkChopServed(Global::NoOfBBQPorkChopServed() + 1);
        EndServeLesson(Step::servePorkChopToCustomer, *this);
        break;
      case PcGc:
      case PcB:
      case PcGcB:
        Global::set_NoOfBBQPorkChopServed(Global::NoOfBBQPorkChopServed() + 1);
        break;
      case PcGz:
      case PcGzB:
        Global::set_NoOfBBQPorkChopServed(Global::NoOfBBQPorkChopServed() + 1);
        streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds"));
        break;
      case Cd:
        streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBBQCornDogsServe3In6Seconds"));
        break;
      case CdGz:
        streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBBQCornDogsServe3In6Seconds"));
        EndServeLesson(Step::serveCornDogToCustomer, *this);
        break;
      case Mc:
        macAndCheese();
        break;
      case RbMc:
        streetkitchen::DailyQuestEvent(e_QUEST_TYPE::Beverages);
        macAndCheese();
        EndServeLesson(Step::serveRootBeerToCustomer, *this);
        streetkitchen::CountDrinkServed(kStreet);
        streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBBQRootBeersServe3In6Seconds"));
        break;
      case Mp:
        EndServeLesson(Step::serveMashPotatoToCustomer, *this);
        break;
      default:
        break;
    }
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::Plate, dish, price); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "BBQKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;
  ResetCustomerOrderScale();

  // A tray stays on the counter, emptied; a plate leaves with the customer.
  streetkitchen::HideChildren(item->gameObject());
  if (GameObject* place = engine::ParentOf(item->gameObject()))
    if (auto* details = place->GetComponent<PlateDetails>())
      item->gameObject()->SetActive(details->ID == 4 || details->ID == 5);
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::UseUpServedCopy(*this);
  plate->Reset();

  // An emptied tray is worth its base price again, at the trays' bought level.
  if (GameObject* source = itemSelected.get(); engine::IsAlive(source)) {
    GameObject* holder = engine::ParentOf(source);
    if (holder && streetkitchen::Contains(holder->name(), "Tray")) {
      source->SetActive(true);
      const streetkitchen::StreetLevels levels{kStreet};
      const ApplianceUpgrade* trays = levels.ApplianceRow(static_cast<int>(bbqkitchen::ApplianceEntry::tray));
      const int level = levels.BoughtAppliance(static_cast<int>(bbqkitchen::ApplianceEntry::tray));
      if (auto* record = source->GetComponent<ProductManager>();
          record && trays && level >= 0 && level < static_cast<int>(trays->preprationTime.size()))
        record->productPrice = trays->preprationTime[static_cast<size_t>(level)];
    }
  }
}

void BBQKitchenManager::ServeRootBeer(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(Rb);
  booking.count = [this] {
    streetkitchen::CountDrinkServed(kStreet);
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckNoOfBBQRootBeersServe3In6Seconds"));
  };
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::RootBeer, Rb, price); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "green_tea";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedGlass(*this, item, callout);
}

void BBQKitchenManager::ServeKeyLimePie(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(MiniKeyLimePie);
  booking.servedName = "MiniKeyLimePie";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void BBQKitchenManager::ServeMerchandise(Transform* customer, Transform* item, Transform* callout) {
  const int product = item->GetComponent<ProductDetails>()->ID;
  streetkitchen::ServeBooking booking;
  booking.productId = product;
  // The mug and the cap go over the counter without a sound.
  if (product == Lollipop || product == CottonCandy) booking.sound = SoundState::SFX_BBQ_LOLLIPOP_PICK;
  booking.complete = [&](int c, int price) { CompleteCustomer(customer, c, ServedKind::Merchandise, product, price); };
  booking.patience = increaseWaitingTime;
  switch (product) {
    case Lollipop:
      booking.servedName = "Lollipop";
      break;
    case Mugs:
      booking.servedName = "Mug";
      break;
    case CottonCandy:
      booking.servedName = "cotton_candy";
      break;
    default:
      booking.servedName = "cap";
      break;
  }
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::ClearServedItem(*this, item, callout);
  // The shelf keeps its piece as it is.
  itemSelected = nullptr;
  streetkitchen::UseUpServedCopy(*this);
  ResetCustomerOrderScale();
}

int BBQKitchenManager::TipFor(ServedKind kind, int product, int itemsOrdered) const {
  if (kind == ServedKind::RootBeer) return rootBeerTipAmount;
  if (kind == ServedKind::Merchandise) return merchandiseTipAmount;
  if (itemsOrdered >= 2) return moreThanOneItemOrderdTipAmount;
  switch (product) {
    case Pc:
      return porkChopTipAmount;
    case Mp:
    case Hp:
      return sideTrayWith_1_TipAmount;
    case Cd:
      return cornDogTipAmount;
    case Mc:
      return macNCheeseTipAmount;
    case PcGc:
    case PcGz:
    case PcB:
    case PcGzB:
    case PcGcB:
      return porkChopCombinationTipAmount;
    case CdGz:
      return CdGzTipAmount;
    case RbMc:
      return McRbTipAmount;
    case MpHpBbB:
      return sideTrayWith_4_TipAmount;
    default:
      if (product >= MpHp && product <= BBb) return sideTrayWith_2_TipAmount;
      if (product >= MpHpBb && product <= HpBbB) return sideTrayWith_3_TipAmount;
      return 0;
  }
}

void BBQKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, ServedKind kind, int product,
                                         int price) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.quickServeCounts = kind != ServedKind::Merchandise;
  how.coinsFromServing = kind == ServedKind::Plate ? price : 0;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  how.tipCoins = TipFor(kind, product, orders.total ? orders.total->numberOfItemOrdered : 0);
  Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  // A root beer's tip does not count towards a tip from every customer.
  if (done.tip > 0 && kind != ServedKind::RootBeer) {
    Global::noOfCustomersGaveTipInALevel += 1;
    CustomerHandler* handler = CustomerHandler::instance();
    if (handler && Global::noOfCustomersGaveTipInALevel == static_cast<int>(handler->customerDetails.size())) {
      Global::isCollectTipFromEveryCustomerInBBQ = true;
      CountMissions();
    }
  }
  streetkitchen::FinishCompletedOrder(*this, customer, move, MiniKeyLimePie, done);
}
