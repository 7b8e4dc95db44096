/*
 * Both constructors pass their text to one parse step, which fills the word list that the name
 * check reads.
 */
#include "events/profile/ProfanityFilter.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace events::profile {

ProfanityFilter::ProfanityFilter() {
  const std::optional<std::string> text = engine::Resources::LoadText(DataPath);
  // A missing file continues as empty text, so construction still completes.
  if (!text)
    engine::Log::Warning("[Player Profile] No banned-word list \"" + std::string(DataPath) +
                         "\"; names are not checked for banned words");
  LoadBadWords(text.value_or(""));
}

ProfanityFilter::ProfanityFilter(std::string_view listText) { LoadBadWords(listText); }

void ProfanityFilter::LoadBadWords(std::string_view text) {
  // Assignment replaces the earlier list; words never add up across calls.
  badWords_ = platform::backend::leagues::WordList::Parse(text);
}

}  // namespace events::profile
