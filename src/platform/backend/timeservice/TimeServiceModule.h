#pragma once
// The time service the connection check and the session service ask: GET
// (and HEAD) of "/services/index.php", public, answers 200 with the JSON
// object {"date":"MM/dd/yyyy HH:mm:ss","timestamp":N}, the back end's current
// time as a UTC date and in Unix seconds. The real service's reply also
// carries feature switches; the game applies only the keys a reply has, so
// without them it keeps its defaults. Keys other modules publish (the store
// files' version) are added to the object when the module is given them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/backend/BackendModule.h"

namespace platform::backend::timeservice {

constexpr const char* kPath = "/services/index.php";

// The time the service answers with: a base clock (the machine's when none
// is given) moved by an offset. The offset is a control for tests and
// development only: it is set in the back end's own process (a test's
// fixture, or the executable's --clock-offset start option), never over
// HTTP, so nobody who reaches the service can move its clock.
class Clock {
 public:
  static constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

  explicit Clock(std::function<std::int64_t()> baseUnixSeconds = {});
  // Unix seconds: the base clock plus the offset. Safe on any thread.
  std::int64_t Now() const;
  std::int64_t offsetSeconds() const { return offset_.load(); }
  void SetOffsetSeconds(std::int64_t seconds) { offset_.store(seconds); }
  // The clock moved on by whole days (back for a negative count).
  void MoveOnDays(int days) { offset_.fetch_add(days * kDaySeconds); }

 private:
  std::function<std::int64_t()> base_;
  std::atomic<std::int64_t> offset_{0};
};

// The keys other modules add to the reply, as text values by key; called on
// the server's threads.
using PublishedKeys = std::function<std::map<std::string, std::string>()>;

// nowUnixSeconds: where the current time comes from, called on the server's
// threads; the machine's clock when empty.
BackendModule Module(std::function<std::int64_t()> nowUnixSeconds = {}, PublishedKeys published = {});
// The same on a clock that stays settable while the back end serves.
BackendModule Module(std::shared_ptr<const Clock> clock, PublishedKeys published = {});

// The reply body for that instant, with the published keys after the time.
std::string Reply(std::int64_t unixSeconds, const std::map<std::string, std::string>& published = {});

}  // namespace platform::backend::timeservice
