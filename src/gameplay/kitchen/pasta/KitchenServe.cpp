// Serving a customer on the pasta street: the carried item is matched against
// the order callouts over the customer, the bill, experience and tip are
// booked, every counter that missions, quests, daily quests and achievements
// read moves, the customer gets patience back, leaves or stays for its
// dessert, and the station the item came from is freed for the next one. Also
// the collect-all-coins lesson, the three timed serve checks and the reset
// for a retry or an exit.
//
// Deliberate choices:
//  - an order that still has three or more items after a serve gets the
//    patience of the table's last entry: increaseWaitingTime covers 0 to 2
//    items left, and is never read past its end;
//  - a cheesecake dropped on a customer whose dessert order is not open (not
//    yet ordered, timed out or already served) is no serve: nothing is booked,
//    the tray keeps its saved stock and the piece goes back like any item that
//    matched nothing, instead of the piece leaving the stock for nothing;
//  - a callout already queued for destruction (served earlier in the same
//    frame) is not matched again, so two deliveries landing in one frame
//    cannot both take it;
//  - a customer whose record the table cannot find (order removal -1) is not
//    served, like an order desync, instead of being billed into a record that
//    does not exist; a callout without a product record is skipped;
//  - the steps after the walk follow whether this serve matched, not a
//    `matched` left over from an earlier touch;
//  - without the mission or achievement manager in the scene a timed window
//    closes unjudged (its counter back to 0), so later serves open new
//    windows instead of only counting up for ever.
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "contracts/Quests.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/KitchenManager.h"
#include "gameplay/kitchen/pasta/KitchenServeMethods.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/CounterCoins.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/OrderServe.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TimedServeWindows.h"
#include "gameplay/kitchen/tapserve/TapServeQueue.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/CoinPieces.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"

namespace {

// Products of the pasta street that the serve tells apart.
constexpr int kRedPasta = 0;
constexpr int kRedPastaCheese = 1;
constexpr int kRedPastaOlive = 2;
constexpr int kRedPastaOliveCheese = 3;
constexpr int kCoffeeId = 4;
constexpr int kWhitePasta = 5;
constexpr int kWhitePastaBasil = 6;
constexpr int kGarlicBread = 7;
constexpr int kBruschetta = 10;
constexpr int kCheeseCake = 11;

// The coins lesson starts when exactly this many coin stacks lie on the counter.
constexpr int kCoinsForLesson = 3;
// The level clock leaves out a lesson's time and this much more.
constexpr float kLessonClockMargin = 2.0f;

enum class Dish { MainDish, Coffee, GarlicBread };

// What the walk does after one callout.
enum class CalloutStep { Next, Stop };

using contracts::GPAchievementID;
using contracts::KitchenQuestCounter;

void CheckGPAchievement(GPAchievementID id) { contracts::Get<contracts::Achievements>().CheckGPAchievement(id); }

bool GPAchievementUnlocked(GPAchievementID id) {
  return contracts::Get<contracts::Achievements>().isGPAchievementUnlocked(id);
}

using streetkitchen::DailyQuestEvent;
using streetkitchen::PlaySFX;
using streetkitchen::QuestEligible;
using streetkitchen::SetCurrentCustomerServed;

void CountQuest(KitchenQuestCounter all, KitchenQuestCounter inLoc) {
  streetkitchen::CountQuest(KitchenManager::kStreet, all, inLoc);
}

engine::GameObject* GrandparentOf(const engine::GameObject* go) { return engine::ParentOf(engine::ParentOf(go)); }

void DestroyChildren(engine::Transform* t) {
  if (!t) return;
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
}

// --- One serve -------------------------------------------------------------------------------

class Serve {
 public:
  Serve(KitchenManager& kitchen, engine::Transform* customer, engine::Transform* item, int reservedProductId)
      : k_(kitchen), customer_(customer), item_(item), reserved_(reservedProductId) {
    id_ = customer->GetComponent<CustomerID>();
    move_ = customer->GetComponent<MoveCustomer>();
    index_ = id_ ? id_->ID : -1;
  }

