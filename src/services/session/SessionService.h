#pragma once
// contracts::Session as the session service answers it for the whole run:
// the switches are the run's statics of SessionHandler, which answer even
// while no session object lives; the clock and the records are the live
// session object's (SessionHandler::instance()), the contract's "not there"
// answers while there is none.

#include "contracts/Session.h"

namespace engine {
class Engine;
}

class SessionService final : public contracts::Session {
 public:
  bool HasInstance() override;
  engine::Routine GetServerTime() override;
  bool isRunning() override;
  void set_canGetTimeFromServer(bool value) override;
  bool IsOfferAvailable() override;
  bool isMiniStoreEnabled() override;
  engine::DateTime CurrentTimeFromServerViaTimestamp() override;
  engine::DateTime DailyClock() override;
  bool isServerTimeFetched() override;
  void GetServerTimeIfNotKnown() override;
  bool isChallengeExpired() override;
  void set_isChallengeExpired(bool value) override;
  bool partyBusDataReadingStarted() override;
  void set_partyBusDataReadingStarted(bool value) override;
  void SaveSessionData() override;
  std::optional<contracts::SessionContactTimes> ContactTimes() override;
};

// Puts the session service in as contracts::Session for the run (the
// registration list's session module).
void InstallSessionForRun(engine::Engine& engine);
