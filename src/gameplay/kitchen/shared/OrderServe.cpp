/*
 * Books a dish, drink or special item handed to a customer, and runs what follows when the order
 * is complete. BookServe takes the product off the customer's live record, bills it, then either
 * gives patience back or hands over to the completion callback; BookSpecialItemServe does the same
 * for the separate special order. The live record shrinks as items are served while the total
 * record keeps the order's original count and patience, so progress and waiting time are
 * differences between the two. Sending the customer off, putting served pieces back and resetting
 * callouts are separate steps for the caller. Results for the level and the player go into Global
 * and the quest counters.
 */
#include "gameplay/kitchen/shared/OrderServe.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/Missions.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/character/MoveCustomer.h"
#include "gameplay/customers/handler/CustomerComponents.h"
#include "gameplay/customers/handler/CustomerDetail.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/kitchen/shared/DustBinStations.h"
#include "gameplay/kitchen/shared/KitchenAchievements.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"

namespace streetkitchen {

namespace {

// Quest counters count only after this many completed levels.
constexpr int kLevelsBeforeQuests = 5;
// A customer served within this many seconds of its patience counts as quick.
constexpr float kQuickServeSeconds = 3.0f;

using contracts::GPAchievementID;
using contracts::KitchenQuestCounter;

// A slot that is negative or past the end of the list matches no street, so the in-location
// counters simply stay as they are.
bool QuestStreetIs(int street) {
  const std::vector<int>& locations = contracts::Get<contracts::Quests>().specificQuestLocation();
  const int slot = Global::specificQuestLocationIndex;
  return slot >= 0 && slot < static_cast<int>(locations.size()) && locations[static_cast<size_t>(slot)] == street;
}

engine::GameObject* GrandparentOf(const engine::GameObject* go) { return engine::ParentOf(engine::ParentOf(go)); }

}  // namespace

// One customer ID indexes both tables, but each is checked against its own size, so one record can
// be null while the other is set. Users of the pair therefore test each pointer. The records still
// belong to the handler's tables.
OrderRecords OrderRecords::Of(int customerDetailsId) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler || customerDetailsId < 0) return {};
  auto row = [customerDetailsId](const CustomerTable& table) -> CustomerDetail* {
    return customerDetailsId < static_cast<int>(table.size()) ? table[static_cast<size_t>(customerDetailsId)].get()
                                                              : nullptr;
  };
  return {row(handler->customerDetails), row(handler->customerDetailsForTotal)};
}

// The number of items left picks the entry, and anything outside the table uses the nearest one: 1
// left reads entry 1, while 2, 3 or more read entry 2.
float PatienceFor(int itemsLeft, const std::array<float, 3>& table) {
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(std::clamp(itemsLeft, 0, last))];
}

// Returns how many items are still open, or -1 when the product is not among them; 0 means the
// order has just been completed, so callers must not treat it as a failure. One entry goes per
// call: serving 4 from {4, 7, 4} leaves {7, 4} and returns 2.
int TakeOffOrder(CustomerDetail* live, int productId) {
  if (!live || !live->itemID) return -1;
  std::vector<int>& items = *live->itemID;
  // Just the first numberOfItemOrdered entries are open. The clamp keeps the search inside the
  // list when the count is negative or larger than the list.
  const int open = std::clamp(live->numberOfItemOrdered, 0, static_cast<int>(items.size()));
  const auto end = items.begin() + open;
  const auto entry = std::find(items.begin(), end, productId);
  if (entry == end) return -1;
  items.erase(entry);
  live->numberOfItemOrdered = open - 1;
  return open - 1;
}

// Super chef mode earns nothing, so price and xp keep their defaults. A ProductManager is
// preferred; ProductDetails is read when the item has none.
Earnings EarningsOf(const engine::Transform* item) {
  Earnings e;
  if (!item || Global::isSuperChefGameMode) return e;
  if (auto* dish = item->GetComponent<ProductManager>()) {
    e.price = dish->productPrice;
    e.xp = dish->XP;
  } else if (auto* details = item->GetComponent<ProductDetails>()) {
    e.price = details->price;
    e.xp = details->XP;
  }
  return e;
}