  bool Run();

 private:
  bool reservation() const { return reserved_ >= 0; }

  CalloutStep MainDish(engine::GameObject* callout, ProductDetails* calloutRecord, int orderedId,
                       ProductManager* plate);
  CalloutStep Coffee(engine::GameObject* callout, ProductDetails* product);
  CalloutStep GarlicBread(engine::GameObject* callout, ProductDetails* product);
  CalloutStep CheeseCake(ProductDetails* product);

  void Bill(int price, int xp);
  // A product's price and XP billed (nothing in super-chef mode); the price billed.
  int BillProduct(ProductDetails* product);
  // One item of the order served: patience back while items are left, else
  // the order complete; the bookkeeping after either.
  void Settle(int itemsLeft, Dish dish, int price);
  // The product taken off the customer's order; false (logged) when it is not on it.
  bool TakeOffOrder(int productId, const char* what, int& itemsLeft);
  // A served drink or side given over: its callout gone, the selection let go.
  void HandOver(engine::GameObject* callout);
  void Bookkeeping();
  void PatienceBack(int itemsLeft);
  void OrderComplete(Dish dish, int price);
  void CompletionTutorial(Dish dish);
  // A lesson dish served while its customer still waits for more.
  void PartServedTutorial(Dish dish);
  void LeaveOrStay();
  void FreeDispenser();
  void FreeAppetizerStation();
  void FreeTray();
  void DropSelection();

