// The festival truck's serve: a plate's, bowl's or appetizer plate's dish, the
// sorrel or a sweet matched against a customer's order callouts and booked
// (bill, experience, patience given back while items are left, the counters
// of a completed order), and the callouts' sizes under a dragged item and at
// rest.
//
// The truck pays no tip and tells no mission, quest or achievement: the
// customer earns the level's hearts as it leaves (MoveCustomer), by the
// patience it has left.
//
// Main thread only.

#include <optional>
#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "engine/anim/Animator.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CalloutRests.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/DragHighlight.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/level/session/GameManager.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Transform;
using streetkitchen::ChildAt;
using streetkitchen::Contains;
using streetkitchen::Show;
using K = RVFCaribbeanKitchenManager;
namespace lesson = streetkitchen::lesson;
using Step = InGameBoardingIDs;

// The callout size entries (deliveryItemOrignalScale) by product id, as a
// callout rests.
std::optional<size_t> RestEntry(int id) {
  switch (id) {
    case 7:
      return 0;
    case 3:
    case 4:
    case 5:
    case 6:
    case 19:
    case 20:
      return 1;
    case 0:
    case 10:
    case 11:
    case 12:
    case 21:
    case 22:
      return 4;
    case 1:
    case 2:
    case 8:
    case 9:
      return 5;
    default:
      if ((id >= 13 && id <= 18) || (id >= 23 && id <= K::kLastPlateDish)) return 5;
      return std::nullopt;
  }
}

// The entry a matching callout grows from: the candy sticks' and the
// cherimoya's differ from their rest.
std::optional<size_t> GrowEntry(int id) {
  if (id == K::CS) return 5;
  if (id == K::CM) return 0;
  return RestEntry(id);
}

void Rest(Transform* callout, const std::vector<float>& scales) {
  std::optional<int> id;
  if (auto* record = callout->GetComponent<ProductDetails>()) id = record->ID;
  if (!id) return;
  const std::optional<size_t> entry = RestEntry(*id);
  if (!entry) return;
  const float s = streetkitchen::RestScaleAt(scales, *entry);
  callout->set_localScale({s, s, 1});
}

// The tutorial step a served dish completes, with its saved flag and the
// kitchen lessons done after it (0: not counted).
struct ServeLesson {
  int id;
  Step step;
  void (*setDone)(const bool&);
  int completed;
};
const ServeLesson kServeLessons[] = {
    {K::OX, Step::caribbeanServeOxtailToTheCustomer, &Global::set_CaribbeanLv1OnboardingDone, 0},
    {K::MW, Step::caribbeanServeMannishWaterToCustomer, &Global::set_CaribbeanLv2OnboardingDone, 2},
    {K::SJFR, Step::caribbeanServeSorrelToCustomer, &Global::set_CaribbeanLv3OnboardingDone, 3},
    {K::BFJS, Step::caribbeanServeBarbieChickenToCustomer, &Global::set_CaribbeanLv5OnboardingDone, 4},
};

void FinishServeLesson(K& k, int id) {
  for (const ServeLesson& l : kServeLessons) {
    if (l.id != id || !lesson::At(l.step)) continue;
    l.setDone(true);
    if (l.completed > 0) contracts::Get<contracts::Festival>().set_CompletedKitchenOnboarding(l.completed);
    streetkitchen::RestartCustomerClock();
    contracts::Tutorial& tutorial = lesson::Tutorial();
    tutorial.set_disableTimer(false);
    tutorial.set_onBoardingPlaying(false);
    k.EnableDustBinCollider();
    tutorial.HideInGameOnBoarding(l.step);
    return;
  }
}

// What Global::itemServed names for a product handed over on its own.
const char* ServedName(int id) {
  switch (id) {
    case K::S:
      return "Sorrel";
    case K::GF:
      return "GummyFish";
    case K::CS:
      return "CandyStick";
    case K::AK:
      return "Ackee";
    case K::CM:
      return "Cheriomeyo";
    default:
      return nullptr;
  }
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &Rest); }

void RVFCaribbeanKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &Rest);
}

