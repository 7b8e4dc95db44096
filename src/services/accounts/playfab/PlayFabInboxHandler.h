#pragma once
// The reading of the player's inbox, the player data "Inbox" of the back end
// (InboxRecords.h), and the two answers the game gives it about a gift: its
// claim by message id and the report that the gift was applied (the back end
// takes it out of the inbox then). The inbox is the back end's to write: a
// client's write of "Inbox" is refused there, so a gift can be neither forged
// nor dropped by the game.
//
// Made by PlayfabDataHandler and kept alive by each request under way, so an
// answer after the data handler is gone finds it still. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/json/JsonNode.h"
#include "services/accounts/playfab/InboxRecords.h"
#include "services/accounts/playfab/PlayfabClient.h"

namespace accounts {

class PlayFabInboxHandler : public std::enable_shared_from_this<PlayFabInboxHandler> {
 public:
  static constexpr const char* InboxKey = "Inbox";
  static constexpr const char* CLAIM_FUNCTION = "ClaimInboxGift";
  static constexpr const char* APPLIED_FUNCTION = "InboxGiftApplied";

  // The inbox of the last read; empty at first.
  const InboxMessageStructure& InboxData() const { return inboxData_; }

  // Reads the inbox. Offline, or with no "Inbox" entry, or an entry that is
  // not a list of gifts: logged, onFailure. Otherwise the parsed inbox is
  // kept and onSuccess gets the entry's text as it came.
  void GetAllMessages(std::function<void(const std::string& raw)> onSuccess, std::function<void()> onFailure);
  void OnGetInboxDataApiSuccess(const std::function<void(const std::string& raw)>& onSuccess,
                                const std::function<void()>& onFailure, const engine::JsonNode& result);
  // Takes the gift out of the device's copy only; logged when there is none.
  void RemoveMessage(const std::string& messageId);

  // The back end's claim of a gift ({"claimed", "gift"} or {"claimed":false,
  // "reason"}) and the report that it was applied ({"applied"}).
  static void ClaimGift(const std::string& messageId, PlayfabDone done);
  static void GiftApplied(const std::string& messageId, PlayfabDone done);

 private:
  InboxMessageStructure inboxData_;
};

}  // namespace accounts