  KitchenManager& k_;
  engine::Transform* customer_;
  engine::Transform* item_;
  int reserved_;
  CustomerID* id_ = nullptr;
  MoveCustomer* move_ = nullptr;
  int index_ = -1;
  // This serve matched (the kitchen's `matched` may be left over from an
  // earlier touch).
  bool served_ = false;
};

bool Serve::Run() {
  if (customer_->childCount() <= CustomerHandler::customerDefaultChildCount) return false;
  if (!id_) {
    engine::Log::Warning("[KitchenManager] Delivery aborted: the customer carries no CustomerID.");
    return false;
  }
  auto* plate = item_->GetComponent<ProductManager>();
  auto* product = item_->GetComponent<ProductDetails>();

  for (int i = customer_->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    engine::GameObject* callout = customer_->GetChild(i)->gameObject();
    if (!streetkitchen::IsPresent(callout)) continue;
    auto* calloutRecord = callout->GetComponent<ProductDetails>();
    if (!calloutRecord) continue;
    const int orderedId = calloutRecord->ID;

    if (plate) {
      const int expected = reservation() ? reserved_ : plate->productID;
      if (orderedId != expected) continue;
      MainDish(callout, calloutRecord, orderedId, plate);
      return served_;
    }
    if (!product) continue;
    const int itemId = reservation() ? reserved_ : product->ID;
    if (orderedId != itemId) continue;
    CalloutStep step = CalloutStep::Next;
    if (orderedId == kCoffeeId) {
      step = Coffee(callout, product);
    } else if (orderedId == kGarlicBread) {
      step = GarlicBread(callout, product);
    } else if (orderedId == kCheeseCake) {
      step = CheeseCake(product);
    }
    if (step == CalloutStep::Stop) return served_;
  }
  return false;
}

void Serve::Bill(int price, int xp) { streetkitchen::Bill(streetkitchen::OrderRecords::Of(index_), price, xp); }

int Serve::BillProduct(ProductDetails* product) {
  const int price = Global::isSuperChefGameMode ? 0 : product->price;
  Bill(price, Global::isSuperChefGameMode ? 0 : product->XP);
  return price;
}

void Serve::Settle(int itemsLeft, Dish dish, int price) {
  if (itemsLeft > 0) {
    PatienceBack(itemsLeft);
    PartServedTutorial(dish);
  } else {
    OrderComplete(dish, price);
  }
  Bookkeeping();
}

bool Serve::TakeOffOrder(int productId, const char* what, int& itemsLeft) {
  itemsLeft = CustomerHandler::RemoveDeliveredProductFromOrder(index_, productId);
  if (itemsLeft >= 0) return true;
  engine::Log::Warning(std::string("[KitchenManager] ") + what + " delivery aborted: not on customer " +
                       std::to_string(index_) + " order.");
  return false;
}

void Serve::HandOver(engine::GameObject* callout) {
  engine::SetShown(item_->gameObject(), true);
  k_.matched = true;
  served_ = true;
  k_.ResetCustomerOrderScale();
  DestroyChildren(item_);
  engine::Destroy(callout);
  k_.isItemSelected = false;
}

void Serve::Bookkeeping() { streetkitchen::BookServedItems(streetkitchen::OrderRecords::Of(index_)); }

void Serve::PatienceBack(int itemsLeft) {
  streetkitchen::GivePatienceBack(streetkitchen::OrderRecords::Of(index_), move_, itemsLeft,
                                  KitchenManager::increaseWaitingTime);
}

void Serve::DropSelection() { streetkitchen::Hand::Of(k_).Drop(); }

// --- The main dish ------------------------------------------------------------------------------

CalloutStep Serve::MainDish(engine::GameObject* callout, ProductDetails* calloutRecord, int orderedId,
                            ProductManager* plate) {
  const int left = CustomerHandler::RemoveDeliveredProductFromOrder(index_, orderedId);
  if (left == CustomerHandler::OrderRemoveNotFound) {
    engine::Log::Warning("[KitchenManager] Delivery aborted: product " + std::to_string(orderedId) +
                         " not on customer " + std::to_string(index_) + " order (callout/order desync).");
    return CalloutStep::Stop;
  }
  if (left < 0) {
    engine::Log::Warning("[KitchenManager] Delivery aborted: no order record for customer " + std::to_string(index_) +
                         ".");
    return CalloutStep::Stop;
  }
  DailyQuestEvent(contracts::e_QUEST_TYPE::Dishes, -1);

  switch (orderedId) {
    case kRedPasta:
      Global::itemServed = "pasta_redsauce";
      Global::set_totalNoOfRedPastaServed(Global::totalNoOfRedPastaServed() + 1);
      break;
    case kRedPastaCheese:
      Global::set_totalNoOfCheesePastaServed(Global::totalNoOfCheesePastaServed() + 1);
      Global::set_totalNoOfRedPastaServed(Global::totalNoOfRedPastaServed() + 1);
      Global::itemServed = "pasta_redsauce_cheese";
      break;
    case kRedPastaOlive:
      Global::set_totalNoOfRedPastaServed(Global::totalNoOfRedPastaServed() + 1);
      Global::itemServed = "pasta_redsauce_olive";
      break;
    case kRedPastaOliveCheese:
      Global::set_totalNoOfRedPastaServed(Global::totalNoOfRedPastaServed() + 1);
      Global::set_totalNoOfCheesePastaServed(Global::totalNoOfCheesePastaServed() + 1);
      Global::itemServed = "pasta_redsauce_olive_cheese";
      break;
    case kWhitePasta:
    case kWhitePastaBasil:
      Global::set_totalNoOfWhitePastaServed(Global::totalNoOfWhitePastaServed() + 1);
      break;
    default:
      break;
  }
  Global::noOfPastaServedInALevel += 1;
  SetCurrentCustomerServed(id_);

  int price = 0;
  int xp = 0;
  if (!Global::isSuperChefGameMode) {
    if (reservation() && calloutRecord) {
      price = calloutRecord->price;
      xp = calloutRecord->XP;
    } else {
      price = plate->productPrice;
      xp = plate->XP;
    }
  }
  Bill(price, xp);
  PlaySFX(SoundState::SFX_PLATE_PUT_DOWN);

  Settle(left, Dish::MainDish, price);

  engine::GameObject* plateItem = item_->gameObject();
  streetkitchen::SetSpriteOn(engine::ParentOf(plateItem), true);
  engine::SetShown(plateItem, true);
  k_.matched = true;
  served_ = true;
  if (engine::GameObject* slot = engine::ParentOf(plateItem)) {
    if (auto* details = slot->GetComponent<PlateDetails>()) details->ResetPlate();
  }
  k_.ResetCustomerOrderScale();
  engine::Destroy(callout);
  k_.isItemSelected = false;
  DropSelection();
  if (orderedId == kRedPasta && !Global::IsFTUECustomer01CookedPastaDragSuccessEventRegistered())
    Global::set_IsFTUECustomer01CookedPastaDragSuccessEventRegistered(true);
  plate->Reset();
  return CalloutStep::Stop;
}

// --- Coffee ----------------------------------------------------------------------------------------

CalloutStep Serve::Coffee(engine::GameObject* callout, ProductDetails* product) {
  int left = 0;
  if (!TakeOffOrder(kCoffeeId, "Coffee", left)) return CalloutStep::Next;
  DailyQuestEvent(contracts::e_QUEST_TYPE::Beverages, -1);
  SetCurrentCustomerServed(id_);
  const int price = BillProduct(product);

  Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
  if (QuestEligible()) CountQuest(KitchenQuestCounter::totalDrinksServed, KitchenQuestCounter::totalDrinksServedInLoc);

  // The first coffee of a quiet spell opens both windows; later ones only count.
  streetkitchen::CountTimedServe(k_, KitchenManager::TimedChecks().Get("ChecknoOfCoffeeServedIn3Seconds"));
  streetkitchen::CountTimedServe(k_, KitchenManager::TimedChecks().Get("CheckNoOfCoffeeServedIn5Seconds"));

  Global::set_totalNoOfCoffeeServed(Global::totalNoOfCoffeeServed() + 1);
  if (!GPAchievementUnlocked(GPAchievementID::serve200CupsOfCoffee))
    CheckGPAchievement(GPAchievementID::serve200CupsOfCoffee);
  CheckGPAchievement(GPAchievementID::serve500CupsOfCoffee);
  PlaySFX(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);

  Settle(left, Dish::Coffee, price);
  Global::itemServed = "expresso_coffee";

  HandOver(callout);
  FreeDispenser();

  if (engine::GameObject* source = k_.itemSelected.get()) {
    engine::SetShown(source, true);
    streetkitchen::SetSpriteOn(source->name() == "Item" ? engine::ParentOf(source) : source, true);
    k_.itemSelected = nullptr;
  }
  DropSelection();
  if (!Global::IsFTUECustomer02CoffeeDragSuccessEventRegistered())
    Global::set_IsFTUECustomer02CoffeeDragSuccessEventRegistered(true);
  return CalloutStep::Stop;
}

void Serve::FreeDispenser() { streetkitchen::FreeDispenser(item_, k_.itemSelected.get()); }

// --- Garlic bread -----------------------------------------------------------------------------------

CalloutStep Serve::GarlicBread(engine::GameObject* callout, ProductDetails* product) {
  int left = 0;
  if (!TakeOffOrder(kGarlicBread, "Garlic bread", left)) return CalloutStep::Next;
  DailyQuestEvent(contracts::e_QUEST_TYPE::Dishes, -1);
  SetCurrentCustomerServed(id_);
  const int price = BillProduct(product);

  Global::set_totalNoOfGarlicBreadServed(Global::totalNoOfGarlicBreadServed() + 1);
  Global::noOfGarlicBreadServedInALevel += 1;
  PlaySFX(SoundState::SFX_PLATE_ON_WOOD);

  Settle(left, Dish::GarlicBread, price);
  Global::itemServed = "garlic_bread";

  HandOver(callout);
  FreeAppetizerStation();

  if (engine::GameObject* source = k_.itemSelected.get()) {
    engine::SetShown(source, false);
    streetkitchen::SetSpriteOn(engine::ParentOf(source), true);
    k_.itemSelected = nullptr;
  }
  DropSelection();
  return CalloutStep::Stop;
}

void Serve::FreeAppetizerStation() {
  contracts::AppetizerMachines& machines = contracts::Get<contracts::AppetizerMachines>();
  engine::GameObject* machine = GrandparentOf(item_->gameObject());
  std::optional<std::vector<engine::GameObject*>> portions;
  if (machine) portions = machines.potatoWedges(machine);
  if (portions) {
    for (engine::GameObject* portion : *portions) {
      if (!engine::IsAlive(portion) || !item_->IsChildOf(portion->transform())) continue;
      portion->SetActive(false);
      if (portion->transform()->childCount() > 0) portion->transform()->GetChild(0)->gameObject()->SetActive(false);
      if (auto* record = portion->GetComponent<ProductDetails>()) {
        record->XP = 0;
        record->ID = -1;
        record->price = 0;
      }
      return;
    }
    item_->gameObject()->SetActive(false);
    machines.ResetAfterRightDelivery(machine);
    return;
  }
  engine::GameObject* sourceMachine = GrandparentOf(k_.itemSelected.get());
  if (sourceMachine && machines.potatoWedges(sourceMachine)) machines.ResetAfterRightDelivery(sourceMachine);
}

// --- Cheesecake ---------------------------------------------------------------------------------------

CalloutStep Serve::CheeseCake(ProductDetails* product) {
  // Only an open dessert order takes the piece; anything else is no serve.
  if (!move_ || !move_->customerOrderedSpecialItem || move_->customerOrderedSpecialItem->empty())
    return CalloutStep::Next;
  SpecialItemDetail& dessert = move_->customerOrderedSpecialItem->front();
  if (!dessert.isOrdered || dessert.isTimeOver || dessert.isServed) return CalloutStep::Next;

  DailyQuestEvent(contracts::e_QUEST_TYPE::SpecialItems, -1);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(KitchenAnalyticsEvent::special_item_sold);

  dessert.isServed = true;
  // The dessert flag goes to the records of the character's customer, the
  // price to those of the served record, as the game keeps them.
  if (CustomerHandler* handler = CustomerHandler::instance()) {
    const int dessertIndex = move_->customerID;
    for (CustomerTable* table : {&handler->customerDetails, &handler->customerDetailsForTotal}) {
      if (dessertIndex >= 0 && dessertIndex < static_cast<int>(table->size()) &&
          (*table)[static_cast<size_t>(dessertIndex)])
        (*table)[static_cast<size_t>(dessertIndex)]->isServedSpecialItem = true;
    }
  }
  Global::set_totalNoOfCheeseCakeServed(Global::totalNoOfCheeseCakeServed() + 1);
  Global::noOfCheeseCakeServedInALevel += 1;
  SetCurrentCustomerServed(id_);
  const int price = BillProduct(product);
  Global::set_totalNoOfCoinsEarnedFromServingCheeseCake(Global::totalNoOfCoinsEarnedFromServingCheeseCake() + price);
  k_.wrongDelivery = false;
  PlaySFX(SoundState::SFX_SELECT_APPETIZER);
  contracts::Get<contracts::Customers>().DestroySpecialItem(*move_->gameObject());
  Bookkeeping();
  Global::itemServed = "cheese_cake";

  engine::SetShown(item_->gameObject(), true);
  k_.ResetCustomerOrderScale();
  DestroyChildren(item_);
  k_.isItemSelected = false;
  FreeTray();
  if (engine::GameObject* source = k_.itemSelected.get()) {
    streetkitchen::SetSpriteOn(source, true);
    k_.itemSelected = nullptr;
  }
  DropSelection();
  k_.matched = true;
  served_ = true;
  return CalloutStep::Stop;
}

void Serve::FreeTray() {
  engine::GameObject* trayObject = engine::ParentOf(item_->gameObject());
  if (auto* tray = trayObject ? trayObject->GetComponent<SpecialItem2>() : nullptr) {
    item_->gameObject()->SetActive(false);
    tray->ResetAfterRightDelivery();
    return;
  }
  engine::GameObject* source = k_.itemSelected.get();
  engine::GameObject* sourceTray = engine::ParentOf(source);
  if (auto* tray = sourceTray ? sourceTray->GetComponent<SpecialItem2>() : nullptr) {
    source->SetActive(false);
    tray->ResetAfterRightDelivery();
  }
}

// --- A complete order -----------------------------------------------------------------------------------

void Serve::OrderComplete(Dish dish, int price) {
  streetkitchen::OrderCompletion how;
  how.street = KitchenManager::kStreet;
  how.quickServeCounts = dish != Dish::GarlicBread;
  how.coinsFromServing = dish == Dish::MainDish ? price : 0;
  const streetkitchen::CompletedOrder done =
      streetkitchen::CompleteOrder(streetkitchen::OrderRecords::Of(index_), index_, move_, how);
  if (dish == Dish::MainDish) Global::set_totalNoOfPastaServed(Global::totalNoOfPastaServed() + 1);
  k_.wrongDelivery = false;

  CompletionTutorial(dish);
  LeaveOrStay();
  k_.CheckAllCoinsCollected();
  Global::tipAmount = done.tip;
  Global::delayInDelivery = done.waited;
}

void Serve::PartServedTutorial(Dish dish) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return;
  // The lesson customer still waits for more: a drop step left on screen
  // would hold the game for good (it takes no other item). The coffee and
  // garlic-bread lessons are over once their item is served; the pasta
  // lesson, whose coins come only with the whole order, starts the next
  // plate from the tray.
  if (dish != Dish::MainDish) return CompletionTutorial(dish);
  if (!tutorial.orderedPastaFirstTime()) return;
  tutorial.HideInGameOnBoarding(InGameBoardingIDs::dropPastaHereMsg);
  tutorial.ToggleDragAnimation();
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::tapOnPastaMsg);
}

