// The ramen kitchen's serve: a held bowl, tray, gyoza or takoyaki plate,
// kombucha tea, mochi or piece of merchandise matched against a customer's
// order callouts and booked (bill, experience, patience given back, the tip
// and the counters of a completed order, the lesson steps the serve ends),
// the callouts' rest sizes and the street's two timed windows: customers
// served within 8 seconds and gyoza served within 6.
//
// One held item serves one callout. A mochi is taken only while the
// customer's mochi order is open; otherwise it stays the player's and flies
// back, so no mochi leaves the tray unpaid.
//
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/Tutorial.h"
#include "engine/core/Log.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/ramen/RamenStreetKitchenManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/ServeTable.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "state/global/Global.h"

namespace {

using contracts::e_QUEST_TYPE;
using engine::Transform;
using Step = InGameBoardingIDs;
using K = RamenStreetKitchenManager;

// The kawaii plushies' callout rests this much larger while the plushies
// are at their first level.
constexpr float kFirstLevelPlushiesGrowth = 0.2f;
// Trays are dish places 4 and 5; the other places empty when served from.
constexpr int kFirstTrayPlace = 4;
constexpr int kLastTrayPlace = 5;

// A callout back at its rest scale, classed by its name; children with
// other names stay as they are.
void RestCallout(Transform* callout, const std::vector<float>& rest) {
  const std::optional<int> id = streetkitchen::CalloutId(callout);
  const std::optional<int> entry = id ? K::CalloutScaleEntry(*id) : std::nullopt;
  if (!entry) return;
  float s = streetkitchen::RestScaleAt(rest, static_cast<size_t>(*entry));
  if (*id == K::kKawaiiPlushiesId && !Global::isSuperChefGameMode &&
      K::UpgradeLevels().BoughtProduct(K::kKawaiiPlushiesEntry) == 0)
    s += kFirstLevelPlushiesGrowth;
  callout->set_localScale({s, s, 1});
}

// The customers come again as a serving lesson step ends.
void RestartLessonClock() {
  streetkitchen::lesson::Tutorial().set_disableTimer(false);
  streetkitchen::RestartCustomerClock();
}

// A serving lesson step ended that hands the level back to the player: the
// step hidden, the clock going again, the dust bin open and the lesson done.
void EndServeStep(K& k, Step step, void (*markDone)(const bool&)) {
  if (!streetkitchen::lesson::At(step)) return;
  contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
  tutorial.set_onBoardingPlaying(false);
  if (step == Step::serveRamenToCustomer) tutorial.set_spawnSecondCustomerForOnBoarding(false);
  RestartLessonClock();
  streetkitchen::SetBoxCollider(k.dustbin.get(), true);
  markDone(true);
  tutorial.HideInGameOnBoarding(step);
}

// The lesson steps a delivered dish ends; none in super-chef levels.
void EndDishLessonSteps(K& k, int id) {
  if (Global::isSuperChefGameMode) return;
  switch (id) {
    case 675:
      EndServeStep(k, Step::serveRamenToCustomer, &Global::set_isRamenStreetLevel1OnBoardingDone);
      break;
    case 676:
      // The onigiri step lets the second customer in and keeps the lesson going.
      if (streetkitchen::lesson::At(Step::serveOnigiri)) {
        contracts::Tutorial& tutorial = streetkitchen::lesson::Tutorial();
        RestartLessonClock();
        tutorial.set_spawnSecondCustomerForOnBoarding(true);
        tutorial.HideInGameOnBoarding(Step::serveOnigiri);
        tutorial.set_currentBoardingID(Step::defaultID);
      }
      break;
    case K::kTakoyakiNoriId:
      EndServeStep(k, Step::serveTakoyakiNoriToCustomer, &Global::set_isRamenStreetLevel27OnBoardingDone);
      break;
    case K::kGyozaKombuchaId:
      EndServeStep(k, Step::serveGyozaKombuchaTeaToCustomer, &Global::set_isRamenStreetLevel11OnBoardingDone);
      break;
    default:
      break;
  }
}

// Chocolate sticks, kawaii plushies and the Japanese fan count as customers
// served on the Asian streets; the kitsune mask does not.
bool CountsInAsiaStreet(int id) {
  return id == K::kChocolateSticksId || id == K::kKawaiiPlushiesId || id == K::kJapaneseFanId;
}

const char* MerchandiseName(int id) {
  switch (id) {
    case K::kChocolateSticksId:
      return "chocolateSticks";
    case K::kKitsuneMaskId:
      return "kitsuneMask";
    case K::kKawaiiPlushiesId:
      return "Kawaii Plushies";
    default:
      return "Japanese Fan";
  }
}

}  // namespace

