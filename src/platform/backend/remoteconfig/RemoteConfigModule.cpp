#include "platform/backend/remoteconfig/RemoteConfigModule.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/backend/remoteconfig/OfferWindows.h"

namespace platform::backend::remoteconfig {
namespace {

std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  char date[32] = "";
  if (gmtime_r(&t, &utc)) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &utc);
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03d", date, static_cast<int>(ms));
  return out;
}

std::map<std::string, std::string> Values(Database::Statements& sql) {
  std::map<std::string, std::string> values;
  for (const SqlRow& row : sql.Execute("SELECT key, value FROM remote_config_values ORDER BY key"))
    values.emplace(std::get<std::string>(row[0]), std::get<std::string>(row[1]));
  return values;
}

// When the back end first served the install the fetch names (now, for a
// fetch that names none: it is served as a new install's, and not kept).
std::int64_t FirstServed(BackendCall& call, std::int64_t now) {
  const auto id = call.json.find("appInstanceId");
  if (id == call.json.end() || !id->is_string()) return now;
  const std::string& install = id->get_ref<const std::string&>();
  if (install.empty() || install.size() > kInstallIdLimit) return now;
  // Looked up before it is written: a known install's fetch only reads.
  const char* const find = "SELECT first_served FROM remote_config_installs WHERE install_id = ?1";
  std::vector<SqlRow> rows = call.sql.Execute(find, {install});
  if (!rows.empty()) return std::get<std::int64_t>(rows[0][0]);
  call.sql.Execute("INSERT OR IGNORE INTO remote_config_installs (install_id, first_served) VALUES (?1, ?2)",
                   {install, now});
  rows = call.sql.Execute(find, {install});
  return rows.empty() ? now : std::get<std::int64_t>(rows[0][0]);
}

// Bumped by every change of the values this process makes (SetValue,
// RemoveValue, a start's LoadValues), after it commits.
std::atomic<std::uint64_t> valuesGeneration{0};

// The entries' text as last built for each install week (the only thing of a
// fetch the served values follow besides the values themselves): the fills'
// other inputs, this back end's address and its data folder's secrets, stay
// the same from one start to the next.
struct BuiltEntries {
  static constexpr std::size_t kWeeks = 64;
  std::mutex mutex;
  std::uint64_t generation = 0;
  std::string baseUrl;
  // "" when there are no entries; shared, so a fetch copies no text while
  // it holds the lock.
  std::map<std::int64_t, std::shared_ptr<const std::string>> byWeek;
};

ContentResponse Fetch(BackendCall& call, const std::vector<ServedRecordFill>& fills, const OfferWeekClock& offerWeek,
                      BuiltEntries& cache) {
  if (!call.json.is_object()) return JsonReply(400, {{"error", "The fetch's body is a JSON object"}});
  const std::uint64_t generation = valuesGeneration.load();
  std::int64_t now = 0, firstServed = 0;
  if (offerWeek) {
    now = offerWeek();
    firstServed = FirstServed(call, now);
  }
  const std::int64_t week = offerWeek ? InstallWeekStart(now, firstServed) : 0;
  std::shared_ptr<const std::string> text;
  {
    std::lock_guard lock(cache.mutex);
    if (cache.generation == generation && cache.baseUrl == call.baseUrl) {
      if (const auto built = cache.byWeek.find(week); built != cache.byWeek.end()) text = built->second;
    }
  }
  if (!text) {
    std::map<std::string, std::string> values = Values(call.sql);
    if (offerWeek) MoveOfferWindows(values, now, firstServed);
    nlohmann::json entries = nlohmann::json::object();
    for (auto& [key, value] : values) entries[key] = std::move(value);
    for (const ServedRecordFill& fill : fills) fill(call.sql, call.baseUrl, entries);
    text = std::make_shared<const std::string>(
        entries.empty() ? std::string() : entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Only what a read saw is kept: a write's fills (a secret made on first
    // use) might yet be rolled back.
    if (call.sql.reads()) {
      std::lock_guard lock(cache.mutex);
      if (cache.generation != generation || cache.baseUrl != call.baseUrl || cache.byWeek.size() >= cache.kWeeks) {
        cache.byWeek.clear();
        cache.generation = generation;
        cache.baseUrl = call.baseUrl;
      }
      cache.byWeek[week] = text;
    }
  }
  if (text->empty()) return JsonReply(200, {{"state", "NO_TEMPLATE"}, {"fetchTime", UtcNow()}});
  // As JsonReply writes it: the members in order.
  ContentResponse reply = JsonReply(200, nlohmann::json::object());
  reply.body = "{\"entries\":" + *text + ",\"fetchTime\":" + nlohmann::json(UtcNow()).dump() + ",\"state\":\"UPDATE\"}";
  return reply;
}

}  // namespace