// Both records get the same amounts so that their bills stay equal in step; a missing one is
// skipped.
void Bill(const OrderRecords& orders, int price, int xp) {
  for (CustomerDetail* record : {orders.live, orders.total}) {
    if (!record) continue;
    record->billAmount += price;
    record->xp += xp;
  }
}

// The live patience grows by the table's seconds but stops at the total record's value: with 27
// left of 30, a gift of 5 gives 30. The figure's increaseBy is worked out from the table's
// seconds, here 5, times its decreamentAmount.
void GivePatienceBack(const OrderRecords& orders, MoveCustomer* move, int itemsLeft,
                      const std::array<float, 3>& table) {
  CustomerDetail* live = orders.live;
  if (!live) return;
  const float seconds = PatienceFor(itemsLeft, table);
  live->waitingTime += seconds;
  if (move) move->increaseBy = seconds * move->decreamentAmount;
  if (orders.total && live->waitingTime > orders.total->waitingTime) live->waitingTime = orders.total->waitingTime;
}

// Works because serving lowers the live count and leaves the total one alone: 3 ordered and 1
// still open gives 2 served. It must run after TakeOffOrder to include the item just handed over.
void BookServedItems(const OrderRecords& orders) {
  if (!orders.live || !orders.total) return;
  Global::totalItemsOrdered = orders.total->numberOfItemOrdered;
  Global::totalItemsServed = orders.total->numberOfItemOrdered - orders.live->numberOfItemOrdered;
  Global::orderedItemsList = orders.live->itemName;
}

void DailyQuestEvent(contracts::e_QUEST_TYPE type, int value) {
  contracts::Get<contracts::Quests>().OnEventForQuest(type, contracts::e_QUEST_SUB_TYPE::None, value, -1);
}

// Stores -1 when there is no ID, so an earlier customer's quest ID does not linger.
void SetCurrentCustomerServed(const CustomerID* id) {
  contracts::Get<contracts::Quests>().set_iCurrentCustomerServed(id ? id->iCustomerDailyQuestID : -1);
}

