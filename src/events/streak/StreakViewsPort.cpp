/*
 * Holds one process-wide source function; Current runs it anew on each call and gives null while
 * none is stored.
 */
#include "events/streak/StreakViewsPort.h"

#include <utility>

namespace events::streak {

namespace {
std::function<StreakViewsPort*()>& Source() {
  static std::function<StreakViewsPort*()> source;
  return source;
}
}  // namespace

void StreakViewsPort::Install(std::function<StreakViewsPort*()> source) { Source() = std::move(source); }

StreakViewsPort* StreakViewsPort::Current() { return Source() ? Source()() : nullptr; }

}  // namespace events::streak
