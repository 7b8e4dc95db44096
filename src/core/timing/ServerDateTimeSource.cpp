/*
 * Picks the clock anew at each call, so installing another one also affects alarms already
 * running.
 */
#include "core/timing/ServerDateTimeSource.h"

namespace Utilities {

engine::DateTime ServerDateTimeSource::Now() { return clock_ ? clock_->Now() : engine::DateTime::UtcNow(); }

void ServerDateTimeSource::Install(std::shared_ptr<IServerDateTime> clock) { clock_ = std::move(clock); }

}  // namespace Utilities
