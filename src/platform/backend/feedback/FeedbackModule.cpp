/*
 * Takes a player's feedback over one PUT route and keeps it as a single row per player.
 * WriteFeedback checks the path, the owner, the shape and the size in that order, and writes only
 * when all of them pass. The text it stores is the same text it answers with.
 */
#include "platform/backend/feedback/FeedbackModule.h"

#include <chrono>
#include <string>

namespace platform::backend::feedback {
namespace {

constexpr std::string_view kSuffix = ".json";
// A feedback's text in bytes; the game cuts what the player types well below it.
constexpr std::size_t kMaxFeedbackBytes = 4096;

ContentResponse Refused(int status, const std::string& error) { return JsonReply(status, {{"error", error}}); }

std::int64_t NowUnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The two text members and nothing else.
bool IsRecord(const nlohmann::json& body) {
  // Exactly two members, and both names found below, together rule out any extra one.
  if (!body.is_object() || body.size() != 2) return false;
  const auto id = body.find("playFabID");
  const auto text = body.find("feedBack");
  return id != body.end() && id->is_string() && text != body.end() && text->is_string() &&
         !text->get<std::string>().empty();
}

ContentResponse WriteFeedback(BackendCall& call) {
  const std::string& file = call.request.pathParams.at("file");
  // The length test comes first, so the offset cannot go below zero, and it refuses a bare
  // ".json": "42.json" leaves the id "42", never an empty one.
  if (file.size() <= kSuffix.size() || file.compare(file.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return Refused(400, "Invalid path: the address of a record ends in .json");
  const std::string id = file.substr(0, file.size() - kSuffix.size());
  if (id != call.player) return Refused(401, "Permission denied");
  if (!IsRecord(call.json))
    return Refused(400,
                   "Invalid data; a feedback is an object of the texts \"playFabID\" and \"feedBack\", and nothing "
                   "else");
  // Runs after IsRecord, which has made sure that both members are texts; reading another type as
  // a string would throw.
  if (call.json["playFabID"].get<std::string>() != id) return Refused(401, "Permission denied");
  // Counts UTF-8 bytes, not characters: 4096 bytes pass, 4097 answer 413.
  if (call.json["feedBack"].get_ref<const std::string&>().size() > kMaxFeedbackBytes)
    return Refused(413, "Invalid data; a feedback is at most " + std::to_string(kMaxFeedbackBytes) + " bytes");
  // Kept and answered in the record's own order, whatever order it came in.
  const std::string record = "{\"playFabID\":" + call.json["playFabID"].dump() + ",\"feedBack\":" +
                             call.json["feedBack"].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "}";
  // The player is the primary key, so a second feedback overwrites the text and time of the first
  // instead of adding a row.
  call.sql.Execute(
      "INSERT INTO feedbacks (player, record, written_at) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (player) DO UPDATE SET record = excluded.record, written_at = excluded.written_at",
      {call.player, record, NowUnixSeconds()});
  // Built by hand from the record's text, since nlohmann::json sorts members by name and would put
  // "feedBack" before "playFabID".
  ContentResponse reply;
  reply.status = 200;
  reply.contentType = "application/json; charset=utf-8";
  reply.body = record;
  return reply;
}

}  // namespace

// The route's {file} is the name WriteFeedback looks up in the path parameters, so the two must
// change together. A body that does not parse gets its 400 from the lambda here.
BackendModule Module() {
  return {
      "feedback",
      {{"PUT", kPath, Access::Player, Body::Json, &WriteFeedback,
        [](const std::string& reason) { return Refused(400, "Invalid data; couldn't parse JSON object: " + reason); }}},
      {{1,
        "CREATE TABLE feedbacks ("
        " player TEXT PRIMARY KEY NOT NULL REFERENCES players (id),"
        " record TEXT NOT NULL,"
        " written_at INTEGER NOT NULL) WITHOUT ROWID"}}};
}

}  // namespace platform::backend::feedback