// --- Callout sizes ----------------------------------------------------------------------------

std::optional<int> RamenStreetKitchenManager::CalloutScaleEntry(int id) {
  if (IsNoodleBowl(id)) return 0;
  switch (id) {
    case kKombuchaTeaId:
      return 1;
    case kGyozaId:
    case kGyozaKombuchaId:
      return 2;
    case kMochiId:
      return 3;
    case kTakoyakiId:
    case kTakoyakiNoriId:
      return 5;
    case kChocolateSticksId:
      return 6;
    case kKitsuneMaskId:
      return 7;
    case kKawaiiPlushiesId:
      return 8;
    case kJapaneseFanId:
      return 9;
    default:
      break;
  }
  if (IsDish(id)) return 4;
  return std::nullopt;
}

void RamenStreetKitchenManager::ResetCustomerOrderScale() { streetkitchen::RestCallouts(*this, &RestCallout); }

void RamenStreetKitchenManager::ResetCustomerOrderScale(int customerID) {
  streetkitchen::RestCallouts(*this, customerID, &RestCallout);
}

// --- A completed order ----------------------------------------------------------------------

void RamenStreetKitchenManager::CompleteCustomer(Transform* customer, int customerDetailsId, int productId) {
  const bool tea = productId == kKombuchaTeaId;
  const bool merchandise = IsMerchandise(productId);
  if (Global::noOfCustomerServerdInRamenStreetIn8Secs() == 0)
    streetkitchen::ScheduleTimedServeCheck(
        *this, RamenStreetKitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn8Seconds"));
  Global::set_noOfCustomerServerdInRamenStreetIn8Secs(Global::noOfCustomerServerdInRamenStreetIn8Secs() + 1);
  auto* move = customer->GetComponent<MoveCustomer>();
  const streetkitchen::OrderRecords orders = streetkitchen::OrderRecords::Of(customerDetailsId);
  streetkitchen::OrderCompletion how;
  how.street = kStreet;
  how.tipFromBar = false;
  how.tipCoins = globalTip;
  how.quickServeCounts = false;
  how.angryServeCounts = !merchandise;
  if (merchandise && CountsInAsiaStreet(productId))
    Global::set_NoOfCustomersServedInAsiaStreat(Global::NoOfCustomersServedInAsiaStreat() + 1);
  const streetkitchen::CompletedOrder done = streetkitchen::CompleteOrder(orders, customerDetailsId, move, how);
  if (done.tip > 0 && !tea)
    streetkitchen::CountTipFromEveryCustomer(Global::isCollectTipFromEveryCustomerInRamenStreet);
  streetkitchen::FinishCompletedOrder(*this, customer, move, kMochiId, done);
}

// --- The serve --------------------------------------------------------------------------------

void RamenStreetKitchenManager::CheckProduct(Transform* customer, Transform* item) {
  static const streetkitchen::ServeTable<K> kServes{
      {{&K::ServeDish}},
      {{kKombuchaTeaId, &K::ServeTea}, {kMochiId, &K::ServeMochi}, {&K::IsMerchandise, &K::ServeMerchandise}}};
  streetkitchen::ServeFromTable(*this, customer, item, "RamenStreetKitchenManager", kServes);
}

void RamenStreetKitchenManager::ServeDish(Transform* customer, Transform* item, Transform* callout, int id) {
  streetkitchen::ServeBooking booking = streetkitchen::PlateDishBooking(id);
  booking.count = [&] {
    if (id == kGyozaKombuchaId) streetkitchen::DailyQuestEvent(e_QUEST_TYPE::Beverages);
    streetkitchen::FreePlatePlace(item);
    if (IsNoodleBowl(id)) Global::set_NoOfRamenServed(Global::NoOfRamenServed() + 1);
    if ((id == kGyozaId || id == kGyozaKombuchaId) && Global::isAutoOvenEnabledForRamen() &&
        !Global::isSuperChefGameMode)
      RestartAutoOven();
    if (id == kGyozaId) {
      streetkitchen::CountTimedServe(*this, Global::noOframenGyozaServe3In6Seconds,
                                     RamenStreetKitchenManager::TimedChecks().Get("CheckNoOfGyozaServe3In6Seconds"),
                                     &RamenStreetKitchenManager::CheckNoOfGyozaServe3In6Seconds);
      engine::Log::Info("numberof gyoza_________6 seconds");
    }
    EndDishLessonSteps(*this, id);
    if (id == kGyozaKombuchaId) {
      Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
      if (!Global::isSuperChefGameMode && streetkitchen::QuestEligible())
        streetkitchen::CountQuest(kStreet, contracts::KitchenQuestCounter::totalDrinksServed,
                                  contracts::KitchenQuestCounter::totalDrinksServedInLoc);
    }
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, id); };
  booking.patience = increaseWaitingTime;
  booking.refusedBy = "RamenStreetKitchenManager";
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  ResetCustomerOrderScale();
  streetkitchen::HideChildren(item->gameObject());
  // A tray keeps its contents object on show for the next side dishes.
  if (auto* place = streetkitchen::ParentComponent<PlateDetails>(item->gameObject()))
    streetkitchen::Show(item->gameObject(), place->ID >= kFirstTrayPlace && place->ID <= kLastTrayPlace);
  engine::Destroy(callout->gameObject());
  isItemSelected = false;
  streetkitchen::UseUpServedCopy(*this);
  if (auto* dish = item->GetComponent<ProductManager>()) dish->Reset();
  // An emptied tray is worth its base price again.
  engine::GameObject* source = itemSelected.get();
  engine::GameObject* holder = engine::IsAlive(source) ? engine::ParentOf(source) : nullptr;
  if (holder && streetkitchen::Contains(holder->name(), "Plate")) {
    source->SetActive(true);
    if (auto* contents = source->GetComponent<ProductManager>()) {
      const ApplianceUpgrade* row = UpgradeLevels().ApplianceRow(kTraysEntry);
      contents->productPrice = row ? ValueAtLevel(row->preprationTime, BoughtApplianceLevel(kTraysEntry)) : 0;
    }
  }
}

