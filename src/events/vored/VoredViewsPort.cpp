/*
 * Keeps one getter for the screens' manager, replaced by each Install and run again on each
 * Current call, so no manager pointer is stored here.
 */
#include "events/vored/VoredViewsPort.h"

#include <utility>

namespace events::vored {

namespace {
std::function<VoredViewsPort*()>& Source() {
  static std::function<VoredViewsPort*()> source;
  return source;
}
}  // namespace

void VoredViewsPort::Install(std::function<VoredViewsPort*()> source) { Source() = std::move(source); }

VoredViewsPort* VoredViewsPort::Current() { return Source() ? Source()() : nullptr; }

}  // namespace events::vored