void Serve::CompletionTutorial(Dish dish) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return;
  auto moveLevelClock = [&tutorial] {
    if (CustomerHandler* handler = CustomerHandler::instance())
      handler->startTime = engine::Time::time() - tutorial.timeBeforeOnBoarding() - kLessonClockMargin;
  };
  switch (dish) {
    case Dish::MainDish:
      if (!tutorial.orderedPastaFirstTime()) return;
      tutorial.HideInGameOnBoarding(InGameBoardingIDs::dropPastaHereMsg);
      tutorial.ToggleDragAnimation();
      tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::firstEarningMsg);
      tutorial.set_orderedPastaFirstTime(false);
      return;
    case Dish::Coffee:
      if (!tutorial.orderedCoffeeFirstTime()) return;
      tutorial.HideInGameOnBoarding(InGameBoardingIDs::dropCoffeeHereMsg);
      tutorial.set_orderedCoffeeFirstTime(false);
      tutorial.set_onBoardingPlaying(false);
      tutorial.set_disableTimer(false);
      tutorial.set_spawnSecondCustomerForOnBoarding(false);
      Global::set_isCoffeeOnBoardingDone(true);
      Global::set_isPastaOnBoardingDone(true);
      moveLevelClock();
      k_.EnableDustBinCollider();
      return;
    case Dish::GarlicBread:
      if (!tutorial.orderedGarlicBreadFirstTime()) return;
      tutorial.HideInGameOnBoarding(InGameBoardingIDs::garlicBreadReadyMsg);
      tutorial.HideInGameOnBoarding(InGameBoardingIDs::dropGarlicBreadMsg);
      tutorial.set_onBoardingPlaying(false);
      Global::set_isGarlicBreadOnBoardingDone(true);
      tutorial.set_disableTimer(false);
      k_.EnableDustBinCollider();
      moveLevelClock();
      return;
  }
}

