#pragma once
// The game's preference calls: PlayerPrefs.GetInt("SessionCount", 0) and so on.
//
// Every call goes to the PreferenceStore installed as an engine service (the
// program installs a SqlitePreferenceStore). When none is installed the first
// call installs a MemoryPreferenceStore, so tests need no setup; without any
// engine a process-wide memory store is used.
//
// Each key has one type. Reading it as another type gives the fallback, as does
// a missing key. A Set is readable at once and, with the SQLite store, already
// on disk; Save is kept for the game's calls but is not needed for durability.
// Main thread only, like the rest of the engine's services.

#include <cstdint>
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

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // The store the calls above use (installing the memory store if needed).
  static PreferenceStore& store();

  // Empties the store used when there is no engine.
  static void ResetForTests();
};

}  // namespace engine