void PlaySFX(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// The level test is strict: with 5 completed levels the quests are still closed, with 6 they open.
// The connection is checked only once the player is eligible.
bool QuestsOpen() {
  return contracts::Get<contracts::Quests>().isEligibleForQuest() && MenuSystem::CheckInternetConnection() &&
         Global::levelCompletedForQuest() > kLevelsBeforeQuests;
}

bool QuestEligible() { return QuestsOpen() && Global::IsQuestActivatedOnBoardingDone(); }

// The general counter goes up on any street; the in-location one is added to it when this street
// is the quest's own.
void CountQuest(int street, KitchenQuestCounter all, KitchenQuestCounter inLoc) {
  contracts::Quests& counters = contracts::Get<contracts::Quests>();
  if (QuestStreetIs(street)) counters.Increment(inLoc);
  counters.Increment(all);
}

// Expects the last item to be taken off and billed already, with the live patience as it stood at
// that moment: the tip and the waiting time are both read from it.
CompletedOrder CompleteOrder(const OrderRecords& orders, int customerDetailsId, MoveCustomer* move,
                             const OrderCompletion& how) {
  CustomerDetail* live = orders.live;
  CustomerDetail* total = orders.total;
  const bool quests = QuestEligible();
  // The quick and angry counters can open earlier than the others: unless the street asks them to
  // wait, they do not need the quest lesson to be done.
  const bool quickAndAngry = how.quickAndAngryWaitForQuestLesson ? quests : QuestsOpen();

  Global::set_totalNoOfCustomersServed(Global::totalNoOfCustomersServed() + 1);
  if (quests) {
    CountQuest(how.street, KitchenQuestCounter::totalCustServed, KitchenQuestCounter::totalCustServedInLoc);
    // The size of the order comes from the total record, because the live count has been lowered
    // by the items served.
    if (total && total->numberOfItemOrdered > 1)
      CountQuest(how.street, KitchenQuestCounter::served2orMoreOrder, KitchenQuestCounter::served2orMoreOrderInLoc);
  }
  CheckGPAchievement(GPAchievementID::serveACustomers);
  CheckGPAchievement(GPAchievementID::serve700Customers);
  CheckGPAchievement(GPAchievementID::serve1500Customers);

  CompletedOrder done;
  // Without the patience bar the tip is a fixed amount, paid when more than half the patience is
  // left: of 40 seconds, 21 left pays and exactly 20 does not. The amount is tipCoins, or the
  // handler's default when the street sets none.
  done.tip = how.tipFromBar ? CustomerHandler::CalculateTipAmount(customerDetailsId, move)
                            : (live && total && live->waitingTime > total->waitingTime * 0.5f
                                   ? how.tipCoins.value_or(CustomerHandler::kTipCoins)
                                   : 0);
  for (CustomerDetail* record : {live, total}) {
    if (!record) continue;
    record->isServed = true;
    record->tipAmount = done.tip;
  }
  Global::tipEarnedInCurrentLevel += done.tip;
  Global::noOfCustomersServedInCurrentLevel += 1;

  // Patience used up, not patience left: 40 at the start and 37.5 now is 2.5 seconds waited, which
  // counts as quick. Exactly 3 seconds still counts.
  done.waited = live && total ? total->waitingTime - live->waitingTime : 0.0f;
  if (how.quickServeCounts && quickAndAngry && done.waited <= kQuickServeSeconds)
    CountQuest(how.street, KitchenQuestCounter::servedWithin3Sec, KitchenQuestCounter::servedWithin3SecInLoc);

  Global::set_totalTipsEarned(Global::totalTipsEarned() + done.tip);
  // A tip of 0 adds nothing to the totals, and the customer must not be counted among those who
  // tipped.
  if (done.tip > 0) {
    if (quests) {
      contracts::Quests& tips = contracts::Get<contracts::Quests>();
      tips.set_noOfCustGaveTips(tips.noOfCustGaveTips() + 1);
      if (QuestStreetIs(how.street)) tips.set_noOfCustGaveTipsInLoc(tips.noOfCustGaveTipsInLoc() + 1);
    }
    Global::noOfCustomerWhoPayedTipInALevel += 1;
  }
  Global::totalTipRecievedInALevel += done.tip;
  if (how.coinsFromServing != 0)
    Global::set_totalNoOfCoinsEarnedFromServingPasta(Global::totalNoOfCoinsEarnedFromServingPasta() +
                                                     how.coinsFromServing);
  // These checks come after the tip and coin totals are stored, so a check that reads those totals
  // sees this order included.
  CheckGPAchievement(GPAchievementID::earn1000CoinsInTips);
  CheckGPAchievement(GPAchievementID::earn3000CoinsInTips);
  CheckGPAchievement(GPAchievementID::Earn20000Coins);
  // Sent for a tip of 0 as well, unlike the tip counters above.
  DailyQuestEvent(contracts::e_QUEST_TYPE::TipsCollect, done.tip);

  engine::AnimatorStateInfo mood;
  // The mood is read just when the figure has an animator; later uses test hasMood first, since
  // otherwise the state was never filled in.
  const bool hasMood = move && move->customerAnimator;
  if (hasMood) mood = move->customerAnimator->GetCurrentAnimatorStateInfo(0);
  // The random draw stands before the null test, so one is made for each completed order whether
  // or not there is a figure to speak.
  if (GameManager::RandomBoolean() && move) {
    const bool calm = hasMood && (mood.IsName("Normal") || mood.IsName("NoExpression"));
    // Voice 4 is for a calm customer and 5 for any other mood, including a figure without an
    // animator. A voice list too short for the index stays silent.
    const size_t voice = calm ? 4 : 5;
    SoundManager* sound = SoundManager::instance();
    if (sound && voice < move->customerVoices.size()) sound->PlayCustomerVoice(move->customerVoices[voice]);
  }
  // Uses the mood read above, so the customer must still be in its waiting expression when the
  // order is completed.
  if (how.angryServeCounts && quickAndAngry && hasMood && (mood.IsName("Angry") || mood.IsName("Furious")))
    CountQuest(how.street, KitchenQuestCounter::totalNoOfAngryCustServed,
               KitchenQuestCounter::totalNoOfAngryCustServedInLoc);
  return done;
}

// The caller's flag works as a latch: with 8 customer records the missions are checked when the
// count reaches 8, and later tips still add to the count but do not check again. The caller has to
// clear the flag for a new level.
void CountTipFromEveryCustomer(bool& everyCustomerTipped, int count) {
  Global::noOfCustomersGaveTipInALevel += count;
  CustomerHandler* handler = CustomerHandler::instance();
  const int records = handler ? static_cast<int>(handler->customerDetails.size()) : 0;
  if (everyCustomerTipped || Global::noOfCustomersGaveTipInALevel < records) return;
  everyCustomerTipped = true;
  contracts::Get<contracts::Missions>().CheckMissions();
}

int PickExit() { return LevelRandom::Range(0, 2); }

// Setting isGoing also makes SetsOffAfterOrder answer false from now on, so a customer already
// leaving is not sent off twice.
void StartWalkOut(MoveCustomer& move) {
  move.isGoing = true;
  move.ShowEmoticon();
}

// The figure number indexes both the sprite sets and the default layers, so it is checked against
// both before the sprites go back to their usual sorting layer. An exit outside the figure's
// target list leaves its target unchanged.
void FinishWalkOut(MoveCustomer& move, int exit) {
  const int figure = move.customerNumber;
  GameManager* session = GameManager::instance();
  if (session && figure >= 0 && figure < static_cast<int>(session->customerSpriteHandler.size()) &&
      figure < static_cast<int>(Global::defaultCharacterLayer.size())) {
    for (auto& sprite : session->customerSpriteHandler[static_cast<size_t>(figure)].sprites)
      if (sprite) sprite->set_sortingLayerName(Global::defaultCharacterLayer[static_cast<size_t>(figure)]);
  }
  if (exit >= 0 && exit < static_cast<int>(move.customerGoingTarget.size()))
    move.target = move.customerGoingTarget[static_cast<size_t>(exit)];
}

// Not a plain query: it may bring up the customer's dessert order, so call it once per completed
// order. True means the customer leaves now, false that it is already going or stays for its
// special item.
bool SetsOffAfterOrder(MoveCustomer& move, int dessertId) {
  if (move.isGoing) return false;
  if (!move.customerOrderedSpecialItem || move.customerOrderedSpecialItem->empty()) return true;
  const SpecialItemDetail& order = move.customerOrderedSpecialItem->front();
  // The dessert was planned but not yet ordered, so this is the moment to show it. When
  // InstantiateSpecialItem answers true the customer stays to be served.
  if (order.itemId == dessertId && !order.isOrdered && !(order.isTimeOver && order.isServed)) {
    // Without the customers' dessert orders the customer sets off as if it had none.
    return !contracts::Get<contracts::Customers>().InstantiateSpecialItem(*move.gameObject());
  }
  // For other cases the customer stays while its special order is open; one that was served, ran
  // out of time or was never ordered does not hold it back.
  return !OpenSpecialOrder(&move, order.itemId);
}

// The callback runs between the two halves of the walk-out: isGoing is already set and the
// emoticon requested, but the sorting layer and the target have not been changed yet.
void SendOffServedCustomer(engine::Transform* customer, MoveCustomer* move, int dessertId,
                           const std::function<void()>& duringWalkOut, bool countsGlasses) {
  if (move && SetsOffAfterOrder(*move, dessertId)) {
    CustomerHandler::ResolveSpecialItemGateOnDeparture(move->customerID);
    const int exit = PickExit();
    StartWalkOut(*move);
    if (duringWalkOut) duringWalkOut();
    FinishWalkOut(*move, exit);
  }
  // Outside the walk-out branch on purpose of the count: a customer who stays for dessert is
  // counted too, so countsGlasses should be true for one call per customer.
  auto* person = customer && countsGlasses ? customer->GetComponent<CustomerCharacterstics>() : nullptr;
  if (person && person->isWearingGlasses)
    Global::set_noOfCustomerServedWearingGlasses(Global::noOfCustomerServedWearingGlasses() + 1);
}

// Looks for the dispenser on the item first and then on the object it was dragged from. The
// manager is expected two levels above the dispenser; if it is not there, nothing is reset.
void FreeDispenser(engine::Transform* item, engine::GameObject* source) {
  BeverageDispenser* dispenser = item ? item->GetComponent<BeverageDispenser>() : nullptr;
  if (!dispenser && source) dispenser = source->GetComponent<BeverageDispenser>();
  if (!dispenser) return;
  engine::GameObject* managerObject = GrandparentOf(dispenser->gameObject());
  if (auto* manager = managerObject ? managerObject->GetComponent<BeverageManager>() : nullptr)
    manager->ResetAfterRightDelivery(dispenser->ID);
}

// A null refusedBy makes this a silent test; otherwise the name is put in the warning so the log
// shows which kitchen step refused.
bool HasCustomerId(const engine::Transform* customer, const char* refusedBy) {
  if (customer && customer->GetComponent<CustomerID>()) return true;
  if (refusedBy)
    engine::Log::Warning(std::string("[") + refusedBy + "] Delivery refused: the customer carries no CustomerID.");
  return false;
}

// All refusals happen before anything is changed, so after false the caller can treat the item as
// not delivered. After true the item is off the order and paid for, and the caller still has to
// put away the item and its source.
bool BookServe(engine::Transform* customer, const engine::Transform* item, const ServeBooking& how) {
  auto* id = customer ? customer->GetComponent<CustomerID>() : nullptr;
  if (!id) return false;
  auto* move = customer->GetComponent<MoveCustomer>();
  const OrderRecords orders = OrderRecords::Of(id->ID);
  // The first change made, and it doubles as the test that the dish was ordered. Everything below
  // relies on the live count being lowered already.
  const int open = TakeOffOrder(orders.live, how.productId);
  if (open < 0) {
    if (how.refusedBy)
      engine::Log::Warning(std::string("[") + how.refusedBy + "] Delivery refused: dish " +
                           std::to_string(how.productId) + " is not on the order of customer " +
                           std::to_string(id->ID) + ".");
    return false;
  }

  if (how.quest) DailyQuestEvent(*how.quest);
  // The street's own counter runs either before or after the bill, never both; countBeforeBill
  // matters when the callback reads or changes what the billing touches.
  if (how.countBeforeBill && how.count) how.count();
  SetCurrentCustomerServed(id);
  const Earnings pay = EarningsOf(item);
  Bill(orders, pay.price, pay.xp);
  if (!how.countBeforeBill && how.count) how.count();
  if (how.sound) PlaySFX(*how.sound);
  // Patience is given back while items remain. With 0 open the completion step runs instead, and
  // it sees the live patience without a last refill.
  if (open > 0)
    GivePatienceBack(orders, move, open, how.patience);
  else if (how.complete)
    how.complete(id->ID, pay.price);
  BookServedItems(orders);
  // A null name leaves the previously served name in place.
  if (how.servedName) Global::itemServed = how.servedName;
  return true;
}

// The special item is not part of the ordinary order, so the item count is not lowered, no
// patience is given back and the complete callback is not used. Both the open order and the
// customer's ID are required before anything changes.
bool BookSpecialItemServe(engine::Transform* customer, const engine::Transform* item, const ServeBooking& how) {
  auto* move = customer ? customer->GetComponent<MoveCustomer>() : nullptr;
  SpecialItemDetail* order = OpenSpecialOrder(move, how.productId);
  auto* id = customer ? customer->GetComponent<CustomerID>() : nullptr;
  if (!order || !id) return false;

  if (how.quest) DailyQuestEvent(*how.quest);
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::special_item_sold);
  // From here OpenSpecialOrder no longer returns this order, so a second serve of the same item is
  // refused.
  MarkSpecialItemServed(*order, *move);
  if (how.count) how.count();
  SetCurrentCustomerServed(id);
  const Earnings pay = EarningsOf(item);
  // The records are needed for the bill and for BookServedItems, whose numbers stay the same
  // unless the ordinary order has changed.
  const OrderRecords orders = OrderRecords::Of(id->ID);
  Bill(orders, pay.price, pay.xp);
  if (how.sound) PlaySFX(*how.sound);
  contracts::Get<contracts::Customers>().DestroySpecialItem(*move->gameObject());
  BookServedItems(orders);
  if (how.servedName) Global::itemServed = how.servedName;
  return true;
}

