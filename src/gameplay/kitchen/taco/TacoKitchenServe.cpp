// The taco kitchen's serve: a held taco, chips plate, empanada or flan
// matched against a customer's order callouts and booked (bill, experience,
// patience given back, the tip and the counters of a completed order, the
// lesson steps the serve ends), the callouts' sizes under a dragged dish and
// at rest, and the street's two timed windows: dishes with guacamole served
// within 5 seconds and customers completed within 7.
//
// One held item serves one callout. A flan is taken only while the
// customer's flan order is open; otherwise it stays the player's and flies
// back, so no flan leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "gameplay/kitchen/taco/TacoKitchenManager.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using Step = InGameBoardingIDs;
using K = TacoKitchenManager;

// A completed order tips this much in super-chef levels, and whenever an
// empanada completes it.
constexpr int kSmallTip = 2;
// The chips plates are dish places 6 to 8; their dish hides when served.
constexpr int kFirstChipsPlace = 6;
constexpr int kLastChipsPlace = 8;

// A callout back at its rest scale, classed by its name; children with
// other names stay as they are.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  const std::optional<int> id = streetkitchen::CalloutId(callout);
  if (!id || *id < K::kFirstTacoId || *id > K::kFlanId) return;
  const float s = streetkitchen::RestScaleAt(rest, static_cast<size_t>(K::CalloutScaleEntry(*id)));
  callout->set_localScale({s, s, 1});
}

// The customers come again as a serving lesson step ends.
void RestartLessonClock() {
  streetkitchen::lesson::Tutorial().set_disableTimer(false);
  streetkitchen::RestartCustomerClock();
}

// The lesson steps a served dish ends.
void EndDishLessonSteps(K& k, int id) {
  contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
  if (id == 705) {
    if (streetkitchen::lesson::At(Step::TacoIsReadyToServe)) {
      tutorial.HideInGameOnBoarding(Step::TacoIsReadyToServe);
      tutorial.DisplayInGameOnBoarding(Step::CollectCoinsTaco);
    }
    return;
  }
  if (id != K::kChipsGuacamoleId || !streetkitchen::lesson::At(Step::ChipsIsReadyToServe)) return;
  // The chips lesson ends: the level runs on and both first-level lessons are done.
  RestartLessonClock();
  tutorial.set_spawnSecondCustomerForOnBoarding(false);
  tutorial.HideInGameOnBoarding(Step::ChipsIsReadyToServe);
  tutorial.set_currentBoardingID(Step::defaultID);
  Global::set_isTacoStreetLevel1ChipsOnBoardingDone(true);
  Global::set_isTacoStreetLevel1TacoOnBoardingDone(true);
  k.EnableDustBinCollider();
}

// The street's count of a served dish.
void CountDish(int id) {
  if (id > K::kPlainHardShellId && id <= K::kLastHardShellId)
    Global::set_NoOfHardShellserved(Global::NoOfHardShellserved() + 1);
  else if (id >= K::kFirstBowlTacoId && id <= K::kLastTacoId)
    Global::set_NoOfBowlTacoserved(Global::NoOfBowlTacoserved() + 1);
  else if (id == K::kChipsGuacamoleId)
    Global::set_NoOfGlucomoleAndChipsServed(Global::NoOfGlucomoleAndChipsServed() + 1);
  else if (id == K::kChipsSalsaId)
    Global::set_NoOfSalsaAndChipsServed(Global::NoOfSalsaAndChipsServed() + 1);
  else if (id == K::kChipsRefriedBeansId)
    Global::set_NoOfBeansAndChipsServed(Global::NoOfBeansAndChipsServed() + 1);
}

// The appetizer appliance on `go`; null without one.
PotatoWedgesManager* ApplianceOn(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<PotatoWedgesManager>() : nullptr;
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

int TacoKitchenManager::CalloutScaleEntry(int id) {
  if (IsTaco(id)) return 0;
  if (id == kEmpanadaId) return 1;
  if (IsChips(id)) return 2;
  if (id == kFlanId) return 3;
  return 4;
}

void TacoKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void TacoKitchenManager::ResetCustomerOrderScale(int customerNumber) {
  streetkitchen::RestCallouts(*this, customerNumber, &RestCallout);
}

ScaledDeliveryItems TacoKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  ScaledDeliveryItems record;
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject()))
    return record;
  auto* dish = item->GetComponent<ProductManager>();
  auto* product = dish ? nullptr : item->GetComponent<ProductDetails>();
  streetkitchen::WalkCallouts(customer, /*shownOnly=*/true, [&](Transform* callout, int id) {
    if (dish) {
      const int p = dish->productID;
      // Tacos rest at entry 0, chips at entry 2, anything else at entry 4.
      const size_t entry = IsTaco(p) ? 0 : IsChips(p) ? 2 : 4;
      const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, entry);
      record.originalScale = rest;
      if (p == id) streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest * scaleOnDrag, record);
      return false;
    }
    if (!product || product->ID != id || (id != kFlanId && id != kEmpanadaId)) return false;
    const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, static_cast<size_t>(CalloutScaleEntry(id)));
    // The flan's callout grows a little less than the empanada's.
    const float growth = id == kFlanId ? maxScaledSizeOfDeliveryItem - 0.1f : maxScaledSizeOfDeliveryItem;
    streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest + growth, record);
    return false;
  });
  return record;
}

