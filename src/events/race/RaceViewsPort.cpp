/*
 * Keeps one replaceable function that is called anew for the views on each request; before one is
 * installed, the answer is null.
 */
#include "events/race/RaceViewsPort.h"

#include <utility>

namespace events::race {

namespace {
std::function<RaceViewsPort*()>& Source() {
  static std::function<RaceViewsPort*()> source;
  return source;
}
}  // namespace

void RaceViewsPort::Install(std::function<RaceViewsPort*()> source) { Source() = std::move(source); }

RaceViewsPort* RaceViewsPort::Current() { return Source() ? Source()() : nullptr; }

}  // namespace events::race
