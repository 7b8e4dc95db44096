#pragma once
// The registry's object of a stand-in's type as the class that took it over;
// null when the registry has none, or one of another class.

#include "core/registry/DependencyResolver.h"

namespace liveops::handlers {

template <class Mine, class StandIn>
Mine* Registered() {
  return dynamic_cast<Mine*>(::DependencyResolver::Resolve<StandIn>().get());
}

}  // namespace liveops::handlers
