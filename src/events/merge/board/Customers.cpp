/*
 * Drives the customers of a merge level from two inputs: hub signals, which start or stop
 * arrivals, offer dishes, refill patience and restart, and Tick, which advances game time.
 * PrepareDataForLevel has to run before the first arrival, as it builds the decks that customer
 * types and order sizes are drawn from. After the spawn, patience changes go through UpdateMeter,
 * which starts the exit at zero; an order served in full starts it too. Exit only marks the
 * customer as leaving, and Tick fires the exit signal later. The manager hears its own enter and
 * exit signals, and those handlers keep the counters' busy state.
 */
#include "events/merge/board/Customers.h"

#include <algorithm>
#include <limits>

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "events/merge/board/BoardTutorial.h"
#include "events/merge/board/LevelManager.h"

namespace Corvane::Modules::MergeEvent {
namespace {
using namespace Customers::Signals;
using namespace Foods::Signals;
using namespace Kitchen::Signals;
using Vessik::Core::Utilities::Probability::ProbabilitySystem;

constexpr float kServeAddition = 0.5f;
constexpr float kExitSeconds = 0.5f;
// A share of full patience, not seconds: 3 seconds left of 30 give a bar of 0.1, so the angry
// sound plays even if the order was completed.
constexpr float kAngryBar = 0.2f;

bool Contains(const std::vector<Dish>& order, const Dish& dish) {
  return std::find(order.begin(), order.end(), dish) != order.end();
}
}  // namespace

// Looks at the order shown so far, so an indecisive customer matches nothing until Tick fills its
// order.
bool CustomerBehaviour::HasDishInOrder(const Dish& dish) const { return remain_ > 0 && Contains(order_, dish); }
// Tests acceptance instead of patience: Exit clears the flag, so a leaving customer refuses a dish
// that its order still holds.
bool CustomerBehaviour::CanServe(const Dish& dish) const { return accepting_ && Contains(order_, dish); }

CustomerManager::CustomerManager(LevelManager& levels, std::vector<FoodCounter> slots, Settings settings,
                                 engine::RandomGenerator random)
    : levels_(&levels), slots_(std::move(slots)), settings_(std::move(settings)), random_(random) {
  auto& hub = Hub();
  hub.SubscribeSignal(this, &CustomerManager::OnSpawnStarted);
  hub.SubscribeSignal(this, &CustomerManager::OnSpawnStopped);
  hub.SubscribeSignal(this, &CustomerManager::OnTryToServe);
  hub.SubscribeSignal(this, &CustomerManager::OnRefill);
  hub.SubscribeSignal(this, &CustomerManager::OnRestart);
  hub.SubscribeSignal(this, &CustomerManager::OnCustomerEnter);
  hub.SubscribeSignal(this, &CustomerManager::OnCustomerExit);
}

// Must mirror the constructor's list: each handler is bound to this object, and one left on the
// hub could be called after it is gone.
CustomerManager::~CustomerManager() {
  auto& hub = Hub();
  hub.UnsubscribeSignal(this, &CustomerManager::OnSpawnStarted);
  hub.UnsubscribeSignal(this, &CustomerManager::OnSpawnStopped);
  hub.UnsubscribeSignal(this, &CustomerManager::OnTryToServe);
  hub.UnsubscribeSignal(this, &CustomerManager::OnRefill);
  hub.UnsubscribeSignal(this, &CustomerManager::OnRestart);
  hub.UnsubscribeSignal(this, &CustomerManager::OnCustomerEnter);
  hub.UnsubscribeSignal(this, &CustomerManager::OnCustomerExit);
}

void CustomerManager::PrepareDataForLevel() {
  Level* level = nullptr;
  levels_->GetCurrentLevelData(level);
  const int target = levels_->GetMaxCustomerForLevel();
  askProbabilitySystem_ = std::make_unique<AskProbabilitySystem>(target, levels_->GetOrderCountProbability(),
                                                                 levels_->GetOrderDishAskProbability());
  auto plan = askProbabilitySystem_->GetDishesForOrder(levels_->GetMaxDishCountToVerify());
  possibleDishes_ = plan.orderDishes;
  orderPerCustomer_ = plan.customerWithOrderCount;
  engine::Log::Write(
      engine::LogType::Log,
      "[Merge-Event] Level: " + std::to_string(level ? level->levelNo : 0) +
          ",\nMaxDishes As per Design Data: " + std::to_string(plan.maxDishesAsPerDesignData) +
          ",\nActual Dish Required as per probability: " + std::to_string(plan.maxDishesAsPerProbability) +
          ",\nDishes To Order:\n" + engine::ToJson(possibleDishes_));
  // Each deck gets its own generator seeded by the next draw from random_, so swapping the two
  // decks would change what a given seed produces.
  orderCountProbability_ = std::make_unique<ProbabilitySystem<int>>(10, engine::RandomGenerator(random_.NextUInt()));
  // The planned number of customers for each order size goes in as that size's amount.
  for (const auto& row : orderPerCustomer_)
    orderCountProbability_->AddItem(row.orderCount, static_cast<int>(row.numOfCustomer));
  customerRetriever_ = std::make_unique<ProbabilitySystem<int>>(1, engine::RandomGenerator(random_.NextUInt()));
  for (const auto& chance : levels_->GetCustomerProbability())
    customerRetriever_->AddItem(static_cast<int>(chance.type), chance.probability);

  customerId_ = 0;
  customers_.clear();
  for (auto& slot : slots_) slot.IsAvailable = true;
  if (LessonDue()) {
    levels_->EventProgression().isFtueRunning = true;
    SetFtueRunning(true);
    // Puts the elapsed time past any drawn gap below 200, so the lesson's first customer comes
    // without the usual wait.
    lastCustomerSpawnedBefore_ = 200;
  }
  ftueCustomerId_ = 0;
}

bool CustomerManager::LessonDue() const {
  const LevelFtueInfo* ftue = levels_->levelFtueInfo();
  // The step id is compared with the script's length, so a script of 4 steps is due while the id
  // is 0 to 3 and done from 4 on.
  return settings_.runLevelTutorial && ftue &&
         levels_->EventProgression().completedGPFtueStepId < ftue->ftueSteps.size() && TutorialChainAtTheBoard();
}

void CustomerManager::SetFtueRunning(bool running) {
  isFtueRunning_ = running;
  // The script may set its own cap on customers, so the stored cap has to be worked out again
  // whenever the flag changes.
  GetMaxCustomerAtTime();
}

// Not a plain getter: it stores the cap that CheckForCustomer reads, so a change of level data or
// lesson state takes effect only after a call here.
uint8_t CustomerManager::GetMaxCustomerAtTime() {
  maxCustomerAtTime_ = levels_->GetMaxCustomerAtTime();
  const LevelFtueInfo* ftue = levels_->levelFtueInfo();
  if (isFtueRunning_ && ftue && ftue->isActive) maxCustomerAtTime_ = ftue->maxCustomerAtTime;
  return maxCustomerAtTime_;
}

void CustomerManager::OnSpawnStarted(const CustomerSpawnTimeStartedSignal&) {
  shouldSpawnCustomer_ = true;
  GetMaxCustomerAtTime();
  const MinMax& interval = levels_->GetCustomerSpawnInterval();
  min_ = interval.min;
  max_ = interval.max;
  // Equal bounds are widened and reversed ones swapped before the draw: 5 and 5 become 5 to 6, 8
  // and 5 become 5 to 8. The gap drawn here serves for all arrivals until spawning starts again.
  if (min_ == max_) max_ += 1;
  if (max_ < min_) std::swap(min_, max_);
  customerSpawnTime_ = random_.Range(static_cast<float>(min_), static_cast<float>(max_));
  loopStartedThisFrame_ = true;
}

void CustomerManager::OnSpawnStopped(const CustomerSpawnTimeStoppedSignal&) { shouldSpawnCustomer_ = false; }

void CustomerManager::Tick(float gameSeconds) {
  if (shouldSpawnCustomer_) {
    lastCustomerSpawnedBefore_ += gameSeconds;
    // In the frame where spawning started the time counts but no customer is checked for, so the
    // first arrival is a later frame at the earliest.
    if (!loopStartedThisFrame_) CheckForCustomer();
  }
  loopStartedThisFrame_ = false;

  // Ids are collected first and the signals fired after the loop, because OnCustomerExit erases
  // from customers_ and would break the iteration.
  std::vector<int> done;
  for (auto& owned : customers_) {
    CustomerBehaviour& customer = *owned;
    if (customer.lateOrderIn_) {
      *customer.lateOrderIn_ -= gameSeconds;
      if (*customer.lateOrderIn_ <= 0) {
        customer.lateOrderIn_.reset();
        // Until now the order was empty; the dishes drawn at the spawn become servable from this
        // point.
        customer.order_ = customer.dishes_;
      }
    }
    // Patience stands still during the lesson. If this call empties the meter, the customer is
    // already leaving at the check below, so the same frame counts toward its exit time.
    if (customer.draining_ && !isFtueRunning_ && gameSeconds > 0) UpdateMeter(customer, -gameSeconds);
    if (customer.leaving_) {
      customer.exitIn_ -= gameSeconds;
      if (customer.exitIn_ <= 0) done.push_back(customer.CustomerId);
    }
  }
  for (int id : done) {
    auto it = std::find_if(customers_.begin(), customers_.end(), [id](auto& c) { return c->CustomerId == id; });
    if (it == customers_.end()) continue;
    const CustomerBehaviour& customer = **it;
    // Read before firing, since the exit handler destroys the customer and the reference is dead
    // afterwards. Dishes still in the order are what make the visit a failure.
    const int pending = static_cast<int>(customer.order_.size());
    const CustomerExitSignal exit{customer.SlotId, customer.CustomerId, customer.CustomerType, pending};
    Hub().Fire(exit);
    if (pending > 0) Hub().Fire(CustomerFailedSignal{});
  }
  if (refill_) StepRefill(gameSeconds);
}

void CustomerManager::CheckForCustomer() {
  if (lastCustomerSpawnedBefore_ <= customerSpawnTime_) return;
  // Ids start at 0 and rise by one per customer, so the next id is also the number sent so far.
  if (customerId_ >= levels_->GetMaxCustomerForLevel()) return;
  // Reset before the checks for room, so a blocked attempt costs a whole gap: with a gap of 4
  // seconds and the cap reached, the next attempt comes more than 4 seconds later even if a
  // counter frees at once.
  lastCustomerSpawnedBefore_ = 0;
  const auto busy = std::count_if(slots_.begin(), slots_.end(), [](const FoodCounter& c) { return !c.IsAvailable; });
  if (busy >= maxCustomerAtTime_) return;
  for (auto& counter : slots_)
    if (counter.IsAvailable) {
      SpawnCustomer(counter);
      return;
    }
}

// Falls back from an allowed entry of the type to the first regular entry, allowed or not, and
// then to a built-in regular. That last one is static so the returned reference stays valid.
const CustomerInfo& CustomerManager::GetCustomerInfo(CustomerTypes type) const {
  static const CustomerInfo kRegular{};
  const CustomerInfo* regular = nullptr;
  for (const auto& info : settings_.customers) {
    if (info.type == type && info.allowed) return info;
    if (info.type == CustomerTypes::Regular && !regular) regular = &info;
  }
  return regular ? *regular : kRegular;
}

std::vector<Dish> CustomerManager::GetDishesForCustomer() {
  std::vector<Dish> order;
  const LevelFtueInfo* ftue = levels_->levelFtueInfo();
  // Scripted orders are handed out in sequence; once the script has no more customers, a running
  // lesson falls through to the drawn orders.
  if (isFtueRunning_ && ftue && ftue->isActive && ftueCustomerId_ < ftue->Customers.size()) {
    order = ftue->Customers[ftueCustomerId_++].ftueDish;
  } else if (orderCountProbability_) {
    int n = 1;
    try {
      n = orderCountProbability_->GetRandomItem()->Item();
    } catch (const Vessik::Core::Utilities::Probability::InvalidOperationException&) {
      engine::Log::Write(engine::LogType::Warning, "[Merge-Event] The level gives no order sizes; one dish ordered");
    }
    // Each pick leaves the pool, so a pool entry is ordered once. An order is cut short when the
    // pool runs out: a size of 3 with 2 dishes left gives 2.
    for (int i = 0; i < n && !possibleDishes_.empty(); ++i) {
      const int pick = random_.Next(static_cast<int>(possibleDishes_.size()));
      order.push_back(possibleDishes_[static_cast<size_t>(pick)]);
      possibleDishes_.erase(possibleDishes_.begin() + pick);
    }
  }
  engine::Log::Write(engine::LogType::Log, "[Merge-Event] Current Order Dishes: " + engine::ToJson(order));
  return order;
}

void CustomerManager::SpawnCustomer(FoodCounter& counter) {
  CustomerTypes type = CustomerTypes::Regular;
  try {
    type = static_cast<CustomerTypes>(customerRetriever_->GetRandomItem()->Item());
  } catch (const Vessik::Core::Utilities::Probability::InvalidOperationException&) {
    engine::Log::Write(engine::LogType::Warning, "[Merge-Event] The level gives no customer types; a regular comes");
  }
  // Leaves before dishes or an id are used up, so this draw costs only the wait for the next gap.
  if (type == CustomerTypes::None) return;
  const int tokens = levels_->GetTokenPerCustomer();
  const CustomerInfo& info = GetCustomerInfo(type);

  auto owned = std::make_unique<CustomerBehaviour>();
  CustomerBehaviour& customer = *owned;
  customer.CustomerId = customerId_;
  customer.dishes_ = GetDishesForCustomer();
  customer.Token = info.token >= 1 ? info.token : tokens;
  customer.SlotId = counter.counterIndex;
  // Taken from the catalogue entry, not the draw: a type that is not allowed becomes the
  // fallback's type, and the wait time below is looked up by that.
  customer.CustomerType = info.type;
  customer.look = info.customerPrefab;
  customer.points_ = settings_.animationPoints;

  const CustomerWaitTime* wait = levels_->GetCustomerWaitTimeByType(customer.CustomerType);
  if (!wait) wait = levels_->GetCustomerWaitTimeByType(CustomerTypes::Regular);
  CustomerWaitTime fallback;
  if (!wait) {
    engine::Log::Write(engine::LogType::Warning, "[Merge-Event] The level gives no wait time for customer type " +
                                                     std::to_string(static_cast<int>(customer.CustomerType)) +
                                                     "; 30 seconds used");
    fallback.waitTimeRange = {30, 30};
    fallback.initialPercentage = 1;
    wait = &fallback;
  }
  // Accepts a range given in either order, and the floor of 1 second keeps the division for the
  // bar below valid. A full patience of 24 with an initial share of 0.5 starts at 12 seconds and a
  // bar of 0.5.
  const int lo = std::min(wait->waitTimeRange.min, wait->waitTimeRange.max);
  const int hi = std::max(wait->waitTimeRange.min, wait->waitTimeRange.max);
  customer.full_ = static_cast<float>(std::max(1, random_.Next(lo, hi + 1)));
  // A share of 0 (missing from the data) would send the customer away at once.
  const float initial = wait->initialPercentage > 0 ? std::min(wait->initialPercentage, 1.0f) : 1.0f;
  customer.remain_ = initial * customer.full_;
  customer.bar_ = customer.remain_ / customer.full_;
  customer.draining_ = true;

  if (customer.CustomerType == CustomerTypes::Indecisive)
    customer.lateOrderIn_ = static_cast<float>(random_.Next(2, 6));
  else
    customer.order_ = customer.dishes_;

  // The list owns the customer before the signal goes out, so a listener can find it by counter.
  // The reference survives the move because the object itself stays where it is on the heap.
  customers_.push_back(std::move(owned));
  ++customerId_;
  Hub().Fire(CustomerEnterSignal{customer.CustomerId, customer.SlotId, customer.CustomerType});
}

void CustomerManager::OnCustomerEnter(const CustomerEnterSignal& signal) {
  for (auto& slot : slots_)
    if (slot.counterIndex == signal.CounterNumber) slot.IsAvailable = false;
}

void CustomerManager::OnCustomerExit(const CustomerExitSignal& signal) {
  std::erase_if(customers_, [&](auto& c) { return c->CustomerId == signal.CustomerId; });
  for (auto& slot : slots_)
    if (slot.counterIndex == signal.CounterNumber) slot.IsAvailable = true;
}

// Takes a signed change: Tick passes negative time, a serve or refill positive. Clamping keeps
// patience between 0 and full, so a bonus at a full meter is lost.
void CustomerManager::UpdateMeter(CustomerBehaviour& customer, float seconds) {
  customer.remain_ = std::clamp(customer.remain_ + seconds, 0.0f, customer.full_);
  customer.bar_ = customer.full_ > 0 ? customer.remain_ / customer.full_ : 0;
  // The mood the bar's value selects among the points, in order.
  const auto& p = customer.points_;
  // With points at 0, 0.3 and 0.7, a bar of 0.5 selects index 1. When nothing is selected the last
  // mood stays, and the trigger is set only when the selection changes.
  int selected = -1;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    if (p[i].triggerPoint <= customer.bar_ && customer.bar_ < p[i + 1].triggerPoint) {
      selected = static_cast<int>(i);
      break;
    }
  if (selected < 0 && !p.empty() && customer.bar_ < p.back().triggerPoint) selected = static_cast<int>(p.size()) - 1;
  if (selected != customer.lastPoint_) {
    customer.lastPoint_ = selected;
    if (selected >= 0) customer.mood_ = p[static_cast<size_t>(selected)].trigger;
  }
  MeterStatus(customer);
}

void CustomerManager::MeterStatus(CustomerBehaviour& customer) {
  // The flag makes the end of patience a single event, however often the meter is updated at zero.
  if (customer.bar_ > 0 || customer.meterOver_) return;
  customer.bar_ = 0;
  customer.draining_ = false;
  customer.meterOver_ = true;
  Hub().Fire(PatientMeeterOverSignal{customer.CustomerId});
  if (!customer.leaving_) Exit(customer);
}

// The customer stays in the list and keeps its counter busy until Tick has run down the exit time.
void CustomerManager::Exit(CustomerBehaviour& customer) {
  customer.accepting_ = false;
  customer.draining_ = false;
  customer.exitSound_ = customer.bar_ <= kAngryBar ? settings_.angryExitSoundId : settings_.happyExitSoundId;
  if (playSound) playSound(customer.exitSound_);
  customer.leaving_ = true;
  customer.exitIn_ = kExitSeconds;
}

void CustomerManager::OnTryToServe(const DishTryToServeSignal& signal) {
  const Dish dish{signal.Id, signal.UpgradeLevel};
  // A counter of -1 means none was chosen. This branch only names the best customer or rejects the
  // dish; an order shrinks only when a signal carries a real counter.
  if (signal.Counter == -1) {
    std::vector<CustomerBehaviour*> candidates;
    for (auto& c : customers_)
      if (c->HasDishInOrder(dish)) candidates.push_back(c.get());
    // Stable, so of two customers with equal patience the one who came first is chosen.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](auto* a, auto* b) { return a->PatientTimer() < b->PatientTimer(); });
    if (candidates.empty()) {
      Hub().Fire(DishRejectedSignal{dish, signal.RowIdx, signal.ColumnIdx});
      return;
    }
    Hub().Fire(
        PossibleCustomerForDoubleTapSignal{dish, candidates.front()->SlotId, {}, signal.RowIdx, signal.ColumnIdx});
    return;
  }
  CustomerBehaviour* customer = GetFoodCounterById(signal.Counter);
  // No one at the counter any more (left while the dish flew): the dish goes back.
  if (!customer || !customer->CanServe(dish)) {
    Hub().Fire(DishRejectedSignal{dish, signal.RowIdx, signal.ColumnIdx});
    return;
  }
  // Comes before a possible exit, so the bonus counts in the bar that picks the exit sound.
  UpdateMeter(*customer, kServeAddition);
  auto& order = customer->order_;
  // Searches from the back and removes one copy: serving A to an order of A, B, A leaves A, B. The
  // conversion turns the reverse iterator into the forward one that erase needs.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it == dish) {
      order.erase(std::next(it).base());
      break;
    }
  if (playSound) playSound("Serving");
  if (order.empty()) {
    Hub().Fire(
        CustomerFullyServedSignal{customer->SlotId, customer->CustomerId, customer->Token, settings_.tokenFlyBy});
    Exit(*customer);
  }
  // Fired last, so listeners find the order already reduced and a fully served customer already
  // leaving.
  Hub().Fire(DishAcceptedSignal{dish, signal.RowIdx, signal.ColumnIdx});
}