std::optional<std::string> ServedValue(Database::Statements& sql, const std::string& key) {
  if (sql.Execute("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'remote_config_values'").empty())
    return std::nullopt;
  const auto rows = sql.Execute("SELECT value FROM remote_config_values WHERE key = ?1", {key});
  if (rows.empty()) return std::nullopt;
  return std::get<std::string>(rows[0][0]);
}

void LoadValues(Database::Statements& sql, const std::string& contentRoot, const std::string& /*dataFolder*/,
                std::vector<std::string>& warnings) {
  const std::string path = contentRoot + "/" + kValuesFile;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    warnings.push_back("no values file at " + path + "; the values of the last start are served");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
  if (values.is_discarded() || !values.is_object()) {
    warnings.push_back("the values file " + path +
                       " is not one JSON object of key to value; the values of the last start are served");
    return;
  }
  sql.Execute("DELETE FROM remote_config_values");
  for (const auto& [key, value] : values.items()) {
    if (key.empty() || value.is_null()) {
      warnings.push_back("the key \"" + key + "\" has no value it can serve and is left out");
      continue;
    }
    const std::string served = value.is_string() ? value.get<std::string>()
                                                 : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    sql.Execute("INSERT INTO remote_config_values (key, value) VALUES (?1, ?2)", {key, served});
  }
}

void SetValue(Database& database, const std::string& key, const std::string& text) {
  database.Run([&](Database::Statements& sql) {
    sql.Execute(
        "INSERT INTO remote_config_values (key, value) VALUES (?1, ?2)"
        " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        {key, text});
    return true;
  });
  ++valuesGeneration;
}

void RemoveValue(Database& database, const std::string& key) {
  database.Run([&](Database::Statements& sql) {
    sql.Execute("DELETE FROM remote_config_values WHERE key = ?1", {key});
    return true;
  });
  ++valuesGeneration;
}

BackendModule Module(std::vector<ServedRecordFill> fills, OfferWeekClock offerWeek) {
  auto cache = std::make_shared<BuiltEntries>();
  BackendModule module{
      "remoteconfig",
      {{"POST", kFetchPath, Access::Public, Body::Json,
        [fills = std::move(fills), offerWeek, cache](BackendCall& call) {
          return Fetch(call, fills, offerWeek, *cache);
        },
        [](const std::string& reason) {
          return JsonReply(400, {{"error", "The fetch's body is a JSON object (" + reason + ")"}});
        },
        Data::Reads}},
      {{1,
        "CREATE TABLE remote_config_values (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"
        " WITHOUT ROWID"},
       {2,
        "CREATE TABLE remote_config_installs (install_id TEXT PRIMARY KEY NOT NULL, first_served INTEGER NOT NULL)"
        " WITHOUT ROWID"}}};
  module.onStart = [live = static_cast<bool>(offerWeek), cache](
                       Database::Statements& sql, const std::string& contentRoot, const std::string& dataFolder,
                       std::vector<std::string>& warnings) {
    {
      // Another start may be on another data folder, with secrets of its own.
      std::lock_guard lock(cache->mutex);
      cache->byWeek.clear();
    }
    LoadValues(sql, contentRoot, dataFolder, warnings);
    ++valuesGeneration;
    if (!live) return;
    for (std::string& fault : OfferWindowFaults(Values(sql))) warnings.push_back(std::move(fault));
  };
  return module;
}

}  // namespace platform::backend::remoteconfig
