/*
 * Picks which customers of a level become special and turns the matching characters into impatient
 * or indecisive ones. Each call to controlledRandom adds to a running sum, and a crossing raises
 * the shared sEvent with the customer's slot. The enabled characters listen; the one whose
 * specialIndex, read from its name in Awake, equals that slot picks its kind and passes it to its
 * MoveCustomer. A character must therefore be awake and enabled before its slot is drawn.
 */
#include "gameplay/customers/extras/CustomerQuirks.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"

// --- The event -----------------------------------------------------------------------------------

void SpecialCustomerEvent::Add(SpecialCustomerEventHandler handler) {
  if (!handler) return;
  std::lock_guard lock(mutex_);
  // Duplicates are kept, so a handler added twice is called twice and needs two removals.
  handlers_.push_back(std::move(handler));
}

void SpecialCustomerEvent::Remove(const SpecialCustomerEventHandler& handler) {
  std::lock_guard lock(mutex_);
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    if (*it == handler) {
      // A reverse iterator's base() lies one element further on, so stepping once before base()
      // yields the matched element itself.
      handlers_.erase(std::next(it).base());
      return;
    }
  }
}

void SpecialCustomerEvent::Invoke(int customerIndex) {
  // Handlers run on a copy with the mutex released, so one may add or remove listeners without
  // deadlocking. A listener removed meanwhile is still called in this round if it is live.
  std::vector<SpecialCustomerEventHandler> snapshot;
  {
    std::lock_guard lock(mutex_);
    snapshot = handlers_;
  }
  bool dropDead = false;
  for (const SpecialCustomerEventHandler& handler : snapshot) {
    if (!handler.Live()) {
      dropDead = true;
      continue;
    }
    handler(customerIndex);
  }
  if (dropDead) {
    std::lock_guard lock(mutex_);
    // Prunes the current list rather than storing the snapshot back, which would lose changes made
    // during the calls.
    std::erase_if(handlers_, [](const SpecialCustomerEventHandler& h) { return !h.Live(); });
  }
}

bool SpecialCustomerEvent::empty() const {
  std::lock_guard lock(mutex_);
  return handlers_.empty();
}

void SpecialCustomerEvent::Clear() {
  std::lock_guard lock(mutex_);
  handlers_.clear();
}

// --- The draw ------------------------------------------------------------------------------------

void SpecialCustomerHandler::ResetForTests() { sEvent.Clear(); }

void SpecialCustomerHandler::OnEnable() {
  CustomerHandler* handler = CustomerHandler::instance();
  if (handler && !handler->specialCustomerHandler) handler->specialCustomerHandler = this;
}

void SpecialCustomerHandler::controlledRandom(int remainingCustomerNo, int customerIndex) {
  if (specialCustomerNo_ < 1) return;
  const int a = LevelRandom::Range(1, 4);
  const float r = LevelRandom::Range(0.0f, 1.0f);
  const float weight = r / static_cast<float>(a);
  // One weight is at most 1 and the test is strict, so the running sum decides: at 0.8, a draw of
  // r = 0.9 and a = 2 adds 0.45, and 1.25 crosses the threshold.
  if (CheckThresholdWeight(weight, customerIndex)) {
    additiveWeight_ += weight;
    CheckThresholdWeight(additiveWeight_, customerIndex);
  }
  // The customers still owed must come before the table runs out.
  if (specialCustomerNo_ >= remainingCustomerNo) CheckThresholdWeight(std::numeric_limits<float>::max(), customerIndex);
}

bool SpecialCustomerHandler::CheckThresholdWeight(float weight, int customerIndex) {
  if (!(weight > thresholdWeight_)) return true;
  // The excess over the threshold is discarded, and both counters are updated before listeners
  // run.
  additiveWeight_ = 0.0f;
  --specialCustomerNo_;
  if (!sEvent.empty()) sEvent.Invoke(customerIndex);
  return false;
}

// --- The character's listener ------------------------------------------------------------------

std::optional<int> SpecialCustomer::SlotFromCharacterName(std::string_view name) {
  const size_t r = name.rfind('r');
  if (r == std::string_view::npos) return std::nullopt;
  const std::string_view digits = name.substr(r + 1);
  // Rejects a minus sign, which from_chars would accept.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int slot = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
  // A number too large for int ends here as no slot.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return slot - 1;
}

SpecialCustomerType SpecialCustomer::TypeForDraw(float r) {
  return r > 0.5f ? SpecialCustomerType::Impatient : SpecialCustomerType::Indecisive;
}

void SpecialCustomer::Awake() {
  // Without a moveCustomer the name is empty, which gives slot -1 and the warning.
  const std::string name = moveCustomer ? moveCustomer->gameObject()->name() : std::string();
  const std::optional<int> slot = SlotFromCharacterName(name);
  specialIndex = slot.value_or(-1);
  if (!slot)
    engine::Log::Warning(std::string(CustomerHandler::kLogTag) + " The customer character \"" + name +
                         "\" has no slot number after its last 'r'; it never becomes a special customer.");
}

void SpecialCustomer::OnEnable() {
  SpecialCustomerHandler::sEvent.Add(
      SpecialCustomerEventHandler::Bind(this, &SpecialCustomer::MakeIntoSpecialCustomer));
}

void SpecialCustomer::OnDisable() {
  SpecialCustomerHandler::sEvent.Remove(
      SpecialCustomerEventHandler::Bind(this, &SpecialCustomer::MakeIntoSpecialCustomer));
  // A character enabled again starts as normal until the event names its slot.
  specialCustomerType = SpecialCustomerType::normal;
}

void SpecialCustomer::MakeIntoSpecialCustomer(int customerIndex) {
  if (specialIndex != customerIndex || !moveCustomer) return;
  moveCustomer->SetSpecialCallout();
  selectSpecialCustomerType();
}

void SpecialCustomer::selectSpecialCustomerType() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  const int festivalLevel = festival.currentLevelNumber();
  const bool tutorialsDone =
      Global::CaribbeanImpatientCustomerOnboardingDone() && Global::CaribbeanIndecisiveCustomerOnboardingDone();
  if (festivalLevel < kTutorialOrderFromLevel || tutorialsDone) {
    specialCustomerType = TypeForDraw(LevelRandom::Range(0.0f, 1.0f));
  } else {
    // The first special customer of the run that is owed a tutorial comes
    // impatient, every later one indecisive.
    contracts::Festival& counter = contracts::Get<contracts::Festival>();
    // The count lives in the festival state, so the order holds across characters: the first reads
    // 0 and stores 1, the next reads 1 and becomes indecisive.
    const int shown = counter.settingCheatForSpecialCustomerOnboarding();
    if (shown <= 0) {
      specialCustomerType = SpecialCustomerType::Impatient;
      counter.set_settingCheatForSpecialCustomerOnboarding(shown + 1);
    } else {
      specialCustomerType = SpecialCustomerType::Indecisive;
    }
  }
  if (!moveCustomer) return;
  if (specialCustomerType == SpecialCustomerType::Impatient)
    moveCustomer->ImpatientCustomer();
  else
    moveCustomer->IndecisiveCustomer();
}
