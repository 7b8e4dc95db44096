/*
 * Holds one process-wide source function in a function-local static, called afresh on every
 * Current(); an empty source yields null instead of being called.
 */
#include "events/festival/FestivalViewsPort.h"

#include <utility>

namespace events::festival {

namespace {
std::function<FestivalViewsPort*()>& Source() {
  static std::function<FestivalViewsPort*()> source;
  return source;
}
}  // namespace

void FestivalViewsPort::Install(std::function<FestivalViewsPort*()> source) { Source() = std::move(source); }

FestivalViewsPort* FestivalViewsPort::Current() { return Source() ? Source()() : nullptr; }

}  // namespace events::festival
