#pragma once
// The remote starter-pack offers' manager (StarterPackOfferHandler) and the
// handler of their remote record (StarterPackFirebaseDataHandler).
//
// The record arrives as the value of "TRV_NewStarterPack" while online, from
// the remote-configuration pass or from the connection checker's re-read
// after a reconnect. The manager judges each cycle on the server clock
// (LLUtilities::ServerDateTime::Now()), runs one countdown per active cycle,
// ticks once a second for the countdown texts and tells the popup queue
// whether a starter-pack popup may be offered (PopUpManager's
// IsStarterPackEnabledForUser, which this manager owns). It buys nothing and
// draws nothing: the popups, the HUD icon and the grant ask it.
//
// The manager survives scene loads; a later copy that wakes becomes the
// instance and the earlier one is left alone.
//
// A cycle whose pack was bought is over for good: it is kept in the saved
// list of bought offers and is never active again (StarterPackPurchase.h).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/menusystem/StateID.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "core/timing/SchedulerLocal.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "services/offers/starterpack/offer/StarterPackRecords.h"

namespace offers::starterpack {

// Takes over the registry's stand-in, so the remote-configuration pass and
// the connection checker's re-read reach the offers.
class StarterPackFirebaseDataHandler : public ::StarterPackFirebaseDataHandler {
 public:
  // The last record read in this run, or none.
  const std::optional<StarterPackFirebaseData>& starterPackFirebaseData() const { return record_; }

  // Logs the text, reads it and hands the record to the manager, which then
  // re-evaluates the offers. A text that gives no record is logged and the
  // record held before stays.
  void SetStarterPackFirebaseData(std::string_view json);
  void ReceiveRemoteData(std::string_view rawJson) override { SetStarterPackFirebaseData(rawJson); }

  // The registry's handler when the offers took it over, else null.
  static std::shared_ptr<StarterPackFirebaseDataHandler> Resolve();

 private:
  std::optional<StarterPackFirebaseData> record_;
  std::set<std::string> fetchedProducts_;
};

class StarterPackOfferHandler : public engine::Behaviour {
  TRV_COMPONENT(StarterPackOfferHandler, "StarterPackOfferHandler")
 public:
  // The live manager; made on a new object (kept across scene loads) when
  // none exists.
  static StarterPackOfferHandler* Instance();
  // The live manager or null, making none.
  static StarterPackOfferHandler* Existing();
  static void ResetForTests();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- The record ---
  const std::optional<StarterPackFirebaseData>& firebaseData() const { return firebaseData_; }
  void InitOfferData(const StarterPackFirebaseData& record);
  bool HasOfferCycles() const { return firebaseData_ && !firebaseData_->cycleData.empty(); }

  // --- The rules ---
  void ProcessData();
  // Some cycle's window is live; the kill switch, the level gate and the
  // connection are not asked.
  bool isStarterPackActive() const;
  bool IsOfferActive(const StaterPackCycleData* cycle) const;
  bool IsOfferActive() const;
  bool IsOfferValid(const StaterPackCycleData* cycle) const;
  // A record is held with the kill switch off, the device is online and the
  // server time was fetched in this run.
  bool SharedGatesHold() const;
  bool LevelGateHolds() const;
  // Whether a starter-pack popup may be announced on the current screen.
  static bool CanAnnouncePopupNow();

  engine::TimeSpan GetTimeRemaining(const StaterPackCycleData* cycle) const;
  engine::TimeSpan GetTimeRemainingForDisplay() const;
  const StaterPackCycleData* GetCycleData(int offerId) const;
  // The cycle at the persistent starter pack's cycle number, which is lowered
  // (and saved) to the last cycle when it lies beyond the list.
  const StaterPackCycleData* GetCycleData();
  const StaterPackCycleData* CycleAt(int index) const;
  int CycleCount() const { return firebaseData_ ? static_cast<int>(firebaseData_->cycleData.size()) : 0; }
  const store::catalogue::SpecialBundleData* GetCoinBundle(std::optional<int> offerId = std::nullopt);
  const store::catalogue::SpecialBundleData* GetGemsBundle(std::optional<int> offerId = std::nullopt);

  int CurrentDisplayCycleIndex = 0;

  // --- The popup queue's starter-pack switch ---
  // The manager owns PopUpManager's IsStarterPackEnabledForUser: it sets it
  // while an active cycle may pop up and clears it when the offers do not
  // qualify or the last active offer was bought. The persistent starter pack
  // asks for the popup here and never clears the switch itself.
  static bool IsStarterPackPopupAllowed();
  static void AllowStarterPackPopup(std::string_view reason);

  // --- Bought offers ---
  // The cycle's offer was bought: it is over for good (saved).
  bool IsOfferBought(int offerId) const;
  // Ends the offer of cycle `index` after its purchase: saved as bought, its
  // countdown ended (offerTimerEnded fires), then the offers re-evaluated.
  void EndBoughtOffer(int index);

  // --- Events ---
  engine::Event<> onOfferTimerRefresh;
  engine::Event<int> offerTimerEnded;
  engine::Event<engine::TimeSpan> offerTimerDifference;
  engine::Event<> checkStatus;

  // The art bundle's check, run by ProcessData on a record that qualifies;
  // the bundle's owner sets it. Nothing while unset.
  static inline std::function<void()> bundleCheck;
  // The pitch's leave to show the starter pack for this run (set by the
  // daily rewards and the level map, cleared with the pitch's switches).
  static inline bool canShowStarterPack = false;

  // The countdowns running now, by cycle index (for the icons and tests).
  bool HasCountdown(int index) const { return offerTimersByCycleIndex_.count(index) > 0; }
  size_t CountdownCount() const { return offerTimersByCycleIndex_.size(); }
  bool IsTicking() const { return ticking_; }
  // One tick of the once-a-second refresh, as the running tick does it.
  void RefreshOfferTimers() { onOfferTimerRefresh.Invoke(); }

 private:
  void StartCountdown(int index);
  void EndCountdown(int index);
  void StopEveryCountdown();
  void StartTick();
  void StopTick();
  void OnStateChanged(StateID state);
  engine::Routine TickRoutine();
  engine::Routine ConnectivityWatch();
  engine::Routine FullRefresh();
  bool IsCycleActive(const StaterPackCycleData& cycle, bool logGate) const;

  std::optional<StarterPackFirebaseData> firebaseData_;
  std::map<int, std::shared_ptr<Utilities::SchedulerLocal::AlarmInstance>> offerTimersByCycleIndex_;
  engine::Coroutine tick_;
  bool ticking_ = false;
  engine::Coroutine internetCheckRoutine_;
  bool fullRefreshPending_ = false;
  bool wasOnline_ = false;

  static inline engine::Ref<StarterPackOfferHandler> instance_;
};

}  // namespace offers::starterpack
