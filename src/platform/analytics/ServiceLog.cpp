/*
 * Records each service call as a JSON line, in memory and, when there is a folder, in a
 * size-capped file. Append builds the line, passes the parameters through Clean, shortens an
 * oversized line and hands the text to Write, which rotates and reopens the file as needed. The
 * install id is loaded or made before the log file is opened, and Clean puts it in place of device
 * and player ids. File trouble costs only the file copy: the line is already in memory when Write
 * runs.
 */
#include "platform/analytics/ServiceLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"

namespace platform::analytics {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kInstallIdLength = 32;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Keys whose values are secrets or what the player typed.
bool WithheldKey(std::string_view key) {
  // Matched anywhere in the lower-cased key, so "pushToken" and "Email" are both caught.
  static constexpr std::array<std::string_view, 7> kWords{"token",    "password", "passwd", "mail",
                                                          "feedback", "username", "typed"};
  const std::string lower = Lower(key);
  return std::any_of(kWords.begin(), kWords.end(),
                     [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

// Keys whose values are ids of the device or its advertising identity.
bool IdKey(std::string_view key) {
  // Compared with the whole lower-cased key, unlike the withheld words: a substring match on
  // "adid" would also catch "loadId".
  static constexpr std::array<std::string_view, 12> kKeys{
      "device_id", "deviceid", "advertising_id", "advertisingid", "idfa",      "idfv",
      "gaid",      "adid",     "aifa",           "android_id",    "androidid", "deviceuniqueidentifier"};
  const std::string lower = Lower(key);
  return std::find(kKeys.begin(), kKeys.end(), lower) != kKeys.end();
}

// "name@host.tld" somewhere in the text, with no blank inside.
bool LooksLikeEmail(std::string_view text) {
  for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
    if (at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]))) continue;
    std::size_t end = at + 1;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '@') ++end;
    const std::string_view host = text.substr(at + 1, end - at - 1);
    const std::size_t dot = host.find('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < host.size()) return true;
  }
  return false;
}

// Accepts upper-case digits too, though NewInstallId makes lower-case ones.
bool ValidInstallId(const std::string& id) {
  return id.size() == kInstallIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string NewInstallId() { return RandomHex(kInstallIdLength); }

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  // Seconds and milliseconds come from the same reading, so they cannot disagree: 1500 ms gives
  // second 1 and ".500".
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  char text[40] = "";
  if (gmtime_r(&seconds, &utc)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  char millis[8];
  std::snprintf(millis, sizeof millis, ".%03d", static_cast<int>(ms % 1000));
  return std::string(text) + millis;
}

}  // namespace

// ------------------------------------------------------------------ parameters

std::string RandomHex(std::size_t digits) {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  while (out.size() < digits) {
    // Each draw yields up to eight digits, lowest four bits first: 0x1A3 gives "3a100000". An
    // install id of 32 digits takes four draws, and a length that is not a multiple of eight stops
    // partway through the last one.
    unsigned value = device();
    for (int i = 0; i < 8 && out.size() < digits; ++i, value >>= 4) out += kHex[value & 0xF];
  }
  return out;
}

LogParams& LogParams::Add(std::string_view key, engine::JsonNode value) {
  node_.Set(key, std::move(value));
  return *this;
}

LogParams& LogParams::AddAll(const engine::JsonNode& members) {
  if (!members.IsObject()) {
    // A null adds nothing, so the parameters stay as they were.
    if (!members.IsNull()) node_.Set("value", members);
    return *this;
  }
  for (std::size_t i = 0; i < members.Count(); ++i) node_.Set(members.KeyAt(i), members[i]);
  return *this;
}

LogParams& LogParams::Id(std::string_view key) {
  // Only a mark is stored, because LogParams does not know the install id; Clean swaps it in when
  // the line is appended.
  node_.Set(key, engine::JsonNode(ServiceLog::kInstallIdMark));
  return *this;
}

LogParams& LogParams::Withheld(std::string_view key) {
  node_.Set(key, engine::JsonNode(kWithheld));
  return *this;
}

// ------------------------------------------------------------------ the log

ServiceLog::ServiceLog(std::string folder, std::size_t capBytes)
    : folder_(std::move(folder)), cap_(std::max<std::size_t>(capBytes, 256)) {
  installId_ = LoadOrMakeInstallId();
  OpenFile();
}

ServiceLog::~ServiceLog() {
  if (file_) std::fclose(file_);
}

std::string ServiceLog::path() const { return folder_.empty() ? std::string() : folder_ + "/" + kFileName; }

std::string ServiceLog::rotatedPath() const { return folder_.empty() ? std::string() : path() + kRotatedSuffix; }

std::string ServiceLog::LoadOrMakeInstallId() {
  // Without a folder nothing is read or stored, so every such log gets a fresh id.
  if (folder_.empty()) return NewInstallId();
  const std::string file = folder_ + "/" + kInstallIdFile;
  {
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id)) {
      while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) id.pop_back();
      if (ValidInstallId(id)) return id;
      engine::Log::Warning("[Services] The install id in " + file + " is not one; a new one is made");
    }
  }
  const std::string id = NewInstallId();
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The id is written to a side file and renamed into place, so a run that stops midway does not
  // leave a half-written id under the real name. If either step fails, the id is still returned
  // and serves this run.
  const std::string temp = file + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << id << '\n';
    out.flush();
    if (!out) {
      engine::Log::Warning("[Services] The install id could not be kept in " + file + "; it lasts for this run");
      return id;
    }
  }
  fs::rename(temp, file, ec);
  if (ec) engine::Log::Warning("[Services] The install id could not be kept in " + file + ": " + ec.message());
  return id;
}

