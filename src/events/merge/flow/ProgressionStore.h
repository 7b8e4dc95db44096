#pragma once
// The merge progression on the device ("__MergeEventData"): read once, then
// written whole at every save. A kept text that does not read gives a new
// record; the text is set aside ("__MergeEventDataUnreadable", replacing an
// older one) and logged, so nothing the player had is overwritten unseen.

#include <optional>
#include <string>

#include "events/merge/flow/MergeEventProgression.h"

namespace events::merge {

class ProgressionStore {
 public:
  // The kept record, or a new one (see the top of the file); the current
  // event is found again from its id.
  static Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression Load();
  static void Save(const Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression& progression);
  // A cloud copy's text: kept and given back when it reads; refused (with a
  // warning, the device's text kept) when it does not.
  static std::optional<Corvane::Modules::MergeEvent::Progression::Modals::MergeEventProgression> Restore(
      const std::string& json);
  // The text set aside by the last load that could not read it; empty when none.
  static std::string UnreadableText();
};

}  // namespace events::merge
