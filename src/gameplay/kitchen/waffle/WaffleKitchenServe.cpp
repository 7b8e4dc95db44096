// The waffle kitchen's serve: a held plated dish, red-velvet hot chocolate,
// milkshake or cupcake matched against a customer's order callouts and booked
// (bill, experience, patience given back, the tip and the counters of a
// completed order, the timed mission windows, the serving lessons), the
// callout grown under a dragged item, the callouts' rest sizes and the
// collect-all-coins lesson.
//
// One held item serves one callout. A cupcake is taken only while the
// customer's cupcake order is open; otherwise it stays the player's and flies
// back, so no cupcake leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "engine/core/Transform.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/waffle/WaffleKitchenManager.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using streetkitchen::RestScaleAt;
using Step = InGameBoardingIDs;
using K = WaffleKitchenManager;

// The rest scales of the order callouts, by element of deliveryItemOrignalScale.
enum : size_t { kDishScale, kHotChocolateScale, kVanillaShakeScale, kChocolateShakeScale, kCupCakeScale };
// The rest size of a callout named after the cupcake.
constexpr float kCupCakeCalloutRest = 0.9f;
// Once a cupcake callout was met, drink and cupcake callouts grow by at most this much.
constexpr float kCupCakeGrowth = 0.12f;

std::optional<size_t> DrinkScaleOf(int id) {
  switch (id) {
    case K::kRedVelvetHotChocolateId:
      return kHotChocolateScale;
    case K::kVanillaShakeId:
      return kVanillaShakeScale;
    case K::kChocolateShakeId:
      return kChocolateShakeScale;
    case K::kCupCakeId:
      return kCupCakeScale;
    default:
      return std::nullopt;
  }
}

// The serving lessons: the dish each one waits for, at its level, and the
// saved flag it completes.
struct ServingLesson {
  int dish;
  Step step;
  int level;
  void (*setDone)(const bool&);
};
const ServingLesson kServingLessons[] = {
    {K::kLessonWaffleDish, Step::ServeWaffleToCustomer, 1, &Global::set_isLevel_1_OnboardingInWaffleStreetDone},
    {K::kLessonWaffleIceCreamDish, Step::ServeWaffleToCustomer_level15, 15,
     &Global::set_isLevel_15_OnboardingInWaffleStreetDone},
    {K::kLessonIceCreamDish, Step::DragIceCreamDishToCustomer, 25,
     &Global::set_isLevel_25_OnboardingInWaffleStreetDone},
};

// The lesson step that waited for `dish` ends with its serve: hidden, the
// level and the customers' clock running again, its flag saved and the dust
// bin taking items again.
void EndServingLesson(K& k, int dish) {
  for (const ServingLesson& lesson : kServingLessons) {
    if (lesson.dish != dish || !streetkitchen::lesson::At(lesson.step) || Global::levelNumber != lesson.level) continue;
    contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
    tutorial.HideInGameOnBoarding(lesson.step);
    streetkitchen::RestartCustomerClock();
    tutorial.set_disableTimer(false);
    tutorial.set_onBoardingPlaying(false);
    lesson.setDone(true);
    k.EnableDustBinCollider();
  }
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems WaffleKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kDishScale, kCupCakeId, kCupCakeGrowth,
                                             DrinkScaleOf);
}

namespace {

// A plated dish's callout, and one named after a drink or the cupcake, back
// at its rest scale; other children (the cupcake's own callout
// "SpecialItem2" among them) stay as they are.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  auto set = [callout](float s) { callout->set_localScale({s, s, 1}); };
  if (auto* product = callout->GetComponent<ProductDetails>(); product && K::IsPlatedDish(product->ID))
    set(RestScaleAt(rest, kDishScale));
  const std::optional<int> named = streetkitchen::CalloutId(callout);
  if (!named) return;
  if (*named == K::kCupCakeId)
    set(kCupCakeCalloutRest);
  else if (const std::optional<size_t> element = DrinkScaleOf(*named))
    set(RestScaleAt(rest, *element));
}

}  // namespace

void WaffleKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void WaffleKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

// --- The serve --------------------------------------------------------------------------------

void WaffleKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{{{&K::ServeDish}},
                                                    {{kRedVelvetHotChocolateId, &K::ServeHotChocolate},
                                                     {kVanillaShakeId, &K::ServeMilkshake},
                                                     {kChocolateShakeId, &K::ServeMilkshake},
                                                     {kCupCakeId, &K::ServeCupCake}}};
  streetkitchen::ServeFromTable(*this, customer, item, "WaffleKitchenManager", kServes);
}

void WaffleKitchenManager::ServeDish(Transform* customer, Transform* item, Transform* callout) {
  auto* dish = item->GetComponent<ProductManager>();
  const int id = dish->productID;
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(id);
  booking.count = [&] {
    if (IsPlatedDish(id)) {
      streetkitchen::FreePlatePlace(item);
      if (auto* look = streetkitchen::SpriteOf(item->gameObject()); look && look->sprite()) look->set_sprite(nullptr);
      if (IsWaffleDish(id)) streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckServe3WafflesIn3Seconds"));
    }
    EndServingLesson(*this, id);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, ServedKind::Dish); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "WaffleKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedPlateDish(*this, item, callout);
}

void WaffleKitchenManager::ServeHotChocolate(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(kRedVelvetHotChocolateId);
  booking.count = [this] {
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("CheckServe3RedVelvetHotChocolateIn3Seconds"));
    streetkitchen::CountDrinkServed(kStreet);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, ServedKind::HotChocolate); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "redvelvet_chocllate";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  streetkitchen::FinishServedGlass(*this, item, callout);
}

void WaffleKitchenManager::ServeMilkshake(Transform* customer, Transform* item, Transform* callout) {
  const bool vanilla = item->GetComponent<ProductDetails>()->ID == kVanillaShakeId;
  streetkitchen::ServeBooking booking;
  booking.productId = vanilla ? kVanillaShakeId : kChocolateShakeId;
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_MILKSHAKE_SERVED;
  booking.count = [vanilla] {
    if (vanilla) Global::set_NoOfVanillaShakesServed(Global::NoOfVanillaShakesServed() + 1);
    streetkitchen::CountDrinkServed(kStreet);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, ServedKind::Milkshake); };
  booking.patience = increaseWaitingTime;
  booking.servedName = vanilla ? "VanilaMilkShake" : "ChocolateMilkShake";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  // The shake stays on the counter for the next customer.
  streetkitchen::ClearServedItem(*this, item, callout);
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  ResetCustomerOrderScale();
}

void WaffleKitchenManager::ServeCupCake(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kCupCakeId);
  booking.count = [] { Global::set_NoOfCupCakesServed(Global::NoOfCupCakesServed() + 1); };
  booking.servedName = "cup_cake";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void WaffleKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, ServedKind kind) {
  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.quickServeCounts = kind != ServedKind::Milkshake;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  how.tipCoins = kind == ServedKind::Milkshake ? merchandiseTipAmount : kTip;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (kind == ServedKind::Milkshake)
    Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  else
    Global::set_NoOfCustomersServedInTexMex(Global::NoOfCustomersServedInTexMex() + 1);
  if (done.tip > 0) Global::noOfCustomersGaveTipInALevel += 1;
  streetkitchen::FinishCompletedOrder(*this, customer, move, kCupCakeId, done, [kind] {
    if (kind == ServedKind::Dish) Global::noOfBreakfastCustomerServeIn1Seconds += 1;
  });
}

// --- The coin lesson --------------------------------------------------------------------------
