#pragma once
// EventViewsPort: where an event's serving object reaches its popups. The
// popups' library stands above the serving object's, so it installs its
// manager here for the run; until then Current() is null and the serving
// object shows nothing. Each event's port names its own calls and derives
// from this once:
//
//   class RaceViewsPort : public events::kit::EventViewsPort<RaceViewsPort> { ... };
//   RaceViewsPort::Install([]() -> RaceViewsPort* { return &Instance(); });

#include <functional>
#include <utility>

namespace events::kit {

template <class Port>
class EventViewsPort {
 public:
  virtual ~EventViewsPort() = default;

  // The run's popup manager; an empty source uninstalls it.
  static void Install(std::function<Port*()> source) { Source() = std::move(source); }
  // Null while none is installed.
  static Port* Current() { return Source() ? Source()() : nullptr; }

 private:
  // One per event for the whole program: the popups' library and the serving
  // object's share it.
  static std::function<Port*()>& Source() {
    static std::function<Port*()> source;
    return source;
  }
};

}  // namespace events::kit