ScaledDeliveryItems RVFCaribbeanKitchenManager::CheckProductDelivery(GameObject* customer, GameObject* item) {
  ScaledDeliveryItems record;
  if (!engine::IsAlive(customer) || !engine::IsAlive(item)) return record;
  auto* dish = item->GetComponent<ProductManager>();
  auto* product = dish ? nullptr : item->GetComponent<ProductDetails>();
  streetkitchen::WalkCallouts(customer->transform(), /*shownOnly=*/true, [&](Transform* callout, int id) {
    if (dish) {
      if (id > kLastPlateDish || id != dish->productID) return false;
      const std::optional<size_t> entry = GrowEntry(id);
      if (!entry) return false;
      const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, *entry);
      streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest * scaleOnDrag, record);
      return false;
    }
    if (!product || id != product->ID) return false;
    if (id != S && !IsSweet(id)) return false;
    const std::optional<size_t> entry = GrowEntry(id);
    if (!entry) return false;
    const float rest = streetkitchen::RestScaleAt(deliveryItemOrignalScale, *entry);
    streetkitchen::GrowCallout(callout, scaleOnDrag, rest, rest + maxScaledSizeOfDeliveryItem, record);
    return false;
  });
  return record;
}

// --- The serve --------------------------------------------------------------------------------

void RVFCaribbeanKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{[](int id) { return id >= 0 && id <= kLastPlateDish; }, &K::ServePlate}},
      {{S, &K::ServeProduct}, {[](int id) { return IsSweet(id); }, &K::ServeProduct}}};
  streetkitchen::ServeFromTable(*this, customer, item, "RVFCaribbeanKitchenManager", kServes);
}

void RVFCaribbeanKitchenManager::ServePlate(Transform* customer, Transform* item, Transform* callout, int id) {
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.countBeforeBill = true;
  booking.count = [&] {
    if (IsPlaceDish(id)) streetkitchen::FreePlatePlace(item);
    FinishServeLesson(*this, id);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "RVFCaribbeanKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;
  streetkitchen::FinishServedPlateDish(*this, item, callout);
  // A served appetizer plate leaves its slot free for the fryer's or the
  // roaster's next portion.
  if (Contains(item->gameObject()->name(), "AppetizerPlate_")) {
    item->gameObject()->SetActive(false);
    streetkitchen::SetSpriteOn(item->gameObject(), true);
    if (itemSelected.get() == item->gameObject()) itemSelected = nullptr;
  }
}

void RVFCaribbeanKitchenManager::ServeProduct(Transform* customer, Transform* item, Transform* callout, int id) {
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c); };
  booking.patience = increaseWaitingTime;
  booking.servedName = ServedName(id);
  if (!streetkitchen::BookServe(customer, item, booking)) return;
  if (id == S) {
    // The glass goes back to its tap, shown for the next pour.
    engine::SetShown(item->gameObject(), true);
    ResetCustomerOrderScale();
    streetkitchen::HideChildren(item->gameObject());
    engine::Destroy(callout->gameObject());
    streetkitchen::PutBackServedGlass(itemSelected);
    isItemSelected = false;
    streetkitchen::UseUpServedCopy(*this);
    return;
  }
  // A sweet: its tray stays, the copy goes.
  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  if (GameObject* source = itemSelected.get(); source != item->gameObject()) streetkitchen::DestroyChildren(source);
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::UseUpServedCopy(*this);
  ResetCustomerOrderScale();
}

// The order is complete: served on both records with no tip, the level's
// count, a coin toss for the customer's voice, the walk out and the coin
// lesson. No mission, quest or achievement is told.
void RVFCaribbeanKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId) {
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  for (CustomerDetail* record : {orders.live, orders.total}) {
    if (!record) continue;
    record->isServed = true;
    record->tipAmount = 0;
  }
  Global::noOfCustomersServedInCurrentLevel += 1;
  if (GameManager::RandomBoolean() && move) {
    const bool hasMood = move->customerAnimator != nullptr;
    engine::AnimatorStateInfo mood;
    if (hasMood) mood = move->customerAnimator->GetCurrentAnimatorStateInfo(0);
    const bool calm = hasMood && (mood.IsName("Normal") || mood.IsName("NoExpression"));
    const size_t voice = calm ? 4 : 5;
    SoundManager* sound = SoundManager::instance();
    if (sound && voice < move->customerVoices.size()) sound->PlayCustomerVoice(move->customerVoices[voice]);
  }
  streetkitchen::CompletedOrder done;
  done.tip = 0;
  done.waited = orders.live && orders.total ? orders.total->waitingTime - orders.live->waitingTime : 0.0f;
  streetkitchen::FinishCompletedOrder(*this, customer, move, /*dessertId=*/-1, done, {}, /*countsGlasses=*/false);
}
