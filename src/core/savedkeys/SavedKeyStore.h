#pragma once
// The calls on the preference store that no feature's table needs: a
// text that may be absent, for the saved state's catalogue (state/global),
// whose "null" texts tell a missing key from an empty one; the stored value
// of any type and the note of a damaged one, for its scrambled integers, whose
// form is an int (earlier runs) or a checked text; and the clearing
// of the whole store, for the developer tools. Everything else reaches the
// store through a SavedKey (SavedKeys.h). Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceStore.h"

class SavedKeyStore {
 public:
  SavedKeyStore() = delete;

  // The text under key; nothing when the key is missing or holds another
  // type (damage, noted with nothing handed out).
  static std::optional<std::string> FindString(std::string_view key);
  // The value under key as stored, of whatever type; nothing when missing.
  static std::optional<engine::PreferenceValue> FindValue(std::string_view key);
  // A value its reader cannot use (a check that fails): logged once with
  // `problem`, kept aside, and never overwritten with `handedOut` (what the
  // reader got instead, in stored form); see engine/storage/PreferenceStore.h.
  static void NoteDamaged(std::string_view key, const engine::PreferenceValue& found,
                          const engine::PreferenceValue& handedOut, std::string_view problem);
  // Deletes every key the store holds, listed in a table or not, device-only
  // ones too.
  static void DeleteEverything();
  // The store's record of keys coming and going (engine/storage/PreferenceStore.h),
  // for a save that skips the keys it already knows to be missing: the key
  // set's version (0: the store keeps no record), and the changes since
  // `version` (false when the record no longer reaches back that far).
  static uint64_t KeySetVersion();
  static bool KeyChangesSince(uint64_t version, std::vector<engine::PreferenceStore::KeyChange>& changes);
};