// The plate is found as the item's parent, so call this while the item still sits under its place.
void FreePlatePlace(const engine::Transform* item) {
  if (!item) return;
  if (engine::GameObject* place = engine::ParentOf(item->gameObject()))
    if (auto* details = place->GetComponent<PlateDetails>()) details->ResetPlate();
}

// The player's saved total grows with each drink; the quest counters wait until quests are open
// and their lesson is done.
void CountDrinkServed(int street) {
  Global::set_totalNoOfDrinksServed(Global::totalNoOfDrinksServed() + 1);
  if (QuestEligible())
    CountQuest(street, KitchenQuestCounter::totalDrinksServed, KitchenQuestCounter::totalDrinksServedInLoc);
}

// Clears the caller's reference at the end, so a repeated call finds no glass and does nothing.
// The dispenser is looked up on the glass itself, as no item is passed.
void PutBackServedGlass(engine::Ref<engine::GameObject>& source) {
  engine::GameObject* glass = source.get();
  if (!engine::IsAlive(glass)) return;
  FreeDispenser(nullptr, glass);
  glass->SetActive(true);
  SetSpriteOn(glass, true);
  source = nullptr;
}

namespace {

void ResetCalloutsOf(const engine::GameObject* customer, const std::function<void(engine::Transform*)>& reset) {
  if (customer == nullptr) return;
  auto* character = customer->GetComponent<MoveCustomer>();
  if (character == nullptr || character->customerDetail.empty()) return;
  engine::Transform* body = customer->transform();
  // Children below customerDefaultChildCount belong to the figure and are left alone; those after
  // them are the callouts. Going from the last to the first lets the callback remove the current
  // child without shifting the ones still to visit.
  for (int i = body->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) reset(body->GetChild(i));
}

}  // namespace