void ServiceLog::OpenFile() {
  // Does nothing when the file is already open, which lets Write call it for every line.
  if (folder_.empty() || file_) return;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  file_ = std::fopen(path().c_str(), "ab");
  if (!file_) {
    if (!warned_)
      engine::Log::Warning("[Services] The service log " + path() + " cannot be written; lines stay in memory");
    warned_ = true;
    return;
  }
  // Append mode keeps earlier runs' lines, so their size has to count towards the cap from the
  // start.
  const auto size = fs::file_size(path(), ec);
  size_ = ec ? 0 : static_cast<std::size_t>(size);
}

// Rewrites the value in place, going down through objects and arrays to the single values. The key
// rules come before the text rules, so a number under a withheld key is replaced too, while nulls
// stay null.
void ServiceLog::Clean(engine::JsonNode& value, std::string_view key, const std::string& device) const {
  if (value.IsObject()) {
    for (std::size_t i = 0; i < value.Count(); ++i) {
      const std::string memberKey = value.KeyAt(i);
      Clean(value[i], memberKey, device);
    }
    return;
  }
  if (value.IsArray()) {
    // Elements are judged by the array's own key, so both texts in "token":["x","y"] are withheld.
    for (std::size_t i = 0; i < value.Count(); ++i) Clean(value[i], key, device);
    return;
  }
  if (!key.empty() && WithheldKey(key) && !(value.IsString() && value.text() == LogParams::kWithheld)) {
    if (!value.IsNull()) value = engine::JsonNode(LogParams::kWithheld);
    return;
  }
  if (!key.empty() && IdKey(key) && !value.IsNull()) {
    value = engine::JsonNode(installId_);
    return;
  }
  if (!value.IsString()) return;
  const std::string& text = value.text();
  if (text == kInstallIdMark) {
    value = engine::JsonNode(installId_);
    return;
  }
  if (!device.empty() && text.find(device) != std::string::npos) {
    std::string replaced = text;
    // The search resumes after the inserted id; starting again inside it could loop forever if the
    // id happened to contain the device text.
    for (std::size_t at = replaced.find(device); at != std::string::npos;
         at = replaced.find(device, at + installId_.size()))
      replaced.replace(at, device.size(), installId_);
    value = engine::JsonNode(replaced);
    return;
  }
  if (LooksLikeEmail(text)) value = engine::JsonNode(LogParams::kWithheld);
}

void ServiceLog::Append(std::string_view service, std::string_view call, const LogParams& params) {
  engine::JsonNode line = engine::JsonNode::Object();
  line.Append("time", engine::JsonNode(UtcNow()));
  const engine::Engine* e = engine::Engine::TryCurrent();
  line.Append("frame", engine::JsonNode(e ? e->frameCount() : 0));
  line.Append("service", engine::JsonNode(service));
  line.Append("call", engine::JsonNode(call));
  engine::JsonNode cleaned = params.node();
  std::string device = engine::SystemInfo::deviceUniqueIdentifier();
  // The unsupported marker names no device, so it is cleared, and an empty device text switches
  // the replacement off in Clean.
  if (device == engine::SystemInfo::unsupportedIdentifier) device.clear();
  Clean(cleaned, {}, device);
  line.Append("params", std::move(cleaned));
  std::string text = line.Dump();
  // The extra byte is the newline added below. The shortened line is also the one kept in memory.
  if (text.size() + 1 > cap_) {
    engine::JsonNode truncated = engine::JsonNode::Object();
    truncated.Append("truncated", engine::JsonNode(true));
    line.Set("params", std::move(truncated));
    text = line.Dump();
  }
  // Drops the oldest 1000 lines at once when 10000 are held, so the costly shift of the vector
  // does not happen on every call.
  if (lines_.size() >= kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 10);
  lines_.push_back(std::move(line));
  Write(text + "\n");
}

void ServiceLog::Write(const std::string& line) {
  if (folder_.empty()) return;
  // Rotates only when the line would pass the cap: with a cap of 1000 and 900 bytes used, 100 more
  // still fit but 101 do not. An empty file is never rotated.
  if (file_ && size_ > 0 && size_ + line.size() > cap_) {
    // Closed and cleared before the rename, since OpenFile opens a new file only when file_ is
    // null.
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    fs::rename(path(), rotatedPath(), ec);
    if (ec) {
      // Could not move it aside: start it again rather than outgrow the cap.
      fs::remove(path(), ec);
    }
    size_ = 0;
  }
  // Also tries again after an earlier failed open, so file logging can resume within the run;
  // warned_ keeps the retries from repeating the warning.
  OpenFile();
  if (!file_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    if (!warned_) engine::Log::Warning("[Services] The service log " + path() + " could not be written");
    warned_ = true;
    return;
  }
  size_ += line.size();
}

std::vector<engine::JsonNode> ServiceLog::LinesOf(std::string_view service, std::string_view call) const {
  std::vector<engine::JsonNode> out;
  for (const engine::JsonNode& line : lines_) {
    if (line["service"].text() != service) continue;
    // An empty call name matches every call of the service.
    if (!call.empty() && line["call"].text() != call) continue;
    out.push_back(line);
  }
  return out;
}

std::vector<engine::JsonNode> ServiceLog::ReadFile(const std::string& path) {
  std::vector<engine::JsonNode> out;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    engine::JsonNode node;
    if (engine::JsonNode::ParseStrict(text, node)) out.push_back(std::move(node));
  }
  return out;
}

}  // namespace platform::analytics
