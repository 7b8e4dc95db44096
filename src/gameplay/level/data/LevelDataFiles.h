#pragma once
// The level data files as the level map and the level reader share them: each
// file read, deciphered and parsed once per run instead of at every look.
//
// A file has two copies: the one downloaded into the persistent data folder
// and the one packaged with the game. A level is taken from the downloaded
// copy when that copy has it, else from the packaged one, so a download that
// is not JSON, does not decipher or lacks levels never hides a level that
// ships with the game. Each copy that exists but cannot be used is logged once
// as an error naming the file, the copy and the reason; one that lacks the
// first level ("Level1") is logged as a warning, as it cannot be what the
// game expects.
//
// A copy is read again only when its file changes (another path, size or
// modification time), as when the level data is downloaded during the run.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

class LevelDataFiles {
 public:
  // Why nothing could be found, for the caller's own message.
  enum class Lack { None, NoFile, NotJson, NoKey };

  // The level object (the first element of the key's array) under `key` of
  // file `name`, downloaded copy first; null when neither copy has it, with
  // `lack` saying why.
  static const engine::JsonNode* FindLevel(std::string_view name, std::string_view key, Lack* lack = nullptr);
  // Whether either copy has `key` with a level object.
  static bool HasLevel(std::string_view name, std::string_view key) { return FindLevel(name, key) != nullptr; }
  // The reason the copies of `name` could not be read, "" when one could.
  static std::string Problem(std::string_view name);

  static void ResetForTests();
};
