#pragma once
// The session service (SessionHandler): the server clock it keeps from the
// time service's replies, the run's switches it holds, and its session
// records.
//
// Without it there is no server time (the device's local time stands in), no
// time-service request is made, no switch is set and no record is saved.

#include <optional>

#include "contracts/Defaults.h"
#include "engine/text/DateTime.h"

namespace engine {
class Routine;
}

namespace contracts {

// Seconds added to the device time for the best contact times of a weekday
// and of a weekend day (the support mail carries both).
struct SessionContactTimes {
  int weekDayTime = 0;
  int weekendTime = 0;
};

// A server-time request that ends at once: what GetServerTime gives while
// there is no session to ask.
engine::Routine NoServerTimeRequest();

class Session {
 public:
  virtual ~Session() = default;

  // SessionHandler.instance exists.
  virtual bool HasInstance() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The server clock -----------------------------------------------------
  // The server-time request, for the caller to start on itself (an empty
  // routine without the session).
  virtual engine::Routine GetServerTime();
  // The statics isRunning (a server-time request is under way) and
  // canGetTimeFromServer.
  virtual bool isRunning() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_canGetTimeFromServer(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The reply's "timestamp" on the device's local wall clock, advanced with
  // real time; the device's local time while no server time is known in this
  // run.
  virtual engine::DateTime CurrentTimeFromServerViaTimestamp() {
    TARVELLO_DEFAULT_ANSWER();
    return engine::DateTime::Now();
  }
  // The clock of what is paid or renewed once a day (the daily reward, the
  // daily quests' day): the server's clock once known in this run; before
  // that the device's, held between the last server time this device saw
  // and one day after it, so a device clock moved on offline opens at most
  // one more day. The device's local time without the session.
  virtual engine::DateTime DailyClock() {
    TARVELLO_DEFAULT_ANSWER();
    return engine::DateTime::Now();
  }
  // A time-service reply with a date arrived in this run.
  virtual bool isServerTimeFetched() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // Asks the time service once more when no server time is known yet and no
  // request is out (the daily reward's check on the city map).
  virtual void GetServerTimeIfNotKnown() { TARVELLO_DEFAULT_ANSWER(); }

  // --- The run's switches ---------------------------------------------------
  // The weekly challenge ran out; read and cleared by the city map.
  virtual bool isChallengeExpired() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_isChallengeExpired(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The party-bus sheet check was started in this run.
  virtual bool partyBusDataReadingStarted() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_partyBusDataReadingStarted(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }

  // An offer is available (SessionHandler.IsOfferAvailable); none without it.
  virtual bool IsOfferAvailable() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The static isMiniStoreEnabled: the mini store A/B variant.
  virtual bool isMiniStoreEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }

  // --- The session records --------------------------------------------------
  // Updates the running session's record and saves the records.
  virtual void SaveSessionData() { TARVELLO_DEFAULT_ANSWER(); }
  // The best contact times the session object was given; none without one.
  virtual std::optional<SessionContactTimes> ContactTimes() {
    TARVELLO_DEFAULT_ANSWER();
    return std::nullopt;
  }
};

}  // namespace contracts