void ResetOrderCallouts(const std::function<void(engine::Transform*)>& reset) {
  CustomerHandler* customers = CustomerHandler::instance();
  if (customers == nullptr) return;
  for (auto& customer : customers->Customers) ResetCalloutsOf(customer.get(), reset);
}

// The number is a position in the handler's Customers list, not a customer ID; one outside the
// list is ignored.
void ResetOrderCallouts(int customerNumber, const std::function<void(engine::Transform*)>& reset) {
  CustomerHandler* customers = CustomerHandler::instance();
  if (customers == nullptr || customerNumber < 0 || customerNumber >= static_cast<int>(customers->Customers.size()))
    return;
  ResetCalloutsOf(customers->Customers[static_cast<size_t>(customerNumber)].get(), reset);
}

// Visits the newest children first and stops as soon as the visitor returns true. Callouts waiting
// to be destroyed are passed over even when hidden ones are wanted, as are children without
// ProductDetails.
void WalkCallouts(engine::Transform* customer, bool shownOnly,
                  const std::function<bool(engine::Transform* callout, int productId)>& visit) {
  if (!customer || !engine::IsAlive(customer->gameObject())) return;
  for (int i = customer->childCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    engine::Transform* callout = customer->GetChild(i);
    engine::GameObject* go = callout->gameObject();
    if (go->pendingDestroy() || (shownOnly && !go->activeSelf())) continue;
    auto* ordered = callout->GetComponent<ProductDetails>();
    if (!ordered) continue;
    if (visit(callout, ordered->ID)) return;
  }
}

