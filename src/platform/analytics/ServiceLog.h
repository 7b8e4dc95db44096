#pragma once
// What the outside services would have received: one JSON line per call a
// stand-in takes, appended to "services.jsonl" in the log's folder (the data
// folder's "services/" in the program):
//
//   {"time":"2026-12-31 19:40:00.125","frame":12,"service":"FirebaseAnalytics",
//    "call":"LogEvent","params":{"name":"level_start","level":3}}
//
// "time" is UTC in the form "yyyy-MM-dd HH:mm:ss.fff", "frame" the engine's
// frame count. Lines are flushed one by one, so a killed run keeps every line
// it wrote. The file is capped: a line that would take it over capBytes first
// moves it to "services.jsonl.1" (replacing the one before), so the log never
// holds more than about twice the cap. A single line longer than the cap keeps
// its service and call and gives "params":{"truncated":true}.
//
// Nothing personal and no secret is written:
// - every id that names the device, its advertising identity or the player
//   (the device's identifier, an advertising id, the back-end player id) is
//   written as the install id: 32 random hexadecimal digits made at the first
//   run and kept in "install-id" beside the log. So a test finds out whether
//   any id went out by looking for installId();
// - a token, an e-mail address or text the player typed is written as
//   "<withheld>".
// The stand-ins say which of their parameters are which (LogParams::Id,
// LogParams::Withheld). Beyond that, every line is checked before it is
// written: a member whose key names a token, a password, an e-mail address or
// typed text ("token", "password", "mail", "feedback", "username", "typed") is
// withheld, one whose key names a device or advertising id ("device_id",
// "advertising_id", "idfa", "idfv", "gaid", "adid", "aifa", "android_id") is
// written as the install id, and any text value that is the device's
// identifier is written as the install id, and one that looks like an e-mail
// address is withheld.
//
// Main thread only. A log that cannot write its file (no folder, a full disk)
// warns once and goes on with the lines in memory.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonNode.h"

namespace platform::analytics {

// Hexadecimal digits from the system's random source (never the game's own
// seeded random numbers, which would change what the game plays): the install
// id, the services' tokens.
std::string RandomHex(std::size_t digits);

// The parameters of one call, in the order they are added.
class LogParams {
 public:
  static constexpr const char* kWithheld = "<withheld>";

  LogParams() : node_(engine::JsonNode::Object()) {}

  LogParams& Add(std::string_view key, engine::JsonNode value);
  // Every member of an object, in its order (anything else is added as "value").
  LogParams& AddAll(const engine::JsonNode& members);
  // A device, advertising or player id: the install id goes out in its place.
  LogParams& Id(std::string_view key);
  // A token, an e-mail address or typed text: named, never written.
  LogParams& Withheld(std::string_view key);

  const engine::JsonNode& node() const { return node_; }

 private:
  engine::JsonNode node_;
  friend class ServiceLog;
};

class ServiceLog {
 public:
  static constexpr const char* kFolderName = "services";
  static constexpr const char* kFileName = "services.jsonl";
  static constexpr const char* kRotatedSuffix = ".1";
  static constexpr const char* kInstallIdFile = "install-id";
  static constexpr std::size_t kDefaultCapBytes = 1u << 20;
  static constexpr const char* kInstallIdMark = "$install_id";
  // Lines kept in memory for lines() (the oldest go first).
  static constexpr std::size_t kKeptLines = 10000;

  // `folder` empty: lines are kept in memory only, with an install id of the run.
  explicit ServiceLog(std::string folder, std::size_t capBytes = kDefaultCapBytes);
  ~ServiceLog();
  ServiceLog(const ServiceLog&) = delete;
  ServiceLog& operator=(const ServiceLog&) = delete;

  // Writes one line.
  void Append(std::string_view service, std::string_view call, const LogParams& params = {});

  const std::string& installId() const { return installId_; }
  // The current file ("" without a folder) and the one before it.
  std::string path() const;
  std::string rotatedPath() const;
  std::size_t capBytes() const { return cap_; }
  // This run's lines, oldest first (the last kKeptLines).
  const std::vector<engine::JsonNode>& lines() const { return lines_; }
  // This run's lines of one service (and one call, when given).
  std::vector<engine::JsonNode> LinesOf(std::string_view service, std::string_view call = {}) const;

  // Every line of a log file, parsed; lines that do not parse are skipped.
  static std::vector<engine::JsonNode> ReadFile(const std::string& path);

 private:
  void Clean(engine::JsonNode& value, std::string_view key, const std::string& device) const;
  void Write(const std::string& line);
  void OpenFile();
  std::string LoadOrMakeInstallId();

  std::string folder_;
  std::size_t cap_;
  std::string installId_;
  std::FILE* file_ = nullptr;
  std::size_t size_ = 0;
  bool warned_ = false;
  std::vector<engine::JsonNode> lines_;
};

}  // namespace platform::analytics
