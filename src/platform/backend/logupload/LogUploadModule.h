#pragma once
// The log console's upload, answered as the GitHub Gists service answers
// its create-gist call, so the console's writer (core/devtools/LogWriters.h)
// works against either without a change: with TARVELLO_BACKEND_URL naming the
// back end (scripts/play sets it) and no TARVELLO_LOG_UPLOAD_TOKEN, the
// console gets a session token by first contact (POST /session) and the
// uploads land in the back end's file instead of on a public service.
//
// - POST /gists, a player's route, body {"description":"...","public":true,
//   "files":{"<name>":{"content":"<text>"}}}: 201 with the gist (below) and its
//   address in "Location"; 422 {"message":"Validation Failed"} when "files"
//   is not an object of at least one file with a non-empty text "content".
// - GET /gists/{id}, a player's route: 200 with the gist when it is one of
//   the player's own, else 404 {"message":"Not Found"} (another player's
//   upload is not told apart from none).
//
// A gist: {"url","id","html_url","description","public","created_at",
// "files":{"<name>":{"filename","type","size","content"}}}; "id" is a
// decimal text counting up from "1", "html_url" is "<server>/gists/<id>".

#include "platform/backend/BackendModule.h"

namespace platform::backend::logupload {

constexpr const char* kPath = "/gists";

BackendModule Module();

}  // namespace platform::backend::logupload
