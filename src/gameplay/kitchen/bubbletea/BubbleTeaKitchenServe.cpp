// The bubble-tea kitchen's serve: a held bubble tea, merchandise piece,
// pretzel or fortune cookie matched against a customer's order callouts and
// booked (bill, experience, patience given back, the tip and the counters
// of a completed order, the three-teas window, the first level's last lesson
// step), the callout grown under a dragged item and the callouts' rest sizes.
//
// One held item serves one callout. A fortune cookie is taken only while the
// customer's fortune-cookie order is open; otherwise it stays the player's
// and flies back, so no cookie leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeLesson.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using streetkitchen::RestScaleAt;
using K = BubbleTeaKitchenManager;

// Once a fortune-cookie callout was met with a piece in hand, callouts other
// than teas grow by at most this much.
constexpr float kFortuneCookieGrowth = 0.12f;

// The pretzel a handed-over item carries as its first child; null for any
// other item.
ProductDetails* CarriedPretzel(const Transform* item) {
  if (item->GetComponent<ProductManager>() || item->childCount() == 0) return nullptr;
  return item->GetChild(0)->GetComponent<ProductDetails>();
}

// The rest-size slot of a callout grown under a piece with its own details
// (merchandise, fortune cookies); none for any other callout.
std::optional<size_t> PieceSlot(int id) {
  switch (id) {
    case K::kBalloonId:
    case K::kCupsId:
      return K::kBalloonSlot;
    case K::kLollipopId:
      return K::kLollipopSlot;
    case K::kPopcornId:
      return K::kPopcornSlot;
    case K::kFortuneCookiesId:
      return K::kFortuneCookieSlot;
    default:
      return std::nullopt;
  }
}

// A callout back at its rest scale: a tea or merchandise by its record, the
// pretzel and the fortune cookies by their names; others keep their size.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  if (const auto* details = callout->GetComponent<ProductDetails>()) {
    std::optional<size_t> slot;
    if (K::IsTea(details->ID))
      slot = K::kTeaSlot;
    else if (details->ID != K::kFortuneCookiesId)
      slot = PieceSlot(details->ID);
    if (slot) {
      const float s = RestScaleAt(rest, *slot);
      callout->set_localScale({s, s, 1});
    }
  }
  const std::optional<int> named = streetkitchen::CalloutId(callout);
  if (named == K::kPretzelId || named == K::kFortuneCookiesId) {
    const float s = RestScaleAt(rest, named == K::kPretzelId ? K::kLollipopSlot : K::kFortuneCookieSlot);
    callout->set_localScale({s, s, 1});
  }
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

ScaledDeliveryItems BubbleTeaKitchenManager::CheckProductDelivery(Transform* customer, Transform* item) {
  if (!customer || !item || !engine::IsAlive(item->gameObject())) return {};
  // A carried pretzel grows the pretzel's callouts only.
  if (ProductDetails* pretzel = CarriedPretzel(item)) {
    if (pretzel->ID != kPretzelId) return {};
    const float growth = maxScaledSizeOfDeliveryItem;
    ScaledDeliveryItems record =
        streetkitchen::GrowMatchingCallouts(*this, customer, pretzel->transform(), kTeaSlot, kFortuneCookiesId, growth,
                                            [](int id) -> std::optional<size_t> {
                                              if (id == kPretzelId) return kLollipopSlot;
                                              return std::nullopt;
                                            });
    maxScaledSizeOfDeliveryItem = growth;
    return record;
  }
  return streetkitchen::GrowMatchingCallouts(*this, customer, item, kTeaSlot, kFortuneCookiesId, kFortuneCookieGrowth,
                                             &PieceSlot);
}

void BubbleTeaKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void BubbleTeaKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

// --- The serve --------------------------------------------------------------------------------

void BubbleTeaKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject())) return;
  if (!streetkitchen::HasCustomerId(customer, nullptr)) return;
  auto* tea = item->GetComponent<ProductManager>();
  ProductDetails* pretzel = tea ? nullptr : CarriedPretzel(item);
  auto* piece = tea || pretzel ? nullptr : item->GetComponent<ProductDetails>();
  if (!tea && !pretzel && !piece) return;

  // The steps after the scan follow this serve, not a `matched` left over
  // from an earlier touch; one left over stays for the caller to clear.
  const bool before = matched;
  matched = false;
  streetkitchen::WalkCallouts(customer, /*shownOnly=*/false, [&](Transform* callout, int id) {
    if (tea) {
      if (tea->productID == id) ServeTea(customer, item, callout);
    } else if (pretzel) {
      if (id == kPretzelId && pretzel->ID == kPretzelId) ServeGoods(customer, item, callout, id);
    } else if (IsMerchandise(id) && piece->ID == id) {
      ServeGoods(customer, item, callout, id);
    } else if (id == kFortuneCookiesId && piece->ID == kFortuneCookiesId) {
      ServeFortuneCookies(customer, item);
    }
    return matched;
  });
  if (matched)
    streetkitchen::AfterServe(*this);
  else
    matched = before;
}