// --- A completed order ----------------------------------------------------------------------

void TacoKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, bool byEmpanada) {
  if (Global::NoOfCustomersServedIn7SecondsTaco() == 0)
    streetkitchen::ScheduleTimedServeCheck(*this,
                                           TacoKitchenManager::TimedChecks().Get("CheckNoOfCustomerServed7InSeconds"));
  Global::set_NoOfCustomersServedIn7SecondsTaco(Global::NoOfCustomersServedIn7SecondsTaco() + 1);
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.tipFromBar = false;
  // Every taco-street dish tips the street's tip; an order completed by an
  // empanada, or in a super-chef level, tips the small one.
  how.tipCoins = byEmpanada || Global::isSuperChefGameMode ? kSmallTip : globalTip;
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (done.tip > 0) {
    if (byEmpanada)
      Global::noOfCustomersGaveTipInALevel += 1;
    else
      streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInTacoStreet);
  }
  streetkitchen::FinishCompletedOrder(*this, customer, move, kFlanId, done);
}

// --- The serve --------------------------------------------------------------------------------

void TacoKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  shouldBreakLoop = false;
  static const streetkitchen::ServeTable<K> kServes{{{&K::ServeDish}},
                                                    {{kFlanId, &K::ServeFlan}, {kEmpanadaId, &K::ServeEmpanada}}};
  streetkitchen::ServeFromTable(*this, customer, item, "TacoKitchenManager", kServes);
  shouldBreakLoop = false;
}

void TacoKitchenManager::ServeDish(Transform* customer, Transform* item, Transform* callout, int id) {
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(id);
  booking.count = [&] {
    if (IsTaco(id) || IsChips(id)) streetkitchen::FreePlatePlace(item);
    CountDish(id);
    if (HasGuacamole(id))
      streetkitchen::CountTimedServe(*this, TimedChecks().Get("Serve3dishesWithGlucamolein5secondsInTaco"));
    EndDishLessonSteps(*this, id);
    if (IsChips(id)) {
      // The chips maker (two levels above the chips; the kitchen's own when
      // the scene puts it elsewhere) makes its next plate.
      dontCheckForAppetizer = true;
      engine::GameObject* source = itemSelected.get();
      PotatoWedgesManager* maker = ApplianceOn(engine::ParentOf(engine::ParentOf(source)));
      if (!maker) maker = chipsManager.get();
      if (maker) maker->ResetAfterRightDelivery();
    }
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*byEmpanada=*/false); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "TacoKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  ResetCustomerOrderScale();
  streetkitchen::HideChildren(item->gameObject());
  if (auto* place = streetkitchen::ParentComponent<PlateDetails>(item->gameObject()))
    if (place->ID >= kFirstChipsPlace && place->ID <= kLastChipsPlace) streetkitchen::Show(item->gameObject(), false);
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::UseUpServedCopy(*this);
  if (auto* served = item->GetComponent<ProductManager>()) served->Reset();
}

void TacoKitchenManager::ServeFlan(Transform* customer, Transform* item, Transform* /*callout*/) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kFlanId);
  booking.count = [] { streetkitchen::DailyQuestEvent(e_QUEST_TYPE::TipsCollect, 0); };
  // A flan whose order is closed (never asked for, or timed out) is no
  // serve: it stays the player's and flies back to its tray.
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void TacoKitchenManager::ServeEmpanada(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking;
  booking.productId = kEmpanadaId;
  booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_SELECT_APPETIZER;
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*byEmpanada=*/true); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "TacoKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;
  shouldBreakLoop = true;

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  // The oven the empanada came from (its parent; the kitchen's own when the
  // scene puts it elsewhere) makes its next one.
  if (engine::GameObject* source = itemSelected.get(); engine::IsAlive(source)) {
    streetkitchen::Show(source, false);
    PotatoWedgesManager* oven = ApplianceOn(engine::ParentOf(source));
    if (!oven) oven = empanadaManager.get();
    if (oven) oven->ResetAfterRightDelivery();
    itemSelected = nullptr;
  }
  streetkitchen::UseUpServedCopy(*this);
  ResetCustomerOrderScale();
}

// --- The timed mission windows ----------------------------------------------------------------