// Prefers a customer who is staying; one on the way out is returned only if no other holds the
// counter, and CanServe then turns the dish down.
CustomerBehaviour* CustomerManager::GetFoodCounterById(int counter) {
  for (auto& c : customers_)
    if (c->SlotId == counter && !c->leaving_) return c.get();
  for (auto& c : customers_)
    if (c->SlotId == counter) return c.get();
  return nullptr;
}

// Keeps duplicates, one per dish still wanted. An indecisive customer adds nothing before its
// order shows, while one leaving unserved still counts.
std::vector<Dish> CustomerManager::GetOrderedDishes() const {
  std::vector<Dish> all;
  for (const auto& c : customers_) all.insert(all.end(), c->order_.begin(), c->order_.end());
  return all;
}

void CustomerManager::OnRefill(const RefillPatientMeterAndAddCustomerSignal&) {
  levels_->EventProgression().customerLostCount = 0;
  Refill refill;
  std::vector<CustomerBehaviour*> byPatience;
  for (auto& c : customers_)
    if (!c->leaving_) byPatience.push_back(c.get());
  // Sorted before the meters are filled, since afterwards all would be equal and the order of need
  // lost.
  std::stable_sort(byPatience.begin(), byPatience.end(),
                   [](auto* a, auto* b) { return a->PatientTimer() < b->PatientTimer(); });
  for (auto* c : byPatience) {
    c->draining_ = false;
    UpdateMeter(*c, c->full_);
    // Ids are kept, not pointers, because a customer may be gone by the time its turn comes.
    refill.order.push_back(c->CustomerId);
  }
  refill.wait = 0.5f;
  refill_ = std::move(refill);
}

