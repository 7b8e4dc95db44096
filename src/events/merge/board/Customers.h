#pragma once
// The customers of a merge level. The manager brings customers to the free
// counters one after another (a gap drawn from the level's spawn interval,
// at most maxCustomerAtTime at once, up to the level's customer target),
// gives each an order taken from the level's dish pool, and routes a
// double-tapped dish to the least patient customer who wants it. A customer
// waits with a patience meter draining on the game clock, takes the dishes
// of its order (each adds half a second of patience), and leaves either
// fully served (paying its tokens) or when its patience runs out (lost).
// Leaving takes half a second of game time, then CustomerExitSignal and, with
// dishes still ordered, CustomerFailedSignal.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/weighted/ProbabilitySystem.h"
#include "engine/system/Random.h"
#include "events/merge/board/BoardSignals.h"
#include "events/merge/data/ProbabilitySystems.h"

namespace Corvane::Modules::MergeEvent {

class LevelManager;

// A catalogue entry of a customer type: whether it may appear, its look and
// the tokens it pays (below 1: the level's tokens per customer).
struct CustomerInfo {
  CustomerTypes type = CustomerTypes::Regular;
  bool allowed = true;
  std::string customerPrefab;
  int token = 0;
};

// A counter where a customer stands; busy from the customer's entry to its exit.
struct FoodCounter {
  uint8_t counterIndex = 0;
  bool IsAvailable = true;
};

struct AnimationPoints {
  float triggerPoint = 0;
  std::string trigger;
};

class CustomerBehaviour {
 public:
  int CustomerId = 0;
  uint8_t SlotId = 0;
  CustomerTypes CustomerType = CustomerTypes::Regular;
  int Token = 0;
  std::string look;

  const std::vector<Dish>& PendingOrder() const { return order_; }
  // The order it will show once an indecisive customer has made up its mind.
  const std::vector<Dish>& Dishes() const { return dishes_; }
  float PatientTimer() const { return remain_; }
  float FullPatience() const { return full_; }
  float PatientBar() const { return bar_; }
  bool IsLeaving() const { return leaving_; }
  bool IsDraining() const { return draining_; }
  // The mood trigger last selected by the bar (empty: none).
  const std::string& Mood() const { return mood_; }
  // The exit sound chosen when it started to leave.
  const std::string& ExitSound() const { return exitSound_; }

  // Whether the order holds the dish while patience is left.
  bool HasDishInOrder(const Dish& dish) const;
  bool CanServe(const Dish& dish) const;

 private:
  friend class CustomerManager;
  std::vector<Dish> dishes_;
  std::vector<Dish> order_;
  bool accepting_ = true;
  float full_ = 0;
  float remain_ = 0;
  float bar_ = 1;
  bool draining_ = false;
  bool leaving_ = false;
  float exitIn_ = 0;
  std::optional<float> lateOrderIn_;
  std::vector<AnimationPoints> points_;
  int lastPoint_ = -1;
  std::string mood_;
  std::string exitSound_;
  bool meterOver_ = false;
};

class CustomerManager {
 public:
  struct Settings {
    std::vector<CustomerInfo> customers;
    std::vector<AnimationPoints> animationPoints;
    int customersToBeAdded = 1;
    // Whether the served customers' tokens fly to the HUD.
    bool tokenFlyBy = false;
    std::string happyExitSoundId = "HappyCustomer";
    std::string angryExitSoundId = "AngryCustomer";
    // Whether a level's tutorial script may drive the level; it does while
    // the event's tutorial chain stands at the board's step (BoardTutorial),
    // whose lesson ends it.
    bool runLevelTutorial = true;
  };

  CustomerManager(LevelManager& levels, std::vector<FoodCounter> slots, Settings settings,
                  engine::RandomGenerator random);
  ~CustomerManager();
  CustomerManager(const CustomerManager&) = delete;
  CustomerManager& operator=(const CustomerManager&) = delete;

  // Level start: the dish pool, the order-size and customer-type decks, the
  // game clock started by the caller.
  void PrepareDataForLevel();
  // A frame of game time (arrivals, patience, leaving).
  void Tick(float gameSeconds);

  std::vector<Dish> GetOrderedDishes() const;
  CustomerBehaviour* GetFoodCounterById(int counter);
  const std::vector<std::unique_ptr<CustomerBehaviour>>& Customers() const { return customers_; }
  const std::vector<FoodCounter>& Slots() const { return slots_; }
  int CustomersSent() const { return customerId_; }
  const std::vector<Dish>& PossibleDishes() const { return possibleDishes_; }
  uint8_t GetMaxCustomerAtTime();
  bool IsFtueRunning() const { return isFtueRunning_; }
  // The level's script is to be taught this play (its steps not all done,
  // the event's tutorial chain at the board's step).
  bool LessonDue() const;
  void SetFtueRunning(bool running);
  float CustomerSpawnTime() const { return customerSpawnTime_; }

  // Plays a sound by id (optional).
  std::function<void(const std::string&)> playSound;

 private:
  void OnSpawnStarted(const Customers::Signals::CustomerSpawnTimeStartedSignal&);
  void OnSpawnStopped(const Customers::Signals::CustomerSpawnTimeStoppedSignal&);
  void OnTryToServe(const Foods::Signals::DishTryToServeSignal& signal);
  void OnRefill(const Kitchen::Signals::RefillPatientMeterAndAddCustomerSignal&);
  void OnRestart(const Kitchen::Signals::RestartSignal&);
  void OnCustomerEnter(const Customers::Signals::CustomerEnterSignal& signal);
  void OnCustomerExit(const Customers::Signals::CustomerExitSignal& signal);

  void CheckForCustomer();
  void SpawnCustomer(FoodCounter& counter);
  const CustomerInfo& GetCustomerInfo(CustomerTypes type) const;
  std::vector<Dish> GetDishesForCustomer();
  void UpdateMeter(CustomerBehaviour& customer, float seconds);
  void MeterStatus(CustomerBehaviour& customer);
  void Exit(CustomerBehaviour& customer);
  void StepRefill(float gameSeconds);

  LevelManager* levels_;
  std::vector<FoodCounter> slots_;
  Settings settings_;
  engine::RandomGenerator random_;
  std::unique_ptr<AskProbabilitySystem> askProbabilitySystem_;
  std::vector<Dish> possibleDishes_;
  std::vector<DishCount> orderPerCustomer_;
  std::unique_ptr<Vessik::Core::Utilities::Probability::ProbabilitySystem<int>> orderCountProbability_;
  std::unique_ptr<Vessik::Core::Utilities::Probability::ProbabilitySystem<int>> customerRetriever_;
  std::vector<std::unique_ptr<CustomerBehaviour>> customers_;
  int customerId_ = 0;
  int min_ = 0, max_ = 0;
  uint8_t maxCustomerAtTime_ = 0;
  float customerSpawnTime_ = 0;
  float lastCustomerSpawnedBefore_ = 0;
  bool shouldSpawnCustomer_ = false;
  bool loopStartedThisFrame_ = false;
  bool isFtueRunning_ = false;
  uint8_t ftueCustomerId_ = 0;
  // The revive's refill: customers in order of patience, restarted one by one.
  struct Refill {
    std::vector<int> order;
    size_t next = 0;
    float wait = 0;
    bool extrasDone = false;
  };
  std::optional<Refill> refill_;
};

}  // namespace Corvane::Modules::MergeEvent
