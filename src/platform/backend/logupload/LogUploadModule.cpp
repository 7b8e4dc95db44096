/*
 * Keeps a player's uploaded files as rows of the gists table and shows them again on request.
 * CreateGist checks the body, stores its "files" object as JSON text and answers with the new
 * gist; ReadGist looks a row up by id and player and parses that text back. Both build the reply
 * through Gist, so an upload reads the same right after it is made and later on.
 */
#include "platform/backend/logupload/LogUploadModule.h"

#include <chrono>
#include <ctime>
#include <string>

namespace platform::backend::logupload {
namespace {

std::int64_t GistNowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// When gmtime_r cannot convert the time, the text stays empty and so does the date in the reply.
// 86400 gives "1970-01-02T00:00:00Z".
std::string IsoDate(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  char text[32] = "";
  if (gmtime_r(&t, &utc)) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Gist reads each file's "content" without checking it, so files have to pass here before they are
// stored. One bad file refuses the whole upload.
bool ValidFiles(const nlohmann::json& files) {
  if (!files.is_object() || files.empty()) return false;
  for (const auto& [name, file] : files.items()) {
    if (name.empty() || !file.is_object()) return false;
    const auto content = file.find("content");
    if (content == file.end() || !content->is_string() || content->get<std::string>().empty()) return false;
  }
  return true;
}

nlohmann::json Gist(const std::string& baseUrl, std::int64_t id, const std::string& description, bool isPublic,
                    const nlohmann::json& files, std::int64_t createdAt) {
  // baseUrl has to end in a slash, since none is added here.
  const std::string address = baseUrl + "gists/" + std::to_string(id);
  nlohmann::json shown = nlohmann::json::object();
  for (const auto& [name, file] : files.items()) {
    const std::string content = file["content"].get<std::string>();
    // The size is in bytes, not characters: a two-byte UTF-8 letter counts as 2.
    shown[name] = {{"filename", name}, {"type", "text/plain"}, {"size", content.size()}, {"content", content}};
  }
  return {{"url", address},     {"id", std::to_string(id)},         {"html_url", address}, {"description", description},
          {"public", isPublic}, {"created_at", IsoDate(createdAt)}, {"files", shown}};
}

ContentResponse CreateGist(BackendCall& call) {
  const nlohmann::json& body = call.json;
  // is_object has to be tested first, because value() throws on other JSON types. A missing
  // "files" becomes null, which ValidFiles refuses.
  if (!body.is_object() || !ValidFiles(body.value("files", nlohmann::json()))) {
    return MessageReply(422, "Validation Failed");
  }
  const auto description = body.find("description");
  const std::string text = description != body.end() && description->is_string() ? description->get<std::string>() : "";
  const auto visibility = body.find("public");
  const bool isPublic = visibility != body.end() && visibility->is_boolean() && visibility->get<bool>();
  // One reading of the clock serves both the row and the reply, so a later GET shows the same
  // "created_at".
  const std::int64_t now = GistNowUnixSeconds();
  call.sql.Execute("INSERT INTO gists (player, description, public, files, created_at) VALUES (?1, ?2, ?3, ?4, ?5)",
                   {call.player, text, std::int64_t{isPublic}, body["files"].dump(), now});
  // Has to be read before another insert on this connection replaces it.
  const std::int64_t id = call.sql.lastInsertId();
  ContentResponse r = JsonReply(201, Gist(call.baseUrl, id, text, isPublic, body["files"], now));
  r.headers.emplace_back("Location", call.baseUrl + "gists/" + std::to_string(id));
  return r;
}

ContentResponse ReadGist(BackendCall& call) {
  const std::string& id = call.request.pathParams.at("id");
  // Eighteen digits at most always fit a 64-bit integer, so stoll cannot overflow. "007" finds
  // gist 7, and the reply then gives the id as "7".
  const bool digits = !id.empty() && id.size() < 19 && id.find_first_not_of("0123456789") == std::string::npos;
  const auto rows = digits ? call.sql.Execute(
                                 "SELECT id, description, public, files, created_at FROM gists"
                                 " WHERE id = ?1 AND player = ?2",
                                 {std::int64_t{std::stoll(id)}, call.player})
                           : std::vector<SqlRow>{};
  if (rows.empty()) return MessageReply(404, "Not Found");
  const SqlRow& row = rows[0];
  return JsonReply(200, Gist(call.baseUrl, std::get<std::int64_t>(row[0]), std::get<std::string>(row[1]),
                             std::get<std::int64_t>(row[2]) != 0, nlohmann::json::parse(std::get<std::string>(row[3])),
                             std::get<std::int64_t>(row[4])));
}

}  // namespace

BackendModule Module() {
  // AUTOINCREMENT keeps SQLite from giving a deleted gist's id to a later one.
  return {"logupload",
          {{"POST", kPath, Access::Player, Body::Json, &CreateGist},
           {"GET", std::string(kPath) + "/{id}", Access::Player, Body::None, &ReadGist, {}, Data::Reads}},
          {{1,
            "CREATE TABLE gists ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " player TEXT NOT NULL REFERENCES players (id),"
            " description TEXT NOT NULL,"
            " public INTEGER NOT NULL,"
            " files TEXT NOT NULL,"
            " created_at INTEGER NOT NULL);"
            "CREATE INDEX gists_by_player ON gists (player)"}}};
}

}  // namespace platform::backend::logupload