void Serve::LeaveOrStay() {
  if (!move_) return;
  if (move_->customerOrderedSpecialItem) {
    if (!move_->customerOrderedSpecialItem->empty()) {
      const SpecialItemDetail& dessert = move_->customerOrderedSpecialItem->front();
      const bool placeable = !dessert.isOrdered && !(dessert.isTimeOver && dessert.isServed);
      if (placeable && (dessert.itemId == kCheeseCake || dessert.itemId == kBruschetta)) {
        contracts::Get<contracts::Customers>().InstantiateSpecialItem(*move_->gameObject());
      }
    }
  } else {
    streetkitchen::SendCustomerAway(k_, *move_, KitchenManager::TimedChecks().Get("CheckNoOfCustomerServedIn3Secs"));
  }
  if (auto* person = customer_->GetComponent<CustomerCharacterstics>(); person && person->isWearingGlasses)
    Global::set_noOfCustomerServedWearingGlasses(Global::noOfCustomerServedWearingGlasses() + 1);
}

}  // namespace

// --- Registration and scheduling -----------------------------------------------------------------

// The start-up registers these; a kitchen built without it still gets each
// check registered when its first window opens.
void RegisterKitchenServeMethods() {
  streetkitchen::RegisterTimedChecks<KitchenManager>(KitchenManager::TimedChecks());
}

