#pragma once
// The league cloud functions as the game asks for them: each operation has an
// LLAPI key, and the gateway (LLApiHandler) starts only the registered ones.
// A start makes one call object (LLApiCall) that lives for that call alone,
// so calls of one function that overlap each get their own reply.
//
//   LLApiHandler gateway;
//   gateway.InitiateApiCall(LLAPI::UpdateStats, parameters,
//                           [](bool ok, const engine::JsonNode& result) { ... });
//
// A call first takes the run's entity token (PlayFab's entity-token call
// after the client login, asked once per back end and run), then posts
// CloudScript/ExecuteFunction with the entity, the function's name and its
// parameters. It fails (status false, no result) on a transport or PlayFab
// error, on an execution error of the function, and on a result object that
// carries a top-level "Error"; else the caller gets the function's result.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace leagues {

enum class LLAPI {
  GenerateBucket = 0,
  GetLeaderboard = 1,
  GetLeaderboardStatus = 2,
  GetLeagueNBucket = 3,
  GetUserBucket = 4,
  GetLeagueStatus = 5,
  GetVacantBucket = 6,
  GetUserDetails = 7,
  UpdateStats = 8,
  UpdatePlayerProfileToLeague = 9,
  UpdatePlayerStreak = 10,
  UpdatePlayerVote = 11,
  DemoteInactivePlayer = 12,
  GetPlayerInfo = 13,
};

namespace LLConstants {
inline constexpr const char* KEY_LL_PLAYER_ID = "playerId";
inline constexpr const char* KEY_LL_VALUE = "value";
inline constexpr const char* KEY_LL_LEVEL = "level";
inline constexpr const char* KEY_LL_LEAGUE_ID = "leagueID";
inline constexpr const char* KEY_LL_BUCKET_ID = "bucketID";
inline constexpr const char* KEY_LL_DISPLAY_NAME = "displayName";
inline constexpr const char* KEY_LL_AVATAR_ID = "avatarId";
inline constexpr const char* KEY_LL_GENDER = "gender";
inline constexpr const char* KEY_LL_EQUIPPED_COSTUMES = "equippedCostumes";
inline constexpr const char* KEY_LL_CUSTOMIZATION = "customization";
inline constexpr const char* KEY_LL_STREAK = "streak";
inline constexpr const char* KEY_LL_RECEIVER_PLAYER_ID = "receiverPlayerId";
inline constexpr const char* KEY_LL_SENDER_PLAYER_ID = "senderPlayerId";
inline constexpr const char* KEY_LL_STATUS = "key_llStatus";
inline constexpr const char* KEY_LL_LAST_UPDATE = "key_lastUpdatedTime";
inline constexpr const char* KEY_LEAGUES_DATA_VERSION = "LeaguesDataVersion";
inline constexpr const char* KEY_LEAGUES_REWARDS_DATA_VERSION = "LeaguesRewardsDataVersion";
inline constexpr const char* KEY_LEAGUES_DATA = "LeaguesPlayerData";
inline constexpr const char* LeaguesDataPath = "LeaguesLeaderboard/LeaguesData";
inline constexpr const char* LeaguesRewardsDataPath = "LeaguesLeaderboard/LeaguesRewardsData";
inline constexpr const char* PlayerImagePath = "LeaguesLeaderboard/PlayerImages";
inline constexpr const char* PlayerImageExt = ".png";
}  // namespace LLConstants

// The cloud function of a key ("GetLeaderboard", "UpdatePlayerStatisticToLeaderboard", ...).
std::string_view FunctionName(LLAPI key);
// Whether the gateway has a template for the key (the operations the game uses).
bool IsRegistered(LLAPI key);

// (status, the function's result; null on a failure)
using LLApiResult = std::function<void(bool ok, const engine::JsonNode& result)>;

// One call of one cloud function; made per call and dropped after its reply.
class LLApiCall {
 public:
  // Holds the callback, and posts the function with its parameters to the
  // back end at root; done runs once, on the main thread.
  static void ExecuteAPICall(const std::string& root, std::string_view functionName, const engine::JsonNode& parameters,
                             LLApiResult done);
  // Forgets the run's entity tokens.
  static void ResetForTests();
};

class LLApiHandler {
 public:
  // Whether a call may go out; the back end's session and its player id by
  // default. The league's kill switch and unlock are added by its owner.
  using Availability = std::function<bool()>;

  explicit LLApiHandler(std::string root = {});

  void SetAvailability(Availability available) { available_ = std::move(available); }
  bool IsApiAvailable() const;
  // The run's player on this back end; empty before the login.
  std::string PlayerId() const;
  // The back end's address.
  const std::string& root() const { return root_; }

  // The registered key's function with its parameters, "playerId" first (the
  // run's player). Not available or not registered: nothing is sent and done
  // hears false at once.
  void InitiateApiCall(LLAPI key, const engine::JsonNode& parameters, LLApiResult done);
  // Any function by name, when available; else nothing is sent and done is
  // not called.
  void TriggerAPICall(std::string_view functionName, const engine::JsonNode& parameters, LLApiResult done);

 private:
  std::string root_;
  Availability available_;
};

}  // namespace leagues
