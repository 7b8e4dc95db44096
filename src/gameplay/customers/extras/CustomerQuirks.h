#pragma once
// The festival's special customers: the draw that picks at most two customers
// of a level (SpecialCustomerHandler, one per level scene) and the listener on
// every customer character that recognises its own slot and picks the kind
// (SpecialCustomer).
//
// The draw: each customer being placed adds a weight r / a (r in [0, 1], a in
// {1, 2, 3}) to a running sum; the customer at which the sum first exceeds 1
// becomes special and the sum starts again from 0. A customer is made special
// without a draw once the special customers still owed are as many as the
// customers left after it, so the owed ones are placed before the table ends.
//
// Deliberate choice: a character's slot is read from the digits after the
// last lower-case 'r' of its name ("Customer3" is slot 2, and so is
// "Farmer3"); splitting at every 'r' would fail on a name with an 'r' before
// the last one. A name whose slot cannot be read gives slot -1 (never
// special), with a warning.
//
// Main thread only, except adding and removing listeners of sEvent, which is
// safe from any thread.

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "gameplay/customers/character/MoveCustomer.h"

enum class SpecialCustomerType { normal = 0, Impatient = 1, Indecisive = 2 };

// Receives the slot of a customer that has just become special.
using SpecialCustomerEventHandler = engine::Delegate<int>;

// A multicast event whose listener list may be changed from any thread; it is
// raised on the main thread, over a snapshot of the listeners.
class SpecialCustomerEvent {
 public:
  void Add(SpecialCustomerEventHandler handler);
  // Drops the last added copy of the handler.
  void Remove(const SpecialCustomerEventHandler& handler);
  void Invoke(int customerIndex);
  bool empty() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<SpecialCustomerEventHandler> handlers_;
};

class SpecialCustomerHandler : public engine::Behaviour {
  TRV_COMPONENT(SpecialCustomerHandler, "SpecialCustomerHandler")
 public:
  // Announces special customers; shared by every handler.
  static inline SpecialCustomerEvent sEvent;
  static void ResetForTests();

  SpecialCustomerHandler() = default;
  // A copy starts its own level: two owed, running sum 0.
  SpecialCustomerHandler(const SpecialCustomerHandler& other) : engine::Behaviour(other) {}

  // The draw for one customer being placed (see the top of the file).
  virtual void controlledRandom(int remainingCustomerNo, int customerIndex);
  // Makes the customer special when the weight is above the threshold; true
  // when it did not.
  bool CheckThresholdWeight(float weight, int customerIndex);

  float additiveWeight() const { return additiveWeight_; }
  float thresholdWeight() const { return thresholdWeight_; }
  int specialCustomerNo() const { return specialCustomerNo_; }

  // Offers itself to the scene's customer handler when the scene did not set one.
  void OnEnable() override;

 private:
  static constexpr int kSpecialCustomersPerLevel = 2;
  float additiveWeight_ = 0.0f;
  float thresholdWeight_ = 1.0f;
  int specialCustomerNo_ = kSpecialCustomersPerLevel;
};

class SpecialCustomer : public engine::Behaviour {
  TRV_COMPONENT(SpecialCustomer, "SpecialCustomer")
 public:
  // From this festival level on, a player still owed a tutorial gets the
  // impatient customer first, then indecisive ones.
  static constexpr int kTutorialOrderFromLevel = 6;

  engine::Ref<MoveCustomer> moveCustomer;  // the character's customer component
  SpecialCustomerType specialCustomerType = SpecialCustomerType::normal;
  int specialIndex = -1;  // the character's slot in CustomerHandler::Customers

  // The slot of a character named as a word ending in 'r' followed by the slot
  // counted from 1 (the digits after the last 'r', minus 1); nothing when
  // those are not a whole number.
  static std::optional<int> SlotFromCharacterName(std::string_view name);
  // The random kind for a draw r in [0, 1]: above one half impatient.
  static SpecialCustomerType TypeForDraw(float r);

  // The listener of SpecialCustomerHandler::sEvent.
  void MakeIntoSpecialCustomer(int customerIndex);
  void selectSpecialCustomerType();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
