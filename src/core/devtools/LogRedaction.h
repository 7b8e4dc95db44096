#pragma once
// What leaves the game in a saved or uploaded log is redacted first: access
// tokens, passwords and back-end player ids become "[redacted]". Two passes:
// the values this run knows to be secret (the saved player id, the messaging
// and A/B tokens, the upload token) wherever they appear, and any value
// written after a secret-sounding name ("token", "password", "secret",
// "playfab id", "session ticket", an "Authorization: Bearer" header...) in
// the usual "name: value", "name=value" and JSON forms.

#include <string>
#include <string_view>
#include <vector>

namespace DevTools {

class LogRedaction {
 public:
  static constexpr const char* kMark = "[redacted]";
  // Secrets shorter than this are not replaced by value (a two-letter id
  // would blank out every word containing it); the name pass still applies.
  static constexpr size_t kShortestSecret = 4;

  static std::string Redact(std::string_view text, const std::vector<std::string>& secrets);
  // The run's known secrets: the saved back-end player id ("SavedPlayfabID"
  // and the cloud login's id), "TrvFirebaseToken" and "TrvTokenForAbTest".
  static std::vector<std::string> KnownSecrets();
};

}  // namespace DevTools