// The whole name must be a number that fits an int: "12" gives 12, while "12a", "+12", an empty
// name or a number too large gives none.
std::optional<int> CalloutId(const engine::Transform* callout) {
  if (!callout) return std::nullopt;
  const std::string& text = callout->gameObject()->name();
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // position has to be checked as well.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Scales x and y within rest and largest, which needs rest to be no greater than largest. With a
// factor of 1.2 and limits 1 and 1.5, a scale of 1 becomes 1.2 and 1.4 stops at 1.5. The record
// keeps the rest scale, not the current one, so growing twice still restores the normal size.
void GrowCallout(engine::Transform* callout, float scaleOnDrag, float rest, float largest,
                 ScaledDeliveryItems& record) {
  const engine::Vector3 s = callout->localScale();
  callout->set_localScale(
      {std::clamp(s.x * scaleOnDrag, rest, largest), std::clamp(s.y * scaleOnDrag, rest, largest), s.z});
  record.objTransform = callout;
  record.isScaleCustomer = true;
  record.originalScale = rest;
}

// The object itself stays for reuse; its picture and its dish record are emptied, with productID
// -1 standing for no dish.
void ClearPlateItem(engine::GameObject* item) {
  if (!item) return;
  if (auto* sprite = item->GetComponent<engine::SpriteRenderer>()) sprite->set_sprite(nullptr);
  if (auto* record = item->GetComponent<ProductManager>()) {
    record->spriteName = "";
    record->productID = -1;
    record->productPrice = 0;
    record->XP = 0;
    record->ingredientIDs.clear();
    record->ingredientContains.reset();
  }
}

// The item is child 0 of its place. The tint goes on the place, not the item, and is applied even
// when there is no item to clear.
void ClearPlatePlaces(const std::vector<engine::Ref<engine::Transform>>& slab, engine::Color tint) {
  for (const auto& place : slab) {
    engine::GameObject* p = place ? place->gameObject() : nullptr;
    if (!engine::IsAlive(p)) continue;
    ClearPlateItem(ChildAt(p, 0));
    Tint(p, tint);
  }
}

void HideCustomers() {
  if (CustomerHandler* customers = CustomerHandler::instance())
    for (const auto& figure : customers->Customers) engine::SetShown(figure.get(), false);
}

void HideDispensers() {
  BeverageManager* drinks = BeverageManager::instance();
  if (!drinks) return;
  for (const auto& dispenser : drinks->colaDispencer)
    if (dispenser) dispenser->gameObject()->SetActive(false);
  for (const auto& drop : drinks->colaDrop)
    if (drop) drop->gameObject()->SetActive(false);
}

// The two tables share their indices, so they are emptied together. Afterwards OrderRecords::Of
// finds no record for any ID, and pointers taken earlier must not be used.
void ForgetOrders() {
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    customers->customerDetails.clear();
    customers->customerDetailsForTotal.clear();
  }
}

