#pragma once
// The players' rate-us feedback, answered as the realtime database answers a
// REST write (FirebaseDatabase in src/platform/analytics/Firebase.h writes so),
// kept in the back end's file, one record per player.
//
// - PUT /Feedbacks/{id}.json, a player's route, with the record as the JSON
//   body: {"playFabID":"<id>","feedBack":"<the text the player typed>"}, both
//   texts and nothing else, "feedBack" not empty. The record goes under the
//   player's own id only: {id} must be the id of the session's player and
//   "playFabID" the same id, else 401 {"error":"Permission denied"}. A record
//   of another shape answers 400 {"error":"Invalid data; ..."}. Written, it
//   replaces the player's earlier record and answers 200 with the record, its
//   members in the order above.
//
// Nothing reads the records back over HTTP; they are for the team, in the
// table "feedbacks" (player, record, written_at).

#include "platform/backend/BackendModule.h"

namespace platform::backend::feedback {

constexpr const char* kPath = "/Feedbacks/{file}";

BackendModule Module();

}  // namespace platform::backend::feedback
