#pragma once
// The session service (SessionHandler and its statics), answered for the
// whole run: the server-time request, the server clock, the session's save,
// and the flags the screen host, the loading scene, the connectivity watch,
// the maps and the result screen read. Without it no request runs (the
// request is an empty routine), no time was fetched, there is no offer and
// no mini store variant, and the clock is the device's.

#include "contracts/Defaults.h"

namespace engine {
class DateTime;
class Routine;
}  // namespace engine

namespace contracts {

class SessionService {
 public:
  virtual ~SessionService() = default;

  // SessionHandler.instance exists.
  virtual bool HasInstance() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  // The server-time request, for the caller to start on itself.
  virtual engine::Routine GetServerTime();
  // The statics isRunning (a server-time request is under way) and
  // isServerTimeFetched.
  virtual bool isRunning() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual bool isServerTimeFetched() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void set_canGetTimeFromServer(bool /*value*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The server's time once fetched; the device's local time without it.
  virtual engine::DateTime CurrentTimeFromServerViaTimestamp();
  virtual bool IsOfferAvailable() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
  virtual void SaveSessionData() { TARVELLO_DEFAULT_ANSWER(); }
  // The static isMiniStoreEnabled: the mini store A/B variant.
  virtual bool isMiniStoreEnabled() {
    TARVELLO_DEFAULT_ANSWER();
    return false;
  }
};

}  // namespace contracts