// Looks at the first special item alone, which must be the one asked for, already ordered, not out
// of time and not served. The pointer leads into the customer's own list, so use it before that
// list changes.
SpecialItemDetail* OpenSpecialOrder(MoveCustomer* move, int itemId) {
  if (!move || !move->customerOrderedSpecialItem || move->customerOrderedSpecialItem->empty()) return nullptr;
  SpecialItemDetail& order = move->customerOrderedSpecialItem->front();
  if (order.itemId != itemId || !order.isOrdered || order.isTimeOver || order.isServed) return nullptr;
  return &order;
}

// The flag is set on the order and on both of the customer's records, so code that sees just one
// of them still knows the item was served.
void MarkSpecialItemServed(SpecialItemDetail& order, const MoveCustomer& move) {
  order.isServed = true;
  const OrderRecords character = OrderRecords::Of(move.customerID);
  for (CustomerDetail* record : {character.live, character.total})
    if (record) record->isServedSpecialItem = true;
}

// A kept piece gets its tray reset and its picture shown again; otherwise it goes through
// ThrowTrayPiece as a dessert. Either way the caller's reference is cleared, so a second call does
// nothing.
void PutBackServedTrayPiece(engine::Ref<engine::GameObject>& source, bool keepPiece) {
  engine::GameObject* piece = source.get();
  if (!engine::IsAlive(piece)) return;
  if (!keepPiece) {
    ThrowTrayPiece(piece, /*dessertTray=*/true);
  } else {
    if (auto* tray = ParentComponent<SpecialItem2>(piece)) tray->ResetAfterRightDelivery();
    SetSpriteOn(piece, true);
  }
  source = nullptr;
}

}  // namespace streetkitchen
