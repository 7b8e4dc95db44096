#pragma once
// The level data files as the level map and the level reader share them: each
// file read, deciphered and looked over once per run instead of at every look;
// a level's record is built the first time it is asked for (a run plays a few
// of the file's hundreds of levels) and kept with its copy.
//
// A file has two copies: the one downloaded into the persistent data folder
// and the one packaged with the game. A level is taken from the downloaded
// copy when that copy has it, else from the packaged one, so a download that
// is not JSON, does not decipher or lacks levels never hides a level that
// ships with the game. Each copy that exists but cannot be used is logged once
// as an error naming the file, the copy and the reason; one that lacks the
// first level ("Level1") is logged as a warning, as it cannot be what the
// game expects. A record that cannot be read as a level (one holding names
// that would meet when written) is left out of its copy with an error line
// naming it: only that level is missing from that copy, the file's other
// levels are used.
//
// The seasonal event's file is read from its packaged copy only
// (Copies::PackagedOnly), under the same rules.
//
// A copy is read again only when its file changes (another path, size or
// modification time), as when the level data is downloaded during the run.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

class LevelDataFiles {
 public:
  // Why nothing could be found, for the caller's own message.
  enum class Lack { None, NoFile, NotJson, BadRecord, NoKey };
  enum class Copies { DownloadedFirst, PackagedOnly };

  // The largest shipped file holds under half a megabyte; a file many times
  // that size is no level data, and reading it whole would take the memory.
  static constexpr std::int64_t kMostBytes = 4 * 1024 * 1024;
  // The refusal's wording for a file of `bytes` over the cap.
  static std::string TooLarge(std::int64_t bytes);

  // The level object (the first element of the key's array) under `key` of
  // file `name`, downloaded copy first; null when neither copy has it, with
  // `lack` saying why.
  static const engine::JsonNode* FindLevel(std::string_view name, std::string_view key, Lack* lack = nullptr,
                                           Copies copies = Copies::DownloadedFirst);
  // Whether either copy has `key` with a level object (found without
  // building the level).
  static bool HasLevel(std::string_view name, std::string_view key);
  // The reason the copies of `name` could not be read, "" when one could.
  static std::string Problem(std::string_view name, Copies copies = Copies::DownloadedFirst);
  // Why the copies of `name` refused the record `key`, "" when none did.
  static std::string RecordProblem(std::string_view name, std::string_view key,
                                   Copies copies = Copies::DownloadedFirst);

  static void ResetForTests();
};
