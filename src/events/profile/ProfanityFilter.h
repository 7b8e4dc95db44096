#pragma once
// The name check against the game's banned words ("BadWords/BadWords"): each
// filter reads the packaged list when it is built, so a name entry opened
// again reads it again. The rules of the list and of the match are the ones
// the league server applies (WordListProtocol.h): a name is refused when it
// holds a listed word anywhere, whatever the case.
//
//   ProfanityFilter filter;
//   if (filter.Contains(name)) ShowNameError();

#include <string>
#include <string_view>

#include "platform/backend/leagues/WordListProtocol.h"

namespace events::profile {

class ProfanityFilter {
 public:
  static constexpr std::string_view DataPath = "BadWords/BadWords";

  // Reads the packaged list; without one every name passes, with a warning.
  ProfanityFilter();
  // A filter over the given list text (the packaged list's format).
  explicit ProfanityFilter(std::string_view listText);

  bool Contains(std::string_view word) const { return badWords_.Contains(word); }
  std::size_t size() const { return badWords_.size(); }
  void Dispose() { badWords_ = {}; }

 private:
  void LoadBadWords(std::string_view text);
  platform::backend::leagues::WordList badWords_;
};

}  // namespace events::profile
