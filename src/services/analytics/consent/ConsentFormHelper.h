#pragma once
// ConsentFormHelper: the player's consent flow over the user-consent service.
// When its scene object starts it asks the service for the current consent
// information, lets the service show its consent form when one is required
// (the game's consent dialog, ConsentDialog), turns the outcome into
// GoogleConsentStatus and announces it with GoogleConsentCompletedSignal.
//
// Its two statics are the run's one consent state: IsConsentFlowCompleted and
// LastKnownConsentStatus. Until the outcome is Received or NotRequired
// (contracts::ConsentAllowsIds) nothing that carries an id leaves the device
// and the attribution service stays limited. A decline is Declined, whatever
// status the service reports alongside it (the service reports Obtained once
// the form is answered either way; only whether ads may be requested tells
// the answers apart), and it stays Declined for the run: only the debug
// panel's reset asks again.
//
// The object lives for the run (made with the agreement scene's first
// objects); a copy a later visit brings removes itself. The flow runs once
// per start of the live object, and again after a reset. Without the
// consent service in the run the flow ends at once with Failed.

#include <cstdint>
#include <functional>
#include <string_view>

#include "contracts/Analytics.h"
#include "engine/core/Component.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

class ConsentDialog;

class ConsentFormHelper : public engine::Behaviour {
  TRV_COMPONENT(ConsentFormHelper, "ConsentFormHelper")

 public:
  // --- The run's consent state --------------------------------------------------------
  // True once the flow has ended, whatever the outcome.
  static bool IsConsentFlowCompleted() { return isConsentFlowCompleted_; }
  // The outcome of the last completed flow (Unknown before any).
  static contracts::GoogleConsentStatus LastKnownConsentStatus() { return lastKnownConsentStatus_; }
  // Received or NotRequired: ids may leave the device.
  static bool ConsentAllowsIds() { return contracts::ConsentAllowsIds(lastKnownConsentStatus_); }

  // Sets the outcome and the completed flag, then fires
  // GoogleConsentCompletedSignal with the status.
  static void CompleteConsentFlow(contracts::GoogleConsentStatus status);

  // The debug panel's reset: the service forgets the answer, the state goes
  // back to not received (ConsentResetSignal tells the listeners) and the live
  // helper runs the flow again, so the form asks once more.
  static void ResetConsentInfo();

  // The live helper, or null.
  static ConsentFormHelper* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // Whether one lives already (asked before a scene makes another).
  static bool HasInstance() { return instance_.get() != nullptr; }

  // Passed to the service as the request's tag for users under the age of consent.
  bool underAgeConsent = false;
  // The game's consent form; without one a required form is answered as a
  // decline (nothing is given without the player's yes).
  engine::Ref<ConsentDialog> dialog;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Starts a flow; an answer of an earlier flow that comes after it is dropped.
  void BeginConsentFlow();

  static void ResetForTests();

 private:
  static void OnConsentInfoUpdated(std::uint64_t run);
  static void OnConsentFormDone();
  static contracts::GoogleConsentStatus Outcome();

  static inline bool isConsentFlowCompleted_ = false;
  static inline contracts::GoogleConsentStatus lastKnownConsentStatus_ = contracts::GoogleConsentStatus::Unknown;
  // Counts the flows begun; an answer carries the count of its own flow.
  static inline std::uint64_t flowRun_ = 0;
  static inline engine::Ref<ConsentFormHelper> instance_;
  bool started_ = false;
};

// Fired by ConsentFormHelper::ResetConsentInfo: the consent state is not
// received again until the next flow ends.
struct ConsentResetSignal {
  static constexpr std::string_view StaticTypeName = "ConsentResetSignal";
};