void BubbleTeaKitchenManager::ServeTea(Transform* customer, Transform* item, Transform* callout) {
  auto* tea = item->GetComponent<ProductManager>();
  const int id = tea->productID;
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  booking.quest = e_QUEST_TYPE::Beverages;
  booking.sound = SoundState::SFX_FOOD_DELIVERY;
  booking.countBeforeBill = true;
  booking.count = [&] {
    Global::set_NoOfBubbleTeaServed(Global::NoOfBubbleTeaServed() + 1);
    streetkitchen::CountTimedServe(*this, TimedChecks().Get("Serve3BubbleTeasOfAnyFlavourIn5Seconds"));
    streetkitchen::FreePlatePlace(item);
    if (streetkitchen::HasSprite(item->gameObject())) streetkitchen::SetSprite(item->gameObject(), nullptr);
    // The first level's lesson ends with its lime-matcha tea with boba and cream.
    if (id == kLimeMatchaBobaCreamId)
      streetkitchen::EndFirstServeLesson(InGameBoardingIDs::ServerLimeTeaToCustomer,
                                         &Global::set_Islevel_1_BubbleteaOnboardingDone, dustbin.get());
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*tea=*/true); };
  booking.patience = increaseWaitingTime;
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  if (auto* place = streetkitchen::ParentComponent<PlateDetails>(item->gameObject())) place->isEmpty = true;
  streetkitchen::HideChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  tea->isjuicefilled = false;
  tea->Reset();
}

void BubbleTeaKitchenManager::ServeGoods(Transform* customer, Transform* item, Transform* callout, int id) {
  const bool isPretzel = id == kPretzelId;
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  if (isPretzel) booking.quest = e_QUEST_TYPE::Dishes;
  booking.sound = SoundState::SFX_MILKSHAKE_SERVED;
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, /*tea=*/false); };
  booking.patience = increaseWaitingTime;
  switch (id) {
    case kBalloonId:
      booking.servedName = "balloon";
      break;
    case kCupsId:
      booking.servedName = "VanilaMilkShake";
      break;
    case kLollipopId:
      booking.servedName = "Lolipop";
      break;
    case kPopcornId:
      booking.servedName = "popcorn";
      break;
    default:
      booking.servedName = "Pretzel";
      break;
  }
  // A pretzel's price and experience are on the pretzel itself.
  const Transform* earning = isPretzel ? item->GetChild(0) : item;
  if (!streetkitchen::BookServe(customer, earning, booking)) return;

  engine::SetShown(item->gameObject(), true);
  ResetCustomerOrderScale();
  if (!isPretzel) streetkitchen::DestroyChildren(item->gameObject());
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  if (isPretzel) {
    // The oven's slot is free for the next batch.
    engine::SetShown(itemSelected.get(), false);
    streetkitchen::SetSpriteOn(itemSelected.get(), true);
  }
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();
  matched = true;
  ResetCustomerOrderScale();
}

void BubbleTeaKitchenManager::ServeFortuneCookies(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kFortuneCookiesId);
  booking.count = [] {
    Global::set_NoOfBubbleTeaFortuneCookiesServed(Global::NoOfBubbleTeaFortuneCookiesServed() + 1);
  };
  booking.servedName = "fortune_cookies";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void BubbleTeaKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, bool tea) {
  auto* move = customer->GetComponent<MoveCustomer>();
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  // Only teas count for the served-within-3-seconds quest.
  how.quickServeCounts = tea;
  // The tip is earned by the patience left, above half the full patience.
  how.tipFromBar = false;
  how.tipCoins = tea ? kTip : merchandiseTipAmount;
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (tea)
    Global::set_NoOfCustomersServedInTexMex(Global::NoOfCustomersServedInTexMex() + 1);
  else
    Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  if (done.tip > 0) Global::noOfCustomersGaveTipInALevel += 1;
  streetkitchen::FinishCompletedOrder(*this, customer, move, kFortuneCookiesId, done, [tea] {
    if (tea) Global::noOfBreakfastCustomerServeIn1Seconds += 1;
  });
}

// --- The three-teas window --------------------------------------------------------------------
