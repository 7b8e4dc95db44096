#pragma once
// The limited-time deal: its remote record's handler (taking over the
// registry's stand-in), the run's offer handler with its dates, start rule
// and countdown, and the store's purchase receiver for the deal's bundles.
//
// The deal is live while LLUtilities::ServerDateTime::Now() lies between its
// two dates (both included), the player has its level, every offered bundle
// has rewards and a SKU, and the kill switch is off. It is not started while
// a starter pack runs. Everything here runs on the main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "services/offers/limitedtime/LTDFirebaseData.h"

namespace offers::limitedtime {

class LTDOfferHandler {
 public:
  LTDOfferHandler() = default;
  ~LTDOfferHandler();
  LTDOfferHandler(const LTDOfferHandler&) = delete;
  LTDOfferHandler& operator=(const LTDOfferHandler&) = delete;

  // The run's handler; null until it is made.
  static LTDOfferHandler* Instance();
  // The run's handler, made when there is none.
  static LTDOfferHandler& EnsureInstance();
  // Drops the run's handler (tests start each case without one).
  static void DestroyInstance();

  std::optional<LTDFirebaseData> firebaseData;
  // The time left on every tick, never below zero.
  engine::Event<engine::TimeSpan> offerTimerDifference;
  // Once, when the end date passes.
  engine::Event<> offerTimerEnded;
  // Whenever a new timer has been started.
  engine::Event<> timerUpdated;
  // The record's dates as last converted; the earliest date until then.
  engine::DateTime startDate = engine::DateTime::MinValue;
  engine::DateTime endDate = engine::DateTime::MinValue;
  std::shared_ptr<Utilities::Scheduler::AlarmInstance> offerTimerInstance;
  // Whether this run already asked the popup queue for the deal's popup.
  static inline bool isShownOnce = false;

  void InitOfferData(LTDFirebaseData data) { firebaseData = std::move(data); }
  // Starts the deal when its start rule holds: on every screen change and on
  // entering the city map.
  void ProcessData();
  bool IsOfferActive() const;
  // Time left when the deal is active, else zero.
  engine::TimeSpan GetTimeRemaining() const;
  bool IsReachedXP() const;
  bool IsEventActive() const;
  bool IsOfferHasAllRewards() const;
  bool IsOfferHasProperSkuId() const;
  bool IsOfferHasData() const;
  // Now on the server clock lies between the two dates, both included.
  bool IsOfferVaild() const;
  void StartOfferTimer();

 private:
  void OnTick();
  void OnEnded();
  void DropAlarm();
};

// The handler the registry hands out for "TRV_OfferData".
class LTDFirebaseDataHandler : public ::LTDFirebaseDataHandler {
 public:
  // The last parsed record of this run; none until remote configuration
  // delivers one (a run offline at its start has no deal).
  std::optional<offers::limitedtime::LTDFirebaseData> LTDFirebaseData;

  void ReceiveRemoteData(std::string_view rawJson) override { SetLTDFirebaseData(rawJson); }
  // Parses the record, keeps it and hands it to the offer handler (made when
  // there is none). The text is also kept for purchases after a restart.
  void SetLTDFirebaseData(std::string_view json);

  static void Register();
  static std::shared_ptr<LTDFirebaseDataHandler> Resolve();
};

// Asks a started store for the deal's products it has not fetched yet.
void FetchTheDealsProducts();

// A starter pack runs now: the deal does not start and its icon hides.
bool StarterPackRuns();

// The store's receiver for the deal's bundles.
class LTDPurchaseCallbackReceiver {
 public:
  // After a granted purchase, with the SKU.
  static inline engine::Event<const std::string&> onPurchaseCallback;

  // Grants a bought deal bundle once through the reward model; true when the
  // SKU was the deal's and its rewards were paid. A bundle whose reward id
  // resolves to nothing answers false, so the purchase stays unconfirmed.
  static bool OnProcessIAPPurchase(const std::string& sku);
  // Whether the deal would pay the SKU now: a bundle of the run's record, or
  // of the record saved last, with rewards.
  static bool PaysFor(const std::string& sku);
  // The SKUs the deal sells now.
  static std::vector<std::string> ProductIds();
};

}  // namespace offers::limitedtime
