#pragma once
// The two calls on the preference store that no feature's table needs: a
// text that may be absent, for the saved state's catalogue (state/global),
// whose "null" texts tell a missing key from an empty one; and the clearing
// of the whole store, for the developer tools. Everything else reaches the
// store through a SavedKey (SavedKeys.h). Main thread only.

#include <optional>
#include <string>
#include <string_view>

class SavedKeyStore {
 public:
  SavedKeyStore() = delete;

  // The text under key; nothing when the key is missing or holds another
  // type (damage, noted with nothing handed out).
  static std::optional<std::string> FindString(std::string_view key);
  // Deletes every key the store holds, listed in a table or not, device-only
  // ones too.
  static void DeleteEverything();
};
