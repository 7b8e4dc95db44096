/*
 * Runs a single delayed wait that ends in the show rule. Check starts it, Stop cancels it, and
 * Wait asks the rules again before showing, since their answers can change between frames.
 */
#include "events/kit/IconIntroduction.h"

#include <utility>

#include "core/timing/CoroutineScheduler.h"

namespace events::kit {

IconIntroduction::IconIntroduction(Rules rules) : rules_(std::move(rules)) {
  // Missing rules get defaults so later calls need no empty test; without a pending rule, Check
  // does nothing.
  if (!rules_.pending) rules_.pending = [] { return false; };
  if (!rules_.eventRunning) rules_.eventRunning = [] { return false; };
  if (!rules_.screenBusy) rules_.screenBusy = [] { return false; };
  if (!rules_.show) rules_.show = [] {};
}

IconIntroduction::~IconIntroduction() { Stop(); }

bool IconIntroduction::waiting() const { return routine_.IsRunning(); }

void IconIntroduction::Check() {
  if (!rules_.pending()) return;
  Stop();
  if (rules_.eventRunning()) routine_ = CoroutineScheduler::Schedule(Wait(this));
}

void IconIntroduction::Stop() {
  if (routine_.IsRunning()) CoroutineScheduler::Stop(routine_);
  routine_ = {};
}

engine::Routine IconIntroduction::Wait(IconIntroduction* self) {
  // Stopped by its owner before the owner goes, so `self` outlives every resume.
  co_yield engine::WaitForSeconds(self->rules_.firstWait);
  co_yield engine::WaitForEndOfFrame{};
  while (self->rules_.screenBusy()) co_yield engine::WaitForSeconds(self->rules_.busyWait);
  co_yield engine::WaitForEndOfFrame{};
  // Cleared before Check or show runs, so a Stop reached from either does not stop the routine it
  // is running in.
  self->routine_ = {};
  if (self->rules_.screenBusy()) {
    self->Check();
    co_return;
  }
  if (self->rules_.eventRunning() && self->rules_.pending()) self->rules_.show();
}

}  // namespace events::kit
