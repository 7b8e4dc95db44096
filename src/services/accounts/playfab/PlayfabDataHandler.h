#pragma once
// The player's inbox of gifts (PlayfabDataHandler, taking over the registry's
// stand-in ::PlayfabDataHandler). Only the back end makes gifts; the inbox is
// its "Inbox" value of the player's data, which the client cannot write.
//
// FetchInboxData, after the run's login and on each entry of the city map:
// 1. The gifts this device has claimed already (kept under
//    "PlayfabClaimedGifts") are handed to their receivers again when they
//    were not applied, and the back end is told of those applied.
// 2. The inbox is read; each gift of a handled source that nobody has claimed
//    is claimed by its message id ("ClaimInboxGift"). The back end answers a
//    claim once; a claim it has answered before grants nothing.
// 3. A claimed gift is kept on the device first (a kill loses nothing), then
//    handed to its receiver by the source the back end recorded:
//    "CustomerSupport" to contracts::Social::ApplySupportGift,
//    "LeaderboardReward" to contracts::Leagues::ApplyLeagueRewardGift. A gift
//    its receiver applied is reported ("InboxGiftApplied") and then leaves the
//    inbox; one it did not apply waits on the device for a later read.
// Gifts of other sources stay in the inbox untouched. A broken message is
// logged and skipped; the others are handled. Main thread only.

#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/core/Event.h"
#include "engine/json/JsonNode.h"

namespace accounts {

class PlayfabDataHandler : public ::PlayfabDataHandler {
 public:
  static constexpr const char* INBOX_KEY = "Inbox";
  static constexpr const char* GIFTS = "Gifts";
  static constexpr const char* GIFT_SOURCE = "giftSource";
  static constexpr const char* CUSTOMER_SUPPORT = "CustomerSupport";
  static constexpr const char* LEADERBOARD_REWARD = "LeaderboardReward";
  static constexpr const char* CLAIM_FUNCTION = "ClaimInboxGift";
  static constexpr const char* APPLIED_FUNCTION = "InboxGiftApplied";

  // Listens to PlayfabLoginHandler::LoginCallback.
  PlayfabDataHandler();
  ~PlayfabDataHandler() override;

  std::string_view HandlerName() const override { return "PlayfabDataHandler"; }

  // A login's outcome: on true, FetchInboxData.
  void LoggedIn(bool status);
  void FetchInboxData() override;

  // Whether a source has a receiver in the game.
  static bool Handled(const std::string& source);

 private:
  // Hands a kept claim to its receiver; true when it applied it.
  static bool Apply(const engine::JsonNode& claim);
  // The kept claims, false when their saved text is damaged (then nothing is
  // claimed, so nothing more can be lost).
  static bool KeptClaims(engine::JsonNode& claims);
  static void KeepClaims(const engine::JsonNode& claims);
  // The steps of a read; static, as their answers may come after the
  // handler is gone (the registry's end of a run).
  static void ApplyKeptClaims();
  static void ReportApplied(const std::string& messageId);
  static void ReadInbox();
  static void Claim(const std::string& messageId);
  static void OnClaimed(const engine::JsonNode& gift);

  engine::Delegate<bool> listener_;
};

}  // namespace accounts
