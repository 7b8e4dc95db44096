#pragma once
// The game's preference calls: PlayerPrefs.GetInt("SessionCount", 0) and so on.
//
// Every call goes to the PreferenceStore installed as an engine service (the
// program installs a SqlitePreferenceStore). When none is installed the first
// call installs a MemoryPreferenceStore, so tests need no setup; without any
// engine a process-wide memory store is used.
//
// Each key has one type. Reading it as another type gives the fallback, as does
// a missing key, but it is damage: logged, the raw value kept aside, and never
// overwritten with that fallback (see PreferenceStore.h). A Set of the value
// the key already holds writes nothing. A Set is readable at once and durable
// once the frame ends (the program's frame loop calls Commit); Save commits at
// once and is kept for the game's calls. Main thread only, like the rest of the
// engine's services.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static void SetInt(std::string_view key, int32_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);

  // The int or text under key; nothing when it is missing or of another type
  // (damage, noted with `handedOut`: what the caller reads instead, in stored
  // form, or nothing when the caller treats the key as absent).
  static std::optional<int32_t> FindInt(std::string_view key, std::optional<int32_t> handedOut);
  static std::optional<std::string> FindString(std::string_view key);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
  // Ends the frame's batch of writes: all of them durable, as one transaction.
  // Installs nothing: without a store there is nothing to commit.
  static void Commit();
  // True once after a broken preference file lost progress that could not be
  // brought back; the main menu asks, to tell the player.
  static bool TakeLostProgressNotice();

  // Moves on with every change made through these calls (a Set that changed
  // a value, a delete, DeleteAll) and when another store is in place, so a
  // reader may keep what it read while it stays. Reads never move it; nor do
  // writes made to a store directly.
  static uint64_t ChangeCount();

  // The store the calls above use (installing the memory store if needed).
  static PreferenceStore& store();

  // Empties the store used when there is no engine.
  static void ResetForTests();
};

}  // namespace engine