void RamenStreetKitchenManager::ServeTea(Transform* customer, Transform* item, Transform* callout) {
  streetkitchen::ServeBooking booking = streetkitchen::DrinkBooking(kKombuchaTeaId);
  booking.count = [] {
    Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
    Global::set_NoOfKobuchaTeaServed(Global::NoOfKobuchaTeaServed() + 1);
  };
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, kKombuchaTeaId); };
  booking.patience = increaseWaitingTime;
  booking.servedName = "green_tea";
  if (streetkitchen::BookServe(customer, item, booking)) streetkitchen::FinishServedGlass(*this, item, callout);
}

void RamenStreetKitchenManager::ServeMochi(Transform* customer, Transform* item) {
  streetkitchen::ServeBooking booking = streetkitchen::SpecialItemBooking(kMochiId);
  booking.servedName = "Mochi";
  streetkitchen::ServeOpenSpecialItem(*this, customer, item, booking);
}

void RamenStreetKitchenManager::ServeMerchandise(Transform* customer, Transform* item, Transform* callout, int id) {
  streetkitchen::ServeBooking booking;
  booking.productId = id;
  if (id == kChocolateSticksId) booking.sound = SoundState::SFX_SELECT_APPETIZER;
  booking.complete = [&](int c, int) { CompleteCustomer(customer, c, id); };
  booking.patience = increaseWaitingTime;
  booking.servedName = MerchandiseName(id);
  if (!streetkitchen::BookServe(customer, item, booking)) return;

  // The picker stays on the shelf as it is.
  streetkitchen::ClearServedItem(*this, item, callout);
  itemSelected = nullptr;
  streetkitchen::UseUpServedCopy(*this);
  ResetCustomerOrderScale();
}

// --- The timed mission windows ----------------------------------------------------------------

// The gyoza window is the kitchen's own check: it writes its line to the log
// before it hands the window to its judge.
void RamenStreetKitchenManager::CheckNoOfGyozaServe3In6Seconds() {
  engine::Log::Info("numberof gyoza_________6 seconds222222");
  streetkitchen::JudgeTimedWindow(&contracts::Missions::CheckNoOframenGyozaServe3In6Seconds,
                                  Global::noOframenGyozaServe3In6Seconds);
}