void CustomerManager::StepRefill(float gameSeconds) {
  Refill& refill = *refill_;
  refill.wait -= gameSeconds;
  // Loops so that a long frame catches up: a wait of 0.5 and a frame of 2 seconds restart two
  // customers and leave 0.5 to wait. With three customers the restarts fall at 0.5, 1.5 and 2.5
  // seconds and the extras at 3.5. The optional is tested first because the reference points into
  // it and dies with the reset.
  while (refill_ && refill.wait <= 0) {
    if (refill.next < refill.order.size()) {
      const int id = refill.order[refill.next++];
      for (auto& c : customers_)
        if (c->CustomerId == id && !c->leaving_) c->draining_ = true;
      refill.wait += 1.0f;
      continue;
    }
    // The revive's extra customers.
    const int n = settings_.customersToBeAdded;
    levels_->AddAdditionalCustomers(n);
    if (askProbabilitySystem_) {
      std::vector<DishCount> before = orderPerCustomer_;
      auto plan = askProbabilitySystem_->AddAdditionalCustomers(n);
      possibleDishes_ = plan.orderDishes;
      orderPerCustomer_ = plan.customerWithOrderCount;
      // Only the growth goes into the deck: a size planned for 5 customers before and 6 now adds
      // 1, and a size new to the plan adds its full number.
      for (const auto& row : orderPerCustomer_) {
        int64_t had = 0;
        for (const auto& old : before)
          if (old.orderCount == row.orderCount) had = old.numOfCustomer;
        if (orderCountProbability_ && row.numOfCustomer > had)
          orderCountProbability_->AddExtraItem(row.orderCount, static_cast<int>(row.numOfCustomer - had));
      }
    }
    refill_.reset();
  }
}

// An infinite exit time never runs down, so customers leaving when the level restarts fire no exit
// or failure signal into the new play; PrepareDataForLevel clears them.
void CustomerManager::OnRestart(const RestartSignal&) {
  for (auto& c : customers_)
    if (c->leaving_) c->exitIn_ = std::numeric_limits<float>::infinity();
}

}  // namespace Corvane::Modules::MergeEvent
