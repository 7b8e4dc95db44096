#pragma once
// The player's inbox of gifts (PlayfabDataHandler, taking over the registry's
// stand-in ::PlayfabDataHandler). Only the back end makes gifts; the inbox is
// its "Inbox" value of the player's data, which the client cannot write
// (PlayFabInboxHandler reads it, InboxRecords.h holds its records).
//
// FetchInboxData, after the run's login and on each entry of the city map:
// 1. The gifts this device has claimed already (kept under
//    "PlayfabClaimedGifts") are handed to their receivers again when they
//    were not applied, and the back end is told of those applied.
// 2. The inbox is read and each source's gifts are picked out (csData,
//    leaderboardData, friendReferData). A gift of a source whose receiver
//    the game has built ("CustomerSupport": contracts::Social's
//    ApplySupportGift; "LeaderboardReward": contracts::Leagues's
//    ApplyLeagueRewardGift) that nobody has claimed is claimed by its
//    message id ("ClaimInboxGift"). The back end answers a claim once; a
//    claim it has answered before grants nothing. While a receiver is not
//    built, its gifts wait in the inbox unclaimed: nothing claims them, so
//    nothing can drop them.
// 3. A claimed gift is kept on the device first (a kill loses nothing), then
//    handed to the receiver of the source the back end recorded. A gift its
//    receiver applied is reported ("InboxGiftApplied") and then leaves the
//    inbox; one it did not apply waits on the device for a later read.
// Gifts of other sources ("Friends", "PreRegister", ...) stay in the inbox
// untouched. A broken message is logged and skipped; the others are handled.
// Main thread only.

#include <memory>
#include <string>

#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/core/Event.h"
#include "engine/json/JsonNode.h"
#include "services/accounts/playfab/InboxRecords.h"
#include "services/accounts/playfab/PlayFabInboxHandler.h"

namespace accounts {

class PlayfabDataHandler : public ::PlayfabDataHandler {
 public:
  static constexpr const char* CS_KEY = "cs";
  static constexpr const char* INBOX_KEY = "Inbox";
  static constexpr const char* DATA = "data";
  static constexpr const char* GIFTS = "Gifts";
  static constexpr const char* GIFT_SOURCE = "giftSource";
  static constexpr const char* FRIENDS = "Friends";
  static constexpr const char* CUSTOMER_SUPPORT = "CustomerSupport";
  static constexpr const char* LEADERBOARD_REWARD = "LeaderboardReward";
  static constexpr const char* REPORT = "report";

  // Listens to PlayfabLoginHandler::LoginCallback.
  PlayfabDataHandler();
  ~PlayfabDataHandler() override;

  std::string_view HandlerName() const override { return "PlayfabDataHandler"; }

  // A login's outcome: on true, FetchInboxData.
  void LoggedIn(bool status);
  void FetchInboxData() override;
  // Reads the inbox; then the three sources' gifts of the read and onSuccess.
  void GetInboxData(std::function<void()> onSuccess, std::function<void()> onFailure);
  // The gifts of the last read of that source, in inbox order.
  InboxMessageStructure GetGiftSource(const std::string& source) const;
  // Claims the support and league gifts whose receiver is built.
  void CheckCsData();
  void CheckLeaderboardData();

  // Whether the game has built the receiver of a source's gifts.
  static bool Handled(const std::string& source);

  std::shared_ptr<PlayFabInboxHandler> playFabInboxHandler = std::make_shared<PlayFabInboxHandler>();
  InboxMessageStructure csData;
  InboxMessageStructure leaderboardData;
  InboxMessageStructure friendReferData;
  // The inbox value of the last read, as it came (empty at first).
  std::string storedGiftData;

 private:
  // Claims each gift of the list that nobody has claimed, when its
  // receiver is built.
  void ClaimReady(const InboxMessageStructure& gifts, const std::string& source);
  // Hands a kept claim to its receiver; true when it applied it.
  static bool Apply(const engine::JsonNode& claim);
  // The kept claims, false when their saved text is damaged (then nothing is
  // claimed, so nothing more can be lost).
  static bool KeptClaims(engine::JsonNode& claims);
  static void KeepClaims(const engine::JsonNode& claims);
  // The steps around a claim; static, as their answers may come after the
  // handler is gone (the registry's end of a run).
  static void ApplyKeptClaims(const std::shared_ptr<PlayFabInboxHandler>& inbox);
  static void ReportApplied(const std::shared_ptr<PlayFabInboxHandler>& inbox, const std::string& messageId);
  static void Claim(const std::shared_ptr<PlayFabInboxHandler>& inbox, const std::string& messageId);
  static void OnClaimed(const std::shared_ptr<PlayFabInboxHandler>& inbox, const engine::JsonNode& gift);

  engine::Delegate<bool> listener_;
  // Gone with the handler: a read answered after it is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace accounts