// --- The serve ---------------------------------------------------------------------------------------

void KitchenManager::CheckProduct(engine::Transform* customer, engine::Transform* item, int reservedProductId) {
  if (!customer || !item || !engine::IsAlive(customer->gameObject()) || !engine::IsAlive(item->gameObject())) return;
  Serve serve(*this, customer, item, reservedProductId);
  if (!serve.Run()) return;

  for (ScaleCustomers& place : scaleCustomers) {
    if (place.customerobj) place.customerobj->set_localScale({place.originalScaleX, place.originalScaleY, 1});
  }
  customerScaledObj = nullptr;
  Global::dishServed += 1;
  ResetCustomerOrderScale();
}

// --- The coins lesson ----------------------------------------------------------------------------------

void KitchenManager::CheckAllCoinsCollected() { streetkitchen::CheckAllCoinsCollected(*this, kCoinsForLesson); }

engine::Routine KitchenManager::DelayCoinCollect() { return streetkitchen::DelayCoinCollect(*this); }

// --- Reset for a retry or an exit ----------------------------------------------------------------------------

void KitchenManager::ResetProgress() {
  for (const auto& plate : slab) {
    if (!plate) continue;
    if (plate->childCount() > 0) streetkitchen::ClearPlateItem(plate->GetChild(0)->gameObject());
    if (auto* sprite = plate->GetComponent<engine::SpriteRenderer>()) sprite->set_color(engine::Color::white());
  }

  // Flights still in the air would land on the orders emptied below.
  if (_tapServePerCustomerQueue) _tapServePerCustomerQueue->StopAll();

  isItemSelected = false;
  itemSelected = nullptr;
  streetkitchen::Hand::Of(*this).Drop();

  streetkitchen::HideCustomers();
  for (const auto& plate : slab) {
    if (plate && plate->childCount() > 0) plate->GetChild(0)->gameObject()->SetActive(false);
  }
  for (const auto& pan : fryingPan) {
    if (pan && pan->childCount() > 0) pan->GetChild(0)->gameObject()->SetActive(false);
  }
  DisableAllParticles();

  if (Global::isAppetizerUnlocked()) {
    const int level = ProductLevel(1);
    if (level >= 0 && level < static_cast<int>(appetizerRaw.size()))
      engine::SetShown(appetizerRaw[static_cast<size_t>(level)].get(), true);
    int usable = 0;
    if (const ApplianceUpgrade* plates = contracts::Get<contracts::UpgradeCatalogue>().applianceUpgrade(kStreet, 3))
      usable = ValueAtLevel(plates->capacity, ApplianceLevel(3));
    streetkitchen::ClearPortionPictures(appetizerPlates, usable);
  }

  streetkitchen::HideDispensers();
  streetkitchen::ForgetOrders();
  // The level is over: a timed window still open cannot finish in it.
  streetkitchen::CloseKitchenTimedWindows(*this);
}
