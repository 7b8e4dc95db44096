/*
 * Holds the one clock the ad timers read, built on first use from the network check, the leagues'
 * server time and the session. Tests swap the whole clock or put the real one back.
 */
#include "services/ads/cappedtv/AdClock.h"

#include <utility>

#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/NetworkUtility.h"

namespace ads::cappedtv {
namespace {

AdClock RealClock() {
  AdClock clock;
  clock.online = [] { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); };
  clock.serverNow = [] { return LLUtilities::ServerDateTime::Now(); };
  clock.sessionNow = [] { return contracts::Get<contracts::Session>().CurrentTimeFromServerViaTimestamp(); };
  clock.serverTimeFetched = [] { return contracts::Get<contracts::Session>().isServerTimeFetched(); };
  return clock;
}

AdClock& Current() {
  static AdClock clock = RealClock();
  return clock;
}

}  // namespace

const AdClock& Clock() { return Current(); }

// Gaps are filled from the real clock, not from the one in use, so nothing lingers from an earlier
// test. Without the filling, calling an empty std::function would throw.
void SetClockForTests(AdClock clock) {
  AdClock real = RealClock();
  if (!clock.online) clock.online = std::move(real.online);
  if (!clock.serverNow) clock.serverNow = std::move(real.serverNow);
  if (!clock.sessionNow) clock.sessionNow = std::move(real.sessionNow);
  if (!clock.serverTimeFetched) clock.serverTimeFetched = std::move(real.serverTimeFetched);
  Current() = std::move(clock);
}

void ResetClockForTests() { Current() = RealClock(); }

}  // namespace ads::cappedtv
