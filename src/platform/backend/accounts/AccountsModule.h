#pragma once
// The players' accounts, answered in the shapes of the PlayFab client calls
// (POST /Client/<call>, a JSON body; every answer is the envelope
// {"code":200,"status":"OK","data":{...}}, or on an error
// {"code":<status>,"status":"<name>","error":"<name>","errorCode":<n>,
// "errorMessage":"<text>"}).
//
// - POST /Client/LoginWithAndroidDeviceID (public):
//   {"TitleId":"<title>","AndroidDeviceId":"<device>","CreateAccount":true,...}
//   answers {"PlayFabId":"<player>","SessionTicket":"<ticket>",
//   "NewlyCreated":<bool>}. The same title and device give the same player
//   every time; a device the back end does not know gets a new player (or,
//   with "CreateAccount" false, 400 AccountNotFound). The ticket is a session
//   token of the back end: later calls carry it as "Authorization: Bearer
//   <ticket>". Neither the ticket nor the device id is kept in the clear
//   (their SHA-256 only) or logged.
// - POST /Client/GetUserData (player's): {"Keys":["<key>",...]} (all keys
//   when none are named) answers {"Data":{"<key>":{"Value":"<text>",
//   "LastUpdated":"<UTC ISO time>","Permission":"Private"}},
//   "DataVersion":<n>}. "Inbox" is the player's gifts not yet applied, as
//   {"Gifts":[<gift>,...]}: each gift carries the back end's "messageId" and
//   "giftSource" and "claimed" whether it has been claimed.
// - POST /Client/UpdateUserData (player's): {"Data":{"<key>":"<text>" or
//   null},"KeysToRemove":[...]} answers {"DataVersion":<n>}. The read-only
//   keys ("Inbox") answer 400 and nothing is written.
// - POST /Client/ExecuteCloudScript (player's): {"FunctionName":"<name>",
//   "FunctionParameter":{...}} answers {"FunctionName":"<name>",
//   "FunctionResult":{...}}. The functions:
//   "ClaimInboxGift" {"messageId"} -> {"claimed":true,"gift":<gift>} the
//     first time, {"claimed":false,"reason":"already claimed"} after,
//     {"claimed":false,"reason":"no such gift"} for a gift not the player's
//     and {"claimed":false,"reason":"expired"} for one past its
//     "expiresAt" (Unix seconds; unclaimed, such a gift leaves the inbox);
//   "InboxGiftApplied" {"messageId"} -> {"applied":<bool>}: a claimed gift
//     has been applied on the device and leaves the inbox;
//   "SetCVIdData" {"data":{"<key>":<record>}} stores each record as the
//     player's data (its JSON text) -> {"stored":<n>};
//   "GetCVIdData" {"keys":["<key>"]} -> {"PlayFabId","DataVersion",
//     "Data":{"<key>":{"Value":<record>,"LastUpdated","Permission"}}}.
//   the functions other modules give (CloudScriptFunction below);
//   another name answers 400 CloudScriptNotFound.
//
// Gifts are made only by the back end's own services (SendGift below; no
// route makes one), so the client cannot forge a gift or its source.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/BackendModule.h"

namespace platform::backend::accounts {

constexpr const char* kLoginPath = "/Client/LoginWithAndroidDeviceID";
constexpr const char* kGetUserDataPath = "/Client/GetUserData";
constexpr const char* kUpdateUserDataPath = "/Client/UpdateUserData";
constexpr const char* kExecuteCloudScriptPath = "/Client/ExecuteCloudScript";
constexpr const char* kInboxKey = "Inbox";
// The largest device id, title id and data key, in bytes.
constexpr std::size_t kMaxIdLength = 255;

// A cloud-script function another module of the back end gives the
// accounts' ExecuteCloudScript: it runs for the session's player (call.player)
// with the request's "FunctionParameter", inside the request's transaction.
struct CloudScriptAnswer {
  nlohmann::json result = nlohmann::json::object();
  // Not empty: the parameters are refused (400 InvalidParams with this text).
  std::string invalidParams;
};
struct CloudScriptFunction {
  std::string name;
  std::function<CloudScriptAnswer(BackendCall& call, const nlohmann::json& parameter)> run;
};

BackendModule Module(std::vector<CloudScriptFunction> moreFunctions = {});

// Puts a gift in a player's inbox: source ("CustomerSupport",
// "LeaderboardReward", "Friends", ...) and the gift's other fields (its
// "to", "from", "giftName", "report", "data", ...; a "messageId" or
// "giftSource" among them is replaced). Answers the new message id. Inside a
// transaction of the back end (Database::Run).
std::string SendGift(Database::Statements& sql, const std::string& player, const std::string& source,
                     const nlohmann::json& fields);

// The support tool's gift: customer support's repair of one player's lost
// progress. `repair` is the repair record the game reads ("gc", "pc",
// "progressLocation", "progressLevel", "playerLevel", "xp",
// "lrProgressLocation", "lrProgressLevel"), or an object of that record as
// "data" beside, where support adds them, the machines and event progress
// as "enable" ("AutoCooker", "challengeProgress",
// "SeasonalEventLevelProgress") and the achievements to complete as "clear"
// ({"Achievement":"<id>,<id>"}). The gift is bound to the player and can be
// claimed until `expiresAt` (Unix seconds), after which the inbox no longer
// lists it and a claim answers {"claimed":false,"reason":"expired"}. Throws
// std::invalid_argument, writing nothing, for a player the back end does
// not know, a record that is not a JSON object, or an expiry already past.
// The game checks every value again before it applies any.
struct SupportGift {
  std::string messageId;
  std::int64_t expiresAt = 0;
};
SupportGift SendSupportGift(Database& database, const std::string& player, const nlohmann::json& repair,
                            std::int64_t expiresAt);
// How long a support gift waits to be claimed unless the tool is told.
constexpr std::int64_t kSupportGiftSeconds = 30LL * 24 * 60 * 60;

}  // namespace platform::backend::accounts
